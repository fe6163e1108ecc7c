// The names the opcode rows give the routines of a record: the pre-decoder
// forms of word 0 and the executor families of words 1-4. A form is one
// routine that fills a decoded entry the same way for every record that
// names it (the record it was selected by is passed to it); a family is
// one instruction's executors, one routine for each variant slot its
// record uses (slot = the executor variant: 0 plain, 1 after 0x11, 2
// after 0x10, 3 after both). The routine tables (pre_decoders.h,
// executors.h) resolve both names to functions; a name no table row
// gives a routine yet resolves to the placeholder.
#pragma once

#include <cstdint>

namespace wv513f3 {

enum class PreForm : uint8_t {
  // The prefix chain and the undefined-opcode trap.
  kPrefix,
  kUndefined,
  // The escape bytes, one routine for each second-byte map.
  kEscapeToMap1,
  kEscapeToMap2,
  kEscapeToMap3,
  kEscapeToMap4,
  kEscapeToMap5,
  kEscapeToMap6,
  kEscapeToMap7,
  kEscapeToMap8,
  kEscapeToMap9,
  kEscapeToMap10,
  kEscapeToMap11,
  kEscapeToMap12,
  kEscapeToMap13,
  kEscapeToMap14,
  kEscapeToMap15,
  kEscapeToMap16,
  kEscapeToMap17,
  kEscapeToMap18,
  kEscapeToMap19,

  // Operand bytes without a memory operand (maps 0 and 3).
  kPlain,
  kPlainTimed,
  kImm8,
  kImm8Low5,
  kImm8Low3,
  kSimm8,
  kImm16,
  kImm32,
  kRegisterList,
  kRegister,
  kRegisterImm8,
  kRegisterImm16,
  kShortImmediate,

  // Memory operands of a fixed column (maps 0 and 3): the operation, then
  // the column's address form.
  kReadByteIo,
  kReadByteDirect,
  kReadByteAddr16,
  kReadWordIo,
  kReadWordDirect,
  kReadWordAddr16,
  kWriteByteIo,
  kWriteByteDirect,
  kWriteByteAddr16,
  kWriteWordIo,
  kWriteWordDirect,
  kWriteWordAddr16,
  kWriteByteIoImm8,
  kWriteByteDirectImm8,
  kWriteWordIoImm16,
  kReadByteRegisterDisp,   // @RWi+disp8, i the opcode's low bits
  kReadWordRegisterDisp,
  kWriteWordRegisterDisp,
  kReadByteAccumulator,    // @A
  kReadWordAccumulator,
  kWriteByteAccumulator,
  kWriteWordAccumulator,
  kReadByteLongPointer,    // @RLj+disp8, j from the second byte
  kReadWordLongPointer,
  kWriteByteLongPointer,
  kWriteWordLongPointer,

  // Transfers of control (map 0).
  kRelativeBranch,
  kConditionalBranch,
  kCompareBranchImm8,
  kCompareBranchImm16,
  kJump16,
  kCall16,
  kJump24,
  kCall24,
  kCallBankFF,
  kSoftwareInterrupt9,
  kSoftwareInterrupt,
  kVectorCall,

  // Bit instructions (map 1), by their address column.
  kBitReadIo,
  kBitReadDirect,
  kBitReadAddr16,
  kBitRmwIo,
  kBitRmwDirect,
  kBitRmwAddr16,
  kBitClearIo,
  kBitClearDirect,
  kBitClearAddr16,
  kBitBranchIo,
  kBitBranchDirect,
  kBitBranchAddr16,
  kBitWaitIo,
  kBitSetBranchAddr16,

  // String and block instructions (map 2).
  kString,

  // Register forms of the ea maps (4-19): where the register number goes
  // and which operand bytes follow.
  kEaRegister,              // access = ea & 7
  kEaRegisterLong,          // access = (ea >> 1) & 3
  kEaRegisterLongRet24,     // CALLP @RLi
  kEaRegisterImm8,
  kEaRegisterImm16,
  kEaRegisterImm8Branch,
  kEaRegisterImm16Branch,
  kEaRegisterBranch,
  kEaRegisterRet16,         // CALL @RWi
  kEaRegisterInImmediate,   // immediate = ea & 7 (map 11)
  kEaRegisterPair,          // immediate = b >> 5, access = b & 7 (maps 13-19)

  // Memory forms of the ea maps: the shapes of predecode_memory.h.
  kEaReadByte,
  kEaReadWord,
  kEaReadLong,
  kEaReadFarRet24,
  kEaAddress,
  kEaJumpLong,
  kEaJumpWord,
  kEaCallWord,
  kEaRmwByte,
  kEaRmwWord,
  kEaRmwLong,
  kEaWriteByte,
  kEaWriteWord,
  kEaWriteLong,
  kEaWriteByteImm8,
  kEaWriteWordImm16,
  kEaReadByteImm8Branch,
  kEaReadWordImm16Branch,
  kEaRmwByteBranch,
  kEaRmwWordBranch,
  kEaAddressToRegister,
  kEaReadByteToRegister,
  kEaReadWordToRegister,
  kEaWriteByteFromRegister,
  kEaWriteWordFromRegister,
  kEaExchangeByte,
  kEaExchangeWord,

  kCount
};
inline constexpr int kPreFormCount = static_cast<int>(PreForm::kCount);

constexpr PreForm escape_form(int map) {
  return static_cast<PreForm>(static_cast<int>(PreForm::kEscapeToMap1) + map - 1);
}

// Executor families, by map and opcode. Families that the rows name as a
// sequence (a family per byte of a range) are consecutive.
enum class Exec : uint16_t {
  kNone,  // words 1-4 of the prefix and escape records
  kUndefined,

  // ---- Map 0.
  kNop, kInt9, kAdddcA, kNegA, kLinkImm8, kUnlink, kMovRpImm8, kNegwA, kLslwA, kAsrwA, kLsrwA,
  kSubdcA, kJctxAtA, kExt, kZext, kSwap, kAddspImm8, kAddlAImm32, kSublAImm32, kMovIlmImm8, kCmplAImm32,
  kExtw, kZextw, kSwapw, kAddspImm16,
  kAddADir, kSubADir, kAddcA, kCmpA, kAndCcrImm8, kOrCcrImm8, kDivuA, kMuluA, kAddwA, kSubwA,
  kCbneAImm8, kCmpwA, kAndwA, kOrwA, kXorwA, kMuluwA,
  kAddAImm8, kSubAImm8, kSubcA, kCmpAImm8, kAndAImm8, kOrAImm8, kXorAImm8, kNotA,
  kAddwAImm16, kSubwAImm16, kCwbneAImm16, kCmpwAImm16, kAndwAImm16, kOrwAImm16, kXorwAImm16, kNotwA,
  kMovADir, kMovDirA, kMovAImm8, kMovxAImm8, kMovDirImm8, kMovxADir, kMovwASp, kMovwSpA,
  kMovwADir, kMovwDirA, kMovwAImm16, kMovlAImm32,
  kPushwA, kPushwAh, kPushwPs, kPushwRegList,
  kMovAIo, kMovIoA, kMovAAddr16, kMovAddr16A, kMovIoImm8, kMovxAIo, kMovwIoImm16, kMovxAAddr16,
  kMovwAIo, kMovwIoA, kMovwAAddr16, kMovwAddr16A,
  kPopwA, kPopwAh, kPopwPs, kPopwRegList,
  kBra, kJmpAtA, kJmpAddr16, kJmppAddr24, kCallAddr16, kCallpAddr24, kRetp, kRet,
  kIntVct8, kIntAddr16, kIntpAddr24, kReti,
  kMovARi, kMovwARwi, kMovRiA, kMovwRwiA, kMovRiImm8, kMovwRwiImm16, kMovxARi,
  kMovwARwiDisp8, kMovxARwiDisp8, kMovwRwiDisp8A, kMovnAImm4, kCallvVct4,
  kBz, kBnz, kBc, kBnc, kBn, kBp, kBv, kBnv, kBt, kBnt, kBlt, kBge, kBle, kBgt, kBls, kBhi,

  // ---- Map 1 (0x6C): bit instructions by address column.
  kMovbAIoBit, kMovbADirBit, kMovbAAddr16Bit, kMovbIoBitA, kMovbDirBitA, kMovbAddr16BitA,
  kClrbIo, kClrbDir, kClrbAddr16, kSetbIo, kSetbDir, kSetbAddr16,
  kBbcIo, kBbcDir, kBbcAddr16, kBbsIo, kBbsDir, kBbsAddr16, kWbtsIo, kWbtcIo, kSbbsAddr16,

  // ---- Map 2 (0x6E): string and block instructions by their banks.
  kMovsiPcbPcb, kMovsiPcbDtb, kMovsiPcbAdb, kMovsiPcbSpb, kMovsiDtbPcb, kMovsiDtbDtb, kMovsiDtbAdb, kMovsiDtbSpb,
  kMovsiAdbPcb, kMovsiAdbDtb, kMovsiAdbAdb, kMovsiAdbSpb, kMovsiSpbPcb, kMovsiSpbDtb, kMovsiSpbAdb, kMovsiSpbSpb,
  kMovsdPcbPcb, kMovsdPcbDtb, kMovsdPcbAdb, kMovsdPcbSpb, kMovsdDtbPcb, kMovsdDtbDtb, kMovsdDtbAdb, kMovsdDtbSpb,
  kMovsdAdbPcb, kMovsdAdbDtb, kMovsdAdbAdb, kMovsdAdbSpb, kMovsdSpbPcb, kMovsdSpbDtb, kMovsdSpbAdb, kMovsdSpbSpb,
  kMovswiPcbPcb, kMovswiPcbDtb, kMovswiPcbAdb, kMovswiPcbSpb, kMovswiDtbPcb, kMovswiDtbDtb, kMovswiDtbAdb,
  kMovswiDtbSpb, kMovswiAdbPcb, kMovswiAdbDtb, kMovswiAdbAdb, kMovswiAdbSpb, kMovswiSpbPcb, kMovswiSpbDtb,
  kMovswiSpbAdb, kMovswiSpbSpb,
  kMovswdPcbPcb, kMovswdPcbDtb, kMovswdPcbAdb, kMovswdPcbSpb, kMovswdDtbPcb, kMovswdDtbDtb, kMovswdDtbAdb,
  kMovswdDtbSpb, kMovswdAdbPcb, kMovswdAdbDtb, kMovswdAdbAdb, kMovswdAdbSpb, kMovswdSpbPcb, kMovswdSpbDtb,
  kMovswdSpbAdb, kMovswdSpbSpb,
  kSceqiPcb, kSceqiDtb, kSceqiAdb, kSceqiSpb,
  kSceqdPcb, kSceqdDtb, kSceqdAdb, kSceqdSpb,
  kScweqiPcb, kScweqiDtb, kScweqiAdb, kScweqiSpb,
  kScweqdPcb, kScweqdDtb, kScweqdAdb, kScweqdSpb,
  kFilsiPcb, kFilsiDtb, kFilsiAdb, kFilsiSpb,
  kFilswiPcb, kFilswiDtb, kFilswiAdb, kFilswiSpb,

  // ---- Map 3 (0x6F).
  kMovADtb, kMovAAdb, kMovASsb, kMovAUsb, kMovADpr, kMovAAtA, kMovAPcb, kRolcA,
  kLslwAR0, kMovwAAtA, kAsrwAR0, kLsrwAR0,
  kMovDtbA, kMovAdbA, kMovSsbA, kMovUsbA, kMovDprA, kMovAtAlAh, kMovxAAtA, kRorcA,
  kLsllAR0, kMovwAtAlAh, kAsrlAR0, kLsrlAR0,
  kMovxARlDisp8, kLslAR0, kNrmlAR0, kAsrAR0, kLsrAR0, kMovRlDisp8A, kMovwRlDisp8A, kMovARlDisp8,
  kMovwARlDisp8, kMulA, kMulwA, kDivA,

  // ---- Maps 4-12 (0x70-0x78): the register form and the memory form of
  // each operation.
  kAddlARl, kAddlAEa, kSublARl, kSublAEa, kCwbneRwImm16, kCwbneEaImm16, kCmplARl, kCmplAEa,
  kAndlARl, kAndlAEa, kOrlARl, kOrlAEa, kXorlARl, kXorlAEa, kCbneRImm8, kCbneEaImm8,
  kJmppAtRl, kJmppAtEa, kCallpAtRl, kCallpAtEa, kInclRl, kInclEa, kDeclRl, kDeclEa,
  kMovlARl, kMovlAEa, kMovlRlA, kMovlEaA, kMovRImm8, kMovEaImm8, kMoveaARw, kMoveaAEa,
  kRolcR, kRolcEa, kRorcR, kRorcEa, kIncR, kIncEa, kDecR, kDecEa,
  kMovAR, kMovAEa, kMovRA, kMovEaA, kMovxAR, kMovxAEa, kXchAR, kXchAEa,
  kJmpAtRw, kJmpAtEa, kCallAtRw, kCallAtEa, kIncwRw, kIncwEa, kDecwRw, kDecwEa,
  kMovwARw, kMovwAEa, kMovwRwA, kMovwEaA, kMovwRwImm16, kMovwEaImm16, kXchwARw, kXchwAEa,
  kAddAR, kAddAEa, kSubAR, kSubAEa, kAddcAR, kAddcAEa, kCmpAR, kCmpAEa,
  kAndAR, kAndAEa, kOrAR, kOrAEa, kXorAR, kXorAEa, kDbnzR, kDbnzEa,
  kAddRA, kAddEaA, kSubRA, kSubEaA, kSubcAR, kSubcAEa, kNegR, kNegEa,
  kAndRA, kAndEaA, kOrRA, kOrEaA, kXorRA, kXorEaA, kNotR, kNotEa,
  kAddwARw, kAddwAEa, kSubwARw, kSubwAEa, kAddcwARw, kAddcwAEa, kCmpwARw, kCmpwAEa,
  kAndwARw, kAndwAEa, kOrwARw, kOrwAEa, kXorwARw, kXorwAEa, kDwbnzRw, kDwbnzEa,
  kAddwRwA, kAddwEaA, kSubwRwA, kSubwEaA, kSubcwARw, kSubcwAEa, kNegwRw, kNegwEa,
  kAndwRwA, kAndwEaA, kOrwRwA, kOrwEaA, kXorwRwA, kXorwEaA, kNotwRw, kNotwEa,
  kMuluAR, kMuluAEa, kMuluwARw, kMuluwAEa, kMulAR, kMulAEa, kMulwARw, kMulwAEa,
  kDivuAR, kDivuAEa, kDivuwARw, kDivuwAEa, kDivAR, kDivAEa, kDivwARw, kDivwAEa,

  // ---- Maps 13-19 (0x79-0x7F): register i from bits 7-5.
  kMoveaRwiRwk, kMoveaRwiEa, kMovRiRk, kMovRiEa, kMovwRwiRwk, kMovwRwiEa, kMovRkRi, kMovEaRi,
  kMovwRwkRwi, kMovwEaRwi, kXchRiRk, kXchRiEa, kXchwRwiRwk, kXchwRwiEa,

  kCount
};
inline constexpr int kExecFamilyCount = static_cast<int>(Exec::kCount);

constexpr Exec exec_at(Exec first, int offset) {
  return static_cast<Exec>(static_cast<int>(first) + offset);
}

}  // namespace wv513f3
