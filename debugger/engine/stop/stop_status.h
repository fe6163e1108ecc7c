// The status of a stop: the record WvdiExecStatus that the target fills
// and the engine keeps as the last stop status, the refinement of the
// cause the target reports, the names of the MCU states, and the one-line
// report of why the program stopped ("Break at loop(H'FF8003) by
// breakpoint"). Words the engine does not read are carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#include "targets/iface/records.h"

using stop_status = WvdiExecStatus;

// Words of the record (from 0).
inline constexpr int kStopState = 0;
inline constexpr int kStopSubState = 1;
inline constexpr int kStopSampling = 2;
inline constexpr int kStopAddress = 3;        // a deb_addr, words 3-5
inline constexpr int kStopAccessAddress = 6;  // a deb_addr, words 6-8
inline constexpr int kStopCause = 9;
inline constexpr int kStopBreakFlags = 10;
inline constexpr int kStopAccessKind = 11;
inline constexpr int kStopCodeBreakKind = 13;  // written by the refinement
inline constexpr int kStopEventNumber = 14;
inline constexpr int kStopLevel = 15;
inline constexpr int kStopSyscallFrom = 21;  // low half the call's code, high half the task left
inline constexpr int kStopToTask = 22;       // low half
inline constexpr int kStopPendingA = 23, kStopPendingB = 24;
inline constexpr int kStopTraceFull = 25, kStopTraceData = 26, kStopTraceEnded = 27, kStopTracePaused = 28;
static_assert(sizeof(stop_status) == 33 * 4);

// States and causes.
inline constexpr int32_t kStateBreak = 2, kStateExecute = 10;
inline constexpr int32_t kCauseNone = 0, kCauseAbort = 1, kCauseGuardedAccess = 2, kCauseSequential = 3,
                         kCauseBreakpoint = 5, kCauseHardwareBreak = 6, kCauseDataBreak = 7, kCauseStep = 11,
                         kCauseCallUnwound = 18, kCauseDispatch = 20, kCauseSystemCall = 21,
                         kCauseCallCommand = 253, kCauseStepCommand = 254, kCauseReset = 255;

// Reads the target's status and refines a stop's cause: a step that
// stopped on an enabled code break is a breakpoint, a step the real-time
// kernel stopped is its dispatch or system-call break, a code break's
// stop on a step over's return break is a step; the kind of the code
// break at the stop address is noted. A go's stop of cause 11 is the end
// of the target's slice and is left as it is. 0, or -1 when the read fails.
int stop_read_status(stop_status* st);

void stop_status_init(stop_status* st);
stop_status* stop_status_set_running(stop_status* st);
int stop_status_pc(const stop_status* st, deb_addr* out);
deb_addr stop_access_address(const stop_status* st);
bool stop_not_at_break(const stop_status* st);
bool stop_is_step(const stop_status* st);
bool stop_state_changed(const stop_status* a, const stop_status* b);
bool stop_trace_status_changed(const stop_status* a, const stop_status* b);
bool stop_has_pending_status(const stop_status* st);

// The emulator model's class: 328 is 2, 320 is 0, 336 is 3, any other 1.
int stop_model_class();

// The MCU state's name (at most dst_len - 1 characters); 0.
int stop_state_text(const stop_status* st, char* dst, int dst_len);
// -1 the target cannot be read, 0 stopped at a break, 1 executing.
int stop_state_class(const stop_status* st);
// The report line of the cause, cut to dst_len - 1 characters; 0.
int stop_cause_format(const stop_status* st, char* dst, int dst_len);
// The emulator's trace state and trace data as text; empty without the
// trace capability; 0.
int stop_trace_state_text(const stop_status* st, char* dst, int dst_len);
int stop_trace_data_text(const stop_status* st, char* dst, int dst_len);
// The sequencer level and the sampling word: of a fresh status while the
// program runs (-1, out untouched, when the read fails), else of the last
// stop's.
int stop_get_level(int* out);
int stop_get_sampling(int* out);
