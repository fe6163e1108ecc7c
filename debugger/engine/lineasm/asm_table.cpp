/*
 * Keeps the line assembler's instruction set as constant tables and hands out single entries
 * through five short lookups. A mnemonic entry gives a starting index into one flat array of rows;
 * there an exact row pairs a numbered operand form with an encoder, while a matcher row leaves the
 * operands to a matching function. The general-operand tables turn an operand code into its mode
 * number by position. The tables refer to one another by index instead of by pointer, so inserting
 * or moving an entry in one has to be followed through in those that count on its position. Static
 * assertions check lengths, a few landmark entries and the closing of the row lists during
 * compilation, and the lookups use the indexes they are given as they stand.
 */
#include "debugger/engine/lineasm/asm_table.h"

#include <iterator>

namespace lineasm {
namespace {

// Builds a row for one fixed operand pair. The form is a number from 1 up into kForms, and the
// encoder goes into the same field that a matcher row uses for its matcher. Both opcode arguments
// must be written out, so rows with kEncOne pass 0x00 as the second. ADD's exact(25, kEncI8, 0x30,
// 0x00) thus means form 25, which is A,#imm, with opcode 0x30. The flags stay 0 unless given;
// every row whose form is 75 or higher gives 2.
constexpr AsmRow exact(uint8_t form, Encoder e, uint8_t opc0, uint8_t opc1, uint8_t flags = 0) {
  return {form, e, opc0, opc1, flags};
}
// Builds a row with form 0, which tells a reader that fn holds a matcher and not an encoder. The
// matcher constants must therefore be nonzero: with fn 0 as well, the row would count as a
// separator whatever its opcodes. One such row covers a family of operands from a base opcode.
// ADD's match(kMatchAEaB, 0x74, 0x00) stands beside two exact rows for members of that family,
// A,R0 with 0x74 0x00 and A,addr with 0x74 0x1F.
constexpr AsmRow match(Matcher m, uint8_t opc0, uint8_t opc1, uint8_t flags = 0) { return {0, m, opc0, opc1, flags}; }
// A separator is known by form and fn both being 0; the opcode fields play no part. NOP shows why:
// its exact row has 0x00 in both opcode fields and is told apart by its form, 1. An empty run
// still needs its separator, so ABS, without matcher rows, ends in two separators side by side,
// and DBNZ, without exact rows, begins with one.
constexpr AsmRow kRowEnd{0, 0, 0, 0, 0};

// Each mnemonic's rows, in the mnemonics' order: its exact rows, a
// separator, its matcher rows, a separator. Six mnemonics share the rows
// of another (FILSI, FILSWI, MOVSI, MOVSWI, SCEQI, SCWEQI).
constexpr AsmRow kRows[] = {
    // ABS
    exact(2, kEncTwo, 0x6F, 0x7B, 2),
    kRowEnd,
    kRowEnd,
    // ABSL
    exact(2, kEncTwo, 0x6F, 0x7D, 2),
    kRowEnd,
    kRowEnd,
    // ABSW
    exact(2, kEncTwo, 0x6F, 0x7C, 2),
    kRowEnd,
    kRowEnd,
    // ADB
    exact(1, kEncOne, 0x06, 0x00),
    kRowEnd,
    kRowEnd,
    // ADD
    exact(25, kEncI8, 0x30, 0x00),
    exact(36, kEncI8, 0x20, 0x00),
    exact(27, kEncTwo, 0x74, 0x00),
    exact(37, kEncTwoI16, 0x74, 0x1F),
    exact(44, kEncTwoI16, 0x75, 0x1F),
    kRowEnd,
    match(kMatchAEaB, 0x74, 0x00),
    match(kMatchEaBA, 0x75, 0x00),
    kRowEnd,
    // ADDC
    exact(2, kEncOne, 0x22, 0x00),
    exact(27, kEncTwo, 0x74, 0x40),
    exact(37, kEncTwoI16, 0x74, 0x5F),
    exact(44, kEncTwoI16, 0x75, 0x5F),
    kRowEnd,
    match(kMatchAEaB, 0x74, 0x40),
    kRowEnd,
    // ADDCW
    exact(37, kEncTwoI16, 0x76, 0x5F),
    kRowEnd,
    match(kMatchAEaW, 0x76, 0x40),
    kRowEnd,
    // ADDDC
    exact(2, kEncOne, 0x02, 0x00),
    kRowEnd,
    kRowEnd,
    // ADDL
    exact(25, kEncI32, 0x18, 0x00),
    exact(37, kEncTwoI16, 0x70, 0x1F),
    kRowEnd,
    match(kMatchAEaL, 0x70, 0x00),
    kRowEnd,
    // ADDSP
    exact(14, kEncAddSp, 0x17, 0x00),
    kRowEnd,
    kRowEnd,
    // ADDW
    exact(2, kEncOne, 0x28, 0x00),
    exact(25, kEncI16, 0x38, 0x00),
    exact(37, kEncTwoI16, 0x76, 0x1F),
    exact(44, kEncTwoI16, 0x77, 0x1F),
    kRowEnd,
    match(kMatchAEaW, 0x76, 0x00),
    match(kMatchEaWA, 0x77, 0x00),
    kRowEnd,
    // AND
    exact(25, kEncI8, 0x34, 0x00),
    exact(18, kEncI8, 0x24, 0x00),
    exact(27, kEncTwo, 0x74, 0x80),
    exact(37, kEncTwoI16, 0x74, 0x9F),
    exact(44, kEncTwoI16, 0x75, 0x9F),
    kRowEnd,
    match(kMatchAEaB, 0x74, 0x80),
    match(kMatchEaBA, 0x75, 0x80),
    kRowEnd,
    // ANDL
    exact(37, kEncTwoI16, 0x70, 0x9F),
    kRowEnd,
    match(kMatchAEaL, 0x70, 0x80),
    kRowEnd,
    // ANDW
    exact(2, kEncOne, 0x2C, 0x00),
    exact(25, kEncI16, 0x3C, 0x00),
    exact(37, kEncTwoI16, 0x76, 0x9F),
    exact(44, kEncTwoI16, 0x77, 0x9F),
    kRowEnd,
    match(kMatchAEaW, 0x76, 0x80),
    match(kMatchEaWA, 0x77, 0x80),
    kRowEnd,
    // ASR
    exact(27, kEncTwo, 0x6F, 0x2E),
    exact(25, kEncExtI8, 0x6F, 0x2A, 2),
    kRowEnd,
    kRowEnd,
    // ASRL
    exact(27, kEncTwo, 0x6F, 0x1E),
    exact(25, kEncExtI8, 0x6F, 0x1A, 2),
    kRowEnd,
    kRowEnd,
    // ASRW
    exact(2, kEncOne, 0x0E, 0x00),
    exact(27, kEncTwo, 0x6F, 0x0E),
    exact(25, kEncExtI8, 0x6F, 0x0A, 2),
    kRowEnd,
    kRowEnd,
    // BBC
    exact(24, kEncBitA16Rel, 0x6C, 0x98),
    exact(23, kEncBitA8Rel, 0x6C, 0x88),
    exact(22, kEncBitA8Rel, 0x6C, 0x80),
    kRowEnd,
    kRowEnd,
    // BBS
    exact(24, kEncBitA16Rel, 0x6C, 0xB8),
    exact(23, kEncBitA8Rel, 0x6C, 0xA8),
    exact(22, kEncBitA8Rel, 0x6C, 0xA0),
    kRowEnd,
    kRowEnd,
    // BC
    exact(10, kEncRel, 0xF2, 0x00),
    kRowEnd,
    kRowEnd,
    // BEQ
    exact(10, kEncRel, 0xF0, 0x00),
    kRowEnd,
    kRowEnd,
    // BGE
    exact(10, kEncRel, 0xFB, 0x00),
    kRowEnd,
    kRowEnd,
    // BGT
    exact(10, kEncRel, 0xFD, 0x00),
    kRowEnd,
    kRowEnd,
    // BHI
    exact(10, kEncRel, 0xFF, 0x00),
    kRowEnd,
    kRowEnd,
    // BHS
    exact(10, kEncRel, 0xF3, 0x00),
    kRowEnd,
    kRowEnd,
    // BLE
    exact(10, kEncRel, 0xFC, 0x00),
    kRowEnd,
    kRowEnd,
    // BLO
    exact(10, kEncRel, 0xF2, 0x00),
    kRowEnd,
    kRowEnd,
    // BLS
    exact(10, kEncRel, 0xFE, 0x00),
    kRowEnd,
    kRowEnd,
    // BLT
    exact(10, kEncRel, 0xFA, 0x00),
    kRowEnd,
    kRowEnd,
    // BN
    exact(10, kEncRel, 0xF4, 0x00),
    kRowEnd,
    kRowEnd,
    // BNC
    exact(10, kEncRel, 0xF3, 0x00),
    kRowEnd,
    kRowEnd,
    // BNE
    exact(10, kEncRel, 0xF1, 0x00),
    kRowEnd,
    kRowEnd,
    // BNT
    exact(10, kEncRel, 0xF9, 0x00),
    kRowEnd,
    kRowEnd,
    // BNV
    exact(10, kEncRel, 0xF7, 0x00),
    kRowEnd,
    kRowEnd,
    // BNZ
    exact(10, kEncRel, 0xF1, 0x00),
    kRowEnd,
    kRowEnd,
    // BP
    exact(10, kEncRel, 0xF5, 0x00),
    kRowEnd,
    kRowEnd,
    // BRA
    exact(10, kEncRel, 0x60, 0x00),
    kRowEnd,
    kRowEnd,
    // BT
    exact(10, kEncRel, 0xF8, 0x00),
    kRowEnd,
    kRowEnd,
    // BTSCN
    exact(2, kEncTwo, 0x6F, 0x5C, 2),
    kRowEnd,
    kRowEnd,
    // BTSCNS
    exact(2, kEncTwo, 0x6F, 0x5E, 2),
    kRowEnd,
    kRowEnd,
    // BTSCND
    exact(2, kEncTwo, 0x6F, 0x5F, 2),
    kRowEnd,
    kRowEnd,
    // BV
    exact(10, kEncRel, 0xF6, 0x00),
    kRowEnd,
    kRowEnd,
    // BZ
    exact(10, kEncRel, 0xF0, 0x00),
    kRowEnd,
    kRowEnd,
    // CALL
    exact(10, kEncI16, 0x64, 0x00),
    kRowEnd,
    match(kMatchAtEaW, 0x73, 0x20),
    kRowEnd,
    // CALLP
    exact(10, kEncI24, 0x65, 0x00),
    kRowEnd,
    match(kMatchAtEaL, 0x71, 0x20),
    kRowEnd,
    // CALLV
    exact(14, kEncLow4, 0xE0, 0x00),
    kRowEnd,
    kRowEnd,
    // CBNE
    exact(25, kEncI8Rel, 0x2A, 0x00),
    kRowEnd,
    match(kMatchEaBImmRel, 0x70, 0xE0),
    kRowEnd,
    // CLRB
    exact(11, kEncBitA8, 0x6C, 0x40),
    exact(12, kEncBitA8, 0x6C, 0x48),
    exact(13, kEncBitA16, 0x6C, 0x58),
    kRowEnd,
    kRowEnd,
    // CLRSPC
    exact(1, kEncTwo, 0x6F, 0x6D, 2),
    kRowEnd,
    kRowEnd,
    // CMR
    exact(1, kEncOne, 0x10, 0x00),
    kRowEnd,
    kRowEnd,
    // CMP
    exact(2, kEncOne, 0x23, 0x00),
    exact(25, kEncI8, 0x33, 0x00),
    exact(27, kEncTwo, 0x74, 0x60),
    exact(37, kEncTwoI16, 0x74, 0x7F),
    kRowEnd,
    match(kMatchAEaB, 0x74, 0x60),
    kRowEnd,
    // CMPL
    exact(25, kEncI32, 0x1B, 0x00),
    exact(37, kEncTwoI16, 0x70, 0x7F),
    kRowEnd,
    match(kMatchAEaL, 0x70, 0x60),
    kRowEnd,
    // CMPW
    exact(2, kEncOne, 0x2B, 0x00),
    exact(25, kEncI16, 0x3B, 0x00),
    exact(37, kEncTwoI16, 0x76, 0x7F),
    kRowEnd,
    match(kMatchAEaW, 0x76, 0x60),
    kRowEnd,
    // CWBNE
    exact(25, kEncI16Rel, 0x3A, 0x00),
    kRowEnd,
    match(kMatchEaWImmRel, 0x70, 0x40),
    kRowEnd,
    // DBNZ
    kRowEnd,
    match(kMatchEaBRel, 0x74, 0xE0),
    kRowEnd,
    // DEC
    exact(10, kEncTwoI16, 0x72, 0x7F),
    kRowEnd,
    match(kMatchEaB, 0x72, 0x60),
    kRowEnd,
    // DECL
    exact(10, kEncTwoI16, 0x71, 0x7F),
    kRowEnd,
    match(kMatchEaL, 0x71, 0x60),
    kRowEnd,
    // DECW
    exact(10, kEncTwoI16, 0x73, 0x7F),
    kRowEnd,
    match(kMatchEaW, 0x73, 0x60),
    kRowEnd,
    // DIV
    exact(2, kEncTwo, 0x6F, 0x7A, 3),
    exact(27, kEncTwo, 0x78, 0xC0, 3),
    exact(37, kEncExtI16, 0x78, 0xDF, 3),
    kRowEnd,
    match(kMatchAEaB, 0x78, 0xC0, 3),
    kRowEnd,
    // DIVU
    exact(2, kEncOne, 0x26, 0x00),
    exact(27, kEncTwo, 0x78, 0x80),
    exact(37, kEncTwoI16, 0x78, 0x9F),
    kRowEnd,
    match(kMatchAEaB, 0x78, 0x80),
    kRowEnd,
    // DIVUW
    exact(37, kEncTwoI16, 0x78, 0xBF),
    kRowEnd,
    match(kMatchAEaW, 0x78, 0xA0),
    kRowEnd,
    // DIVW
    exact(37, kEncExtI16, 0x78, 0xFF, 3),
    kRowEnd,
    match(kMatchAEaW, 0x78, 0xE0, 3),
    kRowEnd,
    // DTB
    exact(1, kEncOne, 0x05, 0x00),
    kRowEnd,
    kRowEnd,
    // DWBNZ
    kRowEnd,
    match(kMatchEaWRel, 0x76, 0xE0),
    kRowEnd,
    // EXT
    exact(1, kEncOne, 0x14, 0x00),
    kRowEnd,
    kRowEnd,
    // EXTW
    exact(1, kEncOne, 0x1C, 0x00),
    kRowEnd,
    kRowEnd,
    // FILS, FILSI
    exact(1, kEncTwo, 0x6E, 0xC1),
    exact(4, kEncTwo, 0x6E, 0xC0),
    exact(5, kEncTwo, 0x6E, 0xC1),
    exact(6, kEncTwo, 0x6E, 0xC2),
    exact(7, kEncTwo, 0x6E, 0xC3),
    kRowEnd,
    kRowEnd,
    // FILSW, FILSWI
    exact(1, kEncTwo, 0x6E, 0xE1),
    exact(4, kEncTwo, 0x6E, 0xE0),
    exact(5, kEncTwo, 0x6E, 0xE1),
    exact(6, kEncTwo, 0x6E, 0xE2),
    exact(7, kEncTwo, 0x6E, 0xE3),
    kRowEnd,
    kRowEnd,
    // INC
    exact(10, kEncTwoI16, 0x72, 0x5F),
    kRowEnd,
    match(kMatchEaB, 0x72, 0x40),
    kRowEnd,
    // INCL
    exact(10, kEncTwoI16, 0x71, 0x5F),
    kRowEnd,
    match(kMatchEaL, 0x71, 0x40),
    kRowEnd,
    // INCW
    exact(10, kEncTwoI16, 0x73, 0x5F),
    kRowEnd,
    match(kMatchEaW, 0x73, 0x40),
    kRowEnd,
    // INT
    exact(14, kEncI8, 0x68, 0x00),
    exact(10, kEncI16, 0x69, 0x00),
    kRowEnd,
    kRowEnd,
    // INT9
    exact(1, kEncOne, 0x01, 0x00),
    kRowEnd,
    kRowEnd,
    // INTP
    exact(10, kEncI24, 0x6A, 0x00),
    kRowEnd,
    kRowEnd,
    // JCTX
    exact(9, kEncOne, 0x13, 0x00),
    kRowEnd,
    kRowEnd,
    // JMP
    exact(9, kEncOne, 0x61, 0x00),
    exact(10, kEncI16, 0x62, 0x00),
    kRowEnd,
    match(kMatchAtEaW, 0x73, 0x00),
    kRowEnd,
    // JMPP
    exact(10, kEncI24, 0x63, 0x00),
    kRowEnd,
    match(kMatchAtEaL, 0x71, 0x00),
    kRowEnd,
    // LINK
    exact(14, kEncI8, 0x08, 0x00),
    kRowEnd,
    kRowEnd,
    // LSL
    exact(27, kEncTwo, 0x6F, 0x2C),
    exact(25, kEncExtI8, 0x6F, 0x28, 2),
    kRowEnd,
    kRowEnd,
    // LSLL
    exact(27, kEncTwo, 0x6F, 0x1C),
    exact(25, kEncExtI8, 0x6F, 0x18, 2),
    kRowEnd,
    kRowEnd,
    // LSLW
    exact(2, kEncOne, 0x0C, 0x00),
    exact(27, kEncTwo, 0x6F, 0x0C),
    exact(25, kEncExtI8, 0x6F, 0x08, 2),
    kRowEnd,
    kRowEnd,
    // LSR
    exact(27, kEncTwo, 0x6F, 0x2F),
    exact(25, kEncExtI8, 0x6F, 0x2B, 2),
    kRowEnd,
    kRowEnd,
    // LSRL
    exact(27, kEncTwo, 0x6F, 0x1F),
    exact(25, kEncExtI8, 0x6F, 0x1B, 2),
    kRowEnd,
    kRowEnd,
    // LSRW
    exact(2, kEncOne, 0x0F, 0x00),
    exact(27, kEncTwo, 0x6F, 0x0F),
    exact(25, kEncExtI8, 0x6F, 0x0B, 2),
    kRowEnd,
    kRowEnd,
    // MOV
    exact(25, kEncI8, 0x42, 0x00),
    exact(28, kEncTwo, 0x6F, 0x05),
    exact(35, kEncI8, 0x50, 0x00),
    exact(37, kEncI16, 0x52, 0x00),
    exact(36, kEncI8, 0x40, 0x00),
    exact(43, kEncI8, 0x41, 0x00),
    exact(44, kEncI16, 0x53, 0x00),
    exact(42, kEncI8, 0x51, 0x00),
    exact(21, kEncI8I8, 0x44, 0x00),
    exact(20, kEncI8I8, 0x54, 0x00),
    exact(19, kEncI8, 0x0A, 0x00),
    exact(17, kEncI8, 0x1A, 0x00),
    exact(15, kEncTwo, 0x6F, 0x15),
    exact(16, kEncTwo, 0x6F, 0x15),
    exact(29, kEncTwo, 0x6F, 0x00),
    exact(30, kEncTwo, 0x6F, 0x01),
    exact(31, kEncTwo, 0x6F, 0x02),
    exact(32, kEncTwo, 0x6F, 0x03),
    exact(33, kEncTwo, 0x6F, 0x04),
    exact(34, kEncTwo, 0x6F, 0x06),
    exact(49, kEncTwo, 0x6F, 0x10),
    exact(48, kEncTwo, 0x6F, 0x11),
    exact(50, kEncTwo, 0x6F, 0x12),
    exact(51, kEncTwo, 0x6F, 0x13),
    exact(52, kEncTwo, 0x6F, 0x14),
    exact(27, kEncOne, 0x80, 0x00),
    exact(76, kEncExtI8, 0x6F, 0x60, 2),
    exact(75, kEncExtI8, 0x6F, 0x64, 2),
    exact(77, kEncTwo, 0x6F, 0x09, 2),
    exact(78, kEncTwo, 0x6F, 0x19, 2),
    exact(80, kEncExtI8, 0x6F, 0x50, 2),
    exact(79, kEncExtI8, 0x6F, 0x51, 2),
    exact(81, kEncExtI8, 0x6F, 0x52, 2),
    exact(82, kEncExtI8, 0x6F, 0x53, 2),
    exact(83, kEncExtI8, 0x6F, 0x54, 2),
    exact(84, kEncExtI8, 0x6F, 0x55, 2),
    kRowEnd,
    match(kMatchRiImm, 0xA0, 0x00),
    match(kMatchARlD8, 0x6F, 0x40),
    match(kMatchARi, 0x80, 0x00),
    match(kMatchAEaB, 0x72, 0x80),
    match(kMatchRlD8A, 0x6F, 0x30),
    match(kMatchRiA, 0x90, 0x00),
    match(kMatchEaBA, 0x72, 0xA0),
    match(kMatchEaBImm, 0x71, 0xC0),
    match(kMatchRiEaB, 0x7A, 0x00),
    match(kMatchEaBRi, 0x7C, 0x00),
    kRowEnd,
    // MOVB
    exact(40, kEncBitA16, 0x6C, 0x18),
    exact(39, kEncBitA8, 0x6C, 0x08),
    exact(38, kEncBitA8, 0x6C, 0x00),
    exact(47, kEncBitA16, 0x6C, 0x38),
    exact(46, kEncBitA8, 0x6C, 0x28),
    exact(45, kEncBitA8, 0x6C, 0x20),
    kRowEnd,
    kRowEnd,
    // MOVEA
    exact(37, kEncTwoI16, 0x71, 0xFF),
    kRowEnd,
    match(kMatchAEaW, 0x71, 0xE0),
    match(kMatchRwiEaW, 0x79, 0x00),
    kRowEnd,
    // MOVL
    exact(25, kEncI32, 0x4B, 0x00),
    exact(37, kEncTwoI16, 0x71, 0x9F),
    exact(44, kEncTwoI16, 0x71, 0xBF),
    exact(76, kEncExtI8, 0x6F, 0x63, 2),
    exact(75, kEncExtI8, 0x6F, 0x67, 2),
    kRowEnd,
    match(kMatchAEaL, 0x71, 0x80),
    match(kMatchEaLA, 0x71, 0xA0),
    kRowEnd,
    // MOVM
    exact(56, kEncBanks, 0x6E, 0x40, 2),
    exact(55, kEncBanks, 0x6E, 0x40, 2),
    exact(54, kEncBanks, 0x6E, 0x40, 2),
    exact(57, kEncBanks, 0x6E, 0x40, 2),
    exact(68, kEncBanks, 0x6E, 0x40, 2),
    exact(67, kEncBanks, 0x6E, 0x40, 2),
    exact(66, kEncBanks, 0x6E, 0x40, 2),
    exact(69, kEncBanks, 0x6E, 0x40, 2),
    exact(60, kEncBanks, 0x6E, 0x40, 2),
    exact(59, kEncBanks, 0x6E, 0x40, 2),
    exact(58, kEncBanks, 0x6E, 0x40, 2),
    exact(61, kEncBanks, 0x6E, 0x40, 2),
    exact(64, kEncBanks, 0x6E, 0x40, 2),
    exact(63, kEncBanks, 0x6E, 0x40, 2),
    exact(62, kEncBanks, 0x6E, 0x40, 2),
    exact(65, kEncBanks, 0x6E, 0x40, 2),
    kRowEnd,
    match(kMatchAtAEaM, 0x6D, 0x00, 2),
    match(kMatchAddrEaM, 0x6D, 0x20, 2),
    match(kMatchEaMAtA, 0x6D, 0x80, 2),
    match(kMatchEaMAddr, 0x6D, 0xA0, 2),
    kRowEnd,
    // MOVMW
    exact(56, kEncBanks, 0x6E, 0x50, 2),
    exact(55, kEncBanks, 0x6E, 0x50, 2),
    exact(54, kEncBanks, 0x6E, 0x50, 2),
    exact(57, kEncBanks, 0x6E, 0x50, 2),
    exact(68, kEncBanks, 0x6E, 0x50, 2),
    exact(67, kEncBanks, 0x6E, 0x50, 2),
    exact(66, kEncBanks, 0x6E, 0x50, 2),
    exact(69, kEncBanks, 0x6E, 0x50, 2),
    exact(60, kEncBanks, 0x6E, 0x50, 2),
    exact(59, kEncBanks, 0x6E, 0x50, 2),
    exact(58, kEncBanks, 0x6E, 0x50, 2),
    exact(61, kEncBanks, 0x6E, 0x50, 2),
    exact(64, kEncBanks, 0x6E, 0x50, 2),
    exact(63, kEncBanks, 0x6E, 0x50, 2),
    exact(62, kEncBanks, 0x6E, 0x50, 2),
    exact(65, kEncBanks, 0x6E, 0x50, 2),
    kRowEnd,
    match(kMatchAtAEaM, 0x6D, 0x40, 2),
    match(kMatchAddrEaM, 0x6D, 0x60, 2),
    match(kMatchEaMAtA, 0x6D, 0xC0, 2),
    match(kMatchEaMAddr, 0x6D, 0xE0, 2),
    kRowEnd,
    // MOVN
    exact(25, kEncLow4, 0xD0, 0x00),
    kRowEnd,
    kRowEnd,
    // MOVP
    exact(28, kEncTwo, 0x6F, 0x58, 2),
    exact(37, kEncExtI24, 0x6F, 0x68, 2),
    exact(44, kEncExtI24, 0x6F, 0x6C, 2),
    kRowEnd,
    match(kMatchAtARi, 0x6F, 0x80, 2),
    kRowEnd,
    // MOVPL
    exact(28, kEncTwo, 0x6F, 0x5B, 2),
    exact(37, kEncExtI24, 0x6F, 0x6B, 2),
    exact(44, kEncExtI24, 0x6F, 0x6F, 2),
    kRowEnd,
    match(kMatchAtARli, 0x6F, 0x70, 2),
    kRowEnd,
    // MOVPW
    exact(28, kEncTwo, 0x6F, 0x5A, 2),
    exact(37, kEncExtI24, 0x6F, 0x6A, 2),
    exact(44, kEncExtI24, 0x6F, 0x6E, 2),
    kRowEnd,
    match(kMatchAtARwi, 0x6F, 0x88, 2),
    kRowEnd,
    // MOVPX
    exact(28, kEncTwo, 0x6F, 0x59, 2),
    exact(37, kEncExtI24, 0x6F, 0x69, 2),
    kRowEnd,
    kRowEnd,
    // MOVS, MOVSI
    exact(56, kEncTwo, 0x6E, 0x00),
    exact(55, kEncTwo, 0x6E, 0x01),
    exact(54, kEncTwo, 0x6E, 0x02),
    exact(57, kEncTwo, 0x6E, 0x03),
    exact(68, kEncTwo, 0x6E, 0x04),
    exact(67, kEncTwo, 0x6E, 0x05),
    exact(66, kEncTwo, 0x6E, 0x06),
    exact(69, kEncTwo, 0x6E, 0x07),
    exact(60, kEncTwo, 0x6E, 0x08),
    exact(59, kEncTwo, 0x6E, 0x09),
    exact(58, kEncTwo, 0x6E, 0x0A),
    exact(61, kEncTwo, 0x6E, 0x0B),
    exact(64, kEncTwo, 0x6E, 0x0C),
    exact(63, kEncTwo, 0x6E, 0x0D),
    exact(62, kEncTwo, 0x6E, 0x0E),
    exact(65, kEncTwo, 0x6E, 0x0F),
    exact(4, kEncTwo, 0x6E, 0x01),
    exact(5, kEncTwo, 0x6E, 0x05),
    exact(6, kEncTwo, 0x6E, 0x09),
    exact(7, kEncTwo, 0x6E, 0x0D),
    exact(70, kEncTwo, 0x6E, 0x04),
    exact(71, kEncTwo, 0x6E, 0x05),
    exact(72, kEncTwo, 0x6E, 0x06),
    exact(73, kEncTwo, 0x6E, 0x07),
    exact(1, kEncTwo, 0x6E, 0x05),
    kRowEnd,
    kRowEnd,
    // MOVSD
    exact(56, kEncTwo, 0x6E, 0x10),
    exact(55, kEncTwo, 0x6E, 0x11),
    exact(54, kEncTwo, 0x6E, 0x12),
    exact(57, kEncTwo, 0x6E, 0x13),
    exact(68, kEncTwo, 0x6E, 0x14),
    exact(67, kEncTwo, 0x6E, 0x15),
    exact(66, kEncTwo, 0x6E, 0x16),
    exact(69, kEncTwo, 0x6E, 0x17),
    exact(60, kEncTwo, 0x6E, 0x18),
    exact(59, kEncTwo, 0x6E, 0x19),
    exact(58, kEncTwo, 0x6E, 0x1A),
    exact(61, kEncTwo, 0x6E, 0x1B),
    exact(64, kEncTwo, 0x6E, 0x1C),
    exact(63, kEncTwo, 0x6E, 0x1D),
    exact(62, kEncTwo, 0x6E, 0x1E),
    exact(65, kEncTwo, 0x6E, 0x1F),
    exact(4, kEncTwo, 0x6E, 0x11),
    exact(5, kEncTwo, 0x6E, 0x15),
    exact(6, kEncTwo, 0x6E, 0x19),
    exact(7, kEncTwo, 0x6E, 0x1D),
    exact(70, kEncTwo, 0x6E, 0x14),
    exact(71, kEncTwo, 0x6E, 0x15),
    exact(72, kEncTwo, 0x6E, 0x16),
    exact(73, kEncTwo, 0x6E, 0x17),
    exact(1, kEncTwo, 0x6E, 0x15),
    kRowEnd,
    kRowEnd,
    // MOVSW, MOVSWI
    exact(56, kEncTwo, 0x6E, 0x20),
    exact(55, kEncTwo, 0x6E, 0x21),
    exact(54, kEncTwo, 0x6E, 0x22),
    exact(57, kEncTwo, 0x6E, 0x23),
    exact(68, kEncTwo, 0x6E, 0x24),
    exact(67, kEncTwo, 0x6E, 0x25),
    exact(66, kEncTwo, 0x6E, 0x26),
    exact(69, kEncTwo, 0x6E, 0x27),
    exact(60, kEncTwo, 0x6E, 0x28),
    exact(59, kEncTwo, 0x6E, 0x29),
    exact(58, kEncTwo, 0x6E, 0x2A),
    exact(61, kEncTwo, 0x6E, 0x2B),
    exact(64, kEncTwo, 0x6E, 0x2C),
    exact(63, kEncTwo, 0x6E, 0x2D),
    exact(62, kEncTwo, 0x6E, 0x2E),
    exact(65, kEncTwo, 0x6E, 0x2F),
    exact(4, kEncTwo, 0x6E, 0x21),
    exact(5, kEncTwo, 0x6E, 0x25),
    exact(6, kEncTwo, 0x6E, 0x29),
    exact(7, kEncTwo, 0x6E, 0x2D),
    exact(70, kEncTwo, 0x6E, 0x24),
    exact(71, kEncTwo, 0x6E, 0x25),
    exact(72, kEncTwo, 0x6E, 0x26),
    exact(73, kEncTwo, 0x6E, 0x27),
    exact(1, kEncTwo, 0x6E, 0x25),
    kRowEnd,
    kRowEnd,
    // MOVSWD
    exact(56, kEncTwo, 0x6E, 0x30),
    exact(55, kEncTwo, 0x6E, 0x31),
    exact(54, kEncTwo, 0x6E, 0x32),
    exact(57, kEncTwo, 0x6E, 0x33),
    exact(68, kEncTwo, 0x6E, 0x34),
    exact(67, kEncTwo, 0x6E, 0x35),
    exact(66, kEncTwo, 0x6E, 0x36),
    exact(69, kEncTwo, 0x6E, 0x37),
    exact(60, kEncTwo, 0x6E, 0x38),
    exact(59, kEncTwo, 0x6E, 0x39),
    exact(58, kEncTwo, 0x6E, 0x3A),
    exact(61, kEncTwo, 0x6E, 0x3B),
    exact(64, kEncTwo, 0x6E, 0x3C),
    exact(63, kEncTwo, 0x6E, 0x3D),
    exact(62, kEncTwo, 0x6E, 0x3E),
    exact(65, kEncTwo, 0x6E, 0x3F),
    exact(4, kEncTwo, 0x6E, 0x31),
    exact(5, kEncTwo, 0x6E, 0x35),
    exact(6, kEncTwo, 0x6E, 0x39),
    exact(7, kEncTwo, 0x6E, 0x3D),
    exact(70, kEncTwo, 0x6E, 0x34),
    exact(71, kEncTwo, 0x6E, 0x35),
    exact(72, kEncTwo, 0x6E, 0x36),
    exact(73, kEncTwo, 0x6E, 0x37),
    exact(1, kEncTwo, 0x6E, 0x35),
    kRowEnd,
    kRowEnd,
    // MOVW
    exact(25, kEncI16, 0x4A, 0x00),
    exact(28, kEncTwo, 0x6F, 0x0D),
    exact(26, kEncOne, 0x46, 0x00),
    exact(35, kEncI8, 0x58, 0x00),
    exact(37, kEncI16, 0x5A, 0x00),
    exact(36, kEncI8, 0x48, 0x00),
    exact(44, kEncI16, 0x5B, 0x00),
    exact(53, kEncOne, 0x47, 0x00),
    exact(42, kEncI8, 0x59, 0x00),
    exact(43, kEncI8, 0x49, 0x00),
    exact(20, kEncI8I16, 0x56, 0x00),
    exact(15, kEncTwo, 0x6F, 0x1D),
    exact(16, kEncTwo, 0x6F, 0x1D),
    exact(76, kEncExtI8, 0x6F, 0x62, 2),
    exact(75, kEncExtI8, 0x6F, 0x66, 2),
    exact(85, kEncExtI16, 0x6F, 0x65, 2),
    exact(86, kEncExtI16, 0x6F, 0x56, 2),
    exact(87, kEncExtI16, 0x6F, 0x57, 2),
    kRowEnd,
    match(kMatchRwiImm, 0xA8, 0x00),
    match(kMatchARlD8, 0x6F, 0x48),
    match(kMatchARwD8, 0xB8, 0x00),
    match(kMatchARwi, 0x88, 0x00),
    match(kMatchAEaW, 0x73, 0x80),
    match(kMatchRlD8A, 0x6F, 0x38),
    match(kMatchRwD8A, 0xC8, 0x00),
    match(kMatchRwiA, 0x98, 0x00),
    match(kMatchEaWA, 0x73, 0xA0),
    match(kMatchEaWImm, 0x73, 0xC0),
    match(kMatchRwiEaW, 0x7B, 0x00),
    match(kMatchEaWRwi, 0x7D, 0x00),
    kRowEnd,
    // MOVX
    exact(25, kEncI8, 0x43, 0x00),
    exact(28, kEncTwo, 0x6F, 0x16),
    exact(36, kEncI8, 0x45, 0x00),
    exact(35, kEncI8, 0x55, 0x00),
    exact(37, kEncI16, 0x57, 0x00),
    exact(27, kEncOne, 0xB0, 0x00),
    exact(76, kEncExtI8, 0x6F, 0x61, 2),
    kRowEnd,
    match(kMatchARlD8, 0x6F, 0x20),
    match(kMatchARwD8, 0xC0, 0x00),
    match(kMatchARi, 0xB0, 0x00),
    match(kMatchAEaB, 0x72, 0xC0),
    kRowEnd,
    // MUL
    exact(2, kEncTwo, 0x6F, 0x78, 3),
    exact(37, kEncExtI16, 0x78, 0x5F, 3),
    exact(27, kEncTwo, 0x78, 0x40, 3),
    kRowEnd,
    match(kMatchAEaB, 0x78, 0x40, 3),
    kRowEnd,
    // MULU
    exact(2, kEncOne, 0x27, 0x00),
    exact(37, kEncTwoI16, 0x78, 0x1F),
    exact(27, kEncTwo, 0x78, 0x00),
    kRowEnd,
    match(kMatchAEaB, 0x78, 0x00),
    kRowEnd,
    // MULUW
    exact(2, kEncOne, 0x2F, 0x00),
    exact(37, kEncTwoI16, 0x78, 0x3F),
    kRowEnd,
    match(kMatchAEaW, 0x78, 0x20),
    kRowEnd,
    // MULW
    exact(2, kEncTwo, 0x6F, 0x79, 3),
    exact(37, kEncExtI16, 0x78, 0x7F, 3),
    kRowEnd,
    match(kMatchAEaW, 0x78, 0x60, 3),
    kRowEnd,
    // NCC
    exact(1, kEncOne, 0x11, 0x00),
    kRowEnd,
    kRowEnd,
    // NEG
    exact(2, kEncOne, 0x03, 0x00),
    exact(10, kEncTwoI16, 0x75, 0x7F),
    kRowEnd,
    match(kMatchEaB, 0x75, 0x60),
    kRowEnd,
    // NEGW
    exact(2, kEncOne, 0x0B, 0x00),
    exact(10, kEncTwoI16, 0x77, 0x7F),
    kRowEnd,
    match(kMatchEaW, 0x77, 0x60),
    kRowEnd,
    // NOP
    exact(1, kEncOne, 0x00, 0x00),
    kRowEnd,
    kRowEnd,
    // NOT
    exact(2, kEncOne, 0x37, 0x00),
    exact(10, kEncTwoI16, 0x75, 0xFF),
    kRowEnd,
    match(kMatchEaB, 0x75, 0xE0),
    kRowEnd,
    // NOTW
    exact(2, kEncOne, 0x3F, 0x00),
    exact(10, kEncTwoI16, 0x77, 0xFF),
    kRowEnd,
    match(kMatchEaW, 0x77, 0xE0),
    kRowEnd,
    // NRML
    exact(27, kEncTwo, 0x6F, 0x2D),
    kRowEnd,
    kRowEnd,
    // OR
    exact(25, kEncI8, 0x35, 0x00),
    exact(18, kEncI8, 0x25, 0x00),
    exact(27, kEncTwo, 0x74, 0xA0),
    exact(37, kEncTwoI16, 0x74, 0xBF),
    exact(44, kEncTwoI16, 0x75, 0xBF),
    kRowEnd,
    match(kMatchAEaB, 0x74, 0xA0),
    match(kMatchEaBA, 0x75, 0xA0),
    kRowEnd,
    // ORL
    exact(37, kEncTwoI16, 0x70, 0xBF),
    kRowEnd,
    match(kMatchAEaL, 0x70, 0xA0),
    kRowEnd,
    // ORW
    exact(2, kEncOne, 0x2D, 0x00),
    exact(25, kEncI16, 0x3D, 0x00),
    exact(37, kEncTwoI16, 0x76, 0xBF),
    exact(44, kEncTwoI16, 0x77, 0xBF),
    kRowEnd,
    match(kMatchAEaW, 0x76, 0xA0),
    match(kMatchEaWA, 0x77, 0xA0),
    kRowEnd,
    // PCB
    exact(1, kEncOne, 0x04, 0x00),
    kRowEnd,
    kRowEnd,
    // POPW
    exact(2, kEncOne, 0x5C, 0x00),
    exact(3, kEncOne, 0x5D, 0x00),
    exact(8, kEncOne, 0x5E, 0x00),
    exact(74, kEncMask, 0x5F, 0x00),
    kRowEnd,
    kRowEnd,
    // PUSHW
    exact(2, kEncOne, 0x4C, 0x00),
    exact(3, kEncOne, 0x4D, 0x00),
    exact(8, kEncOne, 0x4E, 0x00),
    exact(74, kEncMask, 0x4F, 0x00),
    kRowEnd,
    kRowEnd,
    // RET
    exact(1, kEncOne, 0x67, 0x00),
    kRowEnd,
    kRowEnd,
    // RETIQ
    exact(1, kEncTwo, 0x6F, 0x29, 2),
    kRowEnd,
    kRowEnd,
    // RETI
    exact(1, kEncOne, 0x6B, 0x00),
    kRowEnd,
    kRowEnd,
    // RETP
    exact(1, kEncOne, 0x66, 0x00),
    kRowEnd,
    kRowEnd,
    // ROLC
    exact(2, kEncTwo, 0x6F, 0x07),
    exact(10, kEncTwoI16, 0x72, 0x1F),
    kRowEnd,
    match(kMatchEaB, 0x72, 0x00),
    kRowEnd,
    // RORC
    exact(2, kEncTwo, 0x6F, 0x17),
    exact(10, kEncTwoI16, 0x72, 0x3F),
    kRowEnd,
    match(kMatchEaB, 0x72, 0x20),
    kRowEnd,
    // SBBS
    exact(24, kEncBitA16Rel, 0x6C, 0xF8),
    kRowEnd,
    kRowEnd,
    // SCEQ, SCEQI
    exact(1, kEncTwo, 0x6E, 0x81),
    exact(4, kEncTwo, 0x6E, 0x80),
    exact(5, kEncTwo, 0x6E, 0x81),
    exact(6, kEncTwo, 0x6E, 0x82),
    exact(7, kEncTwo, 0x6E, 0x83),
    kRowEnd,
    kRowEnd,
    // SCEQD
    exact(1, kEncTwo, 0x6E, 0x91),
    exact(4, kEncTwo, 0x6E, 0x90),
    exact(5, kEncTwo, 0x6E, 0x91),
    exact(6, kEncTwo, 0x6E, 0x92),
    exact(7, kEncTwo, 0x6E, 0x93),
    kRowEnd,
    kRowEnd,
    // SCWEQ, SCWEQI
    exact(1, kEncTwo, 0x6E, 0xA1),
    exact(4, kEncTwo, 0x6E, 0xA0),
    exact(5, kEncTwo, 0x6E, 0xA1),
    exact(6, kEncTwo, 0x6E, 0xA2),
    exact(7, kEncTwo, 0x6E, 0xA3),
    kRowEnd,
    kRowEnd,
    // SCWEQD
    exact(1, kEncTwo, 0x6E, 0xB1),
    exact(4, kEncTwo, 0x6E, 0xB0),
    exact(5, kEncTwo, 0x6E, 0xB1),
    exact(6, kEncTwo, 0x6E, 0xB2),
    exact(7, kEncTwo, 0x6E, 0xB3),
    kRowEnd,
    kRowEnd,
    // SETB
    exact(13, kEncBitA16, 0x6C, 0x78),
    exact(12, kEncBitA8, 0x6C, 0x68),
    exact(11, kEncBitA8, 0x6C, 0x60),
    kRowEnd,
    kRowEnd,
    // SETSPC
    exact(1, kEncTwo, 0x6F, 0x5D, 2),
    kRowEnd,
    kRowEnd,
    // SHLW
    exact(2, kEncOne, 0x0C, 0x00),
    kRowEnd,
    kRowEnd,
    // SHRW
    exact(2, kEncOne, 0x0F, 0x00),
    kRowEnd,
    kRowEnd,
    // SPB
    exact(1, kEncOne, 0x07, 0x00),
    kRowEnd,
    kRowEnd,
    // SUB
    exact(25, kEncI8, 0x31, 0x00),
    exact(36, kEncI8, 0x21, 0x00),
    exact(27, kEncTwo, 0x74, 0x20),
    exact(37, kEncTwoI16, 0x74, 0x3F),
    exact(44, kEncTwoI16, 0x75, 0x3F),
    kRowEnd,
    match(kMatchAEaB, 0x74, 0x20),
    match(kMatchEaBA, 0x75, 0x20),
    kRowEnd,
    // SUBC
    exact(2, kEncOne, 0x32, 0x00),
    exact(27, kEncTwo, 0x75, 0x40),
    exact(37, kEncTwoI16, 0x75, 0x5F),
    kRowEnd,
    match(kMatchAEaB, 0x75, 0x40),
    kRowEnd,
    // SUBCW
    exact(37, kEncTwoI16, 0x77, 0x5F),
    kRowEnd,
    match(kMatchAEaW, 0x77, 0x40),
    kRowEnd,
    // SUBDC
    exact(2, kEncOne, 0x12, 0x00),
    kRowEnd,
    kRowEnd,
    // SUBL
    exact(25, kEncI32, 0x19, 0x00),
    exact(37, kEncTwoI16, 0x70, 0x3F),
    kRowEnd,
    match(kMatchAEaL, 0x70, 0x20),
    kRowEnd,
    // SUBW
    exact(2, kEncOne, 0x29, 0x00),
    exact(25, kEncI16, 0x39, 0x00),
    exact(37, kEncTwoI16, 0x76, 0x3F),
    exact(44, kEncTwoI16, 0x77, 0x3F),
    kRowEnd,
    match(kMatchAEaW, 0x76, 0x20),
    match(kMatchEaWA, 0x77, 0x20),
    kRowEnd,
    // SWAP
    exact(1, kEncOne, 0x16, 0x00),
    kRowEnd,
    kRowEnd,
    // SWAPW
    exact(1, kEncOne, 0x1E, 0x00),
    kRowEnd,
    kRowEnd,
    // UNLINK
    exact(1, kEncOne, 0x09, 0x00),
    kRowEnd,
    kRowEnd,
    // WBTC
    exact(11, kEncBitA8, 0x6C, 0xE0),
    kRowEnd,
    kRowEnd,
    // WBTS
    exact(11, kEncBitA8, 0x6C, 0xC0),
    kRowEnd,
    kRowEnd,
    // XCH
    exact(27, kEncTwo, 0x72, 0xE0),
    exact(37, kEncTwoI16, 0x72, 0xFF),
    kRowEnd,
    match(kMatchAEaB, 0x72, 0xE0),
    match(kMatchRiEaB, 0x7E, 0x00),
    kRowEnd,
    // XCHW
    exact(37, kEncTwoI16, 0x73, 0xFF),
    exact(41, kEncOne, 0x1E, 0x00),
    kRowEnd,
    match(kMatchAEaW, 0x73, 0xE0),
    match(kMatchRwiEaW, 0x7F, 0x00),
    kRowEnd,
    // XOR
    exact(25, kEncI8, 0x36, 0x00),
    exact(27, kEncTwo, 0x74, 0xC0),
    exact(37, kEncTwoI16, 0x74, 0xDF),
    exact(44, kEncTwoI16, 0x75, 0xDF),
    kRowEnd,
    match(kMatchAEaB, 0x74, 0xC0),
    match(kMatchEaBA, 0x75, 0xC0),
    kRowEnd,
    // XORL
    exact(37, kEncTwoI16, 0x70, 0xDF),
    kRowEnd,
    match(kMatchAEaL, 0x70, 0xC0),
    kRowEnd,
    // XORW
    exact(2, kEncOne, 0x2E, 0x00),
    exact(25, kEncI16, 0x3E, 0x00),
    exact(37, kEncTwoI16, 0x76, 0xDF),
    exact(44, kEncTwoI16, 0x77, 0xDF),
    kRowEnd,
    match(kMatchAEaW, 0x76, 0xC0),
    match(kMatchEaWA, 0x77, 0xC0),
    kRowEnd,
    // ZEXT
    exact(1, kEncOne, 0x15, 0x00),
    kRowEnd,
    kRowEnd,
    // ZEXTW
    exact(1, kEncOne, 0x1D, 0x00),
    kRowEnd,
    kRowEnd,
};
// The last number is the index of the mnemonic's first row in kRows, counted with separators. ADD
// starts at 12 and takes five exact rows, a separator, two matcher rows and a separator, nine in
// all, so ADDC starts at 21. Adding one row to ADD moves the start of each mnemonic whose rows lie
// behind it. The names are not fully sorted (CMR stands before CMP, BTSCNS before BTSCND, RETIQ
// before RETI), so a binary search would miss some. The middle number is 1 where a mnemonic has a
// row with flags 0, else the flags value its rows share.
constexpr AsmMnemonic kMnemonics[] = {
    {"ABS", 2, 0},
    {"ABSL", 2, 3},
    {"ABSW", 2, 6},
    {"ADB", 1, 9},
    {"ADD", 1, 12},
    {"ADDC", 1, 21},
    {"ADDCW", 1, 28},
    {"ADDDC", 1, 32},
    {"ADDL", 1, 35},
    {"ADDSP", 1, 40},
    {"ADDW", 1, 43},
    {"AND", 1, 51},
    {"ANDL", 1, 60},
    {"ANDW", 1, 64},
    {"ASR", 1, 72},
    {"ASRL", 1, 76},
    {"ASRW", 1, 80},
    {"BBC", 1, 85},
    {"BBS", 1, 90},
    {"BC", 1, 95},
    {"BEQ", 1, 98},
    {"BGE", 1, 101},
    {"BGT", 1, 104},
    {"BHI", 1, 107},
    {"BHS", 1, 110},
    {"BLE", 1, 113},
    {"BLO", 1, 116},
    {"BLS", 1, 119},
    {"BLT", 1, 122},
    {"BN", 1, 125},
    {"BNC", 1, 128},
    {"BNE", 1, 131},
    {"BNT", 1, 134},
    {"BNV", 1, 137},
    {"BNZ", 1, 140},
    {"BP", 1, 143},
    {"BRA", 1, 146},
    {"BT", 1, 149},
    {"BTSCN", 2, 152},
    {"BTSCNS", 2, 155},
    {"BTSCND", 2, 158},
    {"BV", 1, 161},
    {"BZ", 1, 164},
    {"CALL", 1, 167},
    {"CALLP", 1, 171},
    {"CALLV", 1, 175},
    {"CBNE", 1, 178},
    {"CLRB", 1, 182},
    {"CLRSPC", 2, 187},
    {"CMR", 1, 190},
    {"CMP", 1, 193},
    {"CMPL", 1, 200},
    {"CMPW", 1, 205},
    {"CWBNE", 1, 211},
    {"DBNZ", 1, 215},
    {"DEC", 1, 218},
    {"DECL", 1, 222},
    {"DECW", 1, 226},
    {"DIV", 3, 230},
    {"DIVU", 1, 236},
    {"DIVUW", 1, 242},
    {"DIVW", 3, 246},
    {"DTB", 1, 250},
    {"DWBNZ", 1, 253},
    {"EXT", 1, 256},
    {"EXTW", 1, 259},
    {"FILS", 1, 262},
    {"FILSI", 1, 262},
    {"FILSW", 1, 269},
    {"FILSWI", 1, 269},
    {"INC", 1, 276},
    {"INCL", 1, 280},
    {"INCW", 1, 284},
    {"INT", 1, 288},
    {"INT9", 1, 292},
    {"INTP", 1, 295},
    {"JCTX", 1, 298},
    {"JMP", 1, 301},
    {"JMPP", 1, 306},
    {"LINK", 1, 310},
    {"LSL", 1, 313},
    {"LSLL", 1, 317},
    {"LSLW", 1, 321},
    {"LSR", 1, 326},
    {"LSRL", 1, 330},
    {"LSRW", 1, 334},
    {"MOV", 1, 339},
    {"MOVB", 1, 387},
    {"MOVEA", 1, 395},
    {"MOVL", 1, 400},
    {"MOVM", 2, 409},
    {"MOVMW", 2, 431},
    {"MOVN", 1, 453},
    {"MOVP", 2, 456},
    {"MOVPL", 2, 462},
    {"MOVPW", 2, 468},
    {"MOVPX", 2, 474},
    {"MOVS", 1, 478},
    {"MOVSD", 1, 505},
    {"MOVSI", 1, 478},
    {"MOVSW", 1, 532},
    {"MOVSWD", 1, 559},
    {"MOVSWI", 1, 532},
    {"MOVW", 1, 586},
    {"MOVX", 1, 618},
    {"MUL", 3, 631},
    {"MULU", 1, 637},
    {"MULUW", 1, 643},
    {"MULW", 3, 648},
    {"NCC", 1, 653},
    {"NEG", 1, 656},
    {"NEGW", 1, 661},
    {"NOP", 1, 666},
    {"NOT", 1, 669},
    {"NOTW", 1, 674},
    {"NRML", 1, 679},
    {"OR", 1, 682},
    {"ORL", 1, 691},
    {"ORW", 1, 695},
    {"PCB", 1, 703},
    {"POPW", 1, 706},
    {"PUSHW", 1, 712},
    {"RET", 1, 718},
    {"RETIQ", 2, 721},
    {"RETI", 1, 724},
    {"RETP", 1, 727},
    {"ROLC", 1, 730},
    {"RORC", 1, 735},
    {"SBBS", 1, 740},
    {"SCEQ", 1, 743},
    {"SCEQD", 1, 750},
    {"SCEQI", 1, 743},
    {"SCWEQ", 1, 757},
    {"SCWEQD", 1, 764},
    {"SCWEQI", 1, 757},
    {"SETB", 1, 771},
    {"SETSPC", 2, 776},
    {"SHLW", 1, 779},
    {"SHRW", 1, 782},
    {"SPB", 1, 785},
    {"SUB", 1, 788},
    {"SUBC", 1, 797},
    {"SUBCW", 1, 803},
    {"SUBDC", 1, 807},
    {"SUBL", 1, 810},
    {"SUBW", 1, 815},
    {"SWAP", 1, 823},
    {"SWAPW", 1, 826},
    {"UNLINK", 1, 829},
    {"WBTC", 1, 832},
    {"WBTS", 1, 835},
    {"XCH", 1, 838},
    {"XCHW", 1, 844},
    {"XOR", 1, 850},
    {"XORL", 1, 858},
    {"XORW", 1, 862},
    {"ZEXT", 1, 870},
    {"ZEXTW", 1, 873},
};

// Rows name these pairs by number, so a new form belongs at the end; one put in the middle would
// renumber those behind it. Forms 70 to 73 have an empty first operand, which differs from a lone
// bank in forms 4 to 7. MOVS shows the effect of leaving a bank out: PCB alone (form 4) gets the
// second byte 0x01, the same as PCB,DTB (55), and ,PCB (70) gets 0x04, the same as DTB,PCB (68).
// With no operands (form 1) it gets 0x05, as for DTB,DTB (67). A missing bank thus counts as DTB
// on either side.
constexpr AsmForm kForms[] = {
    {kOpNone, kOpNone, 1},  // 1 (none)
    {kOpA, kOpNone, 1},  // 2 A
    {kOpAH, kOpNone, 1},  // 3 AH
    {kOpPCB, kOpNone, 1},  // 4 PCB
    {kOpDTB, kOpNone, 1},  // 5 DTB
    {kOpADB, kOpNone, 1},  // 6 ADB
    {kOpSPB, kOpNone, 1},  // 7 SPB
    {kOpPS, kOpNone, 1},  // 8 PS
    {kOpAtA, kOpNone, 1},  // 9 @A
    {kOpAddr, kOpNone, 1},  // 10 addr
    {kOpIoBit, kOpNone, 1},  // 11 io:b
    {kOpDirBit, kOpNone, 1},  // 12 dir:b
    {kOpAddrBit, kOpNone, 1},  // 13 addr:b
    {kOpImm, kOpNone, 1},  // 14 #imm
    {kOpAtAL, kOpAH, 1},  // 15 @AL,AH
    {kOpAtA, kOpT, 1},  // 16 @A,T
    {kOpILM, kOpImm, 1},  // 17 ILM,#imm
    {kOpCCR, kOpImm, 1},  // 18 CCR,#imm
    {kOpRP, kOpImm, 1},  // 19 RP,#imm
    {kOpIo, kOpImm, 1},  // 20 io,#imm
    {kOpDir, kOpImm, 1},  // 21 dir,#imm
    {kOpIoBit, kOpAddr, 1},  // 22 io:b,addr
    {kOpDirBit, kOpAddr, 1},  // 23 dir:b,addr
    {kOpAddrBit, kOpAddr, 1},  // 24 addr:b,addr
    {kOpA, kOpImm, 1},  // 25 A,#imm
    {kOpA, kOpSP, 1},  // 26 A,SP
    {kOpA, kOpR0, 1},  // 27 A,R0
    {kOpA, kOpAtA, 1},  // 28 A,@A
    {kOpA, kOpDTB, 1},  // 29 A,DTB
    {kOpA, kOpADB, 1},  // 30 A,ADB
    {kOpA, kOpSSB, 1},  // 31 A,SSB
    {kOpA, kOpUSB, 1},  // 32 A,USB
    {kOpA, kOpDPR, 1},  // 33 A,DPR
    {kOpA, kOpPCB, 1},  // 34 A,PCB
    {kOpA, kOpIo, 1},  // 35 A,io
    {kOpA, kOpDir, 1},  // 36 A,dir
    {kOpA, kOpAddr, 1},  // 37 A,addr
    {kOpA, kOpIoBit, 1},  // 38 A,io:b
    {kOpA, kOpDirBit, 1},  // 39 A,dir:b
    {kOpA, kOpAddrBit, 1},  // 40 A,addr:b
    {kOpA, kOpT, 1},  // 41 A,T
    {kOpIo, kOpA, 1},  // 42 io,A
    {kOpDir, kOpA, 1},  // 43 dir,A
    {kOpAddr, kOpA, 1},  // 44 addr,A
    {kOpIoBit, kOpA, 1},  // 45 io:b,A
    {kOpDirBit, kOpA, 1},  // 46 dir:b,A
    {kOpAddrBit, kOpA, 1},  // 47 addr:b,A
    {kOpADB, kOpA, 1},  // 48 ADB,A
    {kOpDTB, kOpA, 1},  // 49 DTB,A
    {kOpSSB, kOpA, 1},  // 50 SSB,A
    {kOpUSB, kOpA, 1},  // 51 USB,A
    {kOpDPR, kOpA, 1},  // 52 DPR,A
    {kOpSP, kOpA, 1},  // 53 SP,A
    {kOpPCB, kOpADB, 1},  // 54 PCB,ADB
    {kOpPCB, kOpDTB, 1},  // 55 PCB,DTB
    {kOpPCB, kOpPCB, 1},  // 56 PCB,PCB
    {kOpPCB, kOpSPB, 1},  // 57 PCB,SPB
    {kOpADB, kOpADB, 1},  // 58 ADB,ADB
    {kOpADB, kOpDTB, 1},  // 59 ADB,DTB
    {kOpADB, kOpPCB, 1},  // 60 ADB,PCB
    {kOpADB, kOpSPB, 1},  // 61 ADB,SPB
    {kOpSPB, kOpADB, 1},  // 62 SPB,ADB
    {kOpSPB, kOpDTB, 1},  // 63 SPB,DTB
    {kOpSPB, kOpPCB, 1},  // 64 SPB,PCB
    {kOpSPB, kOpSPB, 1},  // 65 SPB,SPB
    {kOpDTB, kOpADB, 1},  // 66 DTB,ADB
    {kOpDTB, kOpDTB, 1},  // 67 DTB,DTB
    {kOpDTB, kOpPCB, 1},  // 68 DTB,PCB
    {kOpDTB, kOpSPB, 1},  // 69 DTB,SPB
    {kOpNone, kOpPCB, 1},  // 70 ,PCB
    {kOpNone, kOpDTB, 1},  // 71 ,DTB
    {kOpNone, kOpADB, 1},  // 72 ,ADB
    {kOpNone, kOpSPB, 1},  // 73 ,SPB
    {kOpRegList, kOpNone, 1},  // 74 rwlist
    {kOpAtSPD8, kOpA, 2},  // 75 @SP+d8,A
    {kOpA, kOpAtSPD8, 2},  // 76 A,@SP+d8
    {kOpA, kOpSPB, 2},  // 77 A,SPB
    {kOpSPB, kOpA, 2},  // 78 SPB,A
    {kOpADB, kOpImm, 2},  // 79 ADB,#imm
    {kOpDTB, kOpImm, 2},  // 80 DTB,#imm
    {kOpSSB, kOpImm, 2},  // 81 SSB,#imm
    {kOpUSB, kOpImm, 2},  // 82 USB,#imm
    {kOpDPR, kOpImm, 2},  // 83 DPR,#imm
    {kOpSPB, kOpImm, 2},  // 84 SPB,#imm
    {kOpSP, kOpImm, 2},  // 85 SP,#imm
    {kOpSPCU, kOpImm, 2},  // 86 SPCU,#imm
    {kOpSPCL, kOpImm, 2},  // 87 SPCL,#imm
};

// The position of a text is its operand code, from kOpNone at 0 to kOpSPCL at 21, so the order
// must follow the OperandCode enumerators exactly. For example, "@A" is the fourteenth entry and
// has index 13, the value of kOpAtA. Swapping two texts would leave the length right and still
// give each register the other's code. Numbered registers and operands with a value have no entry
// here, since their codes start at 22.
constexpr OperandName kNames[] = {
    {"", 1},    {"A", 1},   {"AH", 1},  {"AL", 1},   {"SP", 1},  {"PC", 1},  {"PCB", 1},  {"DTB", 1},
    {"ADB", 1}, {"SPB", 1}, {"SSB", 1}, {"USB", 1},  {"DPR", 1}, {"@A", 1},  {"@AL", 1},  {"ILM", 1},
    {"PS", 1},  {"CCR", 1}, {"RP", 1},  {"T", 1},    {"SPCU", 2}, {"SPCL", 2},
};

// The general-operand tables: the index of a code is its mode.
constexpr uint8_t R(int n) { return static_cast<uint8_t>(kOpR0 + n); }
// n runs from 0 to 7 and gives codes 30 to 37. An n of 8 would give 38, which is already kOpRL0,
// so a wrong number turns into another valid operand and not into an error.
constexpr uint8_t RW(int n) { return static_cast<uint8_t>(kOpRW0 + n); }
// n runs from 0 to 3 and gives codes 38 to 41, as there are four of these registers against eight
// in the byte and word sets. The next code, 42, is kOpAtRW0RW7, so RL(4) would name a different
// operand.
constexpr uint8_t RL(int n) { return static_cast<uint8_t>(kOpRL0 + n); }
// n runs from 0 to 3 and gives codes 44 to 47. There is no code for the plain indirect form of RW4
// to RW7: 48 already begins the forms with a trailing plus.
constexpr uint8_t At(int n) { return static_cast<uint8_t>(kOpAtRW0 + n); }
// The operand codes continue up to 55 for n from 4 to 7, through kOpAtRW4Inc, but the mode tables
// take just 0 to 3. These codes are also the base to which the displacement amounts are added,
// which is why D8 and D16 run parallel to this one.
constexpr uint8_t AtInc(int n) { return static_cast<uint8_t>(kOpAtRW0Inc + n); }
// n runs from 0 to 7 and gives codes 80 to 87: the code of the increment form plus 32. D8(5) is
// 85, which is kOpAtRW4Inc + 1 + 32. All eight registers work without a gap because kOpAtRW4Inc
// directly follows the four codes from kOpAtRW0Inc. The code after the run, 88, is kOpAtRL0D8.
constexpr uint8_t D8(int n) { return static_cast<uint8_t>(kOpAtRW0D8 + n); }
// The tables use n from 0 to 3, codes 92 to 95. A 16-bit displacement on RW4 would have the code
// 52 + 44 = 96, and no mode table holds it, so such an operand cannot be found as a general
// operand.
constexpr uint8_t D16(int n) { return static_cast<uint8_t>(kOpAtRW0D16 + n); }
// Gives codes 138 to 141, the same values as ind(RL(n)). It is written out here because ind is
// declared further down and a function must be declared before its use.
constexpr uint8_t AtRL(int n) { return static_cast<uint8_t>(RL(n) + kIndirect); }
// The last 24 modes, shared by the four tables that take data operands. The order is the encoding:
// modes 8 to 11 are the plain indirect forms, 12 to 15 the increments, 16 to 23 the 8-bit and 24
// to 27 the 16-bit displacements, 28 and 29 the two sums with RW7, 30 the PC form and 31 the bare
// address. It is a macro because a list can be spliced into the middle of a braced row, which an
// array cannot. Dropping one item would shift each later operand to the wrong mode.
#define EA_MODES_8_31                                                                                          \
  At(0), At(1), At(2), At(3), AtInc(0), AtInc(1), AtInc(2), AtInc(3), D8(0), D8(1), D8(2), D8(3), D8(4), D8(5), \
      D8(6), D8(7), D16(0), D16(1), D16(2), D16(3), kOpAtRW0RW7, kOpAtRW1RW7, kOpAtPCD16, kOpAddr
// Marks one more leading "@" on a code. The sum has to stay within a byte, so it works for codes
// up to 155; the largest one passed here is kOpAtPCD16, which goes from 112 to 212. A code that
// already carries the 100 must not be passed again, as 138 would become 238 and match no table
// entry.
constexpr uint8_t ind(uint8_t c) { return static_cast<uint8_t>(c + kIndirect); }
// The same 24 positions as in the data list, each operand with one more "@", so a mode number
// means the same addressing in both lists. The two must be changed together. The last item breaks
// the pattern: it is kOpAtAddr, 69, and not ind(kOpAddr), which would be 162, because an indirect
// address has an operand code of its own. Writing the regular form there would leave mode 31
// unreachable for a text classified as kOpAtAddr.
#define EA_CODE_MODES_8_31                                                                                      \
  ind(At(0)), ind(At(1)), ind(At(2)), ind(At(3)), ind(AtInc(0)), ind(AtInc(1)), ind(AtInc(2)), ind(AtInc(3)),     \
      ind(D8(0)), ind(D8(1)), ind(D8(2)), ind(D8(3)), ind(D8(4)), ind(D8(5)), ind(D8(6)), ind(D8(7)), ind(D16(0)), \
      ind(D16(1)), ind(D16(2)), ind(D16(3)), ind(kOpAtRW0RW7), ind(kOpAtRW1RW7), ind(kOpAtPCD16), kOpAtAddr
// EaTable's values select the row, so their order must match. The lists of long registers name
// each register twice to fill eight modes with four codes: RL1 stands at modes 2 and 3, and a
// search from the front yields 2. The fourth and sixth rows begin with the same codes, 138 to 141,
// but part at mode 8, where one holds 44 and the other 144. The exact rows in kRows show how a
// mode enters an opcode: ADDC's family has the base 0x40, and A,addr at mode 31 gets 0x40 + 0x1F =
// 0x5F.
constexpr uint8_t kEa[6][kEaEntries] = {
    {R(0), R(1), R(2), R(3), R(4), R(5), R(6), R(7), EA_MODES_8_31},
    {RW(0), RW(1), RW(2), RW(3), RW(4), RW(5), RW(6), RW(7), EA_MODES_8_31},
    {RL(0), RL(0), RL(1), RL(1), RL(2), RL(2), RL(3), RL(3), EA_MODES_8_31},
    {AtRL(0), AtRL(0), AtRL(1), AtRL(1), AtRL(2), AtRL(2), AtRL(3), AtRL(3), EA_MODES_8_31},
    {ind(RW(0)), ind(RW(1)), ind(RW(2)), ind(RW(3)), ind(RW(4)), ind(RW(5)), ind(RW(6)), ind(RW(7)),
     EA_CODE_MODES_8_31},
    {ind(RL(0)), ind(RL(0)), ind(RL(1)), ind(RL(1)), ind(RL(2)), ind(RL(2)), ind(RL(3)), ind(RL(3)),
     EA_CODE_MODES_8_31},
};
#undef EA_MODES_8_31
#undef EA_CODE_MODES_8_31

// Ties the table's length to the constant that the header publishes, so adding or removing a
// mnemonic needs a change in both places before the code compiles. It says nothing about order or
// about the row indexes.
static_assert(std::size(kMnemonics) == kMnemonicCount);
// A form left out of kForms would otherwise shift each later form by one, and rows would silently
// name the wrong operand pair. The check finds a changed length; two forms swapped with each other
// still pass it.
static_assert(std::size(kForms) == kFormCount);
// 22 is also kOpR0, the first code without a fixed text. The names therefore fill exactly the
// codes below the numbered registers.
static_assert(std::size(kNames) == 22);
// Samples three positions that a slip in the lists would disturb. Mode 31 is the last item of both
// macros, so a missing item would leave a filled-in 0 there in place of the address code. Mode 8
// of the code table must be 144, which is @RW0 at 44 plus 100; this confirms both the start of the
// second list and the amount that ind adds. Rows that are not named here are not looked at.
static_assert(kEa[kEaWord][31] == kOpAddr && kEa[kEaCodeWord][31] == kOpAtAddr && kEa[kEaCodeWord][8] == 144);

// Every mnemonic's rows end with the separator after its matcher rows.
constexpr bool rows_are_closed() {
  // Walks from each mnemonic's own start and not once through kRows, since it is the starting
  // indexes that need checking. Mnemonics that share rows, such as MOVS and MOVSI at 478, are
  // simply walked twice.
  for (const AsmMnemonic& m : kMnemonics) {
    // Two separators are needed because one ends just the exact rows. For DBNZ the walk starts at
    // 215 on a separator, passes the matcher row at 216 and meets the second separator at 217.
    size_t i = m.first_row, ends = 0;
    // The bound keeps a list that is not closed from running past the array, which could not be
    // evaluated in a constant expression. The second condition stops the walk right after the
    // closing separator, so rows of the next mnemonic are not counted.
    for (; i < std::size(kRows) && ends < 2; ++i)
      if (kRows[i].form == 0 && kRows[i].fn == 0) ++ends;
    // The test is on the number of separators and not on i, because the last mnemonic rightly ends
    // with i equal to the table's length: ZEXTW starts at 873, its separators are at 874 and 875,
    // and i stops at 876. A starting index beyond the array skips the loop, leaves the count at 0
    // and fails here too.
    if (ends != 2) return false;
  }
  // True means that a reader starting at any listed index meets two separators before the end of
  // the array. It does not prove that an index leads to the rows of its own mnemonic: a start that
  // is one row off usually still has two separators ahead of it, so the indexes have to be counted
  // anew after rows are added.
  return true;
}
// Runs the walk during compilation, so an unclosed list stops the build and costs nothing at run
// time. Readers of the rows can then rely on the separators alone and need no length.
static_assert(rows_are_closed());

}  // namespace

// The index is a position from 0 to kMnemonicCount - 1, so the names can be searched by counting
// through that range. The reference points into constant data that lives as long as the program,
// and the caller has nothing to release.
const AsmMnemonic& asm_mnemonic(int index) { return kMnemonics[index]; }
// Form numbers start at 1, hence the subtraction: form 25 is element 24, A,#imm. This keeps 0 free
// for matcher rows and separators, so a caller must look at a row's form first and come here only
// when it is not 0. Passing the 0 of a matcher row would read in front of the table.
const AsmForm& asm_form(int number) { return kForms[number - 1]; }
// The pointer leads to the exact rows; the matcher rows follow behind the first separator, and the
// second one ends the list. No length is returned, and the next mnemonic's first_row cannot stand
// in for one: FILS and FILSI both start at 262, and MOVSI goes back to 478 after MOVSD at 505. A
// reader must therefore count separators. Synonyms outside the shared six, such as BC and BLO with
// opcode 0xF2, have separate rows, so a change to one has to be made in the other as well.
const AsmRow* asm_rows(const AsmMnemonic& m) { return &kRows[m.first_row]; }
// Returns the first of kEaEntries codes; the pointer no longer carries that length, so the caller
// must bound its search with the constant. The offset at which an operand's code is found is the
// mode. In the word table, RW3 has code 33 and is found at 3, and @RW2 with an 8-bit displacement
// has code 82 and is found at 18. A code that is not found means that the operand does not belong
// to this kind of general operand.
const uint8_t* asm_ea_table(EaTable table) { return kEa[table]; }
// Valid for codes 0 to 21. The codes of numbered registers, displacements, values and indirect
// forms lie above that, so they must be handled by their ranges before this is called.
const OperandName& asm_operand_name(int code) { return kNames[code]; }

}  // namespace lineasm
