#include "debugger/engine/timer/timer_texts.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/text/numbers.h"

namespace {

inline constexpr uint32_t kErrNoTimer = 1284;
inline constexpr uint32_t kErrTypeMismatch = 273;
inline constexpr int32_t kModel320 = 320, kModel328 = 328, kModel336 = 336;

// The words of the timer record.
enum TimerWord : int {
  kTimePresent = 0,
  kCyclesPresent = 1,
  kStepsPresent = 2,
  kTimeInit = 3,     // overflowed, high, low
  kTimeLast = 6,     // overflowed, high, low
  kCyclesInit = 9,   // overflowed, high (bits 0-15), low
  kCyclesLast = 12,  // overflowed, high (bits 0-15), low
  kStepsInit = 15,   // overflowed, count
  kStepsLast = 17,   // overflowed, count
};

struct ScaleRow {
  int32_t scale;
  uint32_t units_per_second;
  const char* text;
};
inline constexpr ScaleRow kScales[] = {
    {kTimerScale1us, 1'000'000, "1us"},
    {kTimerScale100ns, 10'000'000, "100ns"},
    {kTimerScale1ns, 1'000'000'000, "1ns"},
    {kTimerScale1ms, 1'000, "100ns"},
};
static_assert(std::size(kScales) == 4 && kScales[kTimerScale1ms].scale == kTimerScale1ms);

// Scales the target should not report read as the 100 ns scale, as their
// text names them.
const ScaleRow& scale_row(int32_t scale) {
  return scale >= 0 && scale < static_cast<int32_t>(std::size(kScales)) ? kScales[scale] : kScales[kTimerScale100ns];
}

inline constexpr uint32_t kMaxSeconds = 9999;
// N of the cycle range in run modes 0 and 1, until an emulator setting
// supplies it.
inline constexpr uint32_t kCycleRangeBlocks = 0;
inline constexpr uint32_t kCycleRangeBlock = 1280;
inline constexpr uint32_t kCycleRangeTail = 17;

const char* const kPrefix[] = {"From Initialize:    ", "From Last Executed: "};
const char kOverflow[] = "** overflow **";

TimerState g_timer;

// The emulators whose timer lines are laid out wider.
int analysis_emulator() {
  if (DebInfoGetDebugType() != kDebugEmulator) return 0;
  const int32_t m = CallWvdiEnvGetMonitorID();
  return m == kModel320 || m == kModel328 || m == kModel336;
}

int copy_out(const char* text, char* buf, size_t size) {
  if (size == 0) return 0;
  size_t n = std::strlen(text);
  if (n >= size) n = size - 1;
  std::memcpy(buf, text, n);
  buf[n] = 0;
  return static_cast<int>(n);
}

// The first word of a kind's counter, or -1 with error 273.
int counter_word(int which, const WvdiTimerRecord* record, int present, int init, int last) {
  if ((which != kTimerFromInitialize && which != kTimerLastExecuted) || record->word[present] != 1) {
    err_push(kErrTypeMismatch);
    return -1;
  }
  return which == kTimerFromInitialize ? init : last;
}

uint64_t u64_of(i64_value v) { return static_cast<uint64_t>(static_cast<uint32_t>(i64_high(v))) << 32 | i64_low(v); }

uint64_t cycles_at(const WvdiTimerRecord* record, int w) {
  return static_cast<uint64_t>(record->word[w + 1] & 0xFFFF) << 32 | record->word[w + 2];
}

int dec_text(uint64_t v, char* buf, size_t size) {
  return timer_u48_text(static_cast<uint32_t>(v >> 32), static_cast<uint32_t>(v), buf, size);
}

}  // namespace

TimerState& timer_state() { return g_timer; }

int timer_clear() {
  const int32_t r = CallWvdiEnvClearTimer();
  if (r == 0) {
    g_timer.changed = 1;
    return 0;
  }
  if (err_number_at(0) == kErrNoTimer) {
    err_clear();
    return 0;
  }
  return r;
}

int timer_read(WvdiTimerRecord* record) { return CallWvdiEnvReadTimer(record); }

int timer_time_text(int which, const WvdiTimerRecord* record, char* buf, size_t size) {
  const int w = counter_word(which, record, kTimePresent, kTimeInit, kTimeLast);
  if (w < 0) return -1;
  if (record->word[w] != 0) return copy_out(kOverflow, buf, size);
  char time[64];
  if (timer_time_format(i64_make(static_cast<int32_t>(record->word[w + 1]), record->word[w + 2]), time, sizeof time) == 0)
    return 0;
  char line[96];
  std::snprintf(line, sizeof line, "%s%10s[Time]", kPrefix[which], time);
  return copy_out(line, buf, size);
}

int timer_cycle_text(int which, const WvdiTimerRecord* record, char* buf, size_t size) {
  const int w = counter_word(which, record, kCyclesPresent, kCyclesInit, kCyclesLast);
  if (w < 0) return -1;
  if (record->word[w] != 0) return copy_out(kOverflow, buf, size);
  char count[24];
  dec_text(cycles_at(record, w), count, sizeof count);
  char line[96];
  std::snprintf(line, sizeof line, "%s%*s[Cycle]", kPrefix[which], analysis_emulator() ? 23 : 20, count);
  return copy_out(line, buf, size);
}

int timer_step_text(int which, const WvdiTimerRecord* record, char* buf, size_t size) {
  const int w = counter_word(which, record, kStepsPresent, kStepsInit, kStepsLast);
  if (w < 0) return -1;
  if (record->word[w] != 0) return copy_out(kOverflow, buf, size);
  char line[96];
  std::snprintf(line, sizeof line, "%s%*" PRIu32 "[Step]", kPrefix[which], analysis_emulator() ? 23 : 20,
                record->word[w + 1]);
  return copy_out(line, buf, size);
}

int timer_cycle_range_text(int which, const WvdiTimerRecord* record, char* buf, size_t size) {
  const int w = counter_word(which, record, kCyclesPresent, kCyclesInit, kCyclesLast);
  if (w < 0) return -1;
  int32_t mode = 0;
  if (CallWvdi16EnvReadRunMode(&mode) != 0 || record->word[w] != 0) return 0;
  const uint64_t count = cycles_at(record, w);
  uint64_t low = 0, high = 0;
  if (count != 0) {
    if (mode == 0 || mode == 1) {
      const uint64_t u = (kCycleRangeBlocks + 1) * static_cast<uint64_t>(kCycleRangeBlock) + 1;
      low = count > u ? count - u : 1;
    } else {
      low = count == 1 ? 1 : count - 1;
    }
    high = count + kCycleRangeTail;
  }
  char lo[24], hi[24], line[64];
  dec_text(low, lo, sizeof lo);
  dec_text(high, hi, sizeof hi);
  std::snprintf(line, sizeof line, analysis_emulator() ? "(%3s - %3s)" : "(%s - %s)", lo, hi);
  return copy_out(line, buf, size);
}

int timer_scale_set(int32_t scale) {
  const int32_t r = CallWvdiEnvSetTimerScale(scale);
  if (r == 0) g_timer.changed = 1;
  return r;
}
int timer_scale_reset() { return timer_scale_set(kTimerScale1us); }
int timer_scale_get(int32_t* scale) { return CallWvdiEnvReadTimerScale(scale); }
int32_t timer_scale_max() { return kTimerScaleMax; }
int timer_scale_text(int32_t scale, char* buf, size_t size) {
  return copy_out(scale == kTimerScale1us || scale == kTimerScale1ns ? kScales[scale].text : "100ns", buf, size);
}

void timer_split(i64_value time, int32_t scale, uint32_t* seconds, uint32_t* rest) {
  const uint64_t per_second = scale_row(scale).units_per_second;
  const uint64_t t = u64_of(time);
  const uint64_t s = t / per_second;
  if (s > kMaxSeconds) {
    *seconds = kMaxSeconds;
    *rest = static_cast<uint32_t>(per_second - 1);
    return;
  }
  *seconds = static_cast<uint32_t>(s);
  *rest = static_cast<uint32_t>(t - s * per_second);
}

int timer_time_format_at(i64_value time, int32_t scale, int emulator, char* buf, size_t size) {
  uint32_t seconds = 0, rest = 0;
  timer_split(time, scale, &seconds, &rest);
  uint32_t ms = 0, us = 0, ns = 0, tenths = 0;
  switch (scale_row(scale).scale) {
    case kTimerScale100ns:
      tenths = rest % 10, us = rest / 10 % 1000, ms = rest / 10'000 % 1000;
      ns = tenths;
      break;
    case kTimerScale1ns:
      ns = rest % 1000, us = rest / 1000 % 1000, ms = rest / 1'000'000 % 1000;
      tenths = ns / 100;
      break;
    case kTimerScale1ms: ms = rest % 1000; break;
    default: us = rest % 1000, ms = rest / 1000 % 1000; break;
  }
  const unsigned long h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
  char text[64];
  const int n = emulator ? std::snprintf(text, sizeof text, "%luh%02lum%02lus%03lums%03luus%03luns", h, m, s,
                                         static_cast<unsigned long>(ms), static_cast<unsigned long>(us),
                                         static_cast<unsigned long>(ns))
                         : std::snprintf(text, sizeof text, "%luh%02lum%02lus%03lums%03lu.%01luus", h, m, s,
                                         static_cast<unsigned long>(ms), static_cast<unsigned long>(us),
                                         static_cast<unsigned long>(tenths));
  if (n <= 0 || static_cast<size_t>(n) >= size) return 0;
  std::memcpy(buf, text, static_cast<size_t>(n) + 1);
  return n;
}

int timer_time_format(i64_value time, char* buf, size_t size) {
  int32_t scale = 0;
  if (timer_scale_get(&scale) != 0) return 0;
  return timer_time_format_at(time, scale, analysis_emulator(), buf, size);
}

int timer_u48_text(uint32_t high, uint32_t low, char* buf, size_t size) {
  high &= 0xFFFF;
  if (high == 0 && low == 0) return copy_out("0", buf, size) == 1 ? 1 : 0;
  return u64_to_dec_text(high, low, buf, size);
}

int timer_reserved_a(int32_t) { return -1; }
int timer_reserved_b(int32_t, int32_t) { return -1; }

int timer_changed() { return g_timer.changed; }
void timer_changed_clear() { g_timer.changed = 0; }
void timer_changed_set() { g_timer.changed = 1; }
