// The disassembler's knowledge of the instruction set: the one-byte map
// with its operand formats, the maps behind the prefix bytes 0x6C-0x78
// and the effective-address forms. Everything here is constant data; the
// decoder, the length decoder and the tests read the same rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/cpuinfo/core.h"
#include "targets/iface/dasm_record.h"

namespace dasm {

// ---- Chip codes -----------------------------------------------------------------

// Which chips have an entry of the second-byte map, by the chip code the
// debugger reports (cpui::ChipCode); every other code (-1 too, before the
// debugger sets one) decodes the base set.
enum class Availability : uint8_t {
  kAll,
  kFull,    // the full core's code only
  kMulDiv,  // the full core's and the multiplying cores' (LX, FX)
};

constexpr bool available(Availability a, int32_t chip) {
  switch (a) {
    case Availability::kAll: return true;
    case Availability::kFull: return chip == cpui::kChipCodeF;
    case Availability::kMulDiv:
      return chip == cpui::kChipCodeF || chip == cpui::kChipCodeLX || chip == cpui::kChipCodeFX;
  }
  return false;
}

// ---- Effective-address forms ------------------------------------------------------

// Bytes an ea form takes, counting the byte that holds its code.
constexpr uint8_t ea_bytes(uint8_t code) {
  code &= 0x1F;
  if (code >= 16 && code <= 23) return 2;
  if ((code >= 24 && code <= 27) || code >= 30) return 3;
  return 1;
}

inline constexpr uint8_t kEaAbsolute = 31;
inline constexpr uint8_t kEaPcDisp = 30;

// ---- The one-byte map -------------------------------------------------------------

// The operand formats of the one-byte map, in their numbering (kNone is
// format 0: no operands).
enum class Format : uint8_t {
  kNone,
  kA,             // A
  kImm8,          // #b1
  kRpImm8,        // RP,#b1
  kAtA,           // @A
  kAImm32,        // A,#b4b3b2b1
  kIlmImm8,       // ILM,#b1
  kImm16,         // #b2b1
  kADirect,       // A,S:b1
  kCcrImm8,       // CCR,#b1
  kAImm8Branch,   // A,#b1,target of b2
  kAImm8,         // A,#b1
  kAImm16,        // A,#b2b1
  kAImm16Branch,  // A,#b2b1,target of b3
  kDirectA,       // S:b1,A
  kDirectImm8,    // S:b1,#b2
  kASp,           // A,SP
  kSpA,           // SP,A
  kAh,            // AH
  kPs,            // PS
  kRegList,       // RW registers of the bits of b1
  kAIo,           // A,I:b1
  kIoA,           // I:b1,A
  kAData,         // A,b2b1
  kDataA,         // b2b1,A
  kIoImm8,        // I:b1,#b2
  kIoImm16,       // I:b1,#b3b2
  kBranch,        // target of b1
  kCode16,        // code address b2b1 in the instruction's bank
  kCode24,        // code address b3b2b1
  kRwEa,          // RW(b1 >> 5),ea:W
  kREa,           // R(b1 >> 5),ea:B
  kEaR,           // ea:B,R(b1 >> 5)
  kEaRw,          // ea:W,RW(b1 >> 5)
  kAR,            // A,Rr
  kARw,           // A,RWr
  kRA,            // Rr,A
  kRwA,           // RWr,A
  kRImm8,         // Rr,#b1
  kRwImm16,       // RWr,#b2b1
  kARwDisp,       // A,@RWr+disp8 of b1
  kRwDispA,       // @RWr+disp8 of b1,A
  kANibble,       // A,#v
  kNibble,        // #v
  kMoveaRwEa,     // as kRwEa
  kVector,        // code address 0xFF0000 + b2b1
};
inline constexpr size_t kFormatCount = 46;

struct FormatInfo {
  Format format;
  uint8_t bytes;  // bytes after the opcode; for an ea format those after the ea bytes
  bool ea;        // the ea code is in b1 and its bytes follow the opcode
};

inline constexpr FormatInfo kFormats[] = {
    {Format::kNone, 0, false},         {Format::kA, 0, false},
    {Format::kImm8, 1, false},         {Format::kRpImm8, 1, false},
    {Format::kAtA, 0, false},          {Format::kAImm32, 4, false},
    {Format::kIlmImm8, 1, false},      {Format::kImm16, 2, false},
    {Format::kADirect, 1, false},      {Format::kCcrImm8, 1, false},
    {Format::kAImm8Branch, 2, false},  {Format::kAImm8, 1, false},
    {Format::kAImm16, 2, false},       {Format::kAImm16Branch, 3, false},
    {Format::kDirectA, 1, false},      {Format::kDirectImm8, 2, false},
    {Format::kASp, 0, false},          {Format::kSpA, 0, false},
    {Format::kAh, 0, false},           {Format::kPs, 0, false},
    {Format::kRegList, 1, false},      {Format::kAIo, 1, false},
    {Format::kIoA, 1, false},          {Format::kAData, 2, false},
    {Format::kDataA, 2, false},        {Format::kIoImm8, 2, false},
    {Format::kIoImm16, 3, false},      {Format::kBranch, 1, false},
    {Format::kCode16, 2, false},       {Format::kCode24, 3, false},
    {Format::kRwEa, 0, true},          {Format::kREa, 0, true},
    {Format::kEaR, 0, true},           {Format::kEaRw, 0, true},
    {Format::kAR, 0, false},           {Format::kARw, 0, false},
    {Format::kRA, 0, false},           {Format::kRwA, 0, false},
    {Format::kRImm8, 1, false},        {Format::kRwImm16, 2, false},
    {Format::kARwDisp, 1, false},      {Format::kRwDispA, 1, false},
    {Format::kANibble, 0, false},      {Format::kNibble, 0, false},
    {Format::kMoveaRwEa, 0, true},     {Format::kVector, 2, false},
};
static_assert(std::size(kFormats) == kFormatCount);
static_assert([] {
  for (size_t i = 0; i < std::size(kFormats); ++i)
    if (static_cast<size_t>(kFormats[i].format) != i) return false;
  return true;
}(), "the format table is in format order");

constexpr const FormatInfo& format_info(Format f) { return kFormats[static_cast<size_t>(f)]; }

// Where the first byte sends the decode.
enum class Route : uint8_t {
  kOneByte,    // this map's entry
  kInvalid,    // "???" of length 1
  kBitMap,     // 0x6C
  kBlockMap,   // 0x6D, chip code 66 only (invalid elsewhere)
  kStringMap,  // 0x6E
  kSecondMap,  // 0x6F
  kEaMap,      // 0x70-0x78
};

struct OneByteEntry {
  const char* mnemonic;
  Format format;
  Route route;
};

namespace one_byte {
constexpr OneByteEntry op(const char* m, Format f = Format::kNone) { return {m, f, Route::kOneByte}; }
constexpr OneByteEntry to(Route r) { return {nullptr, Format::kNone, r}; }
using F = Format;

inline constexpr OneByteEntry kMap[] = {
    // 0x
    op("NOP"), op("INT9"), op("ADDDC", F::kA), op("NEG", F::kA), op("PCB"), op("DTB"), op("ADB"), op("SPB"),
    op("LINK", F::kImm8), op("UNLINK"), op("MOV", F::kRpImm8), op("NEGW", F::kA), op("LSLW", F::kA),
    to(Route::kInvalid), op("ASRW", F::kA), op("LSRW", F::kA),
    // 1x
    op("CMR"), op("NCC"), op("SUBDC", F::kA), op("JCTX", F::kAtA), op("EXT"), op("ZEXT"), op("SWAP"),
    op("ADDSP", F::kImm8), op("ADDL", F::kAImm32), op("SUBL", F::kAImm32), op("MOV", F::kIlmImm8),
    op("CMPL", F::kAImm32), op("EXTW"), op("ZEXTW"), op("SWAPW"), op("ADDSP", F::kImm16),
    // 2x
    op("ADD", F::kADirect), op("SUB", F::kADirect), op("ADDC", F::kA), op("CMP", F::kA), op("AND", F::kCcrImm8),
    op("OR", F::kCcrImm8), op("DIVU", F::kA), op("MULU", F::kA), op("ADDW", F::kA), op("SUBW", F::kA),
    op("CBNE", F::kAImm8Branch), op("CMPW", F::kA), op("ANDW", F::kA), op("ORW", F::kA), op("XORW", F::kA),
    op("MULUW", F::kA),
    // 3x
    op("ADD", F::kAImm8), op("SUB", F::kAImm8), op("SUBC", F::kA), op("CMP", F::kAImm8), op("AND", F::kAImm8),
    op("OR", F::kAImm8), op("XOR", F::kAImm8), op("NOT", F::kA), op("ADDW", F::kAImm16), op("SUBW", F::kAImm16),
    op("CWBNE", F::kAImm16Branch), op("CMPW", F::kAImm16), op("ANDW", F::kAImm16), op("ORW", F::kAImm16),
    op("XORW", F::kAImm16), op("NOTW", F::kA),
    // 4x
    op("MOV", F::kADirect), op("MOV", F::kDirectA), op("MOV", F::kAImm8), op("MOVX", F::kAImm8),
    op("MOV", F::kDirectImm8), op("MOVX", F::kADirect), op("MOVW", F::kASp), op("MOVW", F::kSpA),
    op("MOVW", F::kADirect), op("MOVW", F::kDirectA), op("MOVW", F::kAImm16), op("MOVL", F::kAImm32),
    op("PUSHW", F::kA), op("PUSHW", F::kAh), op("PUSHW", F::kPs), op("PUSHW", F::kRegList),
    // 5x
    op("MOV", F::kAIo), op("MOV", F::kIoA), op("MOV", F::kAData), op("MOV", F::kDataA), op("MOV", F::kIoImm8),
    op("MOVX", F::kAIo), op("MOVW", F::kIoImm16), op("MOVX", F::kAData), op("MOVW", F::kAIo),
    op("MOVW", F::kIoA), op("MOVW", F::kAData), op("MOVW", F::kDataA), op("POPW", F::kA), op("POPW", F::kAh),
    op("POPW", F::kPs), op("POPW", F::kRegList),
    // 6x
    op("BRA", F::kBranch), op("JMP", F::kAtA), op("JMP", F::kCode16), op("JMPP", F::kCode24),
    op("CALL", F::kCode16), op("CALLP", F::kCode24), op("RETP"), op("RET"), op("INT", F::kImm8),
    op("INT", F::kVector), op("INTP", F::kCode24), op("RETI"), to(Route::kBitMap), to(Route::kBlockMap),
    to(Route::kStringMap), to(Route::kSecondMap),
    // 7x
    to(Route::kEaMap), to(Route::kEaMap), to(Route::kEaMap), to(Route::kEaMap), to(Route::kEaMap),
    to(Route::kEaMap), to(Route::kEaMap), to(Route::kEaMap), to(Route::kEaMap), op("MOVEA", F::kMoveaRwEa),
    op("MOV", F::kREa), op("MOVW", F::kRwEa), op("MOV", F::kEaR), op("MOVW", F::kEaRw), op("XCH", F::kREa),
    op("XCHW", F::kRwEa),
    // 8x
    op("MOV", F::kAR), op("MOV", F::kAR), op("MOV", F::kAR), op("MOV", F::kAR), op("MOV", F::kAR),
    op("MOV", F::kAR), op("MOV", F::kAR), op("MOV", F::kAR), op("MOVW", F::kARw), op("MOVW", F::kARw),
    op("MOVW", F::kARw), op("MOVW", F::kARw), op("MOVW", F::kARw), op("MOVW", F::kARw), op("MOVW", F::kARw),
    op("MOVW", F::kARw),
    // 9x
    op("MOV", F::kRA), op("MOV", F::kRA), op("MOV", F::kRA), op("MOV", F::kRA), op("MOV", F::kRA),
    op("MOV", F::kRA), op("MOV", F::kRA), op("MOV", F::kRA), op("MOVW", F::kRwA), op("MOVW", F::kRwA),
    op("MOVW", F::kRwA), op("MOVW", F::kRwA), op("MOVW", F::kRwA), op("MOVW", F::kRwA), op("MOVW", F::kRwA),
    op("MOVW", F::kRwA),
    // Ax
    op("MOV", F::kRImm8), op("MOV", F::kRImm8), op("MOV", F::kRImm8), op("MOV", F::kRImm8),
    op("MOV", F::kRImm8), op("MOV", F::kRImm8), op("MOV", F::kRImm8), op("MOV", F::kRImm8),
    op("MOVW", F::kRwImm16), op("MOVW", F::kRwImm16), op("MOVW", F::kRwImm16), op("MOVW", F::kRwImm16),
    op("MOVW", F::kRwImm16), op("MOVW", F::kRwImm16), op("MOVW", F::kRwImm16), op("MOVW", F::kRwImm16),
    // Bx
    op("MOVX", F::kAR), op("MOVX", F::kAR), op("MOVX", F::kAR), op("MOVX", F::kAR), op("MOVX", F::kAR),
    op("MOVX", F::kAR), op("MOVX", F::kAR), op("MOVX", F::kAR), op("MOVW", F::kARwDisp),
    op("MOVW", F::kARwDisp), op("MOVW", F::kARwDisp), op("MOVW", F::kARwDisp), op("MOVW", F::kARwDisp),
    op("MOVW", F::kARwDisp), op("MOVW", F::kARwDisp), op("MOVW", F::kARwDisp),
    // Cx
    op("MOVX", F::kARwDisp), op("MOVX", F::kARwDisp), op("MOVX", F::kARwDisp), op("MOVX", F::kARwDisp),
    op("MOVX", F::kARwDisp), op("MOVX", F::kARwDisp), op("MOVX", F::kARwDisp), op("MOVX", F::kARwDisp),
    op("MOVW", F::kRwDispA), op("MOVW", F::kRwDispA), op("MOVW", F::kRwDispA), op("MOVW", F::kRwDispA),
    op("MOVW", F::kRwDispA), op("MOVW", F::kRwDispA), op("MOVW", F::kRwDispA), op("MOVW", F::kRwDispA),
    // Dx
    op("MOVN", F::kANibble), op("MOVN", F::kANibble), op("MOVN", F::kANibble), op("MOVN", F::kANibble),
    op("MOVN", F::kANibble), op("MOVN", F::kANibble), op("MOVN", F::kANibble), op("MOVN", F::kANibble),
    op("MOVN", F::kANibble), op("MOVN", F::kANibble), op("MOVN", F::kANibble), op("MOVN", F::kANibble),
    op("MOVN", F::kANibble), op("MOVN", F::kANibble), op("MOVN", F::kANibble), op("MOVN", F::kANibble),
    // Ex
    op("CALLV", F::kNibble), op("CALLV", F::kNibble), op("CALLV", F::kNibble), op("CALLV", F::kNibble),
    op("CALLV", F::kNibble), op("CALLV", F::kNibble), op("CALLV", F::kNibble), op("CALLV", F::kNibble),
    op("CALLV", F::kNibble), op("CALLV", F::kNibble), op("CALLV", F::kNibble), op("CALLV", F::kNibble),
    op("CALLV", F::kNibble), op("CALLV", F::kNibble), op("CALLV", F::kNibble), op("CALLV", F::kNibble),
    // Fx
    op("BZ", F::kBranch), op("BNZ", F::kBranch), op("BC", F::kBranch), op("BNC", F::kBranch),
    op("BN", F::kBranch), op("BP", F::kBranch), op("BV", F::kBranch), op("BNV", F::kBranch),
    op("BT", F::kBranch), op("BNT", F::kBranch), op("BLT", F::kBranch), op("BGE", F::kBranch),
    op("BLE", F::kBranch), op("BGT", F::kBranch), op("BLS", F::kBranch), op("BHI", F::kBranch),
};
}  // namespace one_byte
using one_byte::kMap;
static_assert(std::size(kMap) == 256, "one entry per first byte");
static_assert(kMap[0x0D].route == Route::kInvalid && kMap[0x6C].route == Route::kBitMap &&
              kMap[0x6D].route == Route::kBlockMap && kMap[0x6E].route == Route::kStringMap &&
              kMap[0x6F].route == Route::kSecondMap && kMap[0x70].route == Route::kEaMap &&
              kMap[0x78].route == Route::kEaMap && kMap[0x79].route == Route::kOneByte);

// ---- Bit map (0x6C) -----------------------------------------------------------------

enum class BitSpace : uint8_t { kIo, kDirect, kData };
enum class BitForm : uint8_t {
  kUnassigned,
  kAFromBit,   // A,bit
  kBitFromA,   // bit,A
  kBit,        // bit
  kBitBranch,  // bit,target of the last byte
};

struct BitGroup {
  const char* mnemonic;
  BitForm form;
  BitSpace space;
};

// Bits 7-3 of the selector pick the group; bits 2-0 are the bit number.
namespace bit_map {
constexpr BitGroup g(const char* m, BitForm f, BitSpace s) { return {m, f, s}; }
inline constexpr BitGroup kNone{nullptr, BitForm::kUnassigned, BitSpace::kIo};
using enum BitForm;
using enum BitSpace;
inline constexpr BitGroup kGroups[] = {
    g("MOVB", kAFromBit, kIo),  g("MOVB", kAFromBit, kDirect),  kNone, g("MOVB", kAFromBit, kData),  // 00-1F
    g("MOVB", kBitFromA, kIo),  g("MOVB", kBitFromA, kDirect),  kNone, g("MOVB", kBitFromA, kData),  // 20-3F
    g("CLRB", kBit, kIo),       g("CLRB", kBit, kDirect),       kNone, g("CLRB", kBit, kData),       // 40-5F
    g("SETB", kBit, kIo),       g("SETB", kBit, kDirect),       kNone, g("SETB", kBit, kData),       // 60-7F
    g("BBC", kBitBranch, kIo),  g("BBC", kBitBranch, kDirect),  kNone, g("BBC", kBitBranch, kData),  // 80-9F
    g("BBS", kBitBranch, kIo),  g("BBS", kBitBranch, kDirect),  kNone, g("BBS", kBitBranch, kData),  // A0-BF
    g("WBTS", kBit, kIo),       kNone,                          kNone, kNone,                        // C0-DF
    g("WBTC", kBit, kIo),       kNone,                          kNone, g("SBBS", kBitBranch, kData), // E0-FF
};
}  // namespace bit_map
using bit_map::kGroups;
static_assert(std::size(kGroups) == 32, "one group per eight selectors");

// Bytes after the prefix, counting the selector.
constexpr uint8_t bit_count(const BitGroup& g) {
  if (g.form == BitForm::kUnassigned) return 1;
  uint8_t n = g.space == BitSpace::kData ? 3 : 2;
  return g.form == BitForm::kBitBranch ? n + 1 : n;
}

// ---- Block-move map (0x6D, chip code 66) ------------------------------------------------

// Selector bits 7 and 5 give the operand order; bit 6 the word form.
enum class BlockForm : uint8_t {
  kAtAFromEa,     // @A,ea,#count
  kDataFromEa,    // addr16,ea,#count
  kEaFromAtA,     // ea,@A,#count
  kEaFromData,    // ea,addr16,#count
};
constexpr BlockForm block_form(uint8_t b1) {
  const bool b7 = b1 & 0x80, b5 = b1 & 0x20;
  return b7 ? (b5 ? BlockForm::kEaFromData : BlockForm::kEaFromAtA) : (b5 ? BlockForm::kDataFromEa : BlockForm::kAtAFromEa);
}
constexpr const char* block_mnemonic(uint8_t b1) { return b1 & 0x40 ? "MOVMW" : "MOVM"; }
// Position of the count byte counting the selector as 1; also the count
// of bytes after the prefix.
constexpr uint8_t block_count(uint8_t b1) {
  uint8_t at = ea_bytes(b1) + 1;
  if (b1 & 0x20) at += 2;
  return at;
}
static_assert(block_count(0x00) == 2 && block_count(0x30) == 5 && block_count(0xBF) == 6);

// ---- String map (0x6E) -----------------------------------------------------------------

enum class StringForm : uint8_t {
  kTwoBanks,    // MOVS: bank of bits 3-2, bank of bits 1-0
  kOneBank,     // SC, FILS: bank of bits 1-0
  kBlockMove,   // MOVM bank:addr16,bank:addr16,#count, chip code 66
};

struct StringRange {
  uint8_t first, last;
  const char* mnemonic;
  StringForm form;
  Availability availability = Availability::kAll;
};

inline constexpr StringRange kStringRanges[] = {
    {0x00, 0x0F, "MOVSI", StringForm::kTwoBanks},   {0x10, 0x1F, "MOVSD", StringForm::kTwoBanks},
    {0x20, 0x2F, "MOVSWI", StringForm::kTwoBanks},  {0x30, 0x3F, "MOVSWD", StringForm::kTwoBanks},
    {0x40, 0x4F, "MOVM", StringForm::kBlockMove, Availability::kFull},
    {0x50, 0x5F, "MOVMW", StringForm::kBlockMove, Availability::kFull},
    {0x80, 0x83, "SCEQI", StringForm::kOneBank},    {0x90, 0x93, "SCEQD", StringForm::kOneBank},
    {0xA0, 0xA3, "SCWEQI", StringForm::kOneBank},   {0xB0, 0xB3, "SCWEQD", StringForm::kOneBank},
    {0xC0, 0xC3, "FILSI", StringForm::kOneBank},    {0xE0, 0xE3, "FILSWI", StringForm::kOneBank},
};

// The range of a selector on a chip; null when it is not assigned.
constexpr const StringRange* string_range(uint8_t b1, int32_t chip) {
  for (const StringRange& r : kStringRanges)
    if (b1 >= r.first && b1 <= r.last) return available(r.availability, chip) ? &r : nullptr;
  return nullptr;
}
constexpr uint8_t string_count(const StringRange* r) { return r && r->form == StringForm::kBlockMove ? 6 : 1; }

// ---- Second-byte map (0x6F) --------------------------------------------------------------

// The formats of the second-byte map, in their numbering (kNone: the
// mnemonic alone).
enum class SecondFormat : uint8_t {
  kNone,
  kADtb, kAAdb, kASsb, kAUsb, kADpr, kAAtA, kAPcb, kA, kAR0,
  kDtbA, kAdbA, kSsbA, kUsbA, kDprA, kAtAlAh,
  kARlDisp,   // A,@RL((b1 >> 1) & 3)+disp8
  kRlDispA,   // @RL((b1 >> 1) & 3)+disp8,A
  kAImm8,     // A,#b2
  kASpb, kSpbA,
  kAtAR,      // @A,R(b1 & 7)
  kAtARw,     // @A,RW(b1 & 7)
  kAtARl,     // @A,RL((b1 >> 1) & 3)
  kASpDisp,   // A,@SP+disp8
  kSpDispA,   // @SP+disp8,A
  kSpImm16,   // SP,#b3b2
  kAData24,   // A,b4b3b2
  kData24A,   // b4b3b2,A
  kDtbImm8, kAdbImm8, kSsbImm8, kUsbImm8, kDprImm8, kSpbImm8,
  kSpcuImm16, kSpclImm16,
};
inline constexpr size_t kSecondFormatCount = 37;

struct SecondFormatInfo {
  SecondFormat format;
  uint8_t count;  // bytes after the prefix, the selector included
};
inline constexpr SecondFormatInfo kSecondFormats[] = {
    {SecondFormat::kNone, 1},       {SecondFormat::kADtb, 1},       {SecondFormat::kAAdb, 1},
    {SecondFormat::kASsb, 1},       {SecondFormat::kAUsb, 1},       {SecondFormat::kADpr, 1},
    {SecondFormat::kAAtA, 1},       {SecondFormat::kAPcb, 1},       {SecondFormat::kA, 1},
    {SecondFormat::kAR0, 1},        {SecondFormat::kDtbA, 1},       {SecondFormat::kAdbA, 1},
    {SecondFormat::kSsbA, 1},       {SecondFormat::kUsbA, 1},       {SecondFormat::kDprA, 1},
    {SecondFormat::kAtAlAh, 1},     {SecondFormat::kARlDisp, 2},    {SecondFormat::kRlDispA, 2},
    {SecondFormat::kAImm8, 2},      {SecondFormat::kASpb, 1},       {SecondFormat::kSpbA, 1},
    {SecondFormat::kAtAR, 1},       {SecondFormat::kAtARw, 1},      {SecondFormat::kAtARl, 1},
    {SecondFormat::kASpDisp, 2},    {SecondFormat::kSpDispA, 2},    {SecondFormat::kSpImm16, 3},
    {SecondFormat::kAData24, 4},    {SecondFormat::kData24A, 4},    {SecondFormat::kDtbImm8, 2},
    {SecondFormat::kAdbImm8, 2},    {SecondFormat::kSsbImm8, 2},    {SecondFormat::kUsbImm8, 2},
    {SecondFormat::kDprImm8, 2},    {SecondFormat::kSpbImm8, 2},    {SecondFormat::kSpcuImm16, 3},
    {SecondFormat::kSpclImm16, 3},
};
static_assert(std::size(kSecondFormats) == kSecondFormatCount);
static_assert([] {
  for (size_t i = 0; i < std::size(kSecondFormats); ++i)
    if (static_cast<size_t>(kSecondFormats[i].format) != i) return false;
  return true;
}(), "the second-byte formats are in format order");

struct SecondEntry {
  const char* mnemonic;  // null: not assigned
  SecondFormat format;
  Availability availability;
};

namespace second_map {
using SF = SecondFormat;
constexpr SecondEntry e(const char* m, SF f) { return {m, f, Availability::kAll}; }
constexpr SecondEntry f(const char* m, SF fm) { return {m, fm, Availability::kFull}; }
constexpr SecondEntry md(const char* m, SF fm) { return {m, fm, Availability::kMulDiv}; }
inline constexpr SecondEntry kNone{nullptr, SF::kNone, Availability::kAll};

inline constexpr SecondEntry kMap[] = {
    // 0x
    e("MOV", SF::kADtb), e("MOV", SF::kAAdb), e("MOV", SF::kASsb), e("MOV", SF::kAUsb), e("MOV", SF::kADpr),
    e("MOV", SF::kAAtA), e("MOV", SF::kAPcb), e("ROLC", SF::kA), f("LSLW", SF::kAImm8), f("MOV", SF::kASpb),
    f("ASRW", SF::kAImm8), f("LSRW", SF::kAImm8), e("LSLW", SF::kAR0), e("MOVW", SF::kAAtA),
    e("ASRW", SF::kAR0), e("LSRW", SF::kAR0),
    // 1x
    e("MOV", SF::kDtbA), e("MOV", SF::kAdbA), e("MOV", SF::kSsbA), e("MOV", SF::kUsbA), e("MOV", SF::kDprA),
    e("MOV", SF::kAtAlAh), e("MOVX", SF::kAAtA), e("RORC", SF::kA), f("LSLL", SF::kAImm8), f("MOV", SF::kSpbA),
    f("ASRL", SF::kAImm8), f("LSRL", SF::kAImm8), e("LSLL", SF::kAR0), e("MOVW", SF::kAtAlAh),
    e("ASRL", SF::kAR0), e("LSRL", SF::kAR0),
    // 2x
    e("MOVX", SF::kARlDisp), f("MOVX", SF::kARlDisp), e("MOVX", SF::kARlDisp), f("MOVX", SF::kARlDisp),
    e("MOVX", SF::kARlDisp), f("MOVX", SF::kARlDisp), e("MOVX", SF::kARlDisp), f("MOVX", SF::kARlDisp),
    f("LSL", SF::kAImm8), f("RETIQ", SF::kNone), f("ASR", SF::kAImm8), f("LSR", SF::kAImm8),
    e("LSL", SF::kAR0), e("NRML", SF::kAR0), e("ASR", SF::kAR0), e("LSR", SF::kAR0),
    // 3x
    e("MOV", SF::kRlDispA), f("MOV", SF::kRlDispA), e("MOV", SF::kRlDispA), f("MOV", SF::kRlDispA),
    e("MOV", SF::kRlDispA), f("MOV", SF::kRlDispA), e("MOV", SF::kRlDispA), f("MOV", SF::kRlDispA),
    e("MOVW", SF::kRlDispA), f("MOVW", SF::kRlDispA), e("MOVW", SF::kRlDispA), f("MOVW", SF::kRlDispA),
    e("MOVW", SF::kRlDispA), f("MOVW", SF::kRlDispA), e("MOVW", SF::kRlDispA), f("MOVW", SF::kRlDispA),
    // 4x
    e("MOV", SF::kARlDisp), f("MOV", SF::kARlDisp), e("MOV", SF::kARlDisp), f("MOV", SF::kARlDisp),
    e("MOV", SF::kARlDisp), f("MOV", SF::kARlDisp), e("MOV", SF::kARlDisp), f("MOV", SF::kARlDisp),
    e("MOVW", SF::kARlDisp), f("MOVW", SF::kARlDisp), e("MOVW", SF::kARlDisp), f("MOVW", SF::kARlDisp),
    e("MOVW", SF::kARlDisp), f("MOVW", SF::kARlDisp), e("MOVW", SF::kARlDisp), f("MOVW", SF::kARlDisp),
    // 5x
    f("MOV", SF::kDtbImm8), f("MOV", SF::kAdbImm8), f("MOV", SF::kSsbImm8), f("MOV", SF::kUsbImm8),
    f("MOV", SF::kDprImm8), f("MOV", SF::kSpbImm8), f("MOVW", SF::kSpcuImm16), f("MOVW", SF::kSpclImm16),
    f("MOVP", SF::kAAtA), f("MOVPX", SF::kAAtA), f("MOVPW", SF::kAAtA), f("MOVPL", SF::kAAtA),
    f("BTSCN", SF::kA), f("SETSPC", SF::kNone), f("BTSCNS", SF::kA), f("BTSCND", SF::kA),
    // 6x
    f("MOV", SF::kASpDisp), f("MOVX", SF::kASpDisp), f("MOVW", SF::kASpDisp), f("MOVL", SF::kASpDisp),
    f("MOV", SF::kSpDispA), f("MOVW", SF::kSpImm16), f("MOVW", SF::kSpDispA), f("MOVL", SF::kSpDispA),
    f("MOVP", SF::kAData24), f("MOVPX", SF::kAData24), f("MOVPW", SF::kAData24), f("MOVPL", SF::kAData24),
    f("MOVP", SF::kData24A), f("CLRSPC", SF::kNone), f("MOVPW", SF::kData24A), f("MOVPL", SF::kData24A),
    // 7x
    f("MOVPL", SF::kAtARl), f("MOVPL", SF::kAtARl), f("MOVPL", SF::kAtARl), f("MOVPL", SF::kAtARl),
    f("MOVPL", SF::kAtARl), f("MOVPL", SF::kAtARl), f("MOVPL", SF::kAtARl), f("MOVPL", SF::kAtARl),
    md("MUL", SF::kA), md("MULW", SF::kA), md("DIV", SF::kA), f("ABS", SF::kA), f("ABSW", SF::kA),
    f("ABSL", SF::kA), kNone, kNone,
    // 8x
    f("MOVP", SF::kAtAR), f("MOVP", SF::kAtAR), f("MOVP", SF::kAtAR), f("MOVP", SF::kAtAR),
    f("MOVP", SF::kAtAR), f("MOVP", SF::kAtAR), f("MOVP", SF::kAtAR), f("MOVP", SF::kAtAR),
    f("MOVPW", SF::kAtARw), f("MOVPW", SF::kAtARw), f("MOVPW", SF::kAtARw), f("MOVPW", SF::kAtARw),
    f("MOVPW", SF::kAtARw), f("MOVPW", SF::kAtARw), f("MOVPW", SF::kAtARw), f("MOVPW", SF::kAtARw),
};
}  // namespace second_map
inline constexpr const SecondEntry* kSecondMap = second_map::kMap;
inline constexpr size_t kSecondSelectors = 144;
static_assert(std::size(second_map::kMap) == kSecondSelectors, "selectors 0x00-0x8F");

// Selectors looked up on chips other than 66 (and on 70 and 80 also
// 0x78-0x7A); the rows' availability must agree.
inline constexpr uint8_t kSecondBaseLast = 0x4E;
static_assert([] {
  for (size_t i = kSecondBaseLast + 1; i < kSecondSelectors; ++i)
    if (second_map::kMap[i].mnemonic && second_map::kMap[i].availability == Availability::kAll) return false;
  for (size_t i = 0; i < kSecondSelectors; ++i)
    if (second_map::kMap[i].availability == Availability::kMulDiv && (i < 0x78 || i > 0x7A)) return false;
  return true;
}(), "every selector beyond the base range belongs to the larger cores");

// The entry of a selector on a chip; null when it is not assigned.
constexpr const SecondEntry* second_entry(uint8_t b1, int32_t chip) {
  if (b1 >= kSecondSelectors) return nullptr;
  const SecondEntry& e = kSecondMap[b1];
  if (!e.mnemonic || !available(e.availability, chip)) return nullptr;
  return &e;
}
constexpr uint8_t second_count(const SecondEntry* e) {
  return e ? kSecondFormats[static_cast<size_t>(e->format)].count : 1;
}

// ---- ea maps (0x70-0x78) -----------------------------------------------------------------

enum class EaForm : uint8_t {
  kAEa,             // A,ea
  kEaA,             // ea,A
  kEa,              // ea
  kAtEa,            // @ea
  kEaImm8,          // ea,#imm8
  kEaImm16,         // ea,#imm16
  kEaImm8Branch,    // ea,#imm8,target
  kEaImm16Branch,   // ea,#imm16,target
  kEaBranch,        // ea,target
};

struct EaCell {
  const char* mnemonic;
  EaForm form;
  RegClass reg_class;
};

// Bytes after the ea bytes.
constexpr uint8_t ea_form_bytes(EaForm f) {
  switch (f) {
    case EaForm::kEaImm8:
    case EaForm::kEaBranch: return 1;
    case EaForm::kEaImm16:
    case EaForm::kEaImm8Branch: return 2;
    case EaForm::kEaImm16Branch: return 3;
    default: return 0;
  }
}

namespace ea_map {
using enum EaForm;
constexpr EaCell b(const char* m, EaForm f) { return {m, f, RegClass::kByte}; }
constexpr EaCell w(const char* m, EaForm f) { return {m, f, RegClass::kWord}; }
constexpr EaCell l(const char* m, EaForm f) { return {m, f, RegClass::kLong}; }

inline constexpr EaCell kCells[9][8] = {
    // 0x70
    {l("ADDL", kAEa), l("SUBL", kAEa), w("CWBNE", kEaImm16Branch), l("CMPL", kAEa), l("ANDL", kAEa),
     l("ORL", kAEa), l("XORL", kAEa), b("CBNE", kEaImm8Branch)},
    // 0x71
    {l("JMPP", kAtEa), l("CALLP", kAtEa), l("INCL", kEa), l("DECL", kEa), l("MOVL", kAEa), l("MOVL", kEaA),
     b("MOV", kEaImm8), w("MOVEA", kAEa)},
    // 0x72
    {b("ROLC", kEa), b("RORC", kEa), b("INC", kEa), b("DEC", kEa), b("MOV", kAEa), b("MOV", kEaA),
     b("MOVX", kAEa), b("XCH", kAEa)},
    // 0x73
    {w("JMP", kAtEa), w("CALL", kAtEa), w("INCW", kEa), w("DECW", kEa), w("MOVW", kAEa), w("MOVW", kEaA),
     w("MOVW", kEaImm16), w("XCHW", kAEa)},
    // 0x74
    {b("ADD", kAEa), b("SUB", kAEa), b("ADDC", kAEa), b("CMP", kAEa), b("AND", kAEa), b("OR", kAEa),
     b("XOR", kAEa), b("DBNZ", kEaBranch)},
    // 0x75
    {b("ADD", kEaA), b("SUB", kEaA), b("SUBC", kAEa), b("NEG", kEa), b("AND", kEaA), b("OR", kEaA),
     b("XOR", kEaA), b("NOT", kEa)},
    // 0x76
    {w("ADDW", kAEa), w("SUBW", kAEa), w("ADDCW", kAEa), w("CMPW", kAEa), w("ANDW", kAEa), w("ORW", kAEa),
     w("XORW", kAEa), w("DWBNZ", kEaBranch)},
    // 0x77
    {w("ADDW", kEaA), w("SUBW", kEaA), w("SUBCW", kAEa), w("NEGW", kEa), w("ANDW", kEaA), w("ORW", kEaA),
     w("XORW", kEaA), w("NOTW", kEa)},
    // 0x78
    {b("MULU", kAEa), w("MULUW", kAEa), b("MUL", kAEa), w("MULW", kAEa), b("DIVU", kAEa), w("DIVUW", kAEa),
     b("DIV", kAEa), w("DIVW", kAEa)},
};
}  // namespace ea_map
inline constexpr uint8_t kEaMapFirst = 0x70;
inline constexpr size_t kEaMapCount = 9;
static_assert(std::size(ea_map::kCells) == kEaMapCount && std::size(ea_map::kCells[0]) == 8,
              "nine maps of eight columns");

constexpr const EaCell& ea_cell(uint8_t b0, uint8_t b1) { return ea_map::kCells[b0 - kEaMapFirst][b1 >> 5]; }
constexpr uint8_t ea_cell_count(const EaCell& c, uint8_t b1) { return ea_bytes(b1) + ea_form_bytes(c.form); }

}  // namespace dasm
