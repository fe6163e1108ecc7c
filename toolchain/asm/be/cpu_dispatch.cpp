// The encoder dispatch: the bank prefix, then the encoder routine that
// the instruction row names.
#include <cstdint>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/be/encoding.h"
#include "toolchain/asm/be/osy.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/operands.h"
#include "toolchain/asm/fe/sections.h"
#include "toolchain/asm/insn_table.h"

namespace qasm::be {
namespace {

bool in(uint16_t code, uint16_t first, uint16_t last) { return code >= first && code <= last; }

// Instructions that never take a bank prefix, whatever their operands.
bool never_prefixed(const InsnRow* row) { return !row || row->prefix == kNoPrefix; }

bool is_jump(uint16_t code) { return in(code, kInsnJmp, kInsnCallp); }

// The bank a descriptor addresses through: its qualifier's, else that of
// the section its value names.
uint8_t bank_of(const OperandDesc& d) {
  if (d.bank != kBankNone) return d.bank;
  return d.symbol_section ? d.symbol_section->bank : uint8_t{kBankNone};
}

uint8_t prefix_byte(uint8_t bank) {
  switch (bank) {
    case kBankDTB: return 0x05;
    case kBankADB: return 0x06;
    case kBankSPB: return 0x07;
    case kBankPCB: return 0x04;
    default: return 0;   // SSB, USB and DPR have no prefix
  }
}

bool io_space(const OperandDesc& d) {
  return (d.category == fe::kCatAddress || d.category == fe::kCatBitAddress) && d.space == kSpaceIo;
}

// The operand forms that rule a prefix out for the moves.
bool refuses_prefix(uint16_t code, const OperandDesc& first, const OperandDesc& second) {
  const bool moves = code == kInsnMov || code == kInsnMovw || code == kInsnMovl;
  if (moves && (first.form == kFormSPDisp8 || second.form == kFormSPDisp8)) return true;
  if ((code == kInsnMov || code == kInsnMovw) && (first.form == kFormRLDisp8 || second.form == kFormRLDisp8))
    return true;
  if (code == kInsnMovx && (second.form == kFormSPDisp8 || second.form == kFormRLDisp8)) return true;
  if (is_jump(code) && first.form != kFormEa) return true;
  if ((code == kInsnDbnz || code == kInsnDwbnz) && first.category == fe::kCatRegister) return true;
  return false;
}

void emit_bank_prefix(BeRun& run, const fe::MachineRecord& machine) {
  if (machine.bank_prefix != 0) emit(run, static_cast<uint8_t>(machine.bank_prefix));
}

}  // namespace

uint8_t statement_bank_prefix(const BeRun& run, uint16_t code) {
  return statement_bank_prefix(run, code, insn_row(code));
}

uint8_t statement_bank_prefix(const BeRun& run, uint16_t code, const InsnRow* row) {
  const BackEnd& be = run.be;
  if (never_prefixed(row) || be.operand_count == 0) return 0;
  const OperandDesc& first = be.operands[0];
  const OperandDesc& second = be.operands[1];
  // Most statements address no bank at all (registers, immediates, an
  // unqualified @RWi): the loop below would then pass over both, and
  // every test before it returns no prefix either.
  if (bank_of(first) == kBankNone && bank_of(second) == kBankNone) return 0;
  if (io_space(first) || io_space(second)) return 0;
  if (refuses_prefix(code, first, second)) return 0;
  const bool second_counts = be.operand_count >= 2 && !is_jump(code) && code != kInsnDbnz &&
                             code != kInsnDwbnz && first.category != fe::kCatBitAddress;
  for (int i = 0; i < (second_counts ? 2 : 1); ++i) {
    const OperandDesc& d = be.operands[static_cast<size_t>(i)];
    const uint8_t bank = bank_of(d);
    if (bank == kBankNone) continue;
    return bank == d.default_bank ? 0 : prefix_byte(bank);
  }
  return 0;
}

EncoderFn encoder_routine(const InsnRow& row) {
  switch (row.encoder) {
    case Encoder::kFixed: return encode_fixed;
    case Encoder::kNibble: return encode_nibble;
    case Encoder::kMoveByte:
    case Encoder::kMoveWord:
    case Encoder::kMoveLong:
    case Encoder::kMoveExtend: return encode_move;
    case Encoder::kMovp: return encode_movp;
    case Encoder::kMovpx: return encode_movpx;
    case Encoder::kExchange: return encode_exchange;
    case Encoder::kAccArith: return encode_acc_arith;
    case Encoder::kAccEa: return encode_acc_ea;
    case Encoder::kSignedDiv: return encode_signed_div;
    case Encoder::kIncDec: return encode_incdec;
    case Encoder::kLogic: return encode_logic;
    case Encoder::kSingleEa: return encode_single_ea;
    case Encoder::kShift: return encode_shift;
    case Encoder::kRel8: return encode_rel8;
    case Encoder::kJump: return encode_jump;
    case Encoder::kCompareBranch: return encode_compare_branch;
    case Encoder::kDecBranch: return encode_dec_branch;
    case Encoder::kReglist: return encode_reglist;
    case Encoder::kMovea: return encode_movea;
    case Encoder::kAddsp: return encode_addsp;
    case Encoder::kMovb: return encode_movb;
    case Encoder::kBit: return encode_bit;
    case Encoder::kBitBranch: return encode_bit_branch;
    case Encoder::kString2: return encode_string2;
    case Encoder::kString1: return encode_string1;
    case Encoder::kMovm: return encode_movm;
    case Encoder::kExpBra16: return expand_bra16;
    case Encoder::kExpBcc16: return expand_bcc16;
    case Encoder::kExpBbx16: return expand_bbx16;
    case Encoder::kExpSbbs16: return expand_sbbs16;
    case Encoder::kExpCbne16: return expand_cbne16;
    case Encoder::kExpDbnz16: return expand_dbnz16;
    case Encoder::kMv: return encode_mv;
    case Encoder::kMvw: return encode_mvw;
    default: return nullptr;   // the pseudo-moves and pseudo-branches expand elsewhere
  }
}

int dispatch_encoder(BeRun& run, fe::MachineRecord& machine) {
  return dispatch_encoder(run, machine, insn_row(machine.mnemonic));
}

int dispatch_encoder(BeRun& run, fe::MachineRecord& machine, const InsnRow* row) {
  if (!row || machine.mnemonic > kInsnLastReal) report_fatal(run, Msg::kInternalError, "CPUdispatch");
  BackEnd& be = run.be;
  be.code_bank = 0;
  const EncoderFn encode = encoder_routine(*row);
  if (!encode) return refuse(run, Msg::kOperandKindNotAllowed, -1);
  if (be.pass == Pass::First) machine.bank_prefix = statement_bank_prefix(run, machine.mnemonic, row);
  emit_bank_prefix(run, machine);
  be.position = be.length;
  return encode(run, *row);
}

}  // namespace qasm::be
