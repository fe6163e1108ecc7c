// The instruction trace that the debugger reads: the trace ring's branch
// records turned into frames, the frames into straight-line blocks, the
// blocks counted out instruction by instruction with the length decoder.
// The ring itself is written by the routines that change the program
// counter (primitives.cpp); what is built from it here is rebuilt lazily,
// on the first read after the ring, the control or the program counter
// changed, and never on the run loop's path.
//
// Instruction numbers: the newest instruction is 0, the oldest -(N - 1)
// of N. The debugger's reads and searches take indexes 0 ... N - 1, index
// 0 the oldest (index = number + N - 1). Prefix bytes count as
// instructions of their own, as the length decoder steps by them.
#pragma once

#include <cstdint>
#include <vector>

#include "targets/wv513f3/machine.h"

namespace wv513f3 {

// The control values Wvdi16TrcSetControl stores: the caller's 0 becomes 2
// (tracing branches), 1 becomes 3 (off); others are kept as given.
inline constexpr int32_t kTraceOn = 2;
inline constexpr int32_t kTraceOff = 3;

struct TraceBlock {
  uint32_t start;      // the first instruction's address
  uint32_t end;        // the last instruction's address
  uint32_t attribute;  // handed on in every frame; nothing sets it here
  int32_t first;       // instruction numbers
  int32_t last;
};

// The ring's control and start address, and what was built from the ring.
struct TraceState {
  int32_t control = kTraceOff;
  uint32_t start_address = 0;  // PCB:PC when tracing was switched or cleared
  // What the blocks were built from; a change of any of them, or stale,
  // makes the next read rebuild.
  bool stale = true;
  uint32_t built_index = 0;
  bool built_wrapped = false;
  uint32_t built_pc = 0;
  bool failed = false;  // the last rebuild failed: nothing to show
  std::vector<TraceBlock> blocks;
  int32_t total = 0;  // N, the instructions of all blocks
};

// PCB:PC.
inline uint32_t program_address(const Machine& m) { return uint32_t{m.cpu.pcb} << 16 | m.cpu.pc; }

// Wvdi16TrcSetControl: the value stored as above, the ring restarted (off
// unless the control is 2) from the current program address.
void set_trace_control(Machine& m, TraceState& t, int32_t value);
// Wvdi16TrcClear: the ring restarted in its mode.
void clear_trace(Machine& m, TraceState& t);
// A go or step began: the built trace is dropped.
inline void trace_run_started(TraceState& t) { t.stale = true; }

// Builds the blocks when something changed since they were built; chip
// is the length decoder's. False when the rebuild failed (memory, bytes
// that cannot be read): nothing to show then.
bool rebuild_trace(const Machine& m, TraceState& t, int32_t chip);

// One instruction of the trace.
struct TraceInsn {
  uint32_t address;
  uint8_t bytes[8];
  int32_t length;
  uint32_t attribute;  // the block's
};

// Up to count instructions from index first on (an index below 0 shortens
// the count by as much); answers how many were written, or -1 when their
// bytes can no longer be read. The trace must have been rebuilt.
int32_t read_trace(const Machine& m, const TraceState& t, int32_t chip, int32_t first, int32_t count,
                   TraceInsn* out);

// The search of the instructions from index first to index last (both
// clamped into the trace) for an address under a mask: the indexes of at
// most max hits go to hits. poll answers true when the debugger aborts;
// it is asked between instructions.
struct TraceSearchResult {
  bool beyond;  // the walk met a block that begins after the searched range
  int32_t hits;
};
TraceSearchResult search_trace(const Machine& m, const TraceState& t, int32_t chip, int32_t first, int32_t last,
                               uint32_t address, uint32_t mask, int32_t max, int32_t* hits, bool (*poll)());

}  // namespace wv513f3
