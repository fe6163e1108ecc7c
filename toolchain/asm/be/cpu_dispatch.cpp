// The encoder dispatch: the bank prefix, then the encoder that the
// instruction row names. Rows whose encoder is not written yet fail with
// 639, and the statement assembles as NOP.
#include <cstdint>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/insn_table.h"
#include "toolchain/asm/run_state.h"

namespace qasm::be {
namespace {

constexpr int kMsgNotEncodable = 639;

using EncoderFn = int (*)(AsmRun&, fe::MachineRecord&, const InsnRow&);

void emit(AsmRun& run, uint8_t byte) {
  BackEnd& be = run.be;
  if (be.length < be.code.size()) be.code[be.length++] = byte;
}

int encode_nop(AsmRun& run, fe::MachineRecord&, const InsnRow& row) {
  emit(run, row.opcode[0]);
  return 0;
}

// The encoder of an instruction code; none where it does not exist yet.
EncoderFn encoder_of(uint16_t code, const InsnRow& row) {
  if (code == kInsnNop) return encode_nop;
  switch (row.encoder) {
    default: return nullptr;
  }
}

// The prefix is decided in the first pass from the operands; every later
// pass emits the one stored with the statement.
void emit_bank_prefix(AsmRun& run, const fe::MachineRecord& machine) {
  if (machine.bank_prefix != 0) emit(run, static_cast<uint8_t>(machine.bank_prefix));
}

}  // namespace

int CPUdispatch(AsmRun& run, fe::MachineRecord& machine) {
  const InsnRow* row = insn_row(machine.mnemonic);
  if (!row || machine.mnemonic > kInsnLastReal) report_fatal(run, 902, "CPUdispatch");
  run.be.code_bank = 0;
  const EncoderFn encode = encoder_of(machine.mnemonic, *row);
  if (!encode) {
    be_report(run, kMsgNotEncodable, kKindError);
    return -1;
  }
  emit_bank_prefix(run, machine);
  run.be.position = run.be.length;
  return encode(run, machine, *row);
}

}  // namespace qasm::be
