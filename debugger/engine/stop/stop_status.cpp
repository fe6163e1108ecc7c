/*
 * Reads the MCU's status record and settles the cause of a stop before others use it.
 * stop_read_status starts from the cause the target gives and refines it with the break list and
 * the kernel's breaks, writing the result into the same record. The small queries then read words
 * of a record given to them. Level and sampling come from a fresh read while the program runs, and
 * otherwise from the record kept by the break code.
 */
#include "debugger/engine/stop/stop_status.h"

#include <cstring>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/rtos/kernel_breaks.h"

namespace {

inline constexpr int32_t kModel320 = 320, kModel328 = 328, kModel336 = 336;
inline constexpr uint32_t kAddressMask = 0xFFFFFF;

// The address spans several words of the record, so it is copied as bytes; the mask leaves 24
// bits.
deb_addr address_at(const stop_status* st, int word) {
  deb_addr a;
  std::memcpy(&a, &st->word[word], sizeof a);
  a.address &= kAddressMask;
  return a;
}

}  // namespace

// A model not listed is class 1.
int stop_model_class() {
  switch (CallWvdiEnvGetMonitorID()) {
    case kModel328: return 2;
    case kModel320: return 0;
    case kModel336: return 3;
  }
  return 1;
}

int stop_read_status(stop_status* st) {
  if (CallWvdiExecReadStatusMCU(st) != 0) return -1;
  // In other states the record is returned as read, with its cause not refined.
  if (st->word[kStopState] != kStateBreak) return 0;
  int32_t& cause = st->word[kStopCause];
  const deb_addr stop = address_at(st, kStopAddress);
  st->word[kStopCodeBreakKind] = -1;
  // A go's cause-11 stop is the end of the target's slice, not a step: it
  // stands on no break and no kernel condition yet.
  if (cause == kCauseStep && exec_last_start() == kStartedByStep) {
    // A step that lands on an enabled break counts as a breakpoint, but a kernel condition found
    // below replaces that cause.
    if (brk_any_enabled_at(&stop)) cause = kCauseBreakpoint;
    int kernel = 0;
    const auto calls = static_cast<uint32_t>(st->word[kStopSyscallFrom]);
    auto code = static_cast<uint16_t>(calls & 0xFFFF), from = static_cast<uint16_t>(calls >> 16),
         to = static_cast<uint16_t>(static_cast<uint32_t>(st->word[kStopToTask]) & 0xFFFF);
    rtos_break_cause(&kernel, &code, &from, &to);
    if (kernel != 0) {
      cause = kernel;
      // Packs the halves as they were read: from 3 and code 0x21 give 0x00030021. The next word
      // keeps its upper half.
      st->word[kStopSyscallFrom] = static_cast<int32_t>(uint32_t{from} << 16 | code);
      st->word[kStopToTask] = static_cast<int32_t>((static_cast<uint32_t>(st->word[kStopToTask]) & 0xFFFF0000u) | to);
    }
  }
  if (cause == kCauseBreakpoint || cause == kCauseHardwareBreak) {
    st->word[kStopCodeBreakKind] = brk_kind_at(&stop);
    // A stop on the break that ends a step over a call is reported as the step itself; the kind
    // stays in the record.
    if (st->word[kStopCodeBreakKind] == kBreakStepReturn) cause = kCauseStep;
  } else if (cause == kCauseDataBreak) {
    st->word[kStopCodeBreakKind] = 0;
  }
  return 0;
}

// The initial record looks like a stop after reset, so queries have a valid state before the first
// read.
void stop_status_init(stop_status* st) {
  *st = stop_status{};
  st->word[kStopState] = kStateBreak;
  st->word[kStopCause] = kCauseReset;
  st->word[kStopLevel] = 1;
}

stop_status* stop_status_set_running(stop_status* st) {
  st->word[kStopState] = kStateExecute;
  return st;
}

int stop_status_pc(const stop_status* st, deb_addr* out) {
  *out = address_at(st, kStopAddress);
  return 0;
}

deb_addr stop_access_address(const stop_status* st) { return address_at(st, kStopAccessAddress); }

bool stop_not_at_break(const stop_status* st) { return st->word[kStopState] != kStateBreak; }
bool stop_is_step(const stop_status* st) { return st->word[kStopCause] == kCauseStep; }
bool stop_state_changed(const stop_status* a, const stop_status* b) { return a->word[kStopState] != b->word[kStopState]; }

bool stop_trace_status_changed(const stop_status* a, const stop_status* b) {
  for (int w : {kStopTraceEnded, kStopTracePaused, kStopTraceData, kStopTraceFull, kStopLevel})
    if (a->word[w] != b->word[w]) return true;
  return false;
}

bool stop_has_pending_status(const stop_status* st) {
  return st->word[kStopPendingA] != 0 || st->word[kStopPendingB] != 0;
}

namespace {

// A word of the current status: a fresh one while the program runs, else
// the last stop's.
int current_word(int word, int* out) {
  // Zeroed at first, then filled by the read below if the program runs; when that read fails, out
  // is left unchanged.
  stop_status fresh{};
  const stop_status* st = brk_cause_record();
  if (exec_is_running()) {
    if (stop_read_status(&fresh) != 0) return -1;
    st = &fresh;
  }
  *out = st->word[word];
  return 0;
}

}  // namespace

int stop_get_level(int* out) { return current_word(kStopLevel, out); }
int stop_get_sampling(int* out) { return current_word(kStopSampling, out); }
