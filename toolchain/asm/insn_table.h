// The instruction table: one row per mnemonic with its operand patterns,
// the cores that have it and the encoder that makes its bytes. The
// instruction code of a statement is its 1-based row number; the front
// end, the encoders, the listing and the tests all read these rows.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "common/cpuinfo/core.h"
#include "toolchain/asm/operand_codes.h"

namespace qasm {

// The encoder routine of a row; the pseudo-branch rows name their
// expanders.
enum class Encoder : uint8_t {
  kNone,
  kFixed, kNibble, kMoveByte, kMoveWord, kMoveLong, kMoveExtend, kMovp, kMovpx,
  kExchange, kAccArith, kAccEa, kIncDec, kSignedDiv, kLogic, kSingleEa, kShift,
  kRel8, kJump, kCompareBranch, kDecBranch, kReglist, kMovea, kAddsp, kMovb, kBit,
  kBitBranch, kString2, kString1, kMovm, kMv, kMvw,
  kExpBra16, kExpBcc16, kExpBbx16, kExpSbbs16, kExpCbne16, kExpDbnz16,
};

// Core masks (cpui::CoreMask): kMaskEvery, kMaskFullOnly, kMaskExtended,
// kMaskNever.
using cpui::CoreMask;
using cpui::kMaskEvery;
using cpui::kMaskExtended;
using cpui::kMaskFullOnly;
using cpui::kMaskNever;

// Operand count 255: one or two operands, the accumulator implied in the
// one-operand form.
constexpr uint8_t kOneOrTwo = 255;

// Whether a bank prefix may stand before the instruction; kMayPrefix
// rows still take none for some operand forms (statement_bank_prefix).
enum BankPrefix : uint8_t { kMayPrefix, kNoPrefix };

struct InsnRow {
  const char* name;          // upper case; null ends the table
  CoreMask core_mask;        // the cores that have it
  bool pseudo;               // a 16-bit-range pseudo-branch
  uint8_t operand_count;     // kOneOrTwo: the accumulator implied in the one-operand form
  std::array<Pattern, 3> pattern;   // per operand position
  BankPrefix prefix;
  // The encoder entry of the row's code: the routine and the four opcode
  // bytes it reads (for the pseudo-branches, instruction codes).
  Encoder encoder;
  std::array<uint8_t, 4> opcode;
};

// Codes the rest of the assembler names.
constexpr uint16_t kInsnNop = 1;
enum InsnCode : uint16_t {
  kInsnMov = 3, kInsnMovw = 4, kInsnMovl = 5, kInsnMovp = 6, kInsnMovpl = 8, kInsnMovx = 9,
  kInsnMovpx = 10, kInsnCmp = 31, kInsnAbs = 55, kInsnNrml = 58, kInsnAsr = 61, kInsnShrw = 66,
  kInsnShlw = 68, kInsnLsll = 71, kInsnBra = 72, kInsnBeq = 73, kInsnBhi = 92, kInsnJmp = 93, kInsnJmpp = 94, kInsnCall = 95, kInsnCallp = 96, kInsnCallv = 97,
  kInsnCbne = 98, kInsnCwbne = 99, kInsnDbnz = 100, kInsnDwbnz = 101, kInsnInt = 102, kInsnPopw = 112,
  kInsnAddsp = 115, kInsnAdb = 116, kInsnDtb = 117, kInsnPcb = 118, kInsnSpb = 119, kInsnBtscnd = 126, kInsnWbts = 133, kInsnWbtc = 134, kInsnSwap = 135,
  kInsnZextw = 140, kInsnMovs = 141, kInsnFilswi = 156, kInsnMovm = 157, kInsnMovmw = 158,
  kInsnMv = 159,
};
constexpr uint16_t kInsnLastReal = 188;
constexpr uint16_t kInsnMacroRow = 189;   // "##MACRO##": never an instruction

// The rows by code, 1 to 189 (the "##MACRO##" row last); code 0 and codes
// past the table give nullptr.
const InsnRow* insn_row(uint32_t code);
// Every row including the last named one, in code order (index = code - 1).
std::span<const InsnRow> insn_rows();

// Whether a row of `core_mask` exists on the core (the
// low byte of the core-kind word).
bool insn_available(uint32_t core_kind, CoreMask core_mask);

// Shifts whose immediate-count form only the full core has; on the other
// cores the core check refuses the immediate count.
bool immediate_count_full_core_only(uint32_t code);

}  // namespace qasm
