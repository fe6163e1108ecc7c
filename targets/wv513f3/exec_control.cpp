#include "targets/wv513f3/exec_control.h"

#include "targets/wv513f3/break_points.h"
#include "targets/wv513f3/run_loop.h"

namespace wv513f3 {
namespace {

void read_counters(ExecControl& x, const RunState& r) {
  x.last_cycles = r.cycles;
  x.last_instructions = instructions_so_far(r);
}

inline constexpr int kBreakWordA = 13;
inline constexpr int kBreakWordB = 14;

// Causes and details of the status record.
inline constexpr int32_t kCauseAborted = 1, kCauseAccess = 2, kCauseCodeBreak = 5, kCauseDataBreak = 7,
                         kCauseTraceFull = 8, kCauseBudgetUsed = 11, kCauseGeneral = 17;
inline constexpr int32_t kDetailRead = 1, kDetailWrite = 2, kDetailFetch = 4;
inline constexpr int32_t kKept = -1;

enum class StopWord : uint8_t { kKept, kProgramAddress, kStopAddress };

// One run status code and what the status record says of it.
struct StatusRow {
  uint32_t code;
  bool stopped;      // word 0 becomes 2
  int32_t cause;     // word 9
  int32_t detail;    // word 11, or kept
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

}  // namespace

void run_once(Machine& m, ExecControl& x, RunKind kind, uint32_t go_budget, const InsEvents* plugin) {
  Events& events = m.events;
  m.run.plugin = plugin;
  x.start_cycles = x.last_cycles;
  x.start_instructions = x.last_instructions;
  x.abort = false;
  const bool limited = x.trace_full_mode && (m.run.trace_control & kTraceBranches);
  uint32_t budget = kind == RunKind::kStep ? 1 : go_budget;
  if (limited && x.trace_total >= kTraceFullLimit) {
    x.run_status = kRunTraceFull;
    x.trace_total = 0;
  } else {
    // The limit cuts a go short, never a step.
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

void fill_timer(WvdiTimerRecord& t, ExecControl& x, const RunState& r) {
  // Words 1 and 9-14: the cycle counter as read now and since the run
  // began; words 2 and 15-18: the instruction counter.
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
  x.last_instructions = instructions_so_far(r);
  const uint64_t instructions_run = x.last_instructions - x.start_instructions;
  t.word[2] = 1;
  t.word[15] = (x.last_instructions >> 32) != 0 ? 1 : 0;
  t.word[16] = static_cast<uint32_t>(x.last_instructions);
  t.word[17] = (instructions_run >> 32) != 0 ? 1 : 0;
  t.word[18] = static_cast<uint32_t>(instructions_run);
}

void clear_counters(RunState& r, ExecControl& x) {
  r.cycles = r.instructions = 0;
  // Cleared while the short passes go on, the count starts again from the
  // pass under way.
  if (r.streak_left) r.streak_left = r.left;
  x.last_cycles = x.last_instructions = 0;
  x.start_cycles = x.start_instructions = 0;
}

}  // namespace wv513f3
