// The records of the command language: the verb and qualifier words, the
// pairs of words that make a command code, the qualifiers a command
// allows and the syntax of its arguments. The tables are constant data;
// the parser walks them.
#pragma once

#include <cstdint>

struct cmd_word {
  const char* name;  // upper case; "" ends a table
  int16_t code;
};

struct cmd_pair {
  uint32_t code;  // 0 ends the table
  int16_t second; // the verb of the last (or only) word
  int16_t first;  // the verb of the first of two words, 0 for one word
};

struct cmd_qual_allow {
  int16_t qualifier;  // 0 ends a list
  int32_t group;      // 0-15: the qualifier slot it fills
};

struct cmd_alt {
  uint16_t qualifier;  // 0 ends a list
  uint16_t group_limit;
  const cmd_qual_allow* allowed;  // replaces the command's list, or none
  uint32_t reserved;
  const uint32_t* descriptor;
};

struct cmd_syntax {
  uint32_t code;
  int16_t group_limit;  // 0: no qualifiers
  const cmd_qual_allow* allowed;
  const cmd_alt* alternatives;
  const uint32_t* descriptor;  // none: no arguments
};

struct cmd_table_set {
  const cmd_word* verbs;
  const cmd_word* qualifiers;
  const cmd_pair* commands;
  const cmd_syntax* syntax;
};

// The words of an argument descriptor.
namespace cmd_desc {
inline constexpr uint32_t kEnd = 0;                      // ends the descriptor
inline constexpr uint32_t kAlternative = 0x1000000;      // between two syntaxes
inline constexpr uint32_t kSeparatorFollows = 0x4000000; // before a separator word
inline constexpr uint32_t kKindMask = 0xFF00;
inline constexpr uint32_t kList = 0x10000;
inline constexpr uint32_t kListEnd = 0x20000;
inline constexpr uint32_t kKeywordEntry = 0x40000;
inline constexpr uint32_t kKeywordEntryEnd = 0x80000;
inline constexpr uint32_t kKeywordMark = 0x8000000;
inline constexpr uint32_t kRepeated = 0x100000;
inline constexpr uint32_t kRangeRequired = 0x200000;
inline constexpr uint32_t kRangeAllowed = 0x400000;
inline constexpr uint32_t kDotAccepted = 0x800000;
inline constexpr uint32_t kMayBeEmpty = 0x10000000;
inline constexpr uint32_t kMayBeAbsent = 0x20000000;
// A separator word: the index in bits 8-11, 5 in bits 12-15.
constexpr uint32_t separator_word(uint32_t index) { return 0x5000 | (index << 8); }
inline constexpr uint32_t kSepNone = 0, kSepEquals = 1, kSepComma = 3, kSepAndEquals = 4;
}  // namespace cmd_desc

// The argument kinds (bits 8-15 of an item's flag word).
enum cmd_kind : uint32_t {
  kind_addr = 0x100,
  kind_value = 0x200,
  kind_bitaddr = 0x300,
  kind_maskaddr = 0x400,
  kind_num = 0x500,
  kind_line = 0x600,
  kind_data = 0x700,
  kind_maskdata = 0x800,
  kind_int = 0x900,
  kind_reg = 0xA00,
  kind_addrexpr = 0xB00,
  kind_text = 0x1000,
  kind_quoted = 0x1100,
  kind_bytes = 0x1200,
  kind_braced = 0x1400,
  kind_string = 0x1500,
  kind_name = 0x1600,
  kind_here = 0x3000,
  kind_dot = 0x3100,
  kind_rest = 0x3200,
  kind_end = 0xFF00,
};

struct cmd_kind_name {
  const char* name;
  cmd_kind kind;
};

inline constexpr cmd_kind_name kCmdKindNames[] = {
    {"addr", kind_addr},       {"value", kind_value},   {"bitaddr", kind_bitaddr},
    {"maskaddr", kind_maskaddr}, {"num", kind_num},     {"line", kind_line},
    {"data", kind_data},       {"maskdata", kind_maskdata}, {"int", kind_int},
    {"reg", kind_reg},         {"addrexpr", kind_addrexpr}, {"text", kind_text},
    {"quoted", kind_quoted},   {"bytes", kind_bytes},   {"braced", kind_braced},
    {"string", kind_string},   {"name", kind_name},     {"here", kind_here},
    {"dot", kind_dot},         {"rest", kind_rest},     {"end", kind_end},
};
static_assert(sizeof(kCmdKindNames) / sizeof(kCmdKindNames[0]) == 21);

// The list keywords: lookups are exact and ignore case.
struct cmd_list_keyword {
  const char* name;
  uint32_t code;
};

inline constexpr cmd_list_keyword kCmdListKeywords[] = {
    {"s", 0x4100}, {"b", 0x4200},  {"j", 0x4300}, {"d", 0x4400},
    {"!d", 0x4500}, {"e", 0x4600}, {"f", 0x4700}, {"p", 0x4800},
    {"t", 0x4900}, {"st", 0x4A00}, {"dt", 0x4B00}, {"r", 0x4C00},
};
static_assert(sizeof(kCmdListKeywords) / sizeof(kCmdListKeywords[0]) == 12);
