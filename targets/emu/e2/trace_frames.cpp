// The trace buffer as the debugger pages through it: the status read,
// the raw frame cache filled a block per transaction, the frames decoded
// into the debugger's records (an address frame merged with the data
// frames that follow it while the filter is on), and the search.
#include <algorithm>
#include <cstring>
#include <new>

#include "targets/emu/command.h"
#include "targets/emu/e2/analysis.h"
#include "targets/emu/reply_check.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"

using namespace emu;
using namespace emu::e2;

namespace {

inline constexpr int kStatusWords = 14;
inline constexpr uint32_t kLastFrame = kTraceFrames - 1;
inline constexpr uint32_t kSearchChunk = 32;
inline constexpr int32_t kMergedKeep = 0xB3;   // status bits 0, 1, 4, 5, 7
inline constexpr int32_t kAddressBits = 0x4C;  // status bits 2, 3, 6

TraceBuffer& buffer() { return analysis().trace_buffer; }
uint32_t multi_block_size() { return 128u << analysis().trace.multi_size; }
bool multi_blocks() { return fpga() && analysis().trace.multi == 1; }

int raw_frame(uint32_t f, uint8_t* out) {
  TraceBuffer& t = buffer();
  if (!t.raw) {
    t.raw.reset(new (std::nothrow) uint8_t[size_t{kTraceFrames} * kRawFrameBytes]());
    if (!t.raw) return wvdi::cb::err_push(kErrNoMemory);
  }
  if (t.block == 0) t.block = frames_a_block(wvdi::receive_length());
  const uint32_t k = f / t.block;
  if (!t.loaded[k]) {
    const BlockRequest q = block_request(f, t.block, t.frames, multi_blocks() ? multi_block_size() : 0);
    const uint32_t room = std::min<uint32_t>(t.block, kTraceFrames - q.start);
    uint8_t* at = t.raw.get() + size_t{q.start} * kRawFrameBytes;
    // What the emulator does not send reads as empty frames.
    std::memset(at, 0, size_t{room} * kRawFrameBytes);
    if (q.count > 0) {
      Command c(0x63, 0x00, 10);
      c.be32(2, emulator_frame(q.start, t.first)).be32(6, q.count);
      if (c.transact() != 0) return -1;
      const uint32_t came = std::min({c.be32_at(1), q.count, static_cast<uint32_t>(c.received_from(5) / kRawFrameBytes)});
      c.copy_out(5, at, static_cast<int>(came) * kRawFrameBytes);
      // A short reply leaves the block to be asked again.
      if (came == q.count) t.loaded[k] = true;
    }
  }
  std::memcpy(out, t.raw.get() + size_t{f} * kRawFrameBytes, kRawFrameBytes);
  t.data_read = true;
  return 0;
}

int decoded(uint32_t f, TraceRecord& r) {
  uint8_t raw[kRawFrameBytes];
  if (raw_frame(f, raw) != 0) return -1;
  r = decode_frame(raw);
  return 0;
}

void merge(MergeCache& m) {
  m.data.address = m.address.address;
  m.address.data = m.data.data;
  m.data.status = (m.data.status & kMergedKeep) | (m.address.status & kAddressBits) | trace_status::kMerged;
  m.data.byte_lane = m.address.byte_lane;
}

// The data frames that follow frame f: the last is cached and, with an
// address frame cached, merged with it. In multi-trace mode the look
// stays in f's block, wrapping at its end, and ends at a block-end
// marker, at f itself or at the last frame, which marks the cached data
// record as the block's end. Whether one came.
int look_forward(uint32_t f, bool* found) {
  MergeCache& m = buffer().merge;
  *found = false;
  const bool multi = multi_blocks();
  const uint32_t b = multi_block_size(), base = f / b * b;
  const uint32_t last = buffer().frames == 0 ? 0 : buffer().frames - 1;
  for (uint32_t g = f + 1;; ++g) {
    if (multi && g == base + b) g = base;
    if (g > kLastFrame || (multi && g == f)) break;
    TraceRecord r;
    if (decoded(g, r) != 0) return -1;
    if (!r.data_frame) break;
    m.data_frame = static_cast<int32_t>(g);
    m.data = r;
    *found = true;
    if (multi && (r.block_end || g == last)) {
      m.data.block_end = 0x80;
      break;
    }
  }
  if (*found && m.address_frame >= 0) merge(m);
  return 0;
}

void replace_by_event(TraceRecord& r) {
  if (r.event_bits == 0) return;
  int n = 0;
  for (int bit = 7; bit >= 0; --bit)
    if (r.event_bits & (1 << bit)) {
      n = bit + 1;
      break;
    }
  const EventRecord* e = stored_event(r.event_class == 1 ? kCodeEvent : kDataEvent, n);
  if (!e) return;
  r.address = e->address;
  r.address_words[0] = static_cast<uint32_t>(e->unread1[0]);
  r.address_words[1] = static_cast<uint32_t>(e->unread1[1]);
}

// The data-trace read of frame f.
int data_frame(uint32_t f, TraceRecord& r) {
  MergeCache& m = buffer().merge;
  if (static_cast<int32_t>(f) == m.address_frame) {
    r = m.address;
    return 0;
  }
  if (static_cast<int32_t>(f) == m.data_frame) {
    r = m.data;
    return 0;
  }
  if (decoded(f, r) != 0) return -1;
  if (!analysis().trace.filter) {
    replace_by_event(r);
    return 0;
  }
  bool found = false;
  if (r.address_frame) {
    m.address_frame = static_cast<int32_t>(f);
    m.address = r;
    if (look_forward(f, &found) != 0) return -1;
    r = m.address;
    return 0;
  }
  if (!r.data_frame) return 0;
  m.data_frame = static_cast<int32_t>(f);
  m.data = r;
  m.address_frame = -2;
  // Back to the frame before the data frames: in multi-trace mode no
  // further than the block's first.
  const uint32_t floor = multi_blocks() ? f / multi_block_size() * multi_block_size() : 0;
  for (uint32_t g = f; g-- > floor;) {
    TraceRecord before;
    if (decoded(g, before) != 0) return -1;
    if (before.data_frame) continue;
    if (before.address_frame) {
      m.address_frame = static_cast<int32_t>(g);
      m.address = before;
    }
    break;
  }
  if (m.address_frame >= 0) merge(m);
  if (look_forward(f, &found) != 0) return -1;
  if (m.address_frame >= 0) {
    r.address = m.address.address;
    r.status = (r.status & ~kAddressBits) | (m.address.status & kAddressBits);
    r.byte_lane = m.address.byte_lane;
    if (static_cast<int32_t>(f) == m.data_frame) r.status |= trace_status::kMerged;
  }
  return 0;
}

bool bad_frame(const int32_t* frame) { return !frame || *frame < 0 || *frame > static_cast<int32_t>(kLastFrame); }

int read_status_record(uint32_t* out, bool full) {
  Analysis& a = analysis();
  TraceBuffer& t = buffer();
  Command c(0x62, 0x00, 2);
  if (c.transact() != 0) return -1;
  const uint32_t first = c.be32_at(1), end = c.be32_at(5);
  const uint8_t s = c.at(9);
  uint32_t w[kStatusWords] = {};
  w[1] = (s >> 1) & 1;
  w[0] = (s >> 2) & 1;
  w[2] = (s & 1) ? 0 : 1;
  if (fpga())
    for (int i = 0; i < 4; ++i) w[3 + i] = (s >> (4 + i)) & 1;
  target().units.trace_effective = static_cast<int32_t>(w[2]);
  uint32_t f = first & 0xFFFF, l = end;
  if (w[0]) f = l & 0xFFFF;
  l = (l - 1) & 0xFFFF;
  t.first = f;
  t.last = l;
  int64_t count = (l - f) & 0xFFFF, extra = 0;
  if (fpga()) {
    const uint32_t x = c.be32_at(10), y = c.be32_at(14);
    uint32_t distance = 0;
    if (a.event_mode == 0) {
      distance = (static_cast<uint32_t>(a.trace.delay_normal) - x) & 0xFFFF;
      count -= distance;
      extra += distance;
    } else if (a.event_mode == 1) {
      distance = (static_cast<uint32_t>(a.trace.delay_multi) - x) & 0xFFFF;
    }
    w[11] = distance;
    w[12] = (static_cast<uint32_t>(a.trace.delay_data) - y) & 0xFFFF;
  }
  w[9] = static_cast<uint32_t>(count) & 0xFFFF;
  w[10] = static_cast<uint32_t>(extra) & 0xFFFF;
  w[7] = full ? static_cast<uint32_t>(count) : w[9];
  w[8] = full ? static_cast<uint32_t>(extra) : w[10];
  t.merge = MergeCache{};
  t.frames = ((l - f) & 0xFFFF) + 1;
  if (fpga() && a.event_mode == 1) {
    const uint32_t b = multi_block_size();
    const uint32_t g = t.frames / b * b;
    uint8_t raw[kRawFrameBytes];
    if (g <= kLastFrame) {
      if (raw_frame(g, raw) != 0) return -1;
      if (!(raw[4] & 0x80)) t.frames = std::min<uint32_t>(g + b, kTraceFrames);
    }
  }
  if (out) std::memcpy(out, w, sizeof w);
  return 0;
}

}  // namespace

void emu::e2::trace_reset_cache() {
  TraceBuffer& t = buffer();
  t.loaded.reset();
  t.block = frames_a_block(wvdi::receive_length());
  t.data_read = false;
  for (MultiBlock& b : t.multi) b = MultiBlock{};
  t.merge = MergeCache{};
}

extern "C" void Wvdi16TrcInit() {
  for (int32_t f = 0; f < 2; ++f) trace_set_filter(f, 1, 1, 1, 1, 0, 0xFFFFFFFF);
  trace_reset_cache();
}

extern "C" int32_t Wvdi16TrcReadStatus(uint32_t* record, int32_t* out) {
  if (read_status_record(record, false) != 0) return -1;
  if (out) *out = 1;
  return 0;
}
extern "C" int32_t Wvdi16TrcSortStatus(uint32_t* record) { return read_status_record(record, true); }

int emu::e2::trace_read_status(uint32_t* record, bool full) { return read_status_record(record, full); }
int emu::e2::trace_raw_frame(uint32_t f, uint8_t* out) { return raw_frame(f, out); }
int emu::e2::trace_data_frame(uint32_t f, TraceRecord& r) { return data_frame(f, r); }

int emu::e2::trace_read_frame(uint32_t f, TraceRecord& r) {
  const bool multi = multi_blocks();
  const uint32_t b = multi_block_size(), base = f / b * b;
  if (multi) {
    const MultiBlock* e = nullptr;
    if (trace_multi_entry(static_cast<int32_t>(f / b) + 1, &e) != 0) return -1;
    // Past the block's valid part: an empty record.
    if (e->first < e->last && base + e->last < f) {
      r = TraceRecord{};
      r.valid = 1;
      return 0;
    }
  }
  if (data_frame(f, r) != 0) return -1;
  // The frame before: in multi-trace mode the block's last at its start;
  // none before the oldest frame.
  const bool first = multi ? false : f == 0;
  const uint32_t before = multi && f == base ? base + b - 1 : f - 1;
  uint32_t time = 0;
  if (!first && !(multi && before + 1 >= buffer().frames && f == base)) {
    TraceRecord p;
    if (data_frame(before, p) != 0) return -1;
    const bool ended = multi && p.block_end;
    if (!ended && !(r.data_flags == 2 && p.data_flags == 2)) time = r.time - p.time;
    TraceRecord again;
    if (data_frame(f, again) != 0) return -1;
  }
  r.time = time;
  return 0;
}

extern "C" int32_t Wvdi16TrcRead(int32_t* frame, int32_t* count, WvdiTraceFrame* out) {
  if (bad_frame(frame)) return -1;
  TraceRecord r;
  if (trace_read_frame(static_cast<uint32_t>(*frame), r) != 0) return -1;
  static_assert(sizeof(TraceRecord) == sizeof(WvdiTraceFrame));
  if (out) std::memcpy(out, &r, sizeof r);
  if (count && *count > 1) *count = 1;
  return 0;
}

extern "C" int32_t Wvdi16TrcReadIceData(int32_t* frame, int32_t, uint8_t* out, int32_t* length) {
  if (bad_frame(frame)) return -1;
  uint8_t raw[kRawFrameBytes];
  if (raw_frame(static_cast<uint32_t>(*frame), raw) != 0) return -1;
  if (out) std::memcpy(out, raw, sizeof raw);
  if (length) *length = kRawFrameBytes;
  return 0;
}

extern "C" int32_t Wvdi16TrcReadTraceDataBufFlag() { return buffer().data_read ? 1 : 0; }

int emu::e2::trace_search(const WvdiTraceSearch* search, int32_t* results, int32_t max, bool instructions) {
  if (!search || !results) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (bad_frame(&search->first_index) || bad_frame(&search->last_index)) return -1;
  const auto* bytes = reinterpret_cast<const uint8_t*>(search);
  uint32_t data = 0, data_mask = 0;
  std::memcpy(&data, bytes + 32, 4);
  std::memcpy(&data_mask, bytes + 44, 4);
  const StatusSelector sel = kStatusSelectors[bytes[54] & 7];
  results[0] = results[1] = results[2] = results[3] = 0;
  // The frames there are: a range beyond them holds nothing to find.
  const int64_t end = std::min<int64_t>({search->last_index, int64_t{buffer().frames} - 1, kLastFrame});
  for (int64_t s = search->first_index; s <= end;) {
    const int64_t chunk_end = std::min<int64_t>(s + kSearchChunk, end);
    for (int64_t g = s; g <= chunk_end; ++g) {
      TraceRecord r;
      const int e = instructions ? trace_instruction_record(static_cast<uint32_t>(g), r) : data_frame(static_cast<uint32_t>(g), r);
      if (e != 0) return -1;
      if ((!r.address_frame && !r.data_frame) || (instructions && r.instruction != 1)) continue;
      if (((r.address ^ search->address) & search->mask) != 0) continue;
      if (((static_cast<uint32_t>(r.data) ^ data) & data_mask & 0xFFFF) != 0) continue;
      if ((r.status & sel.mask) != sel.value) continue;
      results[1] = max >= 1 ? 1 : 0;
      results[2] = static_cast<int32_t>(g);
      results[3] = 0;
      return 0;
    }
    s = chunk_end + 1;
    if (s <= end && wvdi::cb::progress_check_abort()) break;
  }
  return 0;
}

extern "C" int32_t Wvdi16TrcSearch(const WvdiTraceSearch* search, int32_t* results, int32_t max) {
  return trace_search(search, results, max, false);
}
