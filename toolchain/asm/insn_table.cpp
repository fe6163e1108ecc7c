// The rows of the instruction table, in code order.
#include "toolchain/asm/insn_table.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace qasm {
namespace {

// Columns: mnemonic, cores that have it (every core; extended: RQN16F,
// LX, FX and the common object; full only: RQN16F), pseudo-branch, operand
// count (kOneOrTwo: the accumulator implied in the one-operand form), the
// pattern of each operand position (each kPat... of operand_codes.h lists
// the kinds it accepts), whether a bank prefix may stand before it, the
// encoder, the four opcode bytes the encoder reads (for a pseudo-branch,
// the codes of the rows it expands to). A row's code is its position from 1.
// clang-format off
constexpr std::array<InsnRow, 190> kRows = {{
    {"NOP", kMaskEvery, false, 0, {kPatNone, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x00, 0x00, 0x00, 0x00}},
    {"MOVN", kMaskEvery, false, 2, {kPatA, kPatImm4, kPatNone}, kMayPrefix, Encoder::kNibble, {0xD0, 0x00, 0x00, 0x00}},
    {"MOV", kMaskEvery, false, 2, {kPatMovDest, kPatMovSource, kPatNone}, kMayPrefix, Encoder::kMoveByte, {0x00, 0x00, 0x00, 0x00}},
    {"MOVW", kMaskEvery, false, 2, {kPatMovwDest, kPatMovwSource, kPatNone}, kMayPrefix, Encoder::kMoveWord, {0x00, 0x00, 0x00, 0x00}},
    {"MOVL", kMaskEvery, false, 2, {kPatMovlDest, kPatMovlSource, kPatNone}, kMayPrefix, Encoder::kMoveLong, {0x00, 0x00, 0x00, 0x00}},
    {"MOVP", kMaskFullOnly, false, 2, {kPatMovpDest, kPatMovpSource, kPatNone}, kNoPrefix, Encoder::kMovp, {0x68, 0x58, 0x6C, 0x80}},
    {"MOVPW", kMaskFullOnly, false, 2, {kPatMovpwDest, kPatMovpwSource, kPatNone}, kNoPrefix, Encoder::kMovp, {0x6A, 0x5A, 0x6E, 0x88}},
    {"MOVPL", kMaskFullOnly, false, 2, {kPatMovplDest, kPatMovplSource, kPatNone}, kNoPrefix, Encoder::kMovp, {0x6B, 0x5B, 0x6F, 0x70}},
    {"MOVX", kMaskEvery, false, 2, {kPatA, kPatMovxSource, kPatNone}, kMayPrefix, Encoder::kMoveExtend, {0x00, 0x00, 0x00, 0x00}},
    {"MOVPX", kMaskFullOnly, false, 2, {kPatA, kPatMovpxSource, kPatNone}, kNoPrefix, Encoder::kMovpx, {0x00, 0x00, 0x00, 0x00}},
    {"XCH", kMaskEvery, false, 2, {kPatXchFirst, kPatXchSecond, kPatNone}, kMayPrefix, Encoder::kExchange, {0x7E, 0x00, 0x72, 0xE0}},
    {"XCHW", kMaskEvery, false, 2, {kPatXchwFirst, kPatXchwSecond, kPatNone}, kMayPrefix, Encoder::kExchange, {0x7F, 0x00, 0x73, 0xE0}},
    {"ADD", kMaskEvery, false, 2, {kPatByteOperand, kPatAddSource, kPatNone}, kMayPrefix, Encoder::kAccArith, {0x20, 0x30, 0x74, 0x00}},
    {"SUB", kMaskEvery, false, 2, {kPatByteOperand, kPatAddSource, kPatNone}, kMayPrefix, Encoder::kAccArith, {0x21, 0x31, 0x74, 0x20}},
    {"ADDW", kMaskEvery, false, kOneOrTwo, {kPatWordOperand, kPatAddwSource, kPatNone}, kMayPrefix, Encoder::kAccArith, {0x28, 0x38, 0x76, 0x00}},
    {"SUBW", kMaskEvery, false, kOneOrTwo, {kPatWordOperand, kPatAddwSource, kPatNone}, kMayPrefix, Encoder::kAccArith, {0x29, 0x39, 0x76, 0x20}},
    {"ADDL", kMaskEvery, false, 2, {kPatA, kPatAddlSource, kPatNone}, kMayPrefix, Encoder::kAccEa, {0x00, 0x18, 0x70, 0x00}},
    {"SUBL", kMaskEvery, false, 2, {kPatA, kPatAddlSource, kPatNone}, kMayPrefix, Encoder::kAccEa, {0x00, 0x19, 0x70, 0x20}},
    {"ADDC", kMaskEvery, false, kOneOrTwo, {kPatA, kPatByteEa, kPatNone}, kMayPrefix, Encoder::kAccEa, {0x22, 0x00, 0x74, 0x40}},
    {"SUBC", kMaskEvery, false, kOneOrTwo, {kPatA, kPatByteEa, kPatNone}, kMayPrefix, Encoder::kAccEa, {0x32, 0x00, 0x75, 0x40}},
    {"ADDCW", kMaskEvery, false, 2, {kPatA, kPatWordEa, kPatNone}, kMayPrefix, Encoder::kAccEa, {0x00, 0x00, 0x76, 0x40}},
    {"SUBCW", kMaskEvery, false, 2, {kPatA, kPatWordEa, kPatNone}, kMayPrefix, Encoder::kAccEa, {0x00, 0x00, 0x77, 0x40}},
    {"ADDDC", kMaskEvery, false, 1, {kPatA, kPatNone, kPatNone}, kMayPrefix, Encoder::kAccEa, {0x02, 0x00, 0x00, 0x00}},
    {"SUBDC", kMaskEvery, false, 1, {kPatA, kPatNone, kPatNone}, kMayPrefix, Encoder::kAccEa, {0x12, 0x00, 0x00, 0x00}},
    {"INC", kMaskEvery, false, 1, {kPatByteOperand, kPatNone, kPatNone}, kMayPrefix, Encoder::kIncDec, {0x30, 0x01, 0x72, 0x40}},
    {"DEC", kMaskEvery, false, 1, {kPatByteOperand, kPatNone, kPatNone}, kMayPrefix, Encoder::kIncDec, {0x31, 0x01, 0x72, 0x60}},
    {"INCW", kMaskEvery, false, 1, {kPatWordOperand, kPatNone, kPatNone}, kMayPrefix, Encoder::kIncDec, {0x38, 0x02, 0x73, 0x40}},
    {"DECW", kMaskEvery, false, 1, {kPatWordOperand, kPatNone, kPatNone}, kMayPrefix, Encoder::kIncDec, {0x39, 0x02, 0x73, 0x60}},
    {"INCL", kMaskEvery, false, 1, {kPatLongOperand, kPatNone, kPatNone}, kMayPrefix, Encoder::kIncDec, {0x18, 0x03, 0x71, 0x40}},
    {"DECL", kMaskEvery, false, 1, {kPatLongOperand, kPatNone, kPatNone}, kMayPrefix, Encoder::kIncDec, {0x19, 0x03, 0x71, 0x60}},
    {"CMP", kMaskEvery, false, kOneOrTwo, {kPatA, kPatCmpSource, kPatNone}, kMayPrefix, Encoder::kAccEa, {0x23, 0x33, 0x74, 0x60}},
    {"CMPW", kMaskEvery, false, kOneOrTwo, {kPatA, kPatCmpwSource, kPatNone}, kMayPrefix, Encoder::kAccEa, {0x2B, 0x3B, 0x76, 0x60}},
    {"CMPL", kMaskEvery, false, 2, {kPatA, kPatCmplSource, kPatNone}, kMayPrefix, Encoder::kAccEa, {0x00, 0x1B, 0x70, 0x60}},
    {"DIVU", kMaskEvery, false, kOneOrTwo, {kPatA, kPatByteEa, kPatNone}, kMayPrefix, Encoder::kAccEa, {0x26, 0x00, 0x78, 0x80}},
    {"DIV", kMaskExtended, false, kOneOrTwo, {kPatA, kPatByteEa, kPatNone}, kMayPrefix, Encoder::kSignedDiv, {0x6F, 0x7A, 0x78, 0xC0}},
    {"MULU", kMaskEvery, false, kOneOrTwo, {kPatA, kPatByteEa, kPatNone}, kMayPrefix, Encoder::kAccEa, {0x27, 0x00, 0x78, 0x00}},
    {"MUL", kMaskExtended, false, kOneOrTwo, {kPatA, kPatByteEa, kPatNone}, kMayPrefix, Encoder::kAccEa, {0x6F, 0x78, 0x78, 0x40}},
    {"DIVUW", kMaskEvery, false, 2, {kPatA, kPatWordEa, kPatNone}, kMayPrefix, Encoder::kAccEa, {0x00, 0x00, 0x78, 0xA0}},
    {"DIVW", kMaskExtended, false, 2, {kPatA, kPatWordEa, kPatNone}, kMayPrefix, Encoder::kSignedDiv, {0x00, 0x00, 0x78, 0xE0}},
    {"MULUW", kMaskEvery, false, kOneOrTwo, {kPatA, kPatWordEa, kPatNone}, kMayPrefix, Encoder::kAccEa, {0x2F, 0x00, 0x78, 0x20}},
    {"MULW", kMaskExtended, false, kOneOrTwo, {kPatA, kPatWordEa, kPatNone}, kMayPrefix, Encoder::kAccEa, {0x6F, 0x79, 0x78, 0x60}},
    {"AND", kMaskEvery, false, 2, {kPatLogicByteDest, kPatLogicByteSource, kPatNone}, kMayPrefix, Encoder::kLogic, {0x24, 0x34, 0x74, 0x80}},
    {"OR", kMaskEvery, false, 2, {kPatLogicByteDest, kPatLogicByteSource, kPatNone}, kMayPrefix, Encoder::kLogic, {0x25, 0x35, 0x74, 0xA0}},
    {"XOR", kMaskEvery, false, 2, {kPatByteOperand, kPatLogicByteSource, kPatNone}, kMayPrefix, Encoder::kAccArith, {0x00, 0x36, 0x74, 0xC0}},
    {"ANDW", kMaskEvery, false, kOneOrTwo, {kPatWordOperand, kPatLogicWordSource, kPatNone}, kMayPrefix, Encoder::kAccArith, {0x2C, 0x3C, 0x76, 0x80}},
    {"ORW", kMaskEvery, false, kOneOrTwo, {kPatWordOperand, kPatLogicWordSource, kPatNone}, kMayPrefix, Encoder::kAccArith, {0x2D, 0x3D, 0x76, 0xA0}},
    {"XORW", kMaskEvery, false, kOneOrTwo, {kPatWordOperand, kPatLogicWordSource, kPatNone}, kMayPrefix, Encoder::kAccArith, {0x2E, 0x3E, 0x76, 0xC0}},
    {"ANDL", kMaskEvery, false, 2, {kPatA, kPatLongEa, kPatNone}, kMayPrefix, Encoder::kAccEa, {0x00, 0x00, 0x70, 0x80}},
    {"ORL", kMaskEvery, false, 2, {kPatA, kPatLongEa, kPatNone}, kMayPrefix, Encoder::kAccEa, {0x00, 0x00, 0x70, 0xA0}},
    {"XORL", kMaskEvery, false, 2, {kPatA, kPatLongEa, kPatNone}, kMayPrefix, Encoder::kAccEa, {0x00, 0x00, 0x70, 0xC0}},
    {"NOT", kMaskEvery, false, 1, {kPatByteOperand, kPatNone, kPatNone}, kMayPrefix, Encoder::kSingleEa, {0x37, 0x00, 0x75, 0xE0}},
    {"NOTW", kMaskEvery, false, 1, {kPatWordOperand, kPatNone, kPatNone}, kMayPrefix, Encoder::kSingleEa, {0x3F, 0x00, 0x77, 0xE0}},
    {"NEG", kMaskEvery, false, 1, {kPatByteOperand, kPatNone, kPatNone}, kMayPrefix, Encoder::kSingleEa, {0x03, 0x00, 0x75, 0x60}},
    {"NEGW", kMaskEvery, false, 1, {kPatWordOperand, kPatNone, kPatNone}, kMayPrefix, Encoder::kSingleEa, {0x0B, 0x00, 0x77, 0x60}},
    {"ABS", kMaskFullOnly, false, 1, {kPatA, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x6F, 0x7B, 0x00, 0x00}},
    {"ABSW", kMaskFullOnly, false, 1, {kPatA, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x6F, 0x7C, 0x00, 0x00}},
    {"ABSL", kMaskFullOnly, false, 1, {kPatA, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x6F, 0x7D, 0x00, 0x00}},
    {"NRML", kMaskEvery, false, 2, {kPatA, kPatNrmlCount, kPatNone}, kNoPrefix, Encoder::kFixed, {0x6F, 0x2D, 0x00, 0x00}},
    {"RORC", kMaskEvery, false, 1, {kPatByteOperand, kPatNone, kPatNone}, kMayPrefix, Encoder::kSingleEa, {0x6F, 0x17, 0x72, 0x20}},
    {"ROLC", kMaskEvery, false, 1, {kPatByteOperand, kPatNone, kPatNone}, kMayPrefix, Encoder::kSingleEa, {0x6F, 0x07, 0x72, 0x00}},
    {"ASR", kMaskEvery, false, 2, {kPatA, kPatShiftCount, kPatNone}, kNoPrefix, Encoder::kShift, {0x6F, 0x2E, 0x6F, 0x2A}},
    {"LSR", kMaskEvery, false, 2, {kPatA, kPatShiftCount, kPatNone}, kNoPrefix, Encoder::kShift, {0x6F, 0x2F, 0x6F, 0x2B}},
    {"LSL", kMaskEvery, false, 2, {kPatA, kPatShiftCount, kPatNone}, kNoPrefix, Encoder::kShift, {0x6F, 0x2C, 0x6F, 0x28}},
    {"ASRW", kMaskEvery, false, kOneOrTwo, {kPatA, kPatShiftCount, kPatNone}, kNoPrefix, Encoder::kShift, {0x0E, 0x0E, 0x6F, 0x0A}},
    {"LSRW", kMaskEvery, false, kOneOrTwo, {kPatA, kPatShiftCount, kPatNone}, kNoPrefix, Encoder::kShift, {0x0F, 0x0F, 0x6F, 0x0B}},
    {"SHRW", kMaskEvery, false, kOneOrTwo, {kPatA, kPatShiftCount, kPatNone}, kNoPrefix, Encoder::kShift, {0x0F, 0x0F, 0x6F, 0x0B}},
    {"LSLW", kMaskEvery, false, kOneOrTwo, {kPatA, kPatShiftCount, kPatNone}, kNoPrefix, Encoder::kShift, {0x0C, 0x0C, 0x6F, 0x08}},
    {"SHLW", kMaskEvery, false, kOneOrTwo, {kPatA, kPatShiftCount, kPatNone}, kNoPrefix, Encoder::kShift, {0x0C, 0x0C, 0x6F, 0x08}},
    {"ASRL", kMaskEvery, false, 2, {kPatA, kPatShiftCount, kPatNone}, kNoPrefix, Encoder::kShift, {0x6F, 0x1E, 0x6F, 0x1A}},
    {"LSRL", kMaskEvery, false, 2, {kPatA, kPatShiftCount, kPatNone}, kNoPrefix, Encoder::kShift, {0x6F, 0x1F, 0x6F, 0x1B}},
    {"LSLL", kMaskEvery, false, 2, {kPatA, kPatShiftCount, kPatNone}, kNoPrefix, Encoder::kShift, {0x6F, 0x1C, 0x6F, 0x18}},
    {"BRA", kMaskEvery, false, 1, {kPatRelative8, kPatNone, kPatNone}, kNoPrefix, Encoder::kRel8, {0x60, 0x00, 0x00, 0x00}},
    {"BEQ", kMaskEvery, false, 1, {kPatRelative8, kPatNone, kPatNone}, kNoPrefix, Encoder::kRel8, {0xF0, 0x00, 0x00, 0x00}},
    {"BNE", kMaskEvery, false, 1, {kPatRelative8, kPatNone, kPatNone}, kNoPrefix, Encoder::kRel8, {0xF1, 0x00, 0x00, 0x00}},
    {"BLO", kMaskEvery, false, 1, {kPatRelative8, kPatNone, kPatNone}, kNoPrefix, Encoder::kRel8, {0xF2, 0x00, 0x00, 0x00}},
    {"BHS", kMaskEvery, false, 1, {kPatRelative8, kPatNone, kPatNone}, kNoPrefix, Encoder::kRel8, {0xF3, 0x00, 0x00, 0x00}},
    {"BZ", kMaskEvery, false, 1, {kPatRelative8, kPatNone, kPatNone}, kNoPrefix, Encoder::kRel8, {0xF0, 0x00, 0x00, 0x00}},
    {"BNZ", kMaskEvery, false, 1, {kPatRelative8, kPatNone, kPatNone}, kNoPrefix, Encoder::kRel8, {0xF1, 0x00, 0x00, 0x00}},
    {"BC", kMaskEvery, false, 1, {kPatRelative8, kPatNone, kPatNone}, kNoPrefix, Encoder::kRel8, {0xF2, 0x00, 0x00, 0x00}},
    {"BNC", kMaskEvery, false, 1, {kPatRelative8, kPatNone, kPatNone}, kNoPrefix, Encoder::kRel8, {0xF3, 0x00, 0x00, 0x00}},
    {"BN", kMaskEvery, false, 1, {kPatRelative8, kPatNone, kPatNone}, kNoPrefix, Encoder::kRel8, {0xF4, 0x00, 0x00, 0x00}},
    {"BP", kMaskEvery, false, 1, {kPatRelative8, kPatNone, kPatNone}, kNoPrefix, Encoder::kRel8, {0xF5, 0x00, 0x00, 0x00}},
    {"BV", kMaskEvery, false, 1, {kPatRelative8, kPatNone, kPatNone}, kNoPrefix, Encoder::kRel8, {0xF6, 0x00, 0x00, 0x00}},
    {"BNV", kMaskEvery, false, 1, {kPatRelative8, kPatNone, kPatNone}, kNoPrefix, Encoder::kRel8, {0xF7, 0x00, 0x00, 0x00}},
    {"BT", kMaskEvery, false, 1, {kPatRelative8, kPatNone, kPatNone}, kNoPrefix, Encoder::kRel8, {0xF8, 0x00, 0x00, 0x00}},
    {"BNT", kMaskEvery, false, 1, {kPatRelative8, kPatNone, kPatNone}, kNoPrefix, Encoder::kRel8, {0xF9, 0x00, 0x00, 0x00}},
    {"BLT", kMaskEvery, false, 1, {kPatRelative8, kPatNone, kPatNone}, kNoPrefix, Encoder::kRel8, {0xFA, 0x00, 0x00, 0x00}},
    {"BGE", kMaskEvery, false, 1, {kPatRelative8, kPatNone, kPatNone}, kNoPrefix, Encoder::kRel8, {0xFB, 0x00, 0x00, 0x00}},
    {"BLE", kMaskEvery, false, 1, {kPatRelative8, kPatNone, kPatNone}, kNoPrefix, Encoder::kRel8, {0xFC, 0x00, 0x00, 0x00}},
    {"BGT", kMaskEvery, false, 1, {kPatRelative8, kPatNone, kPatNone}, kNoPrefix, Encoder::kRel8, {0xFD, 0x00, 0x00, 0x00}},
    {"BLS", kMaskEvery, false, 1, {kPatRelative8, kPatNone, kPatNone}, kNoPrefix, Encoder::kRel8, {0xFE, 0x00, 0x00, 0x00}},
    {"BHI", kMaskEvery, false, 1, {kPatRelative8, kPatNone, kPatNone}, kNoPrefix, Encoder::kRel8, {0xFF, 0x00, 0x00, 0x00}},
    {"JMP", kMaskEvery, false, 1, {kPatJmpTarget, kPatNone, kPatNone}, kMayPrefix, Encoder::kJump, {0x62, 0x61, 0x73, 0x00}},
    {"JMPP", kMaskEvery, false, 1, {kPatJmppTarget, kPatNone, kPatNone}, kMayPrefix, Encoder::kJump, {0x63, 0x00, 0x71, 0x00}},
    {"CALL", kMaskEvery, false, 1, {kPatCallTarget, kPatNone, kPatNone}, kMayPrefix, Encoder::kJump, {0x64, 0x00, 0x73, 0x20}},
    {"CALLP", kMaskEvery, false, 1, {kPatCallpTarget, kPatNone, kPatNone}, kMayPrefix, Encoder::kJump, {0x65, 0x00, 0x71, 0x20}},
    {"CALLV", kMaskEvery, false, 1, {kPatVector4, kPatNone, kPatNone}, kNoPrefix, Encoder::kNibble, {0xE0, 0x00, 0x00, 0x00}},
    {"CBNE", kMaskEvery, false, 3, {kPatByteOperand, kPatValue8, kPatRelative8}, kMayPrefix, Encoder::kCompareBranch, {0x2A, 0x00, 0x70, 0xE0}},
    {"CWBNE", kMaskEvery, false, 3, {kPatWordOperand, kPatValue16, kPatRelative8}, kMayPrefix, Encoder::kCompareBranch, {0x3A, 0x00, 0x70, 0x40}},
    {"DBNZ", kMaskEvery, false, 2, {kPatByteEa, kPatRelative8, kPatNone}, kMayPrefix, Encoder::kDecBranch, {0x00, 0x00, 0x74, 0xE0}},
    {"DWBNZ", kMaskEvery, false, 2, {kPatWordEa, kPatRelative8, kPatNone}, kMayPrefix, Encoder::kDecBranch, {0x00, 0x00, 0x76, 0xE0}},
    {"INT", kMaskEvery, false, 1, {kPatIntVector, kPatNone, kPatNone}, kNoPrefix, Encoder::kSingleEa, {0x69, 0x68, 0x00, 0x00}},
    {"INTP", kMaskEvery, false, 1, {kPatAddress24, kPatNone, kPatNone}, kNoPrefix, Encoder::kSingleEa, {0x6A, 0x00, 0x00, 0x00}},
    {"INT9", kMaskEvery, false, 0, {kPatNone, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x01, 0x00, 0x00, 0x00}},
    {"RETI", kMaskEvery, false, 0, {kPatNone, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x6B, 0x00, 0x00, 0x00}},
    {"RETIQ", kMaskFullOnly, false, 0, {kPatNone, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x6F, 0x29, 0x00, 0x00}},
    {"LINK", kMaskEvery, false, 1, {kPatValue8, kPatNone, kPatNone}, kNoPrefix, Encoder::kSingleEa, {0x00, 0x08, 0x00, 0x00}},
    {"UNLINK", kMaskEvery, false, 0, {kPatNone, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x09, 0x00, 0x00, 0x00}},
    {"RET", kMaskEvery, false, 0, {kPatNone, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x67, 0x00, 0x00, 0x00}},
    {"RETP", kMaskEvery, false, 0, {kPatNone, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x66, 0x00, 0x00, 0x00}},
    {"PUSHW", kMaskEvery, false, 1, {kPatPushwList, kPatNone, kPatNone}, kNoPrefix, Encoder::kReglist, {0x4C, 0x4D, 0x4E, 0x4F}},
    {"POPW", kMaskEvery, false, 1, {kPatPopwList, kPatNone, kPatNone}, kNoPrefix, Encoder::kReglist, {0x5C, 0x5D, 0x5E, 0x5F}},
    {"JCTX", kMaskEvery, false, 1, {kPatAtA, kPatNone, kPatNone}, kMayPrefix, Encoder::kFixed, {0x13, 0x00, 0x00, 0x00}},
    {"MOVEA", kMaskEvery, false, 2, {kPatXchwFirst, kPatXchwSecond, kPatNone}, kMayPrefix, Encoder::kMovea, {0x71, 0xE0, 0x79, 0x00}},
    {"ADDSP", kMaskEvery, false, 1, {kPatAddspValue, kPatNone, kPatNone}, kNoPrefix, Encoder::kAddsp, {0x17, 0x1F, 0x00, 0x00}},
    {"ADB", kMaskEvery, false, 0, {kPatNone, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x06, 0x00, 0x00, 0x00}},
    {"DTB", kMaskEvery, false, 0, {kPatNone, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x05, 0x00, 0x00, 0x00}},
    {"PCB", kMaskEvery, false, 0, {kPatNone, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x04, 0x00, 0x00, 0x00}},
    {"SPB", kMaskEvery, false, 0, {kPatNone, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x07, 0x00, 0x00, 0x00}},
    {"NCC", kMaskEvery, false, 0, {kPatNone, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x11, 0x00, 0x00, 0x00}},
    {"CMR", kMaskEvery, false, 0, {kPatNone, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x10, 0x00, 0x00, 0x00}},
    {"SETSPC", kMaskFullOnly, false, 0, {kPatNone, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x6F, 0x5D, 0x00, 0x00}},
    {"CLRSPC", kMaskFullOnly, false, 0, {kPatNone, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x6F, 0x6D, 0x00, 0x00}},
    {"BTSCN", kMaskFullOnly, false, 1, {kPatA, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x6F, 0x5C, 0x00, 0x00}},
    {"BTSCNS", kMaskFullOnly, false, 1, {kPatA, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x6F, 0x5E, 0x00, 0x00}},
    {"BTSCND", kMaskFullOnly, false, 1, {kPatA, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x6F, 0x5F, 0x00, 0x00}},
    {"MOVB", kMaskEvery, false, 2, {kPatMovbOperand, kPatMovbOperand, kPatNone}, kMayPrefix, Encoder::kMovb, {0x6C, 0x00, 0x6C, 0x20}},
    {"SETB", kMaskEvery, false, 1, {kPatAnyBit, kPatNone, kPatNone}, kMayPrefix, Encoder::kBit, {0x6C, 0x60, 0x00, 0x00}},
    {"CLRB", kMaskEvery, false, 1, {kPatAnyBit, kPatNone, kPatNone}, kMayPrefix, Encoder::kBit, {0x6C, 0x40, 0x00, 0x00}},
    {"BBC", kMaskEvery, false, 2, {kPatAnyBit, kPatRelative8, kPatNone}, kMayPrefix, Encoder::kBitBranch, {0x6C, 0x80, 0x00, 0x00}},
    {"BBS", kMaskEvery, false, 2, {kPatAnyBit, kPatRelative8, kPatNone}, kMayPrefix, Encoder::kBitBranch, {0x6C, 0xA0, 0x00, 0x00}},
    {"SBBS", kMaskEvery, false, 2, {kPatAbsoluteBit, kPatRelative8, kPatNone}, kMayPrefix, Encoder::kBitBranch, {0x6C, 0xE0, 0x00, 0x00}},
    {"WBTS", kMaskEvery, false, 1, {kPatIoBit, kPatNone, kPatNone}, kNoPrefix, Encoder::kBit, {0x6C, 0xC0, 0x00, 0x00}},
    {"WBTC", kMaskEvery, false, 1, {kPatIoBit, kPatNone, kPatNone}, kNoPrefix, Encoder::kBit, {0x6C, 0xE0, 0x00, 0x00}},
    {"SWAP", kMaskEvery, false, 0, {kPatNone, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x16, 0x00, 0x00, 0x00}},
    {"SWAPW", kMaskEvery, false, 0, {kPatNone, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x1E, 0x00, 0x00, 0x00}},
    {"EXT", kMaskEvery, false, 0, {kPatNone, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x14, 0x00, 0x00, 0x00}},
    {"EXTW", kMaskEvery, false, 0, {kPatNone, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x1C, 0x00, 0x00, 0x00}},
    {"ZEXT", kMaskEvery, false, 0, {kPatNone, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x15, 0x00, 0x00, 0x00}},
    {"ZEXTW", kMaskEvery, false, 0, {kPatNone, kPatNone, kPatNone}, kNoPrefix, Encoder::kFixed, {0x1D, 0x00, 0x00, 0x00}},
    {"MOVS", kMaskEvery, false, 2, {kPatBankRegister, kPatBankRegister, kPatNone}, kNoPrefix, Encoder::kString2, {0x6E, 0x00, 0x00, 0x00}},
    {"MOVSI", kMaskEvery, false, 2, {kPatBankRegister, kPatBankRegister, kPatNone}, kNoPrefix, Encoder::kString2, {0x6E, 0x00, 0x00, 0x00}},
    {"MOVSD", kMaskEvery, false, 2, {kPatBankRegister, kPatBankRegister, kPatNone}, kNoPrefix, Encoder::kString2, {0x6E, 0x10, 0x00, 0x00}},
    {"SCEQ", kMaskEvery, false, 1, {kPatBankRegister, kPatNone, kPatNone}, kNoPrefix, Encoder::kString1, {0x6E, 0x80, 0x00, 0x00}},
    {"SCEQI", kMaskEvery, false, 1, {kPatBankRegister, kPatNone, kPatNone}, kNoPrefix, Encoder::kString1, {0x6E, 0x80, 0x00, 0x00}},
    {"SCEQD", kMaskEvery, false, 1, {kPatBankRegister, kPatNone, kPatNone}, kNoPrefix, Encoder::kString1, {0x6E, 0x90, 0x00, 0x00}},
    {"FILS", kMaskEvery, false, 1, {kPatBankRegister, kPatNone, kPatNone}, kNoPrefix, Encoder::kString1, {0x6E, 0xC0, 0x00, 0x00}},
    {"FILSI", kMaskEvery, false, 1, {kPatBankRegister, kPatNone, kPatNone}, kNoPrefix, Encoder::kString1, {0x6E, 0xC0, 0x00, 0x00}},
    {"MOVSW", kMaskEvery, false, 2, {kPatBankRegister, kPatBankRegister, kPatNone}, kNoPrefix, Encoder::kString2, {0x6E, 0x20, 0x00, 0x00}},
    {"MOVSWI", kMaskEvery, false, 2, {kPatBankRegister, kPatBankRegister, kPatNone}, kNoPrefix, Encoder::kString2, {0x6E, 0x20, 0x00, 0x00}},
    {"MOVSWD", kMaskEvery, false, 2, {kPatBankRegister, kPatBankRegister, kPatNone}, kNoPrefix, Encoder::kString2, {0x6E, 0x30, 0x00, 0x00}},
    {"SCWEQ", kMaskEvery, false, 1, {kPatBankRegister, kPatNone, kPatNone}, kNoPrefix, Encoder::kString1, {0x6E, 0xA0, 0x00, 0x00}},
    {"SCWEQI", kMaskEvery, false, 1, {kPatBankRegister, kPatNone, kPatNone}, kNoPrefix, Encoder::kString1, {0x6E, 0xA0, 0x00, 0x00}},
    {"SCWEQD", kMaskEvery, false, 1, {kPatBankRegister, kPatNone, kPatNone}, kNoPrefix, Encoder::kString1, {0x6E, 0xB0, 0x00, 0x00}},
    {"FILSW", kMaskEvery, false, 1, {kPatBankRegister, kPatNone, kPatNone}, kNoPrefix, Encoder::kString1, {0x6E, 0xE0, 0x00, 0x00}},
    {"FILSWI", kMaskEvery, false, 1, {kPatBankRegister, kPatNone, kPatNone}, kNoPrefix, Encoder::kString1, {0x6E, 0xE0, 0x00, 0x00}},
    {"MOVM", kMaskFullOnly, false, 3, {kPatMovmOperand, kPatMovmOperand, kPatValue8}, kNoPrefix, Encoder::kMovm, {0x6E, 0x40, 0x6D, 0x00}},
    {"MOVMW", kMaskFullOnly, false, 3, {kPatMovmOperand, kPatMovmOperand, kPatValue8}, kNoPrefix, Encoder::kMovm, {0x6E, 0x50, 0x6D, 0x40}},
    {"MV", kMaskEvery, false, 2, {kPatA, kPatValue8, kPatNone}, kNoPrefix, Encoder::kMv, {0x00, 0x00, 0x00, 0x00}},
    {"MVW", kMaskEvery, false, 2, {kPatA, kPatValue16, kPatNone}, kNoPrefix, Encoder::kMvw, {0x00, 0x00, 0x00, 0x00}},
    {"BRA16", kMaskEvery, true, 1, {kPatRelative16, kPatNone, kPatNone}, kNoPrefix, Encoder::kExpBra16, {0x48, 0x00, 0x00, 0x00}},
    {"BEQ16", kMaskEvery, true, 1, {kPatRelative16, kPatNone, kPatNone}, kNoPrefix, Encoder::kExpBcc16, {0x49, 0x4A, 0x00, 0x00}},
    {"BNE16", kMaskEvery, true, 1, {kPatRelative16, kPatNone, kPatNone}, kNoPrefix, Encoder::kExpBcc16, {0x4A, 0x49, 0x00, 0x00}},
    {"BLO16", kMaskEvery, true, 1, {kPatRelative16, kPatNone, kPatNone}, kNoPrefix, Encoder::kExpBcc16, {0x4B, 0x4C, 0x00, 0x00}},
    {"BHS16", kMaskEvery, true, 1, {kPatRelative16, kPatNone, kPatNone}, kNoPrefix, Encoder::kExpBcc16, {0x4C, 0x4B, 0x00, 0x00}},
    {"BZ16", kMaskEvery, true, 1, {kPatRelative16, kPatNone, kPatNone}, kNoPrefix, Encoder::kExpBcc16, {0x4D, 0x4E, 0x00, 0x00}},
    {"BNZ16", kMaskEvery, true, 1, {kPatRelative16, kPatNone, kPatNone}, kNoPrefix, Encoder::kExpBcc16, {0x4E, 0x4D, 0x00, 0x00}},
    {"BC16", kMaskEvery, true, 1, {kPatRelative16, kPatNone, kPatNone}, kNoPrefix, Encoder::kExpBcc16, {0x4F, 0x50, 0x00, 0x00}},
    {"BNC16", kMaskEvery, true, 1, {kPatRelative16, kPatNone, kPatNone}, kNoPrefix, Encoder::kExpBcc16, {0x50, 0x4F, 0x00, 0x00}},
    {"BN16", kMaskEvery, true, 1, {kPatRelative16, kPatNone, kPatNone}, kNoPrefix, Encoder::kExpBcc16, {0x51, 0x52, 0x00, 0x00}},
    {"BP16", kMaskEvery, true, 1, {kPatRelative16, kPatNone, kPatNone}, kNoPrefix, Encoder::kExpBcc16, {0x52, 0x51, 0x00, 0x00}},
    {"BV16", kMaskEvery, true, 1, {kPatRelative16, kPatNone, kPatNone}, kNoPrefix, Encoder::kExpBcc16, {0x53, 0x54, 0x00, 0x00}},
    {"BNV16", kMaskEvery, true, 1, {kPatRelative16, kPatNone, kPatNone}, kNoPrefix, Encoder::kExpBcc16, {0x54, 0x53, 0x00, 0x00}},
    {"BT16", kMaskEvery, true, 1, {kPatRelative16, kPatNone, kPatNone}, kNoPrefix, Encoder::kExpBcc16, {0x55, 0x56, 0x00, 0x00}},
    {"BNT16", kMaskEvery, true, 1, {kPatRelative16, kPatNone, kPatNone}, kNoPrefix, Encoder::kExpBcc16, {0x56, 0x55, 0x00, 0x00}},
    {"BLT16", kMaskEvery, true, 1, {kPatRelative16, kPatNone, kPatNone}, kNoPrefix, Encoder::kExpBcc16, {0x57, 0x58, 0x00, 0x00}},
    {"BGE16", kMaskEvery, true, 1, {kPatRelative16, kPatNone, kPatNone}, kNoPrefix, Encoder::kExpBcc16, {0x58, 0x57, 0x00, 0x00}},
    {"BLE16", kMaskEvery, true, 1, {kPatRelative16, kPatNone, kPatNone}, kNoPrefix, Encoder::kExpBcc16, {0x59, 0x5A, 0x00, 0x00}},
    {"BGT16", kMaskEvery, true, 1, {kPatRelative16, kPatNone, kPatNone}, kNoPrefix, Encoder::kExpBcc16, {0x5A, 0x59, 0x00, 0x00}},
    {"BLS16", kMaskEvery, true, 1, {kPatRelative16, kPatNone, kPatNone}, kNoPrefix, Encoder::kExpBcc16, {0x5B, 0x5C, 0x00, 0x00}},
    {"BHI16", kMaskEvery, true, 1, {kPatRelative16, kPatNone, kPatNone}, kNoPrefix, Encoder::kExpBcc16, {0x5C, 0x5B, 0x00, 0x00}},
    {"BBC16", kMaskEvery, true, 2, {kPatAnyBit, kPatRelative16, kPatNone}, kNoPrefix, Encoder::kExpBbx16, {0x82, 0x83, 0x00, 0x00}},
    {"BBS16", kMaskEvery, true, 2, {kPatAnyBit, kPatRelative16, kPatNone}, kNoPrefix, Encoder::kExpBbx16, {0x83, 0x82, 0x00, 0x00}},
    {"SBBS16", kMaskEvery, true, 2, {kPatAbsoluteBit, kPatRelative16, kPatNone}, kNoPrefix, Encoder::kExpSbbs16, {0x84, 0x00, 0x00, 0x00}},
    {"CBNE16", kMaskEvery, true, 3, {kPatByteOperand, kPatValue8, kPatRelative16}, kNoPrefix, Encoder::kExpCbne16, {0x62, 0x08, 0x03, 0x1F}},
    {"CWBNE16", kMaskEvery, true, 3, {kPatWordOperand, kPatValue16, kPatRelative16}, kNoPrefix, Encoder::kExpCbne16, {0x63, 0x0E, 0x04, 0x20}},
    {"DBNZ16", kMaskEvery, true, 2, {kPatByteEa, kPatRelative16, kPatNone}, kNoPrefix, Encoder::kExpDbnz16, {0x64, 0x20, 0x1A, 0x00}},
    {"DWBNZ16", kMaskEvery, true, 2, {kPatWordEa, kPatRelative16, kPatNone}, kNoPrefix, Encoder::kExpDbnz16, {0x65, 0x20, 0x1C, 0x00}},

    {"##MACRO##", kMaskNever, false, 0, {kPatNone, kPatNone, kPatNone}, kNoPrefix, Encoder::kNone, {0x00, 0x00, 0x00, 0x00}},
    {nullptr, kMaskNever, false, 0, {kPatNone, kPatNone, kPatNone}, kNoPrefix, Encoder::kNone, {0x00, 0x00, 0x00, 0x00}},
}};
// clang-format on

// Each code the rest of the assembler names stands for its row.
constexpr bool names(uint16_t code, std::string_view name) { return kRows[code - 1].name == name; }
// The check runs at compile time, so a row inserted, removed or moved without renumbering the
// kInsn constants stops the build instead of making later lookups return a neighbour's operand
// patterns and encoder. NOP is the first row, so kInsnNop has to be 1; BRA is the 72nd, so
// kInsnBra has to be 72. One row added before BRA would put LSLL at 72 and fail the BRA test. Two
// more places hold row positions as plain numbers and must be renumbered along with the constants:
// the opcode bytes of the pseudo-branch rows and the list kFullCoreImmediateShifts.
static_assert(names(kInsnNop, "NOP") && names(kInsnMov, "MOV") && names(kInsnMovw, "MOVW") &&
              names(kInsnMovl, "MOVL") && names(kInsnMovp, "MOVP") && names(kInsnMovpl, "MOVPL") &&
              names(kInsnMovx, "MOVX") && names(kInsnMovpx, "MOVPX") && names(kInsnCmp, "CMP") &&
              names(kInsnAbs, "ABS") && names(kInsnNrml, "NRML") && names(kInsnAsr, "ASR") &&
              names(kInsnShrw, "SHRW") && names(kInsnShlw, "SHLW") && names(kInsnLsll, "LSLL") &&
              names(kInsnBra, "BRA") && names(kInsnBeq, "BEQ") && names(kInsnBhi, "BHI") &&
              names(kInsnJmp, "JMP") && names(kInsnJmpp, "JMPP") && names(kInsnCall, "CALL") &&
              names(kInsnCallp, "CALLP") && names(kInsnCallv, "CALLV") && names(kInsnCbne, "CBNE") &&
              names(kInsnCwbne, "CWBNE") && names(kInsnDbnz, "DBNZ") && names(kInsnDwbnz, "DWBNZ") &&
              names(kInsnInt, "INT") && names(kInsnPopw, "POPW") && names(kInsnAddsp, "ADDSP") &&
              names(kInsnAdb, "ADB") && names(kInsnDtb, "DTB") && names(kInsnPcb, "PCB") &&
              names(kInsnSpb, "SPB") && names(kInsnBtscnd, "BTSCND") && names(kInsnWbts, "WBTS") &&
              names(kInsnWbtc, "WBTC") && names(kInsnSwap, "SWAP") && names(kInsnZextw, "ZEXTW") &&
              names(kInsnMovs, "MOVS") && names(kInsnFilswi, "FILSWI") && names(kInsnMovm, "MOVM") &&
              names(kInsnMovmw, "MOVMW") && names(kInsnMv, "MV") && names(kInsnLastReal, "DWBNZ16") &&
              names(kInsnMacroRow, "##MACRO##"));
// Here the code is used as an index without subtracting 1, so it reaches the row after the one the
// code stands for. "##MACRO##" is the 189th row and has index 188; index 189 is the 190th and last
// row, whose name is null. Both insn_row and insn_rows take kInsnMacroRow as the count of usable
// rows, so a named row added after "##MACRO##" would be out of their reach. New instructions
// therefore go before it, and the array size of 190 and the constants grow with them.
static_assert(kRows[kInsnMacroRow].name == nullptr, "the end row follows the last named row");
// This samples the pseudo flag on both sides of the split in the table. Codes 1 to 160, NOP to
// MVW, are machine instructions with the flag false, and codes 161 to 188, BRA16 to DWBNZ16, are
// pseudo-branches with it true. The flag decides how the four bytes at the end of a row are read:
// as opcode bytes, or as the codes of other rows. A row with the wrong flag would thus have its
// bytes taken for the wrong thing. The macro row after DWBNZ16 has the flag false again, so the
// pseudo-branches do not run up to the end row.
static_assert(kRows[kInsnBra - 1].pseudo == false && kRows[kInsnLastReal - 1].pseudo);

// ASR LSR LSL ASRW LSRW SHRW LSLW SHLW ASRL LSRL LSLL: 6F 08 and 6F 0B,
// the immediate SHLW and SHRW, are full-core codes like the others (the
// disassembler's maps, the standby check's fetch lengths and the
// debugger's line assembler all say so).
constexpr std::array<uint16_t, 11> kFullCoreImmediateShifts = {61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71};

}  // namespace

// Turns an instruction code into its row, or null for a code that has none. Codes 1 to 189 give a
// row; 0, 190 and anything larger give null, so a caller with a code it has not checked must test
// the result. The macro row counts as a row here: 189 returns a non-null pointer to an entry with
// kMaskNever and Encoder::kNone, which a caller about to encode has to tell apart from an
// instruction. The core is not considered either; that question belongs to insn_available, with
// the mask taken from the row. The pointer refers to the constant table, so it stays valid for the
// whole run and is not to be freed.
const InsnRow* insn_row(uint32_t code) {
  // Zero needs its own test because the type is unsigned: 0 - 1 wraps to 4294967295, far outside
  // the array. The upper bound is the macro row and not the array size, which keeps the nameless
  // end row from being handed out as if it were an instruction. A negative number converted to
  // uint32_t on the way in becomes a very large value and is caught by the same upper bound.
  if (code == 0 || code > kInsnMacroRow) return nullptr;
  // Codes count from 1 and the array from 0. Code 3 reads index 2, the MOV row, and the highest
  // code let through, 189, reads index 188, so the access stays inside the 190 elements.
  return &kRows[code - 1];
}

// Gives the rows as a range for callers that walk the table, for instance to look for a mnemonic.
// The length is kInsnMacroRow, 189, so the end row is left out and every entry in the range has a
// non-null name, while the last entry is still "##MACRO##". The index in the range is one less
// than the code: an entry found at index 71 is BRA, code 72, and insn_row(72) returns that same
// entry. The order is by code, not by name, so a binary search on the mnemonic needs an index of
// its own. Rows may share encoder and bytes, as BEQ and BZ do, so opcode bytes do not identify a
// single row. The span owns nothing and views constant data that lasts for the whole run.
std::span<const InsnRow> insn_rows() { return {kRows.data(), kInsnMacroRow}; }

// Answers whether a core of the given kind is covered by a mask such as the one in a row's second
// column. It takes the mask and not the instruction code, so the caller gets the row first and
// must have dealt with a null result from insn_row before reading the mask from it. The answer
// holds for the mnemonic as a whole. A row open to every core can still have an operand form that
// is narrower, as the shifts with an immediate count do, and that is asked separately through
// immediate_count_full_core_only.
bool insn_available(uint32_t core_kind, CoreMask core_mask) {
  // Only the low byte of core_kind takes part: 0x0102 and 0x0002 are the same core here, and bits
  // above the low eight cannot change the answer. Without the mask, a value carrying anything in
  // those bits would be cast to a different CoreKind. The cast itself checks nothing, so a byte
  // that matches no enumerator goes on to core_has as it is. The decision about which kinds a mask
  // covers is made there, not in this table.
  return cpui::core_has(static_cast<cpui::CoreKind>(core_kind & 0xFF), core_mask);
}

// Tells whether the form of an instruction with an immediate count is limited to the full core.
// This cannot be read from the row, since the shift rows carry kMaskEvery: the mnemonic exists on
// every core and only this one form is restricted. The function sees the code alone, not the
// operands, so it returns true for ASRW whatever count was written, and also when the one-operand
// form was used. The caller must therefore apply the answer only after it has found that the count
// is an immediate. Codes 61 to 71, ASR to LSLL, give true. NRML at 58 gives false although it
// takes a count too, and so do 0 and codes past the table, with no range check needed beforehand.
bool immediate_count_full_core_only(uint32_t code) {
  // The list holds the same eleven rows that use Encoder::kShift, written as literal positions, so
  // it has to be changed together with the table: a row inserted before ASR would make 61 stand
  // for that row's neighbour and push LSLL, then 72, out of the list. A new shift row needs an
  // entry here as well if its immediate form is limited in the same way. The 16-bit entries are
  // widened for the comparison and the code is not narrowed, so 65597, whose low 16 bits are 61,
  // does not match ASR. A code that is not in the list makes find return end(), which gives false.
  return std::find(kFullCoreImmediateShifts.begin(), kFullCoreImmediateShifts.end(), code) !=
         kFullCoreImmediateShifts.end();
}

}  // namespace qasm
