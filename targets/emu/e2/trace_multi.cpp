// Multi-trace blocks (emulators with the FPGA): the trace is split into
// blocks of 128 << size frames, each recorded from a trigger on and ended
// by a block-end marker; a block's valid part is found once, by its
// markers, and its frames are counted from that part's first.
#include <cstring>

#include "targets/emu/e2/analysis.h"
#include "targets/emu/reply_check.h"
#include "targets/iface/exports.h"

using namespace emu;
using namespace emu::e2;

namespace {

inline constexpr uint8_t kBlockEnd = 0x80;

uint32_t block_size() { return 128u << analysis().trace.multi_size; }
bool bad_block(int32_t k) { return k < 1 || k > kMultiBlocks; }

int marker_at(uint32_t f, bool* marked) {
  uint8_t raw[kRawFrameBytes];
  if (trace_raw_frame(f, raw) != 0) return -1;
  *marked = raw[4] & kBlockEnd;
  return 0;
}

// Block k's entry, filled on first use.
int entry_of(int32_t k, const MultiBlock** out) {
  TraceBuffer& t = analysis().trace_buffer;
  MultiBlock& e = t.multi[k - 1];
  *out = &e;
  if (e.loaded) return 0;
  const uint32_t b = block_size();
  const uint32_t base = static_cast<uint32_t>(k - 1) * b;
  const uint32_t last_frame = t.frames == 0 ? 0 : t.frames - 1;
  const bool final = last_frame / b + 1 == static_cast<uint32_t>(k);
  const uint32_t end = final ? last_frame % b : b - 1;
  int64_t first_marker = -1, second_marker = -1;
  for (uint32_t o = 0; o <= end && base + o < kTraceFrames; ++o) {
    bool marked = false;
    if (marker_at(base + o, &marked) != 0) return -1;
    if (!marked) continue;
    if (first_marker < 0) {
      first_marker = o;
      if (o > 0) break;
    } else {
      second_marker = o;
      break;
    }
  }
  if (first_marker > 0) {
    e.first = static_cast<uint32_t>(first_marker) + 1;
    e.last = static_cast<uint32_t>(first_marker);
  } else if (first_marker == 0) {
    e.first = 0;
    e.last = second_marker >= 0 ? static_cast<uint32_t>(second_marker) : final ? last_frame % b : 0;
  } else {
    e.first = final ? last_frame % b + 1 : 1;
    e.last = e.first - 1;
  }
  e.loaded = true;
  return 0;
}

uint32_t frame_of(int32_t k, uint32_t offset, const MultiBlock& e) {
  const uint32_t b = block_size(), o = offset + e.first;
  return static_cast<uint32_t>(k - 1) * b + (o >= b ? o - b : o);
}

}  // namespace

int emu::e2::trace_multi_entry(int32_t k, const MultiBlock** out) { return entry_of(k, out); }

extern "C" int32_t Wvdi16TrcReadMultiBlockFrameCount(int32_t k) {
  if (bad_block(k)) return -1;
  const MultiBlock* e = nullptr;
  if (entry_of(k, &e) != 0) return -1;
  return e->last < e->first ? static_cast<int32_t>(block_size()) : static_cast<int32_t>(e->last - e->first + 1);
}

extern "C" int32_t Wvdi16TrcReadMulti(int32_t* block, int32_t* offset, WvdiTraceFrame* out) {
  if (!fpga()) return PushUnsupported();
  if (!block || !offset || bad_block(*block) || *offset < 0 || static_cast<uint32_t>(*offset) >= block_size()) return -1;
  const MultiBlock* e = nullptr;
  if (entry_of(*block, &e) != 0) return -1;
  const uint32_t f = frame_of(*block, static_cast<uint32_t>(*offset), *e);
  if (f >= kTraceFrames) return -1;
  TraceRecord r{};
  if (trace_read_frame(f, r) != 0) return -1;
  if (out) std::memcpy(out, &r, sizeof r);
  return 0;
}
