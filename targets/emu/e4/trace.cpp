// The EQ7098 model's trace memory read by the debugger: the status
// (0x62) gives the frame total and offset, frames come in blocks (0x63)
// into a 512K-frame cache kept in reversed byte order, numbered from the
// newest; a frame read looks ahead for the end of an instruction, and
// the instruction search walks windows of 33 frames.
#include <algorithm>
#include <cstring>
#include <vector>

#include "targets/emu/e4/e4.h"
#include "targets/emu/e4/trace_decode.h"
#include "targets/emu/reply_check.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/dasm.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

using namespace emu;
using emu::e4::TraceWords;
namespace tw = emu::e4::trace_word;

namespace {

inline constexpr uint32_t kCacheFrames = 524288;
inline constexpr int kStatusWords = 14;
inline constexpr int32_t kWindow = 33;
inline constexpr uint8_t kDataFrame = 2;

struct TraceCache {
  std::vector<uint8_t> bytes;  // kCacheFrames frames, allocated on first use
  std::vector<bool> loaded;    // by block within the segment
  uint32_t block = 1;          // frames a block
  uint32_t segment = 0;
  uint32_t total = 0;   // N
  uint32_t offset = 0;  // O
  uint32_t first = 0;   // A of the last status
  uint32_t status[kStatusWords] = {};
};
TraceCache& cache() {
  static TraceCache c;
  return c;
}

void reset_cache(TraceCache& c) {
  c.loaded.assign(kCacheFrames, false);
  c.block = static_cast<uint32_t>(std::max<int32_t>(1, (WvdiMemGetReadCnt() - 5) / 8));
}

// Frames [first, first + count) of the emulator into out, each reversed;
// how many came.
int read_frames(uint32_t first, uint32_t count, uint8_t* out, uint32_t room, uint32_t* got) {
  Command c = e4::plain(0x63, 10);
  c.be32(2, first).be32(6, count);
  if (c.transact() != 0) return -1;
  const uint32_t n = std::min({c.be32_at(1), room, static_cast<uint32_t>(std::max(0, c.received_from(6)) / 8)});
  for (uint32_t i = 0; i < n; ++i)
    for (int k = 0; k < e4::kTraceFrameBytes; ++k) out[8 * i + k] = c.at(6 + 8 * static_cast<int>(i) + 7 - k);
  *got = n;
  return 0;
}

// The emulator's number of the first frame of a block.
uint32_t emulator_frame(const TraceCache& c, uint32_t f) {
  const uint32_t e = f + c.offset;
  return e > c.first ? e - c.first : e;
}

// The cached bytes of frame f (below N), the block loaded as needed.
int raw_frame(uint32_t f, const uint8_t** out) {
  TraceCache& c = cache();
  if (c.bytes.empty()) {
    c.bytes.assign(size_t{kCacheFrames} * e4::kTraceFrameBytes, 0);
    reset_cache(c);
  }
  if (!e4::state().trace_cached) {
    reset_cache(c);
    e4::state().trace_cached = true;
  }
  const uint32_t b = f / c.block;
  const uint32_t segment = static_cast<uint32_t>(uint64_t{b} * c.block / kCacheFrames);
  if (segment != c.segment) {
    reset_cache(c);
    c.segment = segment;
  }
  const uint32_t slot = b % static_cast<uint32_t>(c.loaded.size());
  if (!c.loaded[slot]) {
    const uint32_t start = b * c.block;
    const uint32_t count = start + c.block > c.total + 1 ? c.total % c.block : c.block;
    const uint32_t at = start % kCacheFrames;
    uint32_t got = 0;
    if (read_frames(emulator_frame(c, start), count, c.bytes.data() + size_t{at} * 8, kCacheFrames - at, &got) != 0)
      return -1;
    c.loaded[slot] = true;
  }
  *out = c.bytes.data() + size_t{f % kCacheFrames} * 8;
  e4::state().trace_data_read = true;
  return 0;
}

bool read_code(uint32_t address, uint8_t* out) {
  const deb_addr at{address, 0, 0};
  uint16_t count = 7;
  const bool ok = WvdiMemRead(&at, 0, &count, out) == 0;
  if (!ok) wvdi::cb::err_clear();
  return ok;
}
int code_length(const uint8_t* bytes) { return wvdi::DasmInstructionLength(target().chip, bytes); }
constexpr e4::CodeReader kCode{read_code, code_length};

int decoded(uint32_t f, TraceWords& r) {
  const uint8_t* raw = nullptr;
  if (raw_frame(f, &raw) != 0) return -1;
  r = e4::decode_trace_frame(raw, kCode);
  return 0;
}

// Frame p for the debugger, with the look-ahead for where its
// instruction ends.
int read_for_debugger(uint32_t p, TraceWords& out) {
  const uint32_t n = cache().total;
  if (p >= n) {
    out = TraceWords{};
    out.w[tw::kValid] = 1;
    return 0;
  }
  TraceWords w;
  if (decoded(p, w) != 0) return -1;
  TraceWords next;
  if (w.w[tw::kBranch] == 1 && p + 1 < n) {
    if (decoded(p + 1, next) == 0 &&
        (next.w[tw::kEventClass] == 1 || next.w[tw::kEventClass] == 2 || next.w[tw::kBranch] == 2)) {
      w.set_kind(8);
      w.w[tw::kMarker] = 0;
    }
    wvdi::cb::err_clear();
  } else if (w.kind() == 5 || (w.kind() == 1 && w.w[tw::kEventClass] == 2)) {
    for (uint32_t q = p + 1; q < n; ++q) {
      if (decoded(q, next) != 0) break;
      const uint8_t k = next.kind();
      if (k == 5 || k == 8 || (k == 1 && next.w[tw::kEventClass] != 0)) {
        w.w[tw::kDistance] = next.w[tw::kAddress] - w.w[tw::kData];
        break;
      }
    }
  } else if (w.kind() == 8 && w.w[tw::kEventClass] == 0) {
    w.w[tw::kDistance] = w.w[tw::kLength];
  }
  out = w;
  return 0;
}

bool bad_frame(const int32_t* frame) {
  if (frame && *frame >= 0) return false;
  wvdi::cb::err_push(wvdi::kErrParameter);
  return true;
}

}  // namespace

extern "C" int32_t Wvdi16TrcReadStatus(uint32_t* record, int32_t* out) {
  TraceCache& c = cache();
  Command s = e4::plain(0x62, 2);
  if (s.transact() != 0) return -1;
  const uint32_t a = s.be32_at(1), b = s.be32_at(5);
  const uint8_t flags = s.at(9);
  uint32_t w[kStatusWords] = {};
  w[0] = flags & 1;
  w[1] = (b != 0 || (flags & 1)) ? 1 : 0;
  w[7] = a;
  w[8] = b;
  std::memcpy(c.status, w, sizeof w);
  if (out) *out = 1;
  if (!w[0] || e4::state().buffer_full_mode != 0) {
    c.total = b;
    c.offset = 0;
  } else {
    c.total = a;
    c.offset = b;
  }
  c.first = a;
  w[7] = c.total - 1;
  w[8] = 0;
  if (record) std::memcpy(record, w, sizeof w);
  if (!w[1]) return 0;
  // The emulator wants its trace touched once after a status read.
  uint8_t scratch[8];
  uint32_t got = 0;
  return read_frames(emulator_frame(c, 0), 1, scratch, 1, &got);
}

extern "C" int32_t Wvdi16TrcRead(int32_t* frame, int32_t* count, WvdiTraceFrame* out) {
  if (bad_frame(frame)) return -1;
  TraceWords r;
  if (read_for_debugger(static_cast<uint32_t>(*frame), r) != 0) {
    if (count) *count = 0;
    return -1;
  }
  static_assert(sizeof(TraceWords) == sizeof(WvdiTraceFrame));
  if (out) std::memcpy(out, &r, sizeof r);
  return 0;
}

extern "C" int32_t Wvdi16TrcReadInstruction(int32_t* frame, int32_t* count, WvdiTraceInstruction* out) {
  if (bad_frame(frame)) return -1;
  TraceWords r;
  if (read_for_debugger(static_cast<uint32_t>(*frame), r) != 0) {
    if (out) out->was_read = 0;
    if (count) *count = 0;
    return -1;
  }
  if (!out) return 0;
  // The instruction record is the frame record's first 20 words.
  auto* w = reinterpret_cast<uint32_t*>(out);
  for (int i : {0, 1, 2, 4, 7, 8, 9, 13, 15, 16, 17, 18})
    if (i < 20) w[i] = r.w[i];
  const int32_t length = std::clamp<int32_t>(static_cast<int32_t>(r.w[tw::kLength]), 0, 8);
  std::memcpy(out->bytes, r.opcode(), static_cast<size_t>(length));
  out->was_read = r.kind();
  w[3] = w[14] = 1;
  reinterpret_cast<uint8_t*>(out)[40] = 0;
  w[19] = 0;
  return 0;
}

extern "C" int32_t Wvdi16TrcReadIceData(int32_t* frame, int32_t, uint8_t* out, int32_t* length) {
  if (bad_frame(frame)) return -1;
  const uint32_t f = static_cast<uint32_t>(*frame);
  uint8_t raw[e4::kTraceFrameBytes] = {};
  if (f < cache().total) {
    const uint8_t* cached = nullptr;
    if (raw_frame(f, &cached) != 0) return -1;
    std::memcpy(raw, cached, sizeof raw);
  }
  if (out) std::memcpy(out, raw, sizeof raw);
  if (length) *length = e4::kTraceFrameBytes;
  return 0;
}

extern "C" int32_t Wvdi16TrcSearchInstruction(const WvdiTraceSearch* search, int32_t* result, int32_t max) {
  if (!search || !result) return wvdi::cb::err_push(wvdi::kErrParameter);
  result[0] = result[1] = 0;
  const int32_t end = search->last_index;
  const uint32_t want = search->address & search->mask;
  for (int32_t start = std::max(0, search->first_index); start <= end; start += kWindow) {
    if (start != std::max(0, search->first_index) && wvdi::cb::progress_check_abort()) break;
    const int32_t last = std::min(end, start + kWindow - 1);
    for (int32_t f = start; f <= last; ++f) {
      TraceWords r;
      if (read_for_debugger(static_cast<uint32_t>(f), r) != 0) break;
      if ((r.kind() != 5 && r.kind() != 2) || (r.w[tw::kAddress] & search->mask) != want) continue;
      if (max < 1) {
        result[0] = 0;
        result[1] = max;
        return 0;
      }
      result[0] = f == last ? 1 : 0;
      result[1] = 1;
      result[2] = f;
      result[3] = 0;
      return 0;
    }
  }
  wvdi::cb::err_clear();
  return 0;
}

extern "C" int32_t Wvdi16TrcReadTraceDataBufFlag() { return e4::state().trace_data_read ? 1 : 0; }

// The data search: the first data frame whose address and 16-bit data
// match under their masks, in windows of 33 frames with the user's abort
// polled between them. The model's frames carry no status bits, so the
// condition byte selects nothing.
extern "C" int32_t Wvdi16TrcSearch(const WvdiTraceSearch* search, int32_t* result, int32_t max) {
  if (!search || !result) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (bad_frame(&search->first_index) || bad_frame(&search->last_index)) return -1;
  const uint32_t data = static_cast<uint32_t>(search->rest[1]);
  const uint32_t data_mask = static_cast<uint32_t>(search->rest[4]) & 0xFFFF;
  result[0] = result[1] = result[2] = result[3] = 0;
  // A range beyond the frames there are holds nothing to find.
  const int64_t end = std::min<int64_t>(search->last_index, int64_t{cache().total} - 1);
  for (int64_t start = search->first_index; start <= end; start += kWindow) {
    if (start != search->first_index && wvdi::cb::progress_check_abort()) break;
    const int64_t last = std::min<int64_t>(end, start + kWindow - 1);
    for (int64_t f = start; f <= last; ++f) {
      TraceWords r;
      if (read_for_debugger(static_cast<uint32_t>(f), r) != 0) return -1;
      if (r.kind() != kDataFrame || ((r.w[tw::kAddress] ^ search->address) & search->mask) != 0 ||
          ((r.w[tw::kData] ^ data) & data_mask) != 0)
        continue;
      result[1] = max >= 1 ? 1 : 0;
      result[2] = static_cast<int32_t>(f);
      return 0;
    }
  }
  return 0;
}
