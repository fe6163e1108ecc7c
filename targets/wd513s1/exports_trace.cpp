// The instruction trace as the debugger controls and reads it.
#include <cstring>
#include <new>

#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/wd513s1/core.h"

using namespace wd513s1;

namespace {

inline constexpr int kLastSlot = kTraceSlots - 1;
inline constexpr int32_t kStart = 0, kStop = 1, kResume = 2, kSuspend = 3;

// The ring position of trace number a.
int position_of(const Trace& tr, uint32_t a) {
  uint32_t p = tr.start_index + a;
  if (p >= static_cast<uint32_t>(kTraceSlots)) p -= kTraceSlots;
  return static_cast<int>(p % kTraceSlots);
}

int next_position(int p) { return p == kLastSlot ? 0 : p + 1; }

int32_t resume(Target& t) {
  Trace& tr = t.trace;
  if (tr.state != kTraceSuspended) return 0;
  if (!tr.ring) {
    tr.ring.reset(new (std::nothrow) TraceRecord[kTraceSlots]());
    if (!tr.ring) return wvdi::cb::err_push(wvdi::kErrNoMemory);
  }
  DebSourcePosition position{};
  const deb_addr a{full_pc(t), 0, 0};
  wvdi::cb::info_source_pos_of_address(&position, &a, 0);
  tr.last_file = position.file;
  tr.last_line = 0;
  tr.state = kTraceRecording;
  return 0;
}

}  // namespace

extern "C" void Wvdi16TrcInit() { trace_reset(target()); }
extern "C" int32_t Wvdi16TrcSetControl(int32_t type) {
  Target& t = target();
  Trace& tr = t.trace;
  switch (type) {
    case kStart:
      tr.state = kTraceSuspended;
      return resume(t);
    case kResume: return resume(t);
    case kStop:
      if (tr.state != kTraceOff) trace_reset(t);
      return 0;
    case kSuspend:
      if (tr.state == kTraceRecording) tr.state = kTraceSuspended;
      return 0;
    default: return 0;
  }
}
extern "C" int32_t Wvdi16TrcReadControl(int32_t* out) {
  if (out) *out = target().trace.state;
  return 0;
}
extern "C" int32_t Wvdi16TrcClear() {
  Trace& tr = target().trace;
  if (tr.state == kTraceOff) return 0;
  tr.write_index = tr.count = tr.start_index = 0;
  if (tr.ring)
    for (int i = 0; i < kTraceSlots; ++i) tr.ring[i] = TraceRecord{};
  return 0;
}
extern "C" int32_t Wvdi16TrcSetMode(int32_t mode) {
  target().trace.mode = mode == 1 ? 2 : 0;
  return 0;
}
extern "C" int32_t Wvdi16TrcReadMode(int32_t* out) {
  if (out) *out = target().trace.mode == 2 ? 1 : 0;
  return 0;
}
extern "C" int32_t Wvdi16TrcSetBufferFullMode(int32_t mode) {
  target().trace.buffer_full_mode = mode;
  return 0;
}
extern "C" int32_t Wvdi16TrcReadBufferFullMode(int32_t* out) {
  if (out) *out = target().trace.buffer_full_mode;
  return 0;
}

// A start beyond the recorded count copies nothing.
extern "C" int32_t Wvdi16TrcRead(int32_t* start, int32_t* count, WvdiTraceFrame* items) {
  if (!start || !count) return wvdi::cb::err_push(wvdi::kErrParameter);
  const Trace& tr = target().trace;
  const uint32_t c = tr.count;
  const uint32_t a = static_cast<uint16_t>(*start);
  uint32_t n = static_cast<uint16_t>(*count);
  if (a >= c) n = 0;
  if (a + n > c) n = c - a;
  if (n > 0 && (!items || !tr.ring)) return wvdi::cb::err_push(wvdi::kErrParameter);
  int p = n ? position_of(tr, a) : 0;
  for (uint32_t i = 0; i < n; ++i, p = next_position(p)) {
    const TraceRecord& r = tr.ring[p];
    auto* w = reinterpret_cast<uint32_t*>(&items[i]);
    if (i == 0) w[3] = 0;
    for (int k : {0, 1, 2, 7, 11, 12}) w[k] = r.word[k];
    std::memcpy(reinterpret_cast<uint8_t*>(w) + 20, reinterpret_cast<const uint8_t*>(r.word) + 20, 7);
    w[14] = 1;
    for (int k : {4, 8, 9, 15, 16, 17, 19}) w[k] = 0;
    w[18] = 0xFF;
    reinterpret_cast<uint8_t*>(w)[40] = 0;
    reinterpret_cast<uint8_t*>(w)[41] = 1;
  }
  *start = static_cast<int32_t>(a);
  *count = static_cast<int32_t>(n);
  return 0;
}

extern "C" int32_t Wvdi16TrcSearch(const WvdiTraceSearch* criteria, int32_t* values, int32_t max) {
  if (!criteria || !values) return wvdi::cb::err_push(wvdi::kErrParameter);
  const Trace& tr = target().trace;
  values[0] = values[1] = 0;
  const int32_t c = tr.count;
  int32_t last = criteria->last_index;
  if (last > c - 1) last = c - 1;
  const int32_t first = criteria->first_index;
  if (c == 0 || first < 0 || first > last || !tr.ring) {
    values[0] = 1;
    return 0;
  }
  int p = position_of(tr, static_cast<uint32_t>(first));
  int32_t number = first;
  for (; number <= last && values[1] < max; ++number, p = next_position(p)) {
    if ((tr.ring[p].word[0] & criteria->mask) != (criteria->address & criteria->mask)) continue;
    values[2 + values[1]] = number;
    ++values[1];
  }
  if (number > last) values[0] = 1;
  return 0;
}

extern "C" int32_t Wvdi16TrcReadStatus(uint32_t* record, int32_t* out) {
  const uint32_t n = target().trace.count;
  if (record) {
    record[1] = n > 0 ? 1 : 0;
    record[7] = n > 0 ? n - 1 : 0;
    record[8] = n > 0 ? 0 : 1;
  }
  if (out) *out = 0;
  return 0;
}
