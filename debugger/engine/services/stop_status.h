// The status of a stop: the target's status record as WvdiExecReadStatusMCU
// fills it, with the cause the engine refines and the kind of the break at
// the stop address, which the engine keeps beside the record; the names of
// the MCU states and the report line of the cause.
#pragma once

#include <cstddef>
#include <cstdint>

#include "targets/iface/records.h"

// Words of the record the engine reads.
inline constexpr int kStatusState = 0;
inline constexpr int kStatusStopAddress = 3;  // a deb_addr, words 3-5: the program position
inline constexpr int kStatusDataAddress = 6;  // a deb_addr, words 6-8: the access of a data break
inline constexpr int kStatusCause = 9;
inline constexpr int kStatusBreakFlags = 10;
inline constexpr int kStatusAccessKind = 11;
inline constexpr int kStatusEventNumber = 14;
inline constexpr int kStatusLevel = 15;
inline constexpr int kStatusSystemCall = 21;  // code and the task left, 16 bits each
inline constexpr int kStatusToTask = 22;
inline constexpr int kStatusPendingA = 23, kStatusPendingB = 24;
inline constexpr int kStatusTraceFull = 25, kStatusTraceData = 26, kStatusTraceEnded = 27, kStatusTracePaused = 28;

// States and causes.
inline constexpr int32_t kStateBreak = 2, kStateExecute = 10;
inline constexpr int32_t kCauseAbort = 1, kCauseGuardedAccess = 2, kCauseSequential = 3, kCauseBreakpoint = 5,
                         kCauseHardwareBreak = 6, kCauseDataBreak = 7, kCauseStep = 11, kCauseDispatch = 20,
                         kCauseSystemCall = 21, kCauseCallUnwound = 18, kCauseCallCommand = 253,
                         kCauseStepCommand = 254, kCauseReset = 255;

struct StopStatus {
  WvdiExecStatus record{};
  int32_t sub_kind = -1;  // the break-list kind of the code break at the stop address, -1 none
};

int32_t status_word(const StopStatus& s, int word);
void set_status_word(StopStatus& s, int word, int32_t value);

// Reads the target's status and refines the cause: a step's stop on an
// enabled code break is a breakpoint, a code break's stop on the return
// break of a step over is a step, a data break's kind is 0. A go's stop
// with cause 11 is the target's budget running out, never refined. -1
// when the read fails.
int stop_read_status(StopStatus* s);

int status_not_stopped(const StopStatus& s);
int status_is_step(const StopStatus& s);
void status_mark_executing(StopStatus& s);
void status_reset(StopStatus& s);
int status_stop_addr(const StopStatus& s, deb_addr* out);
deb_addr status_data_addr(const StopStatus& s);
int status_monitor_active(const StopStatus& s);
int status_state_differs(const StopStatus& a, const StopStatus& b);
int status_trace_differs(const StopStatus& a, const StopStatus& b);

// The state's name, and its kind: -1 cannot run, 0 break, 1 ready or executing.
void status_state_text(const StopStatus& s, char* buffer, size_t size);
int status_state_kind(const StopStatus& s);
// "Break at " + the position + " by " + the cause's text and its tail.
void status_cause_text(const StopStatus& s, char* buffer, size_t size);
// The emulator's trace state and trace data texts; empty without the
// trace capability.
void status_trace_state_text(const StopStatus& s, bool running, char* buffer, size_t size);
void status_trace_data_text(const StopStatus& s, char* buffer, size_t size);
