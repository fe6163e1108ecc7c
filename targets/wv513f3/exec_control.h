// Execution control over the run loop: a go or a step as the debugger
// asks for it (the start snapshots, the abort flag, the trace-full limit,
// the breaks a go that ran out of budget passed), the status record the
// debugger reads after it, and the timer record of the counters.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"
#include "targets/wv513f3/machine.h"

namespace wv513f3 {

// A run limited by the trace-full mode executes this many instructions in
// total at most.
inline constexpr uint32_t kTraceFullLimit = 2000;

// What execution control keeps between the debugger's calls.
struct ExecControl {
  // Persists between reads: the words a status does not rewrite keep
  // their last values; zero at load.
  WvdiExecStatus status{};
  uint32_t run_status = 0;
  uint32_t program_address = 0;  // PCB:PC after the last go or step
  // Set by an abort request, cleared when a go or step begins; the loop
  // never looks at it, the next status does.
  bool abort = false;
  bool trace_full_mode = false;
  uint32_t trace_total = 0;  // instructions run under the limit
  uint64_t last_cycles = 0;  // as last read
  uint64_t last_instructions = 0;
  uint64_t start_cycles = 0;  // the last-read values when a go or step began
  uint64_t start_instructions = 0;
};

enum class RunKind : uint8_t { kGo, kStep };

// One go (at most go_budget instructions) or one step, with the plug-in's
// instruction events when they are given; the run status and the program
// address are in x afterwards.
void run_once(Machine& m, ExecControl& x, RunKind kind, uint32_t go_budget, const InsEvents* plugin);

// The words of the status record that the last run's status rewrites;
// word 3 always.
void fill_status(WvdiExecStatus& s, const ExecControl& x, const RunState& r);
inline constexpr int32_t kStateStopped = 2;

// Words 0-2 and 9-18 of the timer record; the counters are read into the
// last-read values.
void fill_timer(WvdiTimerRecord& t, ExecControl& x, const RunState& r);

// Both counters, their last-read values and their start snapshots to 0.
void clear_counters(RunState& r, ExecControl& x);

}  // namespace wv513f3
