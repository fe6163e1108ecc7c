// The 42 keywords in their 207-slot perfect hash.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "toolchain/cc/parser/lexer/tokens.h"

namespace cc {

// One keyword as the lexer hands it on: its spelling, the token it becomes and the slot its hash
// gives. The rows are constant, and a run's slot table only points at them.
struct KeywordRow {
  uint8_t size;  // length + 1
  const char* text;
  // Becomes the token's value and tells apart keywords that share a token: `int` (0x2) and `char`
  // (0x1) are both kTokTypeSpec.
  int32_t value;
  Token token;
  uint8_t slot;
};

// Both the hash's modulus and the length of a run's slot table. Another size moves the slots, so
// the slot column below would have to be worked out again.
inline constexpr unsigned kKeywordSlots = 207;

// Mixes the length, the first character and the last two; the word must have at least two
// characters, or n - 2 wraps. For `if`: 105 * 256 + 105 * 16 + 3 * 4096 + 102 = 40950, and 40950 %
// 207 = 171, the slot in its row. The characters between do not count: `cose` lands in slot 155
// with `case`, so a lookup must still compare the spelling.
constexpr unsigned keyword_slot(std::string_view w) {
  const auto at = [&](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(w[i])); };
  const unsigned n = static_cast<unsigned>(w.size());
  return (at(0) * 256 + at(n - 2) * 16 + (n + 1) * 4096 + at(n - 1)) % kKeywordSlots;
}

// clang-format off
inline constexpr KeywordRow kKeywords[] = {
    {7, "double", 0x8, kTokTypeSpec, 4},            {7, "signed", 0x10000, kTokTypeSpec, 5},
    {7, "__near", 0x40, kTokQualifier, 10},         {9, "continue", 0x101, kTokContinue, 11},
    {8, "typedef", 5, kTokStorageClass, 12},        {4, "int", 0x2, kTokTypeSpec, 14},
    {9, "unsigned", 0x20000, kTokTypeSpec, 15},     {5, "__io", 0x10, kTokQualifier, 16},
    {12, "__interrupt", 0x4, kTokQualifier, 32},    {5, "else", 0x101, kTokElse, 46},
    {12, "__nosavereg", 0x100, kTokQualifier, 50},  {6, "__far", 0x20, kTokQualifier, 54},
    {9, "restrict", 0x200, kTokQualifier, 59},      {3, "do", 0x101, kTokDo, 62},
    {6, "short", 0x100000, kTokTypeSpec, 66},       {7, "static", 4, kTokStorageClass, 68},
    {5, "auto", 1, kTokStorageClass, 83},           {5, "enum", 0x101, kTokEnum, 86},
    {5, "char", 0x1, kTokTypeSpec, 87},             {4, "for", 0x101, kTokFor, 88},
    {9, "register", 3, kTokStorageClass, 89},       {5, "void", 0x20, kTokTypeSpec, 97},
    {5, "long", 0x200000, kTokTypeSpec, 104},       {15, "__subinterrupt", 0x8, kTokQualifier, 107},
    {4, "asm", 0x101, kTokAsm, 109},                {6, "union", 0x200, kTokStructUnion, 110},
    {6, "const", 0x1, kTokQualifier, 126},          {6, "__asm", 0x101, kTokAsm, 130},
    {6, "while", 0x101, kTokWhile, 151},            {5, "case", 0x101, kTokCase, 155},
    {7, "extern", 2, kTokStorageClass, 158},        {9, "__direct", 0x80, kTokQualifier, 163},
    {7, "sizeof", 0x101, kTokSizeof, 167},          {5, "goto", 0x101, kTokGoto, 170},
    {3, "if", 0x101, kTokIf, 171},                  {7, "return", 0x101, kTokReturn, 174},
    {9, "volatile", 0x2, kTokQualifier, 177},       {8, "default", 0x101, kTokDefault, 182},
    {7, "switch", 0x101, kTokSwitch, 184},          {6, "float", 0x4, kTokTypeSpec, 192},
    {6, "break", 0x101, kTokBreak, 194},            {7, "struct", 0x100, kTokStructUnion, 196},
};
// clang-format on
inline constexpr size_t kKeywordCount = sizeof kKeywords / sizeof kKeywords[0];
static_assert(kKeywordCount == 42);

// Run at compile time over the rows: size and slot must agree with the spelling, and the slots
// must rise from row to row.
constexpr bool keyword_rows_hold() {
  for (size_t i = 0; i < kKeywordCount; ++i) {
    const std::string_view w = kKeywords[i].text;
    if (w.size() + 1 != kKeywords[i].size || keyword_slot(w) != kKeywords[i].slot) return false;
    if (i > 0 && kKeywords[i - 1].slot >= kKeywords[i].slot) return false;  // ascending, so no slot twice
  }
  return true;
}
static_assert(keyword_rows_hold(), "a keyword row does not stand in the slot its hash gives");

// The slots of one run: the keyword table less the keywords whose
// switches are off.
struct KeywordSlots {
  // Indexed by keyword_slot; nullptr where no keyword stands or its switch is off.
  std::array<const KeywordRow*, kKeywordSlots> row{};
};

// `asm` stays only outside language mode C, `restrict` only with its
// switch; `__asm` always.
void keyword_slots_init(KeywordSlots& slots, bool plain_asm, bool restrict_keyword);
// The keyword spelled by the word, or nullptr.
const KeywordRow* keyword_lookup(const KeywordSlots& slots, std::string_view word);

}  // namespace cc
