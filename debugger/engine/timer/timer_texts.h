// The target's execution timer: time, instruction cycles and steps, each
// since the last initialisation and for the last execution, read and
// cleared through the target and written as the debugger's timer lines in
// the unit of the timer scale.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/i64/i64.h"
#include "targets/iface/records.h"

// Timer scales: the unit of the target's time words.
enum TimerScale : int32_t {
  kTimerScale1us = 0,
  kTimerScale100ns = 1,
  kTimerScale1ns = 2,
  kTimerScale1ms = 3,
};
inline constexpr int32_t kTimerScaleMax = kTimerScale1ns;

// Which counter of a kind: since initialisation or of the last execution.
inline constexpr int kTimerFromInitialize = 0;
inline constexpr int kTimerLastExecuted = 1;

// The timer-changed flag the window refresh reads: set when the timer was
// cleared or the scale set.
struct TimerState {
  int changed = 0;
};
TimerState& timer_state();

// Clears the timer; a target without a timer is no failure.
int timer_clear();
int timer_read(WvdiTimerRecord* record);

// The timer lines. Each answers the length written into buf (cut to
// size - 1), 0 when there is nothing to write, or -1 with error 273 when
// the record has no such kind or which is neither 0 nor 1.
int timer_time_text(int which, const WvdiTimerRecord* record, char* buf, size_t size);
int timer_cycle_text(int which, const WvdiTimerRecord* record, char* buf, size_t size);
int timer_step_text(int which, const WvdiTimerRecord* record, char* buf, size_t size);
// The cycle range of a count: "(low - high)"; 0 with nothing written when
// the run mode cannot be read or the count overflowed.
int timer_cycle_range_text(int which, const WvdiTimerRecord* record, char* buf, size_t size);

int timer_scale_set(int32_t scale);
int timer_scale_reset();
int timer_scale_get(int32_t* scale);
int32_t timer_scale_max();
// "1us", "1ns" or "100ns"; the length written.
int timer_scale_text(int32_t scale, char* buf, size_t size);

// A time in units of the target's current scale, in hours down to
// nanoseconds; the length written, or 0 when it does not fit or the scale
// cannot be read.
int timer_time_format(i64_value time, char* buf, size_t size);
// The same for a given scale and kind of target (1: an emulator of the
// models 320, 328 or 336).
int timer_time_format_at(i64_value time, int32_t scale, int emulator, char* buf, size_t size);
// Whole seconds (at most 9999) and the rest in units; a time beyond 9999
// seconds has the largest rest of its scale.
void timer_split(i64_value time, int32_t scale, uint32_t* seconds, uint32_t* rest);
// A 48-bit count (the high part cut to 16 bits) in decimal, "0" for 0;
// the length written, or 0 when it does not fit.
int timer_u48_text(uint32_t high, uint32_t low, char* buf, size_t size);

// Reserved entries without a target operation behind them: -1.
int timer_reserved_a(int32_t a);
int timer_reserved_b(int32_t a, int32_t b);

int timer_changed();
void timer_changed_clear();
void timer_changed_set();
