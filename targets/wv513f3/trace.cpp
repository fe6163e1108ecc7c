// The trace ring's exports: the control, the instruction trace rebuilt
// from the ring (instruction_trace.cpp), its search, and the fixed answers
// of the trace features this simulator lacks. The buffer-full stop mode is
// execution control's (run_control.cpp).
#include <algorithm>
#include <cstring>
#include <vector>

#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/wv513f3/exports_common.h"
#include "targets/wv513f3/instruction_trace.h"

using namespace wv513f3;

namespace {

inline constexpr int32_t kRebuildFailed = -1;
inline constexpr uint8_t kFrameKindInstruction = 5;
inline constexpr int32_t kInstructionFF = 255;

// Status record words.
inline constexpr int kStatusHasFrames = 1;
inline constexpr int kStatusOldest = 7;
inline constexpr int kStatusNewest = 8;

// Search results: word 0 the beyond flag, word 1 the count, the hits on.
inline constexpr int kSearchHeader = 2;

TraceState& trace() { return target().trace; }
int32_t chip() { return machine().config.chip_code; }

// Brings the instruction list up to date with the ring. The reading exports call it before they
// look at the trace's total or its instructions, and answer kRebuildFailed when it returns false.
bool rebuilt() { return rebuild_trace(machine(), trace(), chip()); }

// The debugger's abort test, asked between the instructions searched.
bool search_aborted() { return wvdi::cb::progress_check_abort() != 0; }

// Shared by both search exports. The caller's results need room for max hits plus the two header
// words; on a bad parameter or a failed rebuild they are left untouched.
int32_t search(const WvdiTraceSearch* condition, int32_t* results, int32_t max) {
  if (!condition || !results) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (!rebuilt()) return kRebuildFailed;
  // No search finds more hits than the trace has instructions.
  max = std::min(max, trace().total);
  // A max of zero or below gives an empty buffer, since a negative size cast to size_t would ask
  // for a huge one.
  std::vector<int32_t> hits(static_cast<size_t>(max > 0 ? max : 0));
  const TraceSearchResult r = search_trace(machine(), trace(), chip(), condition->first_index, condition->last_index,
                                           condition->address, condition->mask, max, hits.data(), search_aborted);
  results[0] = r.beyond ? 1 : 0;
  results[1] = r.hits;
  // Only the hits found are copied: 3 hits fill words 2 to 4, and the words after them keep what
  // they held.
  std::copy(hits.begin(), hits.begin() + r.hits, results + kSearchHeader);
  return 0;
}

}  // namespace

extern "C" int32_t Wvdi16TrcSetControl(int32_t value) {
  set_trace_control(machine(), trace(), value);
  return 0;
}

extern "C" int32_t Wvdi16TrcReadControl(int32_t* out) {
  if (out) *out = trace().control;
  return 0;
}

extern "C" int32_t Wvdi16TrcClear() {
  clear_trace(machine(), trace());
  // Execution control keeps its own trace total outside the trace state, so clear_trace alone
  // would leave the old count standing.
  target().exec.trace_total = 0;
  return 0;
}

// Writes only words 1, 7 and 8 of the record; the others stay as the caller had them. After a
// failed rebuild the record reads as an empty trace and the answer is kRebuildFailed.
extern "C" int32_t Wvdi16TrcReadStatus(uint32_t* record, int32_t* out) {
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (out) *out = 1;
  const bool built = rebuilt();
  const TraceState& t = trace();
  const bool frames = built && t.total > 0;
  record[kStatusHasFrames] = frames ? 1 : 0;
  // The oldest and newest instruction numbers, negated.
  record[kStatusOldest] = frames ? static_cast<uint32_t>(t.total - 1) : static_cast<uint32_t>(-1);
  // Index 0 is the newest instruction and higher indices are older, so a trace of 10 gives oldest
  // 9 and newest 0. An empty one has oldest -1, which lies below newest.
  record[kStatusNewest] = 0;
  return built ? 0 : kRebuildFailed;
}

// Reads up to *count instructions from index *first, one frame for each, and sets *count to the
// number given. *first is only read. A null frames is accepted when nothing is asked for.
extern "C" int32_t Wvdi16TrcRead(int32_t* first, int32_t* count, WvdiTraceFrame* frames) {
  if (!first || !count || (*count > 0 && !frames)) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (!rebuilt()) {
    *count = 0;
    return kRebuildFailed;
  }
  // No read gives more frames than the trace has instructions; an index
  // below 0 shortens the count by as much.
  const int64_t wanted = int64_t{*count} + std::min(*first, 0);
  // A first of -3 with a count of 10 leaves 7, read from index 0; with only 5 instructions in the
  // trace it becomes 5. The sum is taken in 64 bits because a very negative first and count
  // together would overflow 32.
  std::vector<TraceInsn> insns(static_cast<size_t>(std::clamp<int64_t>(wanted, 0, trace().total)));
  const int32_t n = read_trace(machine(), trace(), chip(), std::max(*first, 0), static_cast<int32_t>(insns.size()),
                               insns.data());
  // A negative answer from read_trace is reported as a failed rebuild is, with no frames given.
  if (n < 0) {
    *count = 0;
    return kRebuildFailed;
  }
  for (int32_t i = 0; i < n; ++i) {
    WvdiTraceFrame& f = frames[i];
    f.address = insns[i].address;
    f.zero0 = 0;
    f.zero1 = 0;
    f.one = 1;
    // The size is the frame's, so the instruction's byte array must be at least as long.
    std::memcpy(f.bytes, insns[i].bytes, sizeof f.bytes);
    f.length = insns[i].length;
    f.kind = kFrameKindInstruction;
    f.attribute = insns[i].attribute;
  }
  *count = n;
  return 0;
}

// Reads a single instruction through Wvdi16TrcRead and recasts its frame. The value *count holds
// on entry is ignored; on return it is 0 or 1.
extern "C" int32_t Wvdi16TrcReadInstruction(int32_t* first, int32_t* count, WvdiTraceInstruction* record) {
  if (!first || !record) return wvdi::cb::err_push(wvdi::kErrParameter);
  int32_t one = 1;
  WvdiTraceFrame frame{};
  const int32_t answer = Wvdi16TrcRead(first, &one, &frame);
  // The record is filled even when the read gave nothing. A first of -1 shortens the count to 0,
  // so the frame stays zeroed and was_read is 0, while one and ff are set as usual.
  std::memset(record, 0, sizeof *record);
  record->frame[0] = frame.address;
  std::memcpy(record->bytes, frame.bytes, sizeof record->bytes);
  record->length = frame.length;
  record->was_read = one == 1 ? 1 : 0;
  record->one = 1;
  record->ff = kInstructionFF;
  if (count) *count = one;
  return answer;
}

extern "C" int32_t Wvdi16TrcSearch(const WvdiTraceSearch* condition, int32_t* results, int32_t max) {
  return search(condition, results, max);
}
// Same search as the export above: each frame here is one whole instruction, so frame and
// instruction indices agree.
extern "C" int32_t Wvdi16TrcSearchInstruction(const WvdiTraceSearch* condition, int32_t* results, int32_t max) {
  return search(condition, results, max);
}

extern "C" void Wvdi16TrcInit() {}
extern "C" int32_t Wvdi16TrcSetStartControl(int32_t) { return 0; }

// Trace features of the emulators.
extern "C" int32_t Wvdi16TrcSetMode(int32_t) { return wvdi::not_available(); }
// The readers in this group write nothing through their pointers; the caller has only the answer
// to go by.
extern "C" int32_t Wvdi16TrcReadMode(int32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadMulti(int32_t*, int32_t*, WvdiTraceFrame*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadMultiInstruction(int32_t, int32_t, WvdiTraceFrame*) {
  return wvdi::not_available();
}
extern "C" int32_t Wvdi16TrcReadMultiBlockFrameCount(int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcSetTraceFilter(const uint32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcSortStatus(uint32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcSetTraceEventMode(int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadTraceEventMode(int32_t*) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcSetBufferFullTraceMode(int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16TrcReadBufferFullTraceMode(int32_t*) { return wvdi::not_available(); }

extern "C" int32_t Wvdi16TrcReadTraceDataBufFlag() { return 1; }

// From here on the answer is a plain 0 rather than not_available, and again the arguments are
// neither read nor written.
extern "C" int32_t Wvdi16TrcReadIceData(int32_t*, int32_t, uint8_t*, int32_t*) { return 0; }
extern "C" int32_t Wvdi16TrcSetMultiTraceMode(int32_t) { return 0; }
extern "C" int32_t Wvdi16TrcReadMultiTraceMode(int32_t*) { return 0; }
extern "C" int32_t Wvdi16TrcSetMultiTraceSize(int32_t) { return 0; }
extern "C" int32_t Wvdi16TrcReadMultiTraceSize(int32_t*) { return 0; }
extern "C" int32_t Wvdi16TrcSetTrcCtrlMode(int32_t) { return 0; }
extern "C" int32_t Wvdi16TrcSetTrcDelay(int32_t, int32_t) { return 0; }
extern "C" int32_t Wvdi16TrcReadTrcEffective() { return 0; }
extern "C" int32_t WvdiTrcGetExtTraceBoard() { return 0; }
