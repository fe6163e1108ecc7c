// The opcode records of the first core as range rows, map by map: for each
// row the bytes, the mnemonic, the pre-decoder form, how many
// pre-decoders serve it, the length without prefixes, the cycle words and
// the executors. opcode_table.cpp expands them into the 5120 records and
// checks them against the counts of the instruction set.
#pragma once

#include <cstdint>

#include "targets/wv513f3/opcode_ids.h"
#include "targets/wv513f3/opcodes.h"

namespace wv513f3::opcode_rows {

// How many pre-decoders serve the records of a row.
enum class Scope : uint8_t {
  kOne,         // one, reading the row's first record; the records are equal
  kOwnRecords,  // one, reading each byte's own record
  kEach,        // one for each byte
};

// The routine of one executor word: a family and the variant slot of its
// routine.
struct ExecRef {
  Exec family;
  uint8_t slot;
};

// Words 1-4. by_byte: byte k of the row (counted in steps) takes the
// family k places after the one named.
struct ExecWords {
  ExecRef word[kVariantCount];
  bool by_byte;
};

// The variant patterns: which prefixes choose another routine.
constexpr ExecWords same(Exec x) { return {{{x, 0}, {x, 0}, {x, 0}, {x, 0}}, false}; }
constexpr ExecWords flags(Exec x) { return {{{x, 0}, {x, 1}, {x, 0}, {x, 1}}, false}; }  // 0x11 only
constexpr ExecWords bank(Exec x) { return {{{x, 0}, {x, 0}, {x, 2}, {x, 2}}, false}; }   // 0x10 only
constexpr ExecWords both(Exec x) { return {{{x, 0}, {x, 1}, {x, 2}, {x, 3}}, false}; }
constexpr ExecWords each(ExecWords w) {
  w.by_byte = true;
  return w;
}
inline constexpr ExecWords kNoExecutors = same(Exec::kNone);

// ---- Maps 0-3 ------------------------------------------------------------------

// A row of records of one map. mnemonic is the disassembler's name, or
// one name for each byte separated by spaces.
struct Row {
  uint8_t first;
  uint8_t last;
  uint8_t step;
  const char* mnemonic;
  PreForm form;
  Scope scope;
  uint8_t length;  // without prefixes; 0 for the escapes, whose maps give it
  int32_t cycles;
  int32_t not_taken;
  ExecWords exec;
};

constexpr Row one(uint8_t b, const char* mn, PreForm f, uint8_t len, int32_t cyc, int32_t nt, ExecWords x) {
  return {b, b, 1, mn, f, Scope::kOne, len, cyc, nt, x};
}
constexpr Row range(uint8_t first, uint8_t last, const char* mn, PreForm f, uint8_t len, int32_t cyc, int32_t nt,
                    ExecWords x) {
  return {first, last, 1, mn, f, Scope::kOne, len, cyc, nt, x};
}
constexpr Row own_records(uint8_t first, uint8_t last, const char* mn, PreForm f, uint8_t len, int32_t cyc,
                          int32_t nt, ExecWords x) {
  return {first, last, 1, mn, f, Scope::kOwnRecords, len, cyc, nt, x};
}
constexpr Row per_byte(uint8_t first, uint8_t last, uint8_t step, const char* mn, PreForm f, uint8_t len,
                       int32_t cyc, int32_t nt, ExecWords x) {
  return {first, last, step, mn, f, Scope::kEach, len, cyc, nt, x};
}
// The prefix bytes share the prefix pre-decoder and carry no executors.
constexpr Row prefixes(uint8_t first, uint8_t last, const char* mn) {
  return {first, last, 1, mn, PreForm::kPrefix, Scope::kOne, 1, 1, -1, kNoExecutors};
}
constexpr Row escape(uint8_t b, int map) {
  return {b, b, 1, nullptr, escape_form(map), Scope::kOne, 0, -1, -1, kNoExecutors};
}

using P = PreForm;
using X = Exec;

// Map 0, by the first byte. Bytes not listed (0x0D, 0x6D) are undefined.
inline constexpr Row kMap0[] = {
    one(0x00, "NOP", P::kPlain, 1, 1, -1, same(X::kNop)),
    one(0x01, "INT9", P::kSoftwareInterrupt9, 1, 12, -1, same(X::kInt9)),
    one(0x02, "ADDDC", P::kPlain, 1, 2, -1, flags(X::kAdddcA)),
    one(0x03, "NEG", P::kPlain, 1, 1, -1, flags(X::kNegA)),
    prefixes(0x04, 0x07, "PCB DTB ADB SPB"),
    one(0x08, "LINK", P::kImm8, 2, 2, -1, same(X::kLinkImm8)),
    one(0x09, "UNLINK", P::kPlain, 1, 1, -1, same(X::kUnlink)),
    one(0x0A, "MOV", P::kImm8Low5, 2, -1, -1, same(X::kMovRpImm8)),
    one(0x0B, "NEGW", P::kPlain, 1, 1, -1, flags(X::kNegwA)),
    one(0x0C, "LSLW", P::kPlain, 1, 1, -1, flags(X::kLslwA)),
    one(0x0E, "ASRW", P::kPlain, 1, 1, -1, flags(X::kAsrwA)),
    one(0x0F, "LSRW", P::kPlain, 1, 1, -1, flags(X::kLsrwA)),
    prefixes(0x10, 0x11, "CMR NCC"),
    one(0x12, "SUBDC", P::kPlain, 1, 2, -1, flags(X::kSubdcA)),
    one(0x13, "JCTX", P::kReadWordAccumulator, 1, -1, -1, same(X::kJctxAtA)),
    one(0x14, "EXT", P::kPlain, 1, 1, -1, flags(X::kExt)),
    one(0x15, "ZEXT", P::kPlain, 1, 1, -1, flags(X::kZext)),
    one(0x16, "SWAP", P::kPlain, 1, 1, -1, same(X::kSwap)),
    one(0x17, "ADDSP", P::kSimm8, 2, 1, -1, same(X::kAddspImm8)),
    one(0x18, "ADDL", P::kImm32, 5, 2, -1, flags(X::kAddlAImm32)),
    one(0x19, "SUBL", P::kImm32, 5, 2, -1, flags(X::kSublAImm32)),
    one(0x1A, "MOV", P::kImm8Low3, 2, 1, -1, same(X::kMovIlmImm8)),
    one(0x1B, "CMPL", P::kImm32, 5, 2, -1, flags(X::kCmplAImm32)),
    one(0x1C, "EXTW", P::kPlain, 1, 1, -1, flags(X::kExtw)),
    one(0x1D, "ZEXTW", P::kPlain, 1, 1, -1, flags(X::kZextw)),
    one(0x1E, "SWAPW", P::kPlain, 1, 1, -1, same(X::kSwapw)),
    one(0x1F, "ADDSP", P::kImm16, 3, 1, -1, same(X::kAddspImm16)),
    one(0x20, "ADD", P::kReadByteDirect, 2, 2, -1, flags(X::kAddADir)),
    one(0x21, "SUB", P::kReadByteDirect, 2, 2, -1, flags(X::kSubADir)),
    one(0x22, "ADDC", P::kPlain, 1, 1, -1, flags(X::kAddcA)),
    one(0x23, "CMP", P::kPlain, 1, 1, -1, flags(X::kCmpA)),
    one(0x24, "AND", P::kImm8, 2, 1, -1, same(X::kAndCcrImm8)),
    one(0x25, "OR", P::kImm8, 2, 1, -1, same(X::kOrCcrImm8)),
    one(0x26, "DIVU", P::kPlainTimed, 1, -1, -1, flags(X::kDivuA)),
    one(0x27, "MULU", P::kPlainTimed, 1, -1, -1, same(X::kMuluA)),
    one(0x28, "ADDW", P::kPlain, 1, 1, -1, flags(X::kAddwA)),
    one(0x29, "SUBW", P::kPlain, 1, 1, -1, flags(X::kSubwA)),
    one(0x2A, "CBNE", P::kCompareBranchImm8, 3, 5, 5, flags(X::kCbneAImm8)),
    one(0x2B, "CMPW", P::kPlain, 1, 1, -1, flags(X::kCmpwA)),
    one(0x2C, "ANDW", P::kPlain, 1, 1, -1, flags(X::kAndwA)),
    one(0x2D, "ORW", P::kPlain, 1, 1, -1, flags(X::kOrwA)),
    one(0x2E, "XORW", P::kPlain, 1, 1, -1, flags(X::kXorwA)),
    one(0x2F, "MULUW", P::kPlainTimed, 1, -1, -1, same(X::kMuluwA)),
    one(0x30, "ADD", P::kImm8, 2, 1, -1, flags(X::kAddAImm8)),
    one(0x31, "SUB", P::kImm8, 2, 1, -1, flags(X::kSubAImm8)),
    one(0x32, "SUBC", P::kPlain, 1, 1, -1, flags(X::kSubcA)),
    one(0x33, "CMP", P::kImm8, 2, 1, -1, flags(X::kCmpAImm8)),
    one(0x34, "AND", P::kImm8, 2, 1, -1, flags(X::kAndAImm8)),
    one(0x35, "OR", P::kImm8, 2, 1, -1, flags(X::kOrAImm8)),
    one(0x36, "XOR", P::kImm8, 2, 1, -1, flags(X::kXorAImm8)),
    one(0x37, "NOT", P::kPlain, 1, 1, -1, flags(X::kNotA)),
    one(0x38, "ADDW", P::kImm16, 3, 1, -1, flags(X::kAddwAImm16)),
    one(0x39, "SUBW", P::kImm16, 3, 1, -1, flags(X::kSubwAImm16)),
    one(0x3A, "CWBNE", P::kCompareBranchImm16, 4, 5, 5, flags(X::kCwbneAImm16)),
    one(0x3B, "CMPW", P::kImm16, 3, 1, -1, flags(X::kCmpwAImm16)),
    one(0x3C, "ANDW", P::kImm16, 3, 1, -1, flags(X::kAndwAImm16)),
    one(0x3D, "ORW", P::kImm16, 3, 1, -1, flags(X::kOrwAImm16)),
    one(0x3E, "XORW", P::kImm16, 3, 1, -1, flags(X::kXorwAImm16)),
    one(0x3F, "NOTW", P::kPlain, 1, 1, -1, flags(X::kNotwA)),
    one(0x40, "MOV", P::kReadByteDirect, 2, 1, -1, flags(X::kMovADir)),
    one(0x41, "MOV", P::kWriteByteDirect, 2, 1, -1, flags(X::kMovDirA)),
    one(0x42, "MOV", P::kImm8, 2, 1, -1, flags(X::kMovAImm8)),
    one(0x43, "MOVX", P::kImm8, 2, 1, -1, flags(X::kMovxAImm8)),
    one(0x44, "MOV", P::kWriteByteDirectImm8, 3, 1, -1, same(X::kMovDirImm8)),
    one(0x45, "MOVX", P::kReadByteDirect, 2, 1, -1, flags(X::kMovxADir)),
    one(0x46, "MOVW", P::kPlain, 1, 1, -1, flags(X::kMovwASp)),
    one(0x47, "MOVW", P::kPlain, 1, 1, -1, flags(X::kMovwSpA)),
    one(0x48, "MOVW", P::kReadWordDirect, 2, 1, -1, flags(X::kMovwADir)),
    one(0x49, "MOVW", P::kWriteWordDirect, 2, 1, -1, flags(X::kMovwDirA)),
    one(0x4A, "MOVW", P::kImm16, 3, 1, -1, flags(X::kMovwAImm16)),
    one(0x4B, "MOVL", P::kImm32, 5, 2, -1, flags(X::kMovlAImm32)),
    per_byte(0x4C, 0x4E, 1, "PUSHW", P::kPlain, 1, 1, -1, each(same(X::kPushwA))),
    one(0x4F, "PUSHW", P::kRegisterList, 2, -1, -1, both(X::kPushwRegList)),
    one(0x50, "MOV", P::kReadByteIo, 2, 1, -1, flags(X::kMovAIo)),
    one(0x51, "MOV", P::kWriteByteIo, 2, 1, -1, flags(X::kMovIoA)),
    one(0x52, "MOV", P::kReadByteAddr16, 3, 1, -1, flags(X::kMovAAddr16)),
    one(0x53, "MOV", P::kWriteByteAddr16, 3, 1, -1, flags(X::kMovAddr16A)),
    one(0x54, "MOV", P::kWriteByteIoImm8, 3, 1, -1, same(X::kMovIoImm8)),
    one(0x55, "MOVX", P::kReadByteIo, 2, 1, -1, flags(X::kMovxAIo)),
    one(0x56, "MOVW", P::kWriteWordIoImm16, 4, 1, -1, same(X::kMovwIoImm16)),
    one(0x57, "MOVX", P::kReadByteAddr16, 3, 1, -1, flags(X::kMovxAAddr16)),
    one(0x58, "MOVW", P::kReadWordIo, 2, 1, -1, flags(X::kMovwAIo)),
    one(0x59, "MOVW", P::kWriteWordIo, 2, 1, -1, flags(X::kMovwIoA)),
    one(0x5A, "MOVW", P::kReadWordAddr16, 3, 1, -1, flags(X::kMovwAAddr16)),
    one(0x5B, "MOVW", P::kWriteWordAddr16, 3, 1, -1, flags(X::kMovwAddr16A)),
    per_byte(0x5C, 0x5D, 1, "POPW", P::kPlain, 1, 1, -1, each(same(X::kPopwA))),
    one(0x5E, "POPW", P::kPlainTimed, 1, -1, -1, same(X::kPopwPs)),
    one(0x5F, "POPW", P::kRegisterList, 2, -1, -1, both(X::kPopwRegList)),
    one(0x60, "BRA", P::kRelativeBranch, 2, 2, -1, same(X::kBra)),
    one(0x61, "JMP", P::kPlain, 1, 2, -1, same(X::kJmpAtA)),
    one(0x62, "JMP", P::kJump16, 3, 2, -1, same(X::kJmpAddr16)),
    one(0x63, "JMPP", P::kJump24, 4, 2, -1, same(X::kJmppAddr24)),
    one(0x64, "CALL", P::kCall16, 3, 3, -1, same(X::kCallAddr16)),
    one(0x65, "CALLP", P::kCall24, 4, 4, -1, same(X::kCallpAddr24)),
    one(0x66, "RETP", P::kPlain, 1, 5, -1, same(X::kRetp)),
    one(0x67, "RET", P::kPlain, 1, 4, -1, same(X::kRet)),
    one(0x68, "INT", P::kSoftwareInterrupt, 2, 12, -1, same(X::kIntVct8)),
    one(0x69, "INT", P::kCallBankFF, 3, 8, -1, same(X::kIntAddr16)),
    one(0x6A, "INTP", P::kCall24, 4, 8, -1, same(X::kIntpAddr24)),
    one(0x6B, "RETI", P::kPlainTimed, 1, -1, -1, same(X::kReti)),
    escape(0x6C, 1),
    escape(0x6E, 2),
    escape(0x6F, 3),
    escape(0x70, 4),
    escape(0x71, 5),
    escape(0x72, 6),
    escape(0x73, 7),
    escape(0x74, 8),
    escape(0x75, 9),
    escape(0x76, 10),
    escape(0x77, 11),
    escape(0x78, 12),
    escape(0x79, 13),
    escape(0x7A, 14),
    escape(0x7B, 15),
    escape(0x7C, 16),
    escape(0x7D, 17),
    escape(0x7E, 18),
    escape(0x7F, 19),
    range(0x80, 0x87, "MOV", P::kRegister, 1, 1, -1, both(X::kMovARi)),
    range(0x88, 0x8F, "MOVW", P::kRegister, 1, 1, -1, both(X::kMovwARwi)),
    range(0x90, 0x97, "MOV", P::kRegister, 1, 1, -1, both(X::kMovRiA)),
    range(0x98, 0x9F, "MOVW", P::kRegister, 1, 1, -1, both(X::kMovwRwiA)),
    range(0xA0, 0xA7, "MOV", P::kRegisterImm8, 2, 1, -1, both(X::kMovRiImm8)),
    range(0xA8, 0xAF, "MOVW", P::kRegisterImm16, 3, 1, -1, both(X::kMovwRwiImm16)),
    range(0xB0, 0xB7, "MOVX", P::kRegister, 1, 1, -1, both(X::kMovxARi)),
    range(0xB8, 0xBF, "MOVW", P::kReadWordRegisterDisp, 2, 1, -1, both(X::kMovwARwiDisp8)),
    range(0xC0, 0xC7, "MOVX", P::kReadByteRegisterDisp, 2, 1, -1, both(X::kMovxARwiDisp8)),
    range(0xC8, 0xCF, "MOVW", P::kWriteWordRegisterDisp, 2, 1, -1, both(X::kMovwRwiDisp8A)),
    range(0xD0, 0xDF, "MOVN", P::kShortImmediate, 1, 1, -1, flags(X::kMovnAImm4)),
    range(0xE0, 0xEF, "CALLV", P::kVectorCall, 1, 5, -1, same(X::kCallvVct4)),
    own_records(0xF0, 0xFF, "BZ BNZ BC BNC BN BP BV BNV BT BNT BLT BGE BLE BGT BLS BHI", P::kConditionalBranch, 2,
                2, 2, each(same(X::kBz))),
};

// Map 1, by the byte after 0x6C: bits 3-4 the address column, bits 0-2
// the bit number.
inline constexpr Row kMap1[] = {
    range(0x00, 0x07, "MOVB", P::kBitReadIo, 3, 1, -1, flags(X::kMovbAIoBit)),
    range(0x08, 0x0F, "MOVB", P::kBitReadDirect, 3, 1, -1, flags(X::kMovbADirBit)),
    range(0x18, 0x1F, "MOVB", P::kBitReadAddr16, 4, 1, -1, flags(X::kMovbAAddr16Bit)),
    range(0x20, 0x27, "MOVB", P::kBitRmwIo, 3, 3, -1, flags(X::kMovbIoBitA)),
    range(0x28, 0x2F, "MOVB", P::kBitRmwDirect, 3, 3, -1, flags(X::kMovbDirBitA)),
    range(0x38, 0x3F, "MOVB", P::kBitRmwAddr16, 4, 3, -1, flags(X::kMovbAddr16BitA)),
    range(0x40, 0x47, "CLRB", P::kBitClearIo, 3, 3, -1, same(X::kClrbIo)),
    range(0x48, 0x4F, "CLRB", P::kBitClearDirect, 3, 3, -1, same(X::kClrbDir)),
    range(0x58, 0x5F, "CLRB", P::kBitClearAddr16, 4, 3, -1, same(X::kClrbAddr16)),
    range(0x60, 0x67, "SETB", P::kBitRmwIo, 3, 3, -1, same(X::kSetbIo)),
    range(0x68, 0x6F, "SETB", P::kBitRmwDirect, 3, 3, -1, same(X::kSetbDir)),
    range(0x78, 0x7F, "SETB", P::kBitRmwAddr16, 4, 3, -1, same(X::kSetbAddr16)),
    range(0x80, 0x87, "BBC", P::kBitBranchIo, 4, 5, 5, flags(X::kBbcIo)),
    range(0x88, 0x8F, "BBC", P::kBitBranchDirect, 4, 5, 5, flags(X::kBbcDir)),
    range(0x98, 0x9F, "BBC", P::kBitBranchAddr16, 5, 5, 5, flags(X::kBbcAddr16)),
    range(0xA0, 0xA7, "BBS", P::kBitBranchIo, 4, 5, 5, flags(X::kBbsIo)),
    range(0xA8, 0xAF, "BBS", P::kBitBranchDirect, 4, 5, 5, flags(X::kBbsDir)),
    range(0xB8, 0xBF, "BBS", P::kBitBranchAddr16, 5, 5, 5, flags(X::kBbsAddr16)),
    range(0xC0, 0xC7, "WBTS", P::kBitWaitIo, 3, 4, -1, same(X::kWbtsIo)),
    range(0xE0, 0xE7, "WBTC", P::kBitWaitIo, 3, 4, -1, same(X::kWbtcIo)),
    range(0xF8, 0xFF, "SBBS", P::kBitSetBranchAddr16, 5, 5, 5, flags(X::kSbbsAddr16)),
};

// Map 2, by the byte after 0x6E: the banks in the low bits, an executor
// for each.
inline constexpr Row kMap2[] = {
    per_byte(0x00, 0x0F, 1, "MOVSI", P::kString, 2, -1, -1, each(bank(X::kMovsiPcbPcb))),
    per_byte(0x10, 0x1F, 1, "MOVSD", P::kString, 2, -1, -1, each(bank(X::kMovsdPcbPcb))),
    per_byte(0x20, 0x2F, 1, "MOVSWI", P::kString, 2, -1, -1, each(bank(X::kMovswiPcbPcb))),
    per_byte(0x30, 0x3F, 1, "MOVSWD", P::kString, 2, -1, -1, each(bank(X::kMovswdPcbPcb))),
    per_byte(0x80, 0x83, 1, "SCEQI", P::kString, 2, -1, -1, each(both(X::kSceqiPcb))),
    per_byte(0x90, 0x93, 1, "SCEQD", P::kString, 2, -1, -1, each(both(X::kSceqdPcb))),
    per_byte(0xA0, 0xA3, 1, "SCWEQI", P::kString, 2, -1, -1, each(both(X::kScweqiPcb))),
    per_byte(0xB0, 0xB3, 1, "SCWEQD", P::kString, 2, -1, -1, each(both(X::kScweqdPcb))),
    per_byte(0xC0, 0xC3, 1, "FILSI", P::kString, 2, -1, -1, each(both(X::kFilsiPcb))),
    per_byte(0xE0, 0xE3, 1, "FILSWI", P::kString, 2, -1, -1, each(both(X::kFilswiPcb))),
};

// Map 3, by the byte after 0x6F. The pointer forms come in groups of four
// equal records (j = bits 1-2 of the byte).
inline constexpr Row kMap3[] = {
    per_byte(0x00, 0x04, 1, "MOV", P::kPlain, 2, 1, -1, each(flags(X::kMovADtb))),
    one(0x05, "MOV", P::kReadByteAccumulator, 2, 1, -1, flags(X::kMovAAtA)),
    one(0x06, "MOV", P::kPlain, 2, 1, -1, flags(X::kMovAPcb)),
    one(0x07, "ROLC", P::kPlain, 2, 1, -1, flags(X::kRolcA)),
    one(0x0C, "LSLW", P::kPlainTimed, 2, -1, -1, both(X::kLslwAR0)),
    one(0x0D, "MOVW", P::kReadWordAccumulator, 2, 1, -1, flags(X::kMovwAAtA)),
    one(0x0E, "ASRW", P::kPlainTimed, 2, -1, -1, both(X::kAsrwAR0)),
    one(0x0F, "LSRW", P::kPlainTimed, 2, -1, -1, both(X::kLsrwAR0)),
    per_byte(0x10, 0x14, 1, "MOV", P::kPlain, 2, 1, -1, each(flags(X::kMovDtbA))),
    one(0x15, "MOV", P::kWriteByteAccumulator, 2, 1, -1, flags(X::kMovAtAlAh)),
    one(0x16, "MOVX", P::kReadByteAccumulator, 2, 1, -1, flags(X::kMovxAAtA)),
    one(0x17, "RORC", P::kPlain, 2, 1, -1, flags(X::kRorcA)),
    one(0x1C, "LSLL", P::kPlainTimed, 2, -1, -1, both(X::kLsllAR0)),
    one(0x1D, "MOVW", P::kWriteWordAccumulator, 2, 1, -1, flags(X::kMovwAtAlAh)),
    one(0x1E, "ASRL", P::kPlainTimed, 2, -1, -1, both(X::kAsrlAR0)),
    one(0x1F, "LSRL", P::kPlainTimed, 2, -1, -1, both(X::kLsrlAR0)),
    per_byte(0x20, 0x26, 2, "MOVX", P::kReadByteLongPointer, 3, 1, -1, both(X::kMovxARlDisp8)),
    one(0x2C, "LSL", P::kPlainTimed, 2, -1, -1, both(X::kLslAR0)),
    one(0x2D, "NRML", P::kPlainTimed, 2, -1, -1, both(X::kNrmlAR0)),
    one(0x2E, "ASR", P::kPlainTimed, 2, -1, -1, both(X::kAsrAR0)),
    one(0x2F, "LSR", P::kPlainTimed, 2, -1, -1, both(X::kLsrAR0)),
    per_byte(0x30, 0x36, 2, "MOV", P::kWriteByteLongPointer, 3, 1, -1, both(X::kMovRlDisp8A)),
    per_byte(0x38, 0x3E, 2, "MOVW", P::kWriteWordLongPointer, 3, 1, -1, both(X::kMovwRlDisp8A)),
    per_byte(0x40, 0x46, 2, "MOV", P::kReadByteLongPointer, 3, 1, -1, both(X::kMovARlDisp8)),
    per_byte(0x48, 0x4E, 2, "MOVW", P::kReadWordLongPointer, 3, 1, -1, both(X::kMovwARlDisp8)),
    one(0x78, "MUL", P::kPlainTimed, 2, -1, -1, same(X::kMulA)),
    one(0x79, "MULW", P::kPlainTimed, 2, -1, -1, same(X::kMulwA)),
    one(0x7A, "DIV", P::kPlainTimed, 2, -1, -1, flags(X::kDivA)),
};

// ---- Maps 4-19 -----------------------------------------------------------------

// One half of an operation: its register forms (ea 0-7) or its memory
// forms (ea 8-31).
struct EaHalf {
  PreForm form;
  int32_t cycles;
  int32_t not_taken;
  ExecWords exec;
};

constexpr EaHalf reg(PreForm f, int32_t cyc, ExecWords x, int32_t nt = -1) { return {f, cyc, nt, x}; }
constexpr EaHalf mem(PreForm f, int32_t cyc, ExecWords x, int32_t nt = -1) { return {f, cyc, nt, x}; }

// In maps 4-12 bits 7-5 of the second byte are the operation; in maps
// 13-19 they are a register, and one row covers all eight.
inline constexpr int8_t kEveryRegister = -1;

struct EaRow {
  uint8_t map;
  int8_t op;
  const char* mnemonic;
  EaHalf reg;
  EaHalf mem;
  uint8_t further;  // bytes after the ea extension
  // Memory records whose ea bit is set here carry other_cycles.
  uint32_t other_eas;
  int32_t other_cycles;
};

constexpr EaRow ea(uint8_t map, int8_t op, const char* mn, EaHalf r, EaHalf m, uint8_t further = 0) {
  return {map, op, mn, r, m, further, 0, -1};
}
constexpr EaRow by_ea(EaRow row, uint32_t eas, int32_t cycles) {
  row.other_eas = eas;
  row.other_cycles = cycles;
  return row;
}
constexpr uint32_t ea_bits(int first, int last) {
  uint32_t b = 0;
  for (int i = first; i <= last; ++i) b |= uint32_t{1} << i;
  return b;
}

// The flag-free memory executors of MOVW RWi,ea are MOVEA's.
inline constexpr ExecWords kMovwRwiEaWords{
    {{X::kMovwRwiEa, 0}, {X::kMoveaRwiEa, 0}, {X::kMovwRwiEa, 2}, {X::kMoveaRwiEa, 2}}, false};

inline constexpr EaRow kEaMaps[] = {
    // Map 4 (0x70): long arithmetic, compare and branch.
    ea(4, 0, "ADDL", reg(P::kEaRegisterLong, 2, both(X::kAddlARl)), mem(P::kEaReadLong, 3, both(X::kAddlAEa))),
    ea(4, 1, "SUBL", reg(P::kEaRegisterLong, 2, both(X::kSublARl)), mem(P::kEaReadLong, 3, both(X::kSublAEa))),
    ea(4, 2, "CWBNE", reg(P::kEaRegisterImm16Branch, 5, both(X::kCwbneRwImm16), 5),
       mem(P::kEaReadWordImm16Branch, 6, both(X::kCwbneEaImm16), 6), 3),
    ea(4, 3, "CMPL", reg(P::kEaRegisterLong, 2, both(X::kCmplARl)), mem(P::kEaReadLong, 3, both(X::kCmplAEa))),
    ea(4, 4, "ANDL", reg(P::kEaRegisterLong, 2, both(X::kAndlARl)), mem(P::kEaReadLong, 3, both(X::kAndlAEa))),
    ea(4, 5, "ORL", reg(P::kEaRegisterLong, 2, both(X::kOrlARl)), mem(P::kEaReadLong, 3, both(X::kOrlAEa))),
    ea(4, 6, "XORL", reg(P::kEaRegisterLong, 2, both(X::kXorlARl)), mem(P::kEaReadLong, 3, both(X::kXorlAEa))),
    ea(4, 7, "CBNE", reg(P::kEaRegisterImm8Branch, 4, both(X::kCbneRImm8), 4),
       mem(P::kEaReadByteImm8Branch, 5, both(X::kCbneEaImm8), 5), 2),

    // Map 5 (0x71): long operations, far jumps and calls, effective address.
    ea(5, 0, "JMPP", reg(P::kEaRegisterLong, 3, bank(X::kJmppAtRl)), mem(P::kEaJumpLong, 5, bank(X::kJmppAtEa))),
    ea(5, 1, "CALLP", reg(P::kEaRegisterLongRet24, 5, bank(X::kCallpAtRl)),
       mem(P::kEaReadFarRet24, 7, bank(X::kCallpAtEa))),
    ea(5, 2, "INCL", reg(P::kEaRegisterLong, 2, both(X::kInclRl)), mem(P::kEaRmwLong, 4, both(X::kInclEa))),
    ea(5, 3, "DECL", reg(P::kEaRegisterLong, 2, both(X::kDeclRl)), mem(P::kEaRmwLong, 4, both(X::kDeclEa))),
    ea(5, 4, "MOVL", reg(P::kEaRegisterLong, 2, both(X::kMovlARl)), mem(P::kEaReadLong, 2, both(X::kMovlAEa))),
    by_ea(ea(5, 5, "MOVL", reg(P::kEaRegisterLong, 2, both(X::kMovlRlA)), mem(P::kEaWriteLong, 2, both(X::kMovlEaA))),
          ea_bits(12, 15), 3),
    by_ea(ea(5, 6, "MOV", reg(P::kEaRegisterImm8, 1, both(X::kMovRImm8)), mem(P::kEaWriteByteImm8, 1, bank(X::kMovEaImm8)),
             1),
          ea_bits(16, 27) | ea_bits(30, 31), 2),
    ea(5, 7, "MOVEA", reg(P::kEaRegister, 1, bank(X::kMoveaARw)), mem(P::kEaAddress, 1, bank(X::kMoveaAEa))),

    // Map 6 (0x72): byte operations on one operand.
    ea(6, 0, "ROLC", reg(P::kEaRegister, 1, both(X::kRolcR)), mem(P::kEaRmwByte, 3, both(X::kRolcEa))),
    ea(6, 1, "RORC", reg(P::kEaRegister, 1, both(X::kRorcR)), mem(P::kEaRmwByte, 3, both(X::kRorcEa))),
    ea(6, 2, "INC", reg(P::kEaRegister, 1, both(X::kIncR)), mem(P::kEaRmwByte, 3, both(X::kIncEa))),
    ea(6, 3, "DEC", reg(P::kEaRegister, 1, both(X::kDecR)), mem(P::kEaRmwByte, 3, both(X::kDecEa))),
    ea(6, 4, "MOV", reg(P::kEaRegister, 1, both(X::kMovAR)), mem(P::kEaReadByte, 1, both(X::kMovAEa))),
    ea(6, 5, "MOV", reg(P::kEaRegister, 1, both(X::kMovRA)), mem(P::kEaWriteByte, 1, both(X::kMovEaA))),
    ea(6, 6, "MOVX", reg(P::kEaRegister, 1, both(X::kMovxAR)), mem(P::kEaReadByte, 1, both(X::kMovxAEa))),
    ea(6, 7, "XCH", reg(P::kEaRegister, 1, bank(X::kXchAR)), mem(P::kEaRmwByte, 2, bank(X::kXchAEa))),

    // Map 7 (0x73): word operations, near jumps and calls.
    ea(7, 0, "JMP", reg(P::kEaRegister, 2, bank(X::kJmpAtRw)), mem(P::kEaJumpWord, 4, bank(X::kJmpAtEa))),
    ea(7, 1, "CALL", reg(P::kEaRegisterRet16, 3, bank(X::kCallAtRw)), mem(P::kEaCallWord, 5, bank(X::kCallAtEa))),
    ea(7, 2, "INCW", reg(P::kEaRegister, 1, both(X::kIncwRw)), mem(P::kEaRmwWord, 3, both(X::kIncwEa))),
    ea(7, 3, "DECW", reg(P::kEaRegister, 1, both(X::kDecwRw)), mem(P::kEaRmwWord, 3, both(X::kDecwEa))),
    ea(7, 4, "MOVW", reg(P::kEaRegister, 1, both(X::kMovwARw)), mem(P::kEaReadWord, 1, both(X::kMovwAEa))),
    ea(7, 5, "MOVW", reg(P::kEaRegister, 1, both(X::kMovwRwA)), mem(P::kEaWriteWord, 1, both(X::kMovwEaA))),
    ea(7, 6, "MOVW", reg(P::kEaRegisterImm16, 2, both(X::kMovwRwImm16)),
       mem(P::kEaWriteWordImm16, 2, bank(X::kMovwEaImm16)), 2),
    ea(7, 7, "XCHW", reg(P::kEaRegister, 1, bank(X::kXchwARw)), mem(P::kEaRmwWord, 2, bank(X::kXchwAEa))),

    // Map 8 (0x74): byte arithmetic into A, decrement and branch.
    ea(8, 0, "ADD", reg(P::kEaRegister, 1, both(X::kAddAR)), mem(P::kEaReadByte, 2, both(X::kAddAEa))),
    ea(8, 1, "SUB", reg(P::kEaRegister, 1, both(X::kSubAR)), mem(P::kEaReadByte, 2, both(X::kSubAEa))),
    ea(8, 2, "ADDC", reg(P::kEaRegister, 1, both(X::kAddcAR)), mem(P::kEaReadByte, 2, both(X::kAddcAEa))),
    ea(8, 3, "CMP", reg(P::kEaRegister, 1, both(X::kCmpAR)), mem(P::kEaReadByte, 2, both(X::kCmpAEa))),
    ea(8, 4, "AND", reg(P::kEaRegister, 1, both(X::kAndAR)), mem(P::kEaReadByte, 2, both(X::kAndAEa))),
    ea(8, 5, "OR", reg(P::kEaRegister, 1, both(X::kOrAR)), mem(P::kEaReadByte, 2, both(X::kOrAEa))),
    ea(8, 6, "XOR", reg(P::kEaRegister, 1, both(X::kXorAR)), mem(P::kEaReadByte, 2, both(X::kXorAEa))),
    ea(8, 7, "DBNZ", reg(P::kEaRegisterBranch, 5, both(X::kDbnzR), 5), mem(P::kEaRmwByteBranch, 6, both(X::kDbnzEa), 6),
       1),

    // Map 9 (0x75): byte arithmetic into the operand.
    ea(9, 0, "ADD", reg(P::kEaRegister, 1, both(X::kAddRA)), mem(P::kEaRmwByte, 3, both(X::kAddEaA))),
    ea(9, 1, "SUB", reg(P::kEaRegister, 1, both(X::kSubRA)), mem(P::kEaRmwByte, 3, both(X::kSubEaA))),
    ea(9, 2, "SUBC", reg(P::kEaRegister, 1, both(X::kSubcAR)), mem(P::kEaReadByte, 2, both(X::kSubcAEa))),
    ea(9, 3, "NEG", reg(P::kEaRegister, 1, both(X::kNegR)), mem(P::kEaRmwByte, 3, both(X::kNegEa))),
    ea(9, 4, "AND", reg(P::kEaRegister, 1, both(X::kAndRA)), mem(P::kEaRmwByte, 3, both(X::kAndEaA))),
    ea(9, 5, "OR", reg(P::kEaRegister, 1, both(X::kOrRA)), mem(P::kEaRmwByte, 3, both(X::kOrEaA))),
    ea(9, 6, "XOR", reg(P::kEaRegister, 1, both(X::kXorRA)), mem(P::kEaRmwByte, 3, both(X::kXorEaA))),
    ea(9, 7, "NOT", reg(P::kEaRegister, 1, both(X::kNotR)), mem(P::kEaRmwByte, 3, both(X::kNotEa))),

    // Map 10 (0x76): word arithmetic into A, decrement and branch.
    ea(10, 0, "ADDW", reg(P::kEaRegister, 1, both(X::kAddwARw)), mem(P::kEaReadWord, 2, both(X::kAddwAEa))),
    ea(10, 1, "SUBW", reg(P::kEaRegister, 1, both(X::kSubwARw)), mem(P::kEaReadWord, 2, both(X::kSubwAEa))),
    ea(10, 2, "ADDCW", reg(P::kEaRegister, 1, both(X::kAddcwARw)), mem(P::kEaReadWord, 2, both(X::kAddcwAEa))),
    ea(10, 3, "CMPW", reg(P::kEaRegister, 1, both(X::kCmpwARw)), mem(P::kEaReadWord, 2, both(X::kCmpwAEa))),
    ea(10, 4, "ANDW", reg(P::kEaRegister, 1, both(X::kAndwARw)), mem(P::kEaReadWord, 2, both(X::kAndwAEa))),
    ea(10, 5, "ORW", reg(P::kEaRegister, 1, both(X::kOrwARw)), mem(P::kEaReadWord, 2, both(X::kOrwAEa))),
    ea(10, 6, "XORW", reg(P::kEaRegister, 1, both(X::kXorwARw)), mem(P::kEaReadWord, 2, both(X::kXorwAEa))),
    ea(10, 7, "DWBNZ", reg(P::kEaRegisterBranch, 5, both(X::kDwbnzRw), 5),
       mem(P::kEaRmwWordBranch, 6, both(X::kDwbnzEa), 6), 1),

    // Map 11 (0x77): word arithmetic into the operand; the register forms
    // put the register number into immediate.
    ea(11, 0, "ADDW", reg(P::kEaRegisterInImmediate, 1, both(X::kAddwRwA)), mem(P::kEaRmwWord, 3, both(X::kAddwEaA))),
    ea(11, 1, "SUBW", reg(P::kEaRegisterInImmediate, 1, both(X::kSubwRwA)), mem(P::kEaRmwWord, 3, both(X::kSubwEaA))),
    ea(11, 2, "SUBCW", reg(P::kEaRegisterInImmediate, 1, both(X::kSubcwARw)),
       mem(P::kEaReadWord, 2, both(X::kSubcwAEa))),
    ea(11, 3, "NEGW", reg(P::kEaRegisterInImmediate, 1, both(X::kNegwRw)), mem(P::kEaRmwWord, 3, both(X::kNegwEa))),
    ea(11, 4, "ANDW", reg(P::kEaRegisterInImmediate, 1, both(X::kAndwRwA)), mem(P::kEaRmwWord, 3, both(X::kAndwEaA))),
    ea(11, 5, "ORW", reg(P::kEaRegisterInImmediate, 1, both(X::kOrwRwA)), mem(P::kEaRmwWord, 3, both(X::kOrwEaA))),
    ea(11, 6, "XORW", reg(P::kEaRegisterInImmediate, 1, both(X::kXorwRwA)), mem(P::kEaRmwWord, 3, both(X::kXorwEaA))),
    ea(11, 7, "NOTW", reg(P::kEaRegisterInImmediate, 1, both(X::kNotwRw)), mem(P::kEaRmwWord, 3, both(X::kNotwEa))),

    // Map 12 (0x78): multiply and divide, timed by their executors.
    ea(12, 0, "MULU", reg(P::kEaRegister, -1, bank(X::kMuluAR)), mem(P::kEaReadByte, -1, bank(X::kMuluAEa))),
    ea(12, 1, "MULUW", reg(P::kEaRegister, -1, bank(X::kMuluwARw)), mem(P::kEaReadWord, -1, bank(X::kMuluwAEa))),
    ea(12, 2, "MUL", reg(P::kEaRegister, -1, bank(X::kMulAR)), mem(P::kEaReadByte, -1, bank(X::kMulAEa))),
    ea(12, 3, "MULW", reg(P::kEaRegister, -1, bank(X::kMulwARw)), mem(P::kEaReadWord, -1, bank(X::kMulwAEa))),
    ea(12, 4, "DIVU", reg(P::kEaRegister, -1, both(X::kDivuAR)), mem(P::kEaRmwByte, -1, both(X::kDivuAEa))),
    ea(12, 5, "DIVUW", reg(P::kEaRegister, -1, both(X::kDivuwARw)), mem(P::kEaRmwWord, -1, both(X::kDivuwAEa))),
    ea(12, 6, "DIV", reg(P::kEaRegister, -1, both(X::kDivAR)), mem(P::kEaRmwByte, -1, both(X::kDivAEa))),
    ea(12, 7, "DIVW", reg(P::kEaRegister, -1, both(X::kDivwARw)), mem(P::kEaRmwWord, -1, both(X::kDivwAEa))),

    // Maps 13-19 (0x79-0x7F): register i and an operand.
    ea(13, kEveryRegister, "MOVEA", reg(P::kEaRegisterPair, 1, bank(X::kMoveaRwiRwk)),
       mem(P::kEaAddressToRegister, 1, bank(X::kMoveaRwiEa))),
    ea(14, kEveryRegister, "MOV", reg(P::kEaRegisterPair, 1, both(X::kMovRiRk)),
       mem(P::kEaReadByteToRegister, 1, both(X::kMovRiEa))),
    ea(15, kEveryRegister, "MOVW", reg(P::kEaRegisterPair, 1, both(X::kMovwRwiRwk)),
       mem(P::kEaReadWordToRegister, 1, kMovwRwiEaWords)),
    ea(16, kEveryRegister, "MOV", reg(P::kEaRegisterPair, 1, both(X::kMovRkRi)),
       mem(P::kEaWriteByteFromRegister, 1, both(X::kMovEaRi))),
    ea(17, kEveryRegister, "MOVW", reg(P::kEaRegisterPair, 1, both(X::kMovwRwkRwi)),
       mem(P::kEaWriteWordFromRegister, 1, both(X::kMovwEaRwi))),
    ea(18, kEveryRegister, "XCH", reg(P::kEaRegisterPair, 2, bank(X::kXchRiRk)),
       mem(P::kEaExchangeByte, 2, bank(X::kXchRiEa))),
    ea(19, kEveryRegister, "XCHW", reg(P::kEaRegisterPair, 2, bank(X::kXchwRwiRwk)),
       mem(P::kEaExchangeWord, 2, bank(X::kXchwRwiEa))),
};

}  // namespace wv513f3::opcode_rows
