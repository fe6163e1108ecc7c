// The back end's passes. Phase BE makes the first pass over the statement
// records; phase OSY runs the branch-size decisions, the pass that
// re-encodes what depended on them, and the final pass, whose code,
// relocation items and diagnostics are the ones kept. Every pass replays
// the same walk, so the final pass finds each label at the location the
// earlier passes gave it.
#include <array>
#include <utility>

#include "toolchain/asm/am.h"
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/be/osy.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/work_files.h"

namespace qasm::be {
namespace {

using fe::StatementRecord;

fe::SectionRecord* current_section(BeRun& run) { return run.fe.sections.current; }

void count_instruction(BeRun& run, const StatementRecord& record) {
  if (record.kind != fe::kStmtInstruction) return;
  if (fe::SectionRecord* section = current_section(run)) ++section->instruction_count;
}

// The final pass only checks that the passes before it agreed.
void label_step(BeRun& run, StatementRecord& record) {
  fe::SymbolEntry* symbol = record.label;
  if (!symbol) return;
  if (run.be.pass == Pass::Final) fe::phase_check(run, *symbol);
  else take_location(run, *symbol);
  if (run.be.pass == Pass::First) osy_label(run, *symbol);
}

// A failed statement keeps its place as one NOP byte so that every address
// after it stays where the other passes put it. Encoded dry, it keeps at
// least that byte until its real encoding.
void encode(BeRun& run, StatementRecord& record) {
  fe::MachineRecord& machine = *record.machine;
  if (encode_statement(run, machine) != 0) {
    if (!run.be.dry) {
      machine = fe::MachineRecord{};
      machine.mnemonic = fe::kMnemonicNop;
      encode_statement(run, machine);
    } else if (machine.code_length == 0) {
      machine.code_length = 1;
    }
  }
}

// A ._CONFIG R or E marker remembers where its block ends.
void store_configuration_location(BeRun& run, fe::DebugRecord& debug) {
  if (debug.kind != fe::kDbgConfig || debug.state == 0) return;
  const fe::SectionRecord* section = current_section(run);
  debug.word[2] = section ? section->location : 0;
}

// .DEBUG switches the debug records in statement order.
void debug_switch(BeRun& run, const fe::DirectiveRecord& dir) {
  if (dir.kind == fe::kDirKDebug) run.dir(kDirDebug).value = static_cast<int32_t>(dir.number[0]);
}

void handle(BeRun& run, StatementRecord& record) {
  BackEnd& be = run.be;
  const Pass pass = be.pass;
  const bool final_pass = pass == Pass::Final;
  be.statement = &record;
  be.operand_index = -1;
  // What a statement marked size pending did so far was done dry; the
  // final pass does it for real, so the marks it derived start afresh.
  const bool again = pass == Pass::First || record.size_pending;
  if (final_pass && record.size_pending) {
    record.operand_marks = 0;
    record.size_pending = 0;
  }
  be.dry = encoded_dry(be, &record);
  switch (record.kind) {
    case fe::kStmtLabel: label_step(run, record); break;
    case fe::kStmtInstruction:
      // After the size decisions only what can move is encoded again.
      if (record.machine && again &&
          !(pass == Pass::PostDecision && (length_settled(record) || settle_length(run, record))))
        encode(run, record);
      count_instruction(run, record);
      break;
    case fe::kStmtDirective:
      if (!record.directive) break;
      if (again && !(pass == Pass::PostDecision && length_settled(record))) pass2_directive(run, record);
      else move_directive(run, record);
      if (final_pass) debug_switch(run, *record.directive);
      break;
    case fe::kStmtDebug:
      if (!record.debug) break;
      if (final_pass) write_debug_record(run, record);
      else if (pass == Pass::PostDecision || !run.fe.branch_sizing) store_configuration_location(run, *record.debug);
      break;
    default: break;
  }
}

void run_pass(BeRun& run, Pass pass) {
  BackEnd& be = run.be;
  be.pass = pass;
  run.fe.optimising_pass = pass == Pass::PostDecision;
  if (pass == Pass::Final) run.dir(kDirDebug).value = 1;
  be.deferred.clear();
  fe::rewind_walk(run);
  for (StatementRecord* record = run.fe.walk.current; record; record = fe::next_record(run)) handle(run, *record);
  be.statement = nullptr;
  be.dry = false;
  be.operand_index = -1;
  if (pass != Pass::Final) bind_deferred_equs(run);
}

}  // namespace

void take_location(BeRun& run, fe::SymbolEntry& label) {
  const fe::SectionRecord* section = current_section(run);
  label.value = section ? section->location : 0;
  if (label.flags & fe::kSymFlagBit) label.bit_value = section ? section->bit_offset : 0;
}

bool encoded_dry(const BeRun& run, const fe::StatementRecord* record) { return encoded_dry(run.be, record); }

void run_back_end(BeRun& run) {
  run.be.entry = false;
  run_pass(run, Pass::First);
}

void run_branch_sizing(BeRun& run) {
  if (run.fe.branch_sizing) {
    decide_branch_sizes(run);
    run_pass(run, Pass::PostDecision);
    release_branch_lists(run);
  }
  open_debug_work_files(run);
  run_pass(run, Pass::Final);
  close_debug_work_files(run);
}

}  // namespace qasm::be
