// Performance measurement: in event mode 2 the emulator times the
// sections between pairs of code events (1-2, 3-4, 5-6, 7-8). Over a
// serial link it computes the results itself; over every other link the
// host reads its raw records, a block per transaction, and computes them
// once per stop. The switch is the trace control command, sent only in
// that mode.
#include <algorithm>
#include <new>

#include "targets/emu/command.h"
#include "targets/emu/e2/analysis.h"
#include "targets/emu/e2/e2.h"
#include "targets/emu/profile.h"
#include "targets/emu/performance_results.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"
#include "targets/transport/transport.h"

using namespace emu;
using namespace emu::e2;

namespace {

inline constexpr int kPerformanceMode = 2;
inline constexpr uint32_t kErrBadEvent = 1032;
inline constexpr uint32_t kErrNoRecords = 1034;
inline constexpr uint32_t kErrCommunication = 1537;
inline constexpr uint32_t kErrPassEvent = 6;
inline constexpr int32_t kComputeFailed = 1;
inline constexpr int kRawRecordBytes = 6;
inline constexpr uint32_t kTicksToTime = 25;
inline constexpr uint16_t kWrapFlag = 0x4000;
inline constexpr uint16_t kHitFlags = 0x3000;
inline constexpr uint16_t kAllClosedFlag = 0x8000;
inline constexpr uint32_t kNoTimeWord = 0xFFFFFFFF;

PerformanceSettings& state() { return analysis().performance; }
int64_t run() { return target().exec.run_counter; }
bool no_sections() { return !profile().performance_sections; }

int send_switch(int32_t mode, int32_t on) {
  if (analysis().event_mode != kPerformanceMode) return 0;
  Command c(0x60, 0x00, 4);
  c.byte(2, static_cast<uint8_t>((mode == kPerformanceMode ? 2 : 0) | (on ? 1 : 0))).byte(3, 0);
  return c.transact();
}

void reset_results() {
  PerformanceSettings& s = state();
  for (int i = 0; i < kSections; ++i) {
    s.open[i] = false;
    s.result[i] = PerformanceResult{};
  }
  std::fill(std::begin(s.passes), std::end(s.passes), 0);
  s.measurements.clear();
}

void empty_raw_cache() {
  PerformanceSettings& s = state();
  s.loaded.reset();
  s.block = static_cast<uint32_t>(std::max<int32_t>((wvdi::receive_length() - 32 - 5) / 8, 1));
}

// The raw record i, its block read when missing.
int raw_record(uint32_t i, RawPerformanceRecord* out) {
  PerformanceSettings& s = state();
  if (!s.raw) {
    s.raw.reset(new (std::nothrow) RawPerformanceRecord[kPerformanceRecords]());
    if (!s.raw) return wvdi::cb::err_push(kErrNoMemory);
  }
  if (s.block == 0) empty_raw_cache();
  const uint32_t k = i / s.block;
  if (!s.loaded[k]) {
    if (wvdi::cb::progress_check_abort()) return -1;
    const uint32_t start = k * s.block;
    const uint32_t count = start + s.block > s.records ? (s.records - 1) % s.block + 1 : s.block;
    Command c(0x69, 0x48, 10);
    c.be32(2, start).be32(6, count);
    if (c.transact() != 0) return -1;
    if (!(c.at(5) & 0x02)) return wvdi::cb::err_push(kErrNoRecords);
    // More than asked is cut; fewer is a reply that broke off.
    if (std::min(c.be32_at(1), static_cast<uint32_t>(c.received_from(6) / kRawRecordBytes)) < count)
      return wvdi::cb::err_push(kErrCommunication);
    for (uint32_t j = 0; j < count; ++j) {
      const int at = 6 + static_cast<int>(j) * kRawRecordBytes;
      s.raw[start + j] = {c.be32_at(at), c.be16_at(at + 4)};
    }
    s.loaded[k] = true;
  }
  *out = s.raw[i];
  return 0;
}

void add(PerformanceResult& r, uint64_t elapsed) {
  ++r.count;
  if (elapsed >= r.maximum) r.maximum = elapsed;
  if (elapsed <= r.minimum) r.minimum = elapsed;
  if (r.total + elapsed < r.total) r.overflowed = true;
  r.total += elapsed;
}

int compute() {
  PerformanceSettings& s = state();
  reset_results();
  uint64_t wraps = 0;
  for (uint32_t i = 0; i < s.records; ++i) {
    RawPerformanceRecord rec{};
    if (raw_record(i, &rec) != 0) return -1;
    if (rec.flags & kWrapFlag) ++wraps;
    if (rec.flags & kHitFlags) {
      const uint64_t at = wraps << 32 | rec.time;
      for (int n = 7; n >= 0; --n) {
        if (!(rec.flags & (1u << n))) continue;
        ++s.passes[n];
        const int section = n / 2;
        if (!(n & 1)) {
          s.open[section] = true;
          s.start[section] = at;
          continue;
        }
        if (!s.open[section]) continue;
        s.open[section] = false;
        if (s.start[section] > at) {
          ++s.result[section].discarded;
          break;
        }
        const uint64_t elapsed = (at - s.start[section]) * kTicksToTime;
        s.measurements.push_back({elapsed, section + 1});
        add(s.result[section], elapsed);
      }
    }
    if (rec.flags & kAllClosedFlag) std::fill(std::begin(s.open), std::end(s.open), false);
  }
  return 0;
}

int status_and_computation(int32_t* out) {
  PerformanceSettings& s = state();
  if (out) *out = 0;
  if (run() == s.computed_run) return 0;
  uint32_t record[14] = {};
  int r = trace_read_status(record, true);
  if (r == 0) {
    s.records = 0;
    if (record[1]) {
      if (out) *out = record[0] ? 3 : 1;
      const int64_t n = int64_t{static_cast<int32_t>(record[7])} + int64_t{static_cast<int32_t>(record[8])} + 1;
      s.records = static_cast<uint32_t>(std::clamp<int64_t>(n, 0, kPerformanceRecords));
    }
  }
  return compute_after_status(r, s.computed_run, empty_raw_cache, compute, reset_results);
}

void put_result(uint32_t* out, const PerformanceResult& r) {
  put_time(out, r.maximum);
  put_time(out + 2, r.minimum == ~uint64_t{0} ? 0 : r.minimum);
  put_time(out + 4, r.total);
  if (r.overflowed) out[4] = kNoTimeWord;
  out[6] = r.count;
  out[7] = r.discarded;
}

uint64_t time_of(const uint32_t* t) { return uint64_t{t[0]} << 32 | t[1]; }

}  // namespace

int emu::e2::performance_set_enable(int32_t on) {
  PerformanceSettings& s = state();
  if (send_switch(s.mode, on) != 0) return -1;
  s.enable = on;
  return 0;
}

extern "C" int32_t Wvdi16PfmSetMode(int32_t mode) {
  PerformanceSettings& s = state();
  if (no_sections()) {
    s.mode = mode;
    return 0;
  }
  if (send_switch(mode, s.enable) != 0) return -1;
  s.mode = mode;
  return 0;
}
extern "C" int32_t Wvdi16PfmReadMode(int32_t* out) {
  if (out) *out = state().mode;
  return 0;
}
extern "C" int32_t Wvdi16PfmSetEnable(int32_t on) {
  if (no_sections()) {
    state().enable = on;
    return 0;
  }
  return performance_set_enable(on);
}
extern "C" int32_t Wvdi16PfmReadEnable(int32_t* out) {
  if (out) *out = state().enable;
  return 0;
}

extern "C" int32_t Wvdi16PfmClear() {
  if (no_sections()) return 0;
  PerformanceSettings& s = state();
  if (send_switch(s.mode, 1) != 0) return -1;
  if (s.enable == 0 && send_switch(s.mode, 0) != 0) return -1;
  trace_clear();
  s.computed_run = -1;
  if (serial_link()) s.passes_run = -1;
  else empty_raw_cache();
  reset_results();
  return 0;
}

namespace {

// Without sections the status says only whether a run is on (0) and,
// when stopped, whether the trace wrapped (3) or not (1).
int status_of_trace(int32_t* out) {
  WvdiExecStatus run_state{};
  if (read_status(&run_state) != 0) return -1;
  int32_t v = 0;
  if (run_state.word[status_word::kState] != kStateExecuting) {
    uint32_t record[14] = {};
    if (trace_read_status(record, true) != 0) return -1;
    v = record[0] == 1 ? 3 : 1;
  }
  if (out) *out = v;
  return 0;
}

}  // namespace

extern "C" int32_t Wvdi16PfmReadStatus(int32_t* out) { return no_sections() ? status_of_trace(out) : status_and_computation(out); }

extern "C" int32_t Wvdi16PfmReadCount(int32_t event, uint32_t* out) {
  PerformanceSettings& s = state();
  if (no_sections()) {
    if (out) *out = 0;
    return 0;
  }
  if (serial_link()) {
    if (event <= 0 || event > 8) return wvdi::cb::err_push(kErrBadEvent);
    if (run() != s.passes_run) {
      Command c(0x93, 0x48, 2);
      if (c.transact() != 0) return -1;
      for (int i = 0; i < 8; ++i) s.passes[i] = c.be32_at(1 + 4 * i);
      s.passes_run = run();
    }
  } else {
    if (status_and_computation(nullptr) != 0) return kComputeFailed;
    if (event <= 0 || event > 8) return wvdi::cb::err_push(kErrPassEvent);
  }
  if (out) *out = s.passes[event - 1];
  return 0;
}

extern "C" int32_t Wvdi16PfmReadTime(int32_t event, uint32_t* out) {
  if (no_sections()) return 0;
  PerformanceSettings& s = state();
  if (serial_link()) {
    if (event <= 0 || event > 8) return wvdi::cb::err_push(kErrBadEvent);
    const int32_t section = (event + 1) / 2;
    if (!(run() == s.computed_run && section == s.selected)) {
      Command select(0x95, 0x48, 3);
      select.byte(2, static_cast<uint8_t>(std::max(section, 1)));
      if (select.transact() != 0) return -1;
      s.computed_run = run();
      s.selected = section;
      wvdi::cb::progress_close();
    }
    Command c(0x92, 0x48, 3);
    c.byte(2, static_cast<uint8_t>(section));
    if (c.transact() != 0) return -1;
    if (out)
      for (int i = 0; i < 8; ++i) out[i] = c.be32_at(1 + 4 * i);
    return 0;
  }
  if (status_and_computation(nullptr) != 0) return kComputeFailed;
  PerformanceResult r;
  if (event == 0) {
    for (const PerformanceResult& one : s.result) {
      r.maximum = std::max(r.maximum, one.maximum);
      r.minimum = std::min(r.minimum, one.minimum);
      if (one.overflowed || r.total + one.total < r.total) r.overflowed = true;
      r.total += one.total;
      r.count += one.count;
      r.discarded += one.discarded;
    }
    // No section measured: the minimum stays "none" here.
    if (out) {
      put_result(out, r);
      if (r.minimum == ~uint64_t{0}) out[2] = out[3] = kNoTimeWord;
    }
    return 0;
  }
  if (event < 0 || event / 2 >= kSections) return wvdi::cb::err_push(kErrBadEvent);
  if (out) put_result(out, s.result[event / 2]);
  return 0;
}

extern "C" int32_t Wvdi16PfmSearchTime(int32_t event, const uint32_t* low, const uint32_t* high, uint16_t* out) {
  if (no_sections()) {
    if (out) *out = 0;
    return 0;
  }
  if (!low || !high) return wvdi::cb::err_push(wvdi::kErrParameter);
  uint16_t count = 0;
  if (low[0] == kNoTimeWord || high[0] == kNoTimeWord) {
    if (out) *out = 0;
    return 0;
  }
  if (serial_link()) {
    if (event <= 0 || event > 8) {
      wvdi::cb::err_push(kErrBadEvent);
    } else {
      Command c(0x94, 0x48, 19);
      c.byte(2, static_cast<uint8_t>((event + 1) / 2)).be32(3, low[0]).be32(7, low[1]).be32(11, high[0]).be32(15, high[1]);
      if (c.transact() != 0) return -1;
      count = static_cast<uint16_t>(c.be32_at(1));
    }
  } else {
    const uint64_t from = time_of(low), to = time_of(high);
    const int32_t section = event / 2 + 1;
    for (const PerformanceMeasurement& m : state().measurements)
      if (m.section == section && m.time >= from && m.time <= to) ++count;
  }
  if (out) *out = count;
  return 0;
}
