/*
 * Drives the target's pass-time measurement and turns its raw records into times, histogram
 * intervals and text. Apart from the reset, calls that touch the measurement go through
 * require_mode before they reach the target. A histogram is built in two stages: pfm_intervals
 * makes the ranges, for the automatic kind from the average that pfm_read_time delivers, and
 * pfm_get_result_ex then asks the target for the count in each range. Times stay in timer units,
 * held in doubles, until time_to_text makes microseconds of them. The only state kept here is the
 * changed flag.
 */
#include "debugger/engine/emulator/performance.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/break_entries.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/trace/trace_access.h"

namespace {

inline constexpr uint32_t kErrParameter = 6;
inline constexpr double kTwo32 = 4294967296.0;
inline constexpr int32_t kScale100ns = 1, kScale1ns = 2;
inline constexpr int32_t kPfmModeBreak = 2;  // a full buffer stops the run

// The words of the time record.
enum PfmTimeWord : int {
  kLongestHigh = 0,
  kLongestLow = 1,
  kShortestHigh = 2,
  kShortestLow = 3,
  kTotalHigh = 4,
  kTotalLow = 5,
  kPassCount = 6,
  kOverflow = 7,
};

// Model 336 is let through without an event mode test. For the others a failure of any kind
// becomes -1, so callers need only test for non-zero.
int require_mode() {
  if (CallWvdiEnvGetMonitorID() == kModel336) return 0;
  return evt_require_mode(kEventModePerformance) == 0 ? 0 : -1;
}

// Relies on each low word directly following its high word in PfmTimeWord. The words 1 and 5 give
// 4294967296 + 5 = 4294967301, which a double holds exactly.
double time_of(const uint32_t* r, int high) { return r[high] * kTwo32 + r[high + 1]; }

double cut(double v) { return v > kPfmLargestTime ? kPfmLargestTime : v; }

// Splits a time into the high and low word the search call takes, the reverse of time_of. The cut
// to 2^48 - 1 keeps the high part within 16 bits; 4294967301 gives the pair 1, 5.
void bound_pair(double v, uint32_t* pair) {
  const double high = std::floor(cut(v) / kTwo32);
  pair[0] = static_cast<uint32_t>(high) & 0xFFFF;
  pair[1] = static_cast<uint32_t>(cut(v) - high * kTwo32);
}

bool push_interval(std::vector<PfmInterval>* out, double low, double high) {
  if (static_cast<int>(out->size()) >= kPfmMaxIntervals) return false;
  out->push_back({low, high});
  return true;
}

int automatic_intervals(int32_t number, std::vector<PfmInterval>* out) {
  double shortest = 0, longest = 0, average = 0;
  uint32_t count = 0;
  int32_t overflow = 0;
  if (int r = pfm_read_time(number, &shortest, &longest, &average, &count, &overflow); r != 0) return r;
  // Without a pass there is no average to centre on, so a single interval covers the whole range.
  if (count == 0) {
    out->push_back({0, kPfmLargestTime});
    return 0;
  }
  // The width is a tenth of the average's decade, but at least 10. An average of 12345 has d = 4
  // and so w = 1000.
  double w = 10;
  if (average != 0) {
    const double d = std::floor(std::log10(average));
    if (d > 1) w = std::pow(10.0, d - 1);
  }
  const double e = std::floor(average / w) * w;
  // Places ten intervals around the average. For 12345, e is 12000 and end 6999, so the list is
  // 0-6999, then 7000-7999 up to 16000-16999, then the rest: twelve in all, with the average in
  // the sixth narrow one. For small averages the start would fall below zero, so the first
  // interval then ends at 9.
  double end = 5 * w >= e ? 9 : e - 5 * w - 1;
  out->push_back({0, end});
  for (int i = 0; i < 10; ++i, end += w) out->push_back({end + 1, end + w});
  out->push_back({end + 1, kPfmLargestTime});
  return 0;
}

int given_intervals(double start, double end, double width, std::vector<PfmInterval>* out) {
  start = cut(start);
  end = cut(end);
  width = cut(width);
  // A width below 1 would keep the loop below from advancing.
  if (width < 1) return err_push(kErrParameter);
  // The first interval covers what lies before start; with start 0 it is already the first
  // full-width one. Start 100, end 299 and width 100 give 0-99, 100-199, 200-299 and 300 to the
  // largest time.
  double high = start == 0 ? width - 1 : start - 1;
  out->push_back({0, high});
  while (high < kPfmLargestTime) {
    const double low = high + 1;
    if (low > end) {
      if (!push_interval(out, low, kPfmLargestTime)) return err_push(kErrParameter);
      break;
    }
    // The last interval of the given range is shortened to stop at end, so that the closing one
    // begins directly after it.
    high = std::min(low + width - 1, end);
    if (high >= kPfmLargestTime) high = kPfmLargestTime;
    if (!push_interval(out, low, high)) return err_push(kErrParameter);
  }
  return 0;
}

}  // namespace

PerformanceState& performance_state() {
  static PerformanceState s;
  return s;
}

int pfm_set_mode(int32_t mode) {
  if (require_mode() != 0) return -1;
  return CallWvdi16PfmSetMode(mode);
}

int pfm_get_mode(int32_t* mode) {
  if (require_mode() != 0) return -1;
  return CallWvdi16PfmReadMode(mode);
}

int pfm_reset() {
  // Other debug types have no measurement to reset, and this counts as success. The changed flag
  // is left alone here, unlike in pfm_clear.
  if (DebInfoGetDebugType() != kDebugEmulator) return 0;
  // The performance mode (buffer full = break), not the event mode: the
  // session's reset leaves the emulator in event mode 0.
  if (CallWvdiEnvGetMonitorID() != kModel336)
    if (int32_t r = CallWvdi16PfmSetMode(kPfmModeBreak); r != 0) return r;
  return CallWvdi16PfmClear();
}

int pfm_clear() {
  if (require_mode() != 0) return -1;
  // Set ahead of the target call, so the flag stands even when the clearing itself fails.
  pfm_changed_set();
  return CallWvdi16PfmClear();
}

int pfm_read_count(int32_t number, uint32_t* count) {
  if (require_mode() != 0) return -1;
  return CallWvdi16PfmReadCount(number, count);
}

int pfm_read_time(int32_t number, double* shortest, double* longest, double* average, uint32_t* count,
                  int32_t* overflow) {
  if (require_mode() != 0) return -1;
  uint32_t r[16] = {};
  if (int32_t e = CallWvdi16PfmReadTime(number, r); e != 0) return e;
  *count = r[kPassCount];
  *overflow = r[kOverflow] ? 1 : 0;
  // A count of zero must leave here, because the average below divides by it. That average is
  // rounded half up: a total of 10 over 4 passes gives 3.
  if (*count == 0) {
    *shortest = *longest = *average = 0;
    return 0;
  }
  *shortest = time_of(r, kShortestHigh);
  *longest = time_of(r, kLongestHigh);
  *average = std::floor(time_of(r, kTotalHigh) / *count + 0.5);
  return 0;
}

int pfm_search_time(int32_t number, double low, double high, uint32_t* count) {
  if (require_mode() != 0) return -1;
  uint32_t lo[2], hi[2];
  bound_pair(low, lo);
  bound_pair(high, hi);
  // The target counts in 16 bits, so a result can't exceed 65535.
  uint16_t found = 0;
  if (CallWvdi16PfmSearchTime(number, lo, hi, &found) != 0) return -1;
  *count = found;
  return 0;
}

int pfm_intervals(int automatic, int32_t number, double start, double end, double width,
                  std::vector<PfmInterval>* out) {
  // Emptied before the mode test, so a caller never sees the intervals of an earlier call.
  out->clear();
  if (require_mode() != 0) return -1;
  return automatic ? automatic_intervals(number, out) : given_intervals(start, end, width, out);
}

int pfm_get_result(int automatic, int32_t number, double start, double end, double width, int32_t* count) {
  std::vector<PfmInterval> list;
  if (int r = pfm_intervals(automatic, number, start, end, width, &list); r != 0) return r;
  *count = static_cast<int32_t>(list.size());
  return 0;
}

int pfm_get_result_ex(int automatic, int32_t number, double start, double end, double width, int32_t* count,
                      double* lows, double* highs, uint32_t* counts, int32_t capacity) {
  std::vector<PfmInterval> list;
  if (int r = pfm_intervals(automatic, number, start, end, width, &list); r != 0) return r;
  *count = static_cast<int32_t>(list.size());
  // The count already holds the full number of intervals, which may exceed capacity; only the
  // entries that fit are filled. Each one costs a target call, and a failure leaves the earlier
  // entries written.
  for (int32_t i = 0; i < *count && i < capacity; ++i) {
    lows[i] = list[i].low;
    highs[i] = list[i].high;
    if (int r = pfm_search_time(number, list[i].low, list[i].high, &counts[i]); r != 0) return r;
  }
  return 0;
}

char* time_to_text(char* buffer, size_t size, double time) {
  if (size == 0) return buffer;
  int32_t scale = 0;
  CallWvdiEnvReadTimerScale(&scale);
  std::string text;
  if (time < kTwo32) {
    const unsigned long units = static_cast<unsigned long>(time);
    text = std::to_string(units);
    // The digits after the point follow from the unit: one for 100 ns, three for 1 ns. Any other
    // scale, or one never read, is taken as whole microseconds.
    const size_t decimals = scale == kScale100ns ? 1 : scale == kScale1ns ? 3 : 0;
    if (decimals == 0) {
      text += ".0";
    } else {
      // Pads with zeros so that a digit remains before the point: 7 at 1 ns becomes 0007 and then
      // 0.007.
      if (text.size() <= decimals) text = std::string(decimals + 1 - text.size(), '0') + text;
      text = text.substr(0, text.size() - decimals) + '.' + text.substr(text.size() - decimals);
    }
  } else {
    // From 2^32 units on, the text keeps five significant digits only: 4294967296 at 1 ns prints
    // as 4.295e+06.
    const double us = scale == kScale100ns ? time / 10 : scale == kScale1ns ? time / 1000 : time;
    char b[32];
    std::snprintf(b, sizeof b, "%.5g", us);
    text = b;
    // The three-digit exponent some run times write loses its first digit.
    const size_t e = text.find('e');
    if (e != std::string::npos && text.size() - e == 5 && text[e + 2] == '0') text.erase(e + 2, 1);
  }
  std::snprintf(buffer, size, "%s", text.c_str());
  // Points at the closing zero, so a caller can append there; text that did not fit has been cut.
  return buffer + std::strlen(buffer);
}

int32_t pfm_changed() { return performance_state().changed; }
void pfm_changed_set() { performance_state().changed = 1; }
void pfm_changed_clear() { performance_state().changed = 0; }
