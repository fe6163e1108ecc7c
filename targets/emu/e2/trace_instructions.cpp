// The instruction trace: the opcode bytes of an instruction gathered
// from the fetch cycles around its frame (the data words of the fetches
// before it, its own and those after it), its address put at its first
// byte, and its time made the difference to the instruction before.
// Instruction reads fill the whole trace frame record, as the debugger
// passes it for both reads.
#include <algorithm>
#include <cstring>

#include "targets/emu/e2/analysis.h"
#include "targets/emu/reply_check.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

using namespace emu;
using namespace emu::e2;

namespace {

inline constexpr int kOpcodeBytes = 7;
inline constexpr uint32_t kFarthest = 100;  // frames a walk looks
inline constexpr uint32_t kLastFrame = kTraceFrames - 1;
inline constexpr int32_t kFetchEnd = 5;     // cycle kind of a new instruction's fetch

bool multi_mode() { return fpga() && analysis().trace.multi == 1; }

// The first frame a backward walk from f may look at: in multi-trace
// mode the start of f's block, else 100 frames back.
uint32_t walk_floor(uint32_t f) {
  if (multi_mode()) {
    const uint32_t b = 128u << analysis().trace.multi_size;
    return f / b * b;
  }
  return f > kFarthest ? f - kFarthest : 0;
}

bool address_only(const TraceRecord& r) { return (r.status & 0x30) == trace_status::kAddressFrame; }
bool merged_data(const TraceRecord& r) {
  return (r.status & (trace_status::kDataFrame | trace_status::kMerged)) == (trace_status::kDataFrame | trace_status::kMerged);
}

// Steps back over the fetches before frame f for k opcode bytes; the
// bytes go to `back` (last byte first). Whether k reached 0.
int gather_before(uint32_t f, TraceRecord& r, int k, uint8_t* back, int* n, bool* complete) {
  *complete = false;
  bool pending = false;
  uint16_t word = 0;
  const uint32_t stop = walk_floor(f);
  for (uint32_t g = f; g-- > stop && k > 0;) {
    TraceRecord p;
    if (trace_data_frame(g, p) != 0) return -1;
    if (multi_mode() && p.block_end) break;
    if (merged_data(p)) {
      word = static_cast<uint16_t>(p.data);
      pending = true;
      continue;
    }
    if (!address_only(p)) continue;
    if (p.cycle_kind == kFetchEnd) {
      k = 0;
      r.address = p.address;
      break;
    }
    if (!pending || (p.status & trace_status::kNotByte3Bit6)) continue;
    pending = false;
    if (!(p.byte_lane & 2) && k > 0 && *n < kOpcodeBytes) {
      back[(*n)++] = static_cast<uint8_t>(word >> 8);
      if (--k == 0) r.address = p.byte_lane == 0 ? p.address + 1 : p.address;
    }
    if (!(p.byte_lane & 1) && k > 0 && *n < kOpcodeBytes) {
      back[(*n)++] = static_cast<uint8_t>(word);
      if (--k == 0) r.address = p.address;
    }
  }
  *complete = k == 0;
  return 0;
}

// The instruction record of frame f, its time still the stamp.
int instruction_record(uint32_t f, TraceRecord& r) {
  if (trace_data_frame(f, r) != 0) return -1;
  if (!analysis().trace.filter) return 0;
  if (multi_mode() && r.block_end) {
    r.instruction = 0;
    return 0;
  }
  const int k = r.cycle_kind;
  if (k < 1 || k > 4) {
    const bool frame = r.address_frame || r.data_frame;
    if (frame && (r.status & 0x28) == 0x28) return 0;
    if (!frame && r.data_flags <= 7) {
      r.status = trace_status::kAddressFrame;
      return 0;
    }
    r.instruction = 0;
    return 0;
  }
  uint8_t back[kOpcodeBytes] = {};
  int n = 0;
  if (r.data_frame) {
    // Its own fetch: the address frame it belongs to, when it was merged.
    const uint32_t stop = walk_floor(f);
    for (uint32_t g = f; g-- > stop;) {
      TraceRecord p;
      if (trace_data_frame(g, p) != 0) return -1;
      if (!address_only(p)) continue;
      if ((r.status & trace_status::kMerged) && !(p.status & trace_status::kNotByte3Bit6)) {
        r.address = p.address - static_cast<uint32_t>(k);
        if (!(r.byte_lane & 2)) back[n++] = static_cast<uint8_t>(r.data >> 8);
        if (!(r.byte_lane & 1)) back[n++] = static_cast<uint8_t>(r.data);
      }
      break;
    }
  }
  bool complete = false;
  if (gather_before(f, r, k, back, &n, &complete) != 0) return -1;
  if (!complete) return 0;
  r.opcode_complete = 1;
  int held = 0;
  for (int i = n; i-- > 0;) r.opcode[held++] = back[i];
  for (uint32_t g = f + 1; held < kOpcodeBytes && g <= std::min(f + kFarthest, kLastFrame); ++g) {
    TraceRecord p;
    if (trace_data_frame(g, p) != 0) return -1;
    if (p.cycle_kind == kFetchEnd || p.block_end || g >= analysis().trace_buffer.frames) break;
    if (!merged_data(p)) continue;
    r.opcode[held++] = static_cast<uint8_t>(p.data);
    if (held < kOpcodeBytes) r.opcode[held++] = static_cast<uint8_t>(p.data >> 8);
  }
  r.opcode_count = held;
  r.form[1] = 1;
  return 0;
}

// The time since the instruction before frame f.
int time_of(uint32_t f, TraceRecord& r) {
  if (!r.instruction) {
    r.time = 0;
    return 0;
  }
  const uint32_t stop = multi_mode() ? walk_floor(f) : 0;
  for (uint32_t g = f; g-- > stop;) {
    TraceRecord p;
    if (instruction_record(g, p) != 0) return -1;
    // A block's end ends the walk without a time.
    if (multi_mode() && p.block_end) break;
    if (p.instruction != 1 && p.data_flags != 2) continue;
    r.time = p.instruction != 1 || (r.data_flags == 2 && p.data_flags == 2) ? 0 : r.time - p.time;
    return 0;
  }
  r.time = 0;
  return 0;
}

int read_instruction(uint32_t f, TraceRecord& r) {
  if (instruction_record(f, r) != 0) return -1;
  if (!analysis().trace.filter) return 0;
  return time_of(f, r);
}

}  // namespace

extern "C" int32_t Wvdi16TrcReadInstruction(int32_t* frame, int32_t* count, WvdiTraceInstruction* out) {
  if (!frame || *frame < 0 || *frame > static_cast<int32_t>(kLastFrame)) return -1;
  TraceRecord r;
  if (read_instruction(static_cast<uint32_t>(*frame), r) != 0) return -1;
  if (out) std::memcpy(out, &r, sizeof r);
  if (count && *count > 1) *count = 1;
  return 0;
}

// The interface passes the block and the offset as values here.
extern "C" int32_t Wvdi16TrcReadMultiInstruction(int32_t block, int32_t offset, WvdiTraceFrame* out) {
  if (!fpga()) return PushUnsupported();
  const uint32_t b = 128u << analysis().trace.multi_size;
  if (block < 1 || block > kMultiBlocks || offset < 0 || static_cast<uint32_t>(offset) >= b) return -1;
  const MultiBlock* e = nullptr;
  if (trace_multi_entry(block, &e) != 0) return -1;
  const uint32_t o = static_cast<uint32_t>(offset) + e->first;
  const uint32_t f = static_cast<uint32_t>(block - 1) * b + (o >= b ? o - b : o);
  if (f > kLastFrame) return -1;
  TraceRecord r;
  if (read_instruction(f, r) != 0) return -1;
  if (out) std::memcpy(out, &r, sizeof r);
  return 0;
}

extern "C" int32_t Wvdi16TrcSearchInstruction(const WvdiTraceSearch* search, int32_t* results, int32_t max) {
  return trace_search(search, results, max, true);
}

int emu::e2::trace_instruction_record(uint32_t f, TraceRecord& r) { return instruction_record(f, r); }
