// What execution control keeps between the debugger's calls: the status
// record it fills, the last run's status and program address, the abort
// flag, the trace-full limit and the counter values the timer was last
// read at and a run started from.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

namespace wv513f3 {

// A run limited by the trace-full mode executes this many instructions in
// total at most.
inline constexpr uint32_t kTraceFullLimit = 2000;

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

}  // namespace wv513f3
