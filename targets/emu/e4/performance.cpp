// Performance measurement on the EQ7098 model: two sections, 1 between
// performance triggers 1 and 2 and 2 between 3 and 4. Over a serial
// link the emulator gives the results of a section by its trigger words
// (0x92-0x94); over every other link the host reads the raw records
// (0x9B), a block per transaction, and computes them once per stop.
#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "common/i64/i64.h"
#include "targets/emu/e4/e4.h"
#include "targets/emu/performance_results.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/transport/transport.h"

using namespace emu;

namespace {

inline constexpr int kSections = 2;
inline constexpr int kTriggers = 4;
inline constexpr uint32_t kErrBadTrigger = 1032;
inline constexpr uint32_t kErrNoMemory = 264;
inline constexpr uint32_t kErrCommunication = 1537;
inline constexpr int kRawRecordBytes = 7;
// Factor from the emulator's time counts to the debugger's times: results are multiplied by it,
// serial search bounds divided by it.
inline constexpr uint32_t kTicksToTime = 25;
inline constexpr uint32_t kNoTimeWord = 0xFFFFFFFF;
// Size of both the raw array and the block flags; a block holds at least one record, so a block
// index stays below it too.
inline constexpr uint32_t kMostRecords = 65536;

// minimum starts at all ones so that the first measurement replaces it; put_result takes that
// value as "nothing measured".
struct Result {
  uint64_t maximum = 0;
  uint64_t minimum = ~uint64_t{0};
  uint64_t total = 0;
  uint32_t count = 0;
  uint32_t discarded = 0;
};
// One finished start-to-end pair, time already multiplied by kTicksToTime; kept so that
// Wvdi16PfmSearchTime can count pairs by duration.
struct Measurement {
  uint64_t time;
  int32_t section;  // 1 or 2
};
// A record as decoded from its 7 reply bytes. Bit n of flags stands for trigger n + 1.
struct Raw {
  uint16_t flags;
  uint32_t time;
  uint8_t wrap;
};
// The state all the exports share. loaded has one flag per block of raw, block is the records per
// block (0 until empty_raw_cache sets it), and computed_run is the run counter the results belong
// to, -1 for none.
struct Performance {
  int32_t mode = 0;
  int32_t enable = 0;
  Result result[kSections];
  uint32_t passes[kTriggers] = {};
  std::vector<Measurement> measurements;
  std::unique_ptr<Raw[]> raw;
  std::vector<bool> loaded;
  uint32_t block = 0;
  uint32_t records = 0;
  int64_t computed_run = -1;
};
Performance& perf() {
  static Performance p;
  return p;
}
int64_t run() { return target().exec.run_counter; }

// Mode and enable travel in one byte, so a caller changing one must pass the stored value of the
// other. Only enable 1 sets bit 0 and only mode 2 sets bit 1.
int send_switch(int32_t mode, int32_t enable) {
  Command c = e4::command(0x98, 4);
  c.byte(2, static_cast<uint8_t>((enable == 1 ? 1 : 0) | (mode == 2 ? 2 : 0))).byte(3, 0x83);
  return c.transact();
}

void reset_results() {
  Performance& p = perf();
  for (Result& r : p.result) r = Result{};
  std::fill(std::begin(p.passes), std::end(p.passes), 0);
  p.measurements.clear();
}

// Marks every block unread; the raw array stays allocated and is overwritten as blocks are read
// again.
void empty_raw_cache() {
  Performance& p = perf();
  p.loaded.assign(kMostRecords, false);
  // A read count of 4000 gives 3995 / 8 = 499 records. The floor of 1 matters because raw_record
  // divides by this.
  p.block = static_cast<uint32_t>(std::max<int32_t>(1, (WvdiMemGetReadCnt() - 5) / 8));
}

// Gives record i, reading its whole block on first use. i must be below p.records, since the
// unsigned records - start would wrap otherwise. With 499 per block and 1000 records, record 999
// lies in block 2, which starts at 998 and holds 2.
int raw_record(uint32_t i, Raw* out) {
  Performance& p = perf();
  if (!p.raw) {
    p.raw.reset(new (std::nothrow) Raw[kMostRecords]());
    if (!p.raw) return wvdi::cb::err_push(kErrNoMemory);
  }
  if (p.block == 0) empty_raw_cache();
  const uint32_t k = i / p.block;
  if (!p.loaded[k]) {
    // An abort is looked for only before a transaction; cached records skip this.
    if (wvdi::cb::progress_check_abort()) return -1;
    const uint32_t start = k * p.block;
    const uint32_t count = std::min(p.block, p.records - start);
    Command c = e4::command(0x9B, 10);
    c.be32(2, start).be32(6, count);
    if (c.transact() != 0) return -1;
    // Fewer records than asked is a reply that broke off.
    if (std::min(c.be32_at(1), static_cast<uint32_t>(c.received_from(6) / kRawRecordBytes)) < count)
      return wvdi::cb::err_push(kErrCommunication);
    for (uint32_t j = 0; j < count; ++j) {
      const int at = 6 + static_cast<int>(j) * kRawRecordBytes;
      p.raw[start + j] = {c.be16_at(at), c.be32_at(at + 2), c.at(at + 6)};
    }
    // Set only once the whole block is stored, so a failed or aborted read is repeated at the next
    // request.
    p.loaded[k] = true;
  }
  *out = p.raw[i];
  return 0;
}

void add(Result& r, uint64_t elapsed) {
  ++r.count;
  r.maximum = std::max(r.maximum, elapsed);
  r.minimum = std::min(r.minimum, elapsed);
  r.total += elapsed;
}

// Rebuilds passes, measurements and section results from the raw records, pairing each section's
// start trigger with the next end trigger.
int compute() {
  Performance& p = perf();
  reset_results();
  bool open[kSections] = {};
  uint64_t start[kSections] = {};
  for (uint32_t i = 0; i < p.records; ++i) {
    Raw rec{};
    if (raw_record(i, &rec) != 0) return -1;
    // The wrap byte becomes bit 32: time 0x10 with wrap set is 0x100000010, so an end after the
    // wrap still compares as later than its start.
    const uint64_t at = uint64_t{rec.wrap != 0 ? 1u : 0u} << 32 | rec.time;
    // Going downwards handles a section's end trigger (odd n) before its start (even n). A record
    // carrying both thus closes the open measurement and then opens the next one at the same time.
    for (int n = kTriggers - 1; n >= 0; --n) {
      if (!(rec.flags & (1u << n))) continue;
      ++p.passes[n];
      const int section = n / 2;
      // A start while the section is already open replaces the earlier start time.
      if (!(n & 1)) {
        open[section] = true;
        start[section] = at;
        continue;
      }
      // An end without a start counts as a pass but gives no measurement.
      if (!open[section]) continue;
      open[section] = false;
      // A start later than its end would wrap the unsigned subtraction below, so the pair is only
      // counted as discarded.
      if (start[section] > at) {
        ++p.result[section].discarded;
        continue;
      }
      // From 100 to 140 is 40 counts, a time of 1000.
      const uint64_t elapsed = (at - start[section]) * kTicksToTime;
      p.measurements.push_back({elapsed, section + 1});
      add(p.result[section], elapsed);
    }
  }
  return 0;
}

// Fills eight words: maximum, minimum and total with two each, then the count and the discarded
// pairs.
void put_result(uint32_t* out, const Result& r) {
  put_time(out, r.maximum);
  if (r.minimum == ~uint64_t{0}) out[2] = out[3] = kNoTimeWord;
  else put_time(out + 2, r.minimum);
  put_time(out + 4, r.total);
  out[6] = r.count;
  out[7] = r.discarded;
}

// The trigger words of a section's table entry; false when not both set.
bool section_words(int section, uint16_t* start, uint16_t* end) {
  const uint32_t* e = e4::state().pfm_triggers[section];
  *start = static_cast<uint16_t>(e[0]);
  *end = static_cast<uint16_t>(e[1]);
  return e[0] != 0 && e[1] != 0;
}

// Asks for the state and record count unless this stop's results are already computed, in which
// case out stays 0 and nothing is sent.
int status(int32_t* out) {
  Performance& p = perf();
  if (out) *out = 0;
  if (run() == p.computed_run) return 0;
  Command c = e4::command(0x9A, 2);
  int r = c.transact();
  if (r == 0) {
    const uint32_t a = c.be32_at(1), b = c.be32_at(5);
    const uint8_t e = c.at(9);
    p.records = 0;
    // Bit 0 of e selects state 3 and a as the record count; otherwise a nonzero a gives state 1
    // and b is the count. The cap keeps indexes inside the raw array.
    if (a != 0 || (e & 1)) {
      if (out) *out = (e & 1) ? 3 : 1;
      p.records = std::min((e & 1) ? a : b, kMostRecords);
    }
  }
  // A failed transaction is not returned at once: r goes along with the functions that empty,
  // compute and reset.
  return compute_after_status(r, p.computed_run, empty_raw_cache, compute, reset_results);
}

}  // namespace

// The stored mode changes only after the emulator took the command, so both sides agree after a
// failure.
extern "C" int32_t Wvdi16PfmSetMode(int32_t mode) {
  if (send_switch(mode, perf().enable) != 0) return -1;
  perf().mode = mode;
  return 0;
}
extern "C" int32_t Wvdi16PfmReadMode(int32_t* out) {
  if (out) *out = perf().mode;
  return 0;
}
extern "C" int32_t Wvdi16PfmSetEnable(int32_t on) {
  if (send_switch(perf().mode, on) != 0) return -1;
  perf().enable = on;
  return 0;
}
extern "C" int32_t Wvdi16PfmReadEnable(int32_t* out) {
  if (out) *out = perf().enable;
  return 0;
}

// Sends the switch as on, then off again if measurement was disabled, before the clear command
// itself; p.enable keeps its value.
extern "C" int32_t Wvdi16PfmClear() {
  Performance& p = perf();
  if (send_switch(p.mode, 1) != 0) return -1;
  if (p.enable == 0 && send_switch(p.mode, 0) != 0) return -1;
  if (e4::command(0x99, 2).transact() != 0) return -1;
  reset_results();
  // Makes the next status ask the emulator again even within the same stop.
  p.computed_run = -1;
  if (!serial_link()) empty_raw_cache();
  return 0;
}

extern "C" int32_t Wvdi16PfmReadStatus(int32_t* out) { return status(out); }

extern "C" int32_t Wvdi16PfmReadCount(int32_t trigger, uint32_t* out) {
  Performance& p = perf();
  if (serial_link()) {
    if (trigger <= 0 || trigger > kTriggers) return wvdi::cb::err_push(kErrBadTrigger);
    // Trigger 3 is entry [1][0], the start word of the second section; a word of 0 means unset and
    // gives count 0 without a transaction.
    const uint32_t word = e4::state().pfm_triggers[(trigger - 1) / 2][(trigger - 1) % 2];
    uint32_t count = 0;
    if (word != 0) {
      Command c = e4::command(0x93, 6);
      c.be16(2, 1).be16(4, static_cast<uint16_t>(word));
      if (c.transact() != 0) return -1;
      if (c.be16_at(1) != 0) count = c.be32_at(3);
    }
    if (out) *out = count;
    return 0;
  }
  if (status(nullptr) != 0) return -1;
  if (trigger <= 0 || trigger > kTriggers) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (out) *out = p.passes[trigger - 1];
  return 0;
}

// Either trigger of a pair selects its section: 1 and 2 the first, 3 and 4 the second. On a serial
// link an unset section yields the empty Result.
extern "C" int32_t Wvdi16PfmReadTime(int32_t trigger, uint32_t* out) {
  if (trigger <= 0 || trigger > kTriggers) return wvdi::cb::err_push(kErrBadTrigger);
  const int section = (trigger - 1) / 2;
  if (serial_link()) {
    Result r;
    uint16_t start = 0, end = 0;
    if (section_words(section, &start, &end)) {
      Command c = e4::command(0x92, 10);
      c.be16(2, 1).be16(4, 0).be16(6, start).be16(8, end);
      if (c.transact() != 0) return -1;
      if (c.be16_at(1) != 0) {
        // Each time in the reply is 64 bits, high word first, hence the steps of 8 between 3, 11
        // and 19.
        const auto time = [&c](int at) {
          const i64_value v = i64_umul_u(i64_value{0, c.be32_at(at + 4), static_cast<int32_t>(c.be32_at(at))},
                                         kTicksToTime);
          return uint64_t{static_cast<uint32_t>(v.high)} << 32 | v.low;
        };
        r.maximum = time(3);
        r.minimum = time(11);
        r.total = time(19);
        r.count = c.be32_at(27);
        r.discarded = c.be32_at(31);
      }
    }
    if (out) put_result(out, r);
    return 0;
  }
  if (status(nullptr) != 0) return -1;
  if (out) put_result(out, perf().result[section]);
  return 0;
}

extern "C" int32_t Wvdi16PfmSearchTime(int32_t trigger, const uint32_t* low, const uint32_t* high, uint16_t* out) {
  if (!low || !high) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (trigger <= 0 || trigger > kTriggers) return wvdi::cb::err_push(kErrBadTrigger);
  const int section = (trigger - 1) / 2;
  uint16_t count = 0;
  if (serial_link()) {
    uint16_t start = 0, end = 0;
    if (section_words(section, &start, &end)) {
      // The emulator compares in its own counts, so a bound of 1000 is sent as 40. The other
      // branch compares undivided, as Measurement times are already multiplied.
      const i64_value h = i64_udiv_u(i64_value{0, high[1], static_cast<int32_t>(high[0])}, kTicksToTime);
      const i64_value l = i64_udiv_u(i64_value{0, low[1], static_cast<int32_t>(low[0])}, kTicksToTime);
      Command c = e4::command(0x94, 26);
      c.be32(2, static_cast<uint32_t>(h.high)).be32(6, h.low).be32(10, static_cast<uint32_t>(l.high)).be32(14, l.low);
      c.be16(18, 1).be16(20, 0).be16(22, start).be16(24, end);
      if (c.transact() != 0) return -1;
      if (c.be16_at(1) != 0) count = static_cast<uint16_t>(c.be32_at(3));
    }
  } else {
    const uint64_t from = uint64_t{low[0]} << 32 | low[1], to = uint64_t{high[0]} << 32 | high[1];
    // Searches the measurements as last computed; both bounds are included.
    for (const Measurement& m : perf().measurements)
      if (m.section == section + 1 && m.time >= from && m.time <= to) ++count;
  }
  if (out) *out = count;
  return 0;
}
