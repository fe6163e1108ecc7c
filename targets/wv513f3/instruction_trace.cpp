#include "targets/wv513f3/instruction_trace.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "targets/iface/dasm.h"
#include "targets/wv513f3/sim.h"

namespace wv513f3 {
namespace {

// A block is read from its start to its end and 7 bytes on, so that the
// last instruction's length can be decoded; the tail is read as far as it
// can be.
inline constexpr uint32_t kReadSlack = 7;
// A straight-line block never spans more than a bank.
inline constexpr uint32_t kLongestSpan = 0xFFFF;
// The from address of the frame that stands for the start address.
inline constexpr uint32_t kNoBranch = 0xFFFFFFFF;
inline constexpr uint32_t kUnreadable = 0xFFFFFFFF;

struct Frame {
  uint32_t from;  // the branch instruction's address
  uint32_t to;    // where it went
};

uint32_t frame_count(const Machine& m, const TraceState& t, uint32_t pc) {
  if (m.trace_wrapped) return kTraceRingSize;
  if (m.trace_index != 0) return m.trace_index + 1;
  return pc != t.start_address && (m.run.trace_control & kTraceBranches) ? 1 : 0;
}

// Frame j, oldest first: once the ring has wrapped every frame is a
// record; before, frame 0 is the start address and frame j record j - 1.
Frame frame_at(const Machine& m, const TraceState& t, uint32_t j) {
  if (m.trace_wrapped) {
    const SimTraceRecord& r = m.trace[(m.trace_index + j) & (kTraceRingSize - 1)];
    return {r.insn_address, r.operand_address};
  }
  if (j == 0) return {kNoBranch, t.start_address};
  const SimTraceRecord& r = m.trace[j - 1];
  return {r.insn_address, r.operand_address};
}

uint32_t span_of(const TraceBlock& b) { return (b.end - b.start) & kAddressMask; }

// The bytes of a block with its tail, zeros where the tail cannot be
// read; false when the block's own bytes cannot all be read or it spans
// more than a bank. Reading on byte by byte to the first that fails is
// the read shortened a byte at a time until it succeeds.
bool block_bytes(const Machine& m, const TraceBlock& b, std::vector<uint8_t>& bytes) {
  const uint32_t span = span_of(b);
  if (span > kLongestSpan) return false;
  bytes.assign(span + 1 + kReadSlack, 0);
  uint32_t n = 0;
  while (n < bytes.size() && read_bytes(m, b.start + n, &bytes[n], 1)) ++n;
  return n > span;
}

// Kept within a frame's bytes and never 0, so that a walk always ends.
int32_t length_at(int32_t chip, const std::vector<uint8_t>& bytes, uint32_t at) {
  return std::clamp(wvdi::DasmInstructionLength(chip, &bytes[at]), 1, static_cast<int32_t>(kReadSlack + 1));
}

// The instructions that start from the block's start up to its end.
int32_t count_instructions(int32_t chip, const std::vector<uint8_t>& bytes, uint32_t span) {
  int32_t n = 0;
  for (uint32_t at = 0; at <= span; at += static_cast<uint32_t>(length_at(chip, bytes, at))) ++n;
  return n;
}

void add_block(std::vector<TraceBlock>& blocks, uint32_t start, uint32_t end) {
  blocks.push_back({start & kAddressMask, end & kAddressMask, 0, 0, 0});
}

// The blocks of the frames: each from where a frame went to where the
// next one left; after a wrap the oldest branch alone comes first; the
// last runs up to the byte before the program counter, unless it would
// start there.
void make_blocks(const Machine& m, const TraceState& t, uint32_t pc, std::vector<TraceBlock>& blocks) {
  const uint32_t n = frame_count(m, t, pc);
  if (n == 0) return;
  blocks.reserve(n + 1);
  if (m.trace_wrapped) {
    const Frame oldest = frame_at(m, t, 0);
    add_block(blocks, oldest.from, oldest.from);
  }
  Frame f = frame_at(m, t, 0);
  for (uint32_t j = 0; j + 1 < n; ++j) {
    const Frame next = frame_at(m, t, j + 1);
    add_block(blocks, f.to, next.from);
    f = next;
  }
  if ((f.to & kAddressMask) != pc) add_block(blocks, f.to, pc - 1);
}

// Numbers the instructions from the newest block backwards; false when a
// block cannot be read.
bool number_blocks(const Machine& m, TraceState& t, int32_t chip) {
  std::vector<int32_t> counts(t.blocks.size());
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < t.blocks.size(); ++i) {
    if (!block_bytes(m, t.blocks[i], bytes)) return false;
    counts[i] = count_instructions(chip, bytes, span_of(t.blocks[i]));
  }
  int32_t last = 0;
  for (size_t i = t.blocks.size(); i-- > 0;) {
    t.blocks[i].last = last;
    t.blocks[i].first = last - (counts[i] - 1);
    last = t.blocks[i].first - 1;
  }
  t.total = -last;
  return true;
}

// The block that holds an instruction number.
size_t block_of(const TraceState& t, int32_t number) {
  const auto it = std::lower_bound(t.blocks.begin(), t.blocks.end(), number,
                                   [](const TraceBlock& b, int32_t n) { return b.last < n; });
  return static_cast<size_t>(it - t.blocks.begin());
}

void restart_ring(Machine& m, TraceState& t) {
  m.trace_index = 0;
  m.trace_wrapped = false;
  t.start_address = program_address(m);
  t.stale = true;
}

}  // namespace

void set_trace_control(Machine& m, TraceState& t, int32_t value) {
  t.control = value == 0 ? kTraceOn : value == 1 ? kTraceOff : value;
  m.run.trace_control = t.control == kTraceOn ? kTraceBranches : 0;
  // The operands' plain cells follow the data trace.
  refresh_plain_views(m);
  restart_ring(m, t);
}

void clear_trace(Machine& m, TraceState& t) { restart_ring(m, t); }

bool rebuild_trace(const Machine& m, TraceState& t, int32_t chip) {
  const uint32_t pc = program_address(m);
  if (!t.stale && t.built_index == m.trace_index && t.built_wrapped == m.trace_wrapped && t.built_pc == pc)
    return !t.failed;
  t.stale = false;
  t.built_index = m.trace_index;
  t.built_wrapped = m.trace_wrapped;
  t.built_pc = pc;
  t.blocks.clear();
  t.total = 0;
  bool built = false;
  try {
    make_blocks(m, t, pc, t.blocks);
    built = number_blocks(m, t, chip);
  } catch (const std::bad_alloc&) {
    built = false;
  }
  t.failed = !built;
  if (!built) {
    t.blocks.clear();
    t.total = 0;
  }
  return built;
}

int32_t read_trace(const Machine& m, const TraceState& t, int32_t chip, int32_t first, int32_t count,
                   TraceInsn* out) {
  if (count <= 0) return 0;
  if (first < 0) {
    count += first;
    first = 0;
  }
  if (count <= 0 || first >= t.total) return 0;
  count = std::min(count, t.total - first);
  int32_t number = first - (t.total - 1);
  std::vector<uint8_t> bytes;
  int32_t written = 0;
  for (size_t b = block_of(t, number); written < count && b < t.blocks.size(); ++b) {
    const TraceBlock& block = t.blocks[b];
    if (!block_bytes(m, block, bytes)) return -1;
    const uint32_t span = span_of(block);
    uint32_t at = 0;
    for (int32_t k = block.first; k < number; ++k) {
      at += static_cast<uint32_t>(length_at(chip, bytes, at));
      if (at > span) return -1;  // the bytes changed since the trace was built
    }
    for (; written < count && number <= block.last; ++number, ++written) {
      if (at > span) return -1;
      TraceInsn& insn = out[written];
      insn.length = length_at(chip, bytes, at);
      insn.address = (block.start + at) & kAddressMask;
      insn.attribute = block.attribute;
      std::memset(insn.bytes, 0, sizeof insn.bytes);
      std::memcpy(insn.bytes, &bytes[at], static_cast<size_t>(insn.length));
      at += static_cast<uint32_t>(insn.length);
    }
  }
  return written;
}

TraceSearchResult search_trace(const Machine& m, const TraceState& t, int32_t chip, int32_t first, int32_t last,
                               uint32_t address, uint32_t mask, int32_t max, int32_t* hits, bool (*poll)()) {
  TraceSearchResult result{false, 0};
  if (t.total == 0 || max <= 0) return result;
  const int32_t newest = t.total - 1;
  const int32_t from = std::clamp(first, 0, newest) - newest;
  const int32_t to = std::clamp(last, 0, newest) - newest;
  const uint32_t wanted = address & mask;
  bool examined = false;
  std::vector<uint8_t> bytes;
  for (const TraceBlock& block : t.blocks) {
    if (block.last < from) continue;
    if (block.first > to) {
      result.beyond = true;
      break;
    }
    // Bytes that can no longer be read give every instruction of the
    // block the address -1.
    const bool readable = block_bytes(m, block, bytes);
    const uint32_t span = span_of(block);
    uint32_t at = 0;
    for (int32_t number = block.first; number <= block.last && number <= to; ++number) {
      const bool known = readable && at <= span;
      if (number >= from) {
        if (examined && poll && poll()) return result;
        examined = true;
        const uint32_t a = known ? (block.start + at) & kAddressMask : kUnreadable;
        if ((a & mask) == wanted) {
          hits[result.hits++] = number + newest;
          if (result.hits == max) return result;
        }
      }
      if (known) at += static_cast<uint32_t>(length_at(chip, bytes, at));
    }
  }
  return result;
}

}  // namespace wv513f3
