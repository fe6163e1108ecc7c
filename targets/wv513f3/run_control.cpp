// Execution of the simulated CPU as the debugger's execution thread drives
// it: a go runs the run loop up to the go budget inside the call and the
// debugger goes again while the status says the budget ran out; a step
// runs one instruction. The status record, the timer record and the
// counters, the abort request and the trace-full limit.
#include <iterator>

#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"
#include "targets/wv513f3/break_points.h"
#include "targets/wv513f3/engine.h"
#include "targets/wv513f3/exports_common.h"
#include "targets/wv513f3/run_loop.h"

namespace wv513f3::run {

void set_go_budget(uint32_t budget) { target().go_budget = budget; }
uint32_t go_budget() { return target().go_budget; }

// No run call-back is installed: the plug-in's events are looked up for
// each run.
void remove_run_callbacks() {}

void clear_counters() {
  RunState& r = machine().run;
  ExecControl& x = target().exec;
  r.cycles = r.instructions = 0;
  x.last_cycles = x.last_instructions = 0;
  x.start_cycles = x.start_instructions = 0;
}

void request_abort() { target().exec.abort = true; }

}  // namespace wv513f3::run

using namespace wv513f3;

namespace {

enum class RunKind : uint8_t { kGo, kStep };

void read_counters(ExecControl& x, const RunState& r) {
  x.last_cycles = r.cycles;
  x.last_instructions = r.instructions;
}

// One go or one step.
void go_or_step(RunKind kind) {
  Machine& m = machine();
  ExecControl& x = target().exec;
  Events& events = m.events;
  m.run.plugin = plugin::instruction_events();
  x.start_cycles = x.last_cycles;
  x.start_instructions = x.last_instructions;
  x.abort = false;
  const bool limited = x.trace_full_mode && (m.run.trace_control & kTraceBranches);
  uint32_t budget = kind == RunKind::kStep ? 1 : run::go_budget();
  if (limited && x.trace_total >= kTraceFullLimit) {
    x.run_status = kRunTraceFull;
    x.trace_total = 0;
  } else {
    // The limit bites a go, never a step.
    if (limited && kind == RunKind::kGo) budget = kTraceFullLimit - x.trace_total;
    const uint32_t given = budget;
    if (kind == RunKind::kStep) events.suppression = events.interrupt_setting[1] != 0;
    x.run_status = RunLoop(m, budget);
    if (kind == RunKind::kStep) events.suppression = events.interrupt_setting[0] != 0;
    // A go that ran out of budget is one part of the debugger's go: the
    // breaks it passed keep their counts for the next part.
    if (kind == RunKind::kStep || (x.run_status & kRunStoppedMask)) read_counters(x, m.run);
    if (!(x.run_status & kRunStoppedMask)) forget_remembered_breaks(m);
    if (limited) x.trace_total += given - budget;
  }
  m.run.plugin = nullptr;
  x.program_address = uint32_t{m.cpu.pcb} << 16 | m.cpu.pc;
  // The memory flag is the memory operations'; a run changes the rest.
  wvdi::mark_changed(wvdi::Change::kRegister);
  wvdi::mark_changed(wvdi::Change::kPc);
  wvdi::set_running(true);
}

// ---- The status record -------------------------------------------------------------

inline constexpr int kBreakWordA = 13;
inline constexpr int kBreakWordB = 14;
inline constexpr int32_t kStateStopped = 2;

// Causes and details of the status record.
inline constexpr int32_t kCauseAborted = 1, kCauseAccess = 2, kCauseCodeBreak = 5, kCauseDataBreak = 7,
                         kCauseTraceFull = 8, kCauseBudgetUsed = 11, kCauseGeneral = 17;
inline constexpr int32_t kDetailRead = 1, kDetailWrite = 2, kDetailFetch = 4;
inline constexpr int32_t kKept = -1;

enum class StopWord : uint8_t { kKept, kProgramAddress, kStopAddress };

// One run status code and what the status record says of it.
struct StatusRow {
  uint32_t code;
  bool stopped;     // word 0 becomes 2
  int32_t cause;    // word 9
  int32_t detail;   // word 11, or kept
  StopWord word6;
  bool break_words;  // words 13 and 14 cleared
};

inline constexpr StatusRow kStatusRows[] = {
    {0x0000, true, kCauseAborted, kKept, StopWord::kKept, false},
    // A go that ran out of budget; an abort since it began says 1.
    {kRunBudgetUsed, true, kCauseBudgetUsed, kKept, StopWord::kKept, false},
    {kRunCodeBreak, true, kCauseCodeBreak, kDetailFetch, StopWord::kProgramAddress, true},
    {kRunReadBreak, true, kCauseDataBreak, kDetailRead, StopWord::kStopAddress, true},
    {kRunWriteBreak, true, kCauseDataBreak, kDetailWrite, StopWord::kStopAddress, true},
    {kRunNoCode, true, kCauseAccess, kDetailFetch, StopWord::kProgramAddress, false},
    {kRunBadRead, true, kCauseAccess, kDetailRead, StopWord::kStopAddress, false},
    {kRunBadWrite, true, kCauseAccess, kDetailWrite, StopWord::kStopAddress, false},
    {kRunTraceFull, false, kCauseTraceFull, kKept, StopWord::kKept, false},
};
// Every other code: a reset request still pending, no memory for an event
// node, a routine not yet part of the simulator.
inline constexpr StatusRow kGeneralRow{0, true, kCauseGeneral, kKept, StopWord::kKept, false};

const StatusRow& status_row(uint32_t code) {
  for (const StatusRow& row : kStatusRows)
    if (row.code == code) return row;
  return kGeneralRow;
}

void fill_status(WvdiExecStatus& s, const ExecControl& x, const RunState& r) {
  const uint32_t code = x.run_status & kRunCodeMask;
  const StatusRow& row = status_row(code);
  if (row.stopped) s.word[kExecStateWord] = kStateStopped;
  s.word[kExecCauseWord] = code == kRunBudgetUsed && x.abort ? kCauseAborted : row.cause;
  if (row.detail != kKept) s.word[kExecCauseDetailWord] = row.detail;
  if (row.word6 == StopWord::kProgramAddress) s.word[kExecStopAddressWord] = static_cast<int32_t>(x.program_address);
  if (row.word6 == StopWord::kStopAddress) s.word[kExecStopAddressWord] = static_cast<int32_t>(r.stop_address);
  if (row.break_words) s.word[kBreakWordA] = s.word[kBreakWordB] = 0;
  s.word[kExecProgramAddressWord] = static_cast<int32_t>(x.program_address);
}

// ---- The timer record -----------------------------------------------------------------

// Words 1 and 9-14: the cycle counter as read now and since the run
// began; words 2 and 15-18: the instruction counter.
void fill_timer(WvdiTimerRecord& t, ExecControl& x, const RunState& r) {
  x.last_cycles = r.cycles;
  const uint64_t cycles_run = x.last_cycles - x.start_cycles;
  const auto high = static_cast<uint32_t>(x.last_cycles >> 32);
  const auto run_high = static_cast<uint32_t>(cycles_run >> 32);
  t.word[0] = 0;
  t.word[1] = 1;
  t.word[9] = high > 0xFFFF ? 1 : 0;
  t.word[10] = high & 0xFFFF;
  t.word[11] = static_cast<uint32_t>(x.last_cycles);
  t.word[12] = run_high > 0xFFFF ? 1 : 0;
  t.word[13] = run_high & 0xFFFF;
  t.word[14] = static_cast<uint32_t>(cycles_run);
  x.last_instructions = r.instructions;
  const uint64_t instructions_run = x.last_instructions - x.start_instructions;
  t.word[2] = 1;
  t.word[15] = (x.last_instructions >> 32) != 0 ? 1 : 0;
  t.word[16] = static_cast<uint32_t>(x.last_instructions);
  t.word[17] = (instructions_run >> 32) != 0 ? 1 : 0;
  t.word[18] = static_cast<uint32_t>(instructions_run);
}

int32_t read_timer(WvdiTimerRecord* record, bool clear_first) {
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (clear_first) record->word[0] = record->word[1] = record->word[2] = 0;
  fill_timer(*record, target().exec, machine().run);
  return 0;
}

}  // namespace

extern "C" int32_t WvdiExecInit() {
  wvdi::set_running(false);
  run::request_abort();
  wvdi::set_running(false);
  return 0;
}

extern "C" int32_t WvdiExecGoMCU() {
  go_or_step(RunKind::kGo);
  return 0;
}

// A step over is a step: stepping over calls is the debugger's business.
extern "C" int32_t WvdiExecStepMCU() {
  go_or_step(RunKind::kStep);
  return 0;
}
extern "C" int32_t WvdiExecStepOverMCU() {
  go_or_step(RunKind::kStep);
  return 0;
}

extern "C" int32_t WvdiExecAbortMCU() {
  wvdi::set_running(false);
  run::request_abort();
  return 0;
}

extern "C" int32_t WvdiExecResetMCU(int32_t kind) {
  if (kind != 0) return wvdi::not_available();
  // Without bank 0xFF nothing is reset, and the answer is 0 all the same.
  reset_cpu(machine());
  return 0;
}

extern "C" int32_t WvdiExecReadStatusMCU(WvdiExecStatus* out) {
  ExecControl& x = target().exec;
  fill_status(x.status, x, machine().run);
  if (x.status.word[kExecStateWord] == kStateStopped) wvdi::set_running(false);
  if (out) *out = x.status;
  return 0;
}

extern "C" void WvdiExecOneMCU() {}
extern "C" int32_t WvdiExecChkStepGo() { return 0; }
extern "C" int32_t WvdiExecChkStepOver() { return 0; }
extern "C" int32_t WvdiExecGetStepRange() { return 0; }
extern "C" void WvdiExecSetStepRange(int32_t) {}
extern "C" void Wvdi16ExecSetMode(int32_t) {}
extern "C" int32_t Wvdi16ExecReadMode() { return 0; }
extern "C" void WvdiOtherSetAbortFlag() {}
extern "C" void WvdiOtherClearAbortFlag() {}

extern "C" int32_t WvdiOtherGetCycle(WvdiTimerRecord* record) { return read_timer(record, false); }
extern "C" int32_t WvdiEnvReadTimer(WvdiTimerRecord* record) { return read_timer(record, true); }

extern "C" int32_t WvdiEnvClearTimer() {
  run::clear_counters();
  return 0;
}

extern "C" int32_t WvdiEnvSetCycleEnable(int32_t) { return 0; }
extern "C" int32_t WvdiEnvGetCycleEnable() { return 1; }
extern "C" int32_t WvdiEnvSetTimerScale(int32_t) { return 0; }
extern "C" int32_t WvdiEnvReadTimerScale(int32_t* out) {
  if (out) *out = 0;
  return 0;
}

extern "C" int32_t Wvdi16TrcSetBufferFullMode(int32_t mode) {
  ExecControl& x = target().exec;
  x.trace_full_mode = mode == 1;
  x.trace_total = 0;
  return 0;
}
extern "C" int32_t Wvdi16TrcReadBufferFullMode(int32_t* out) {
  if (out) *out = target().exec.trace_full_mode ? 1 : 0;
  return 0;
}
