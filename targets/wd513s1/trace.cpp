// The instruction trace: a ring of 1001 records the dispatcher fills
// after every instruction while recording is on.
#include "targets/iface/callbacks.h"
#include "targets/wd513s1/core.h"

namespace wd513s1 {
namespace {

// Writes at most one record per call and then moves the ring's positions past it. Outside mode 0 a
// record is made only when the source line or file changes; a call that makes none leaves the ring
// untouched.
inline constexpr int kLastSlot = kTraceSlots - 1;
inline constexpr int kFetchByteWord = 5;  // bytes 20-26 of a record
inline constexpr int kByteCountWord = 7;

bool record(Target& t) {
  Trace& tr = t.trace;
  TraceRecord& r = tr.ring[tr.write_index];
  if (tr.mode == 0) {
    r = TraceRecord{};
    r.word[0] = t.insn_address;
    auto* bytes = reinterpret_cast<uint8_t*>(&r.word[kFetchByteWord]);
    for (int i = 0; i < 7; ++i) bytes[i] = t.fetch[i];
    r.word[kByteCountWord] = 7;
    return true;
  }
  DebSourcePosition position{};
  const deb_addr a{t.insn_address, 0, 0};
  if (wvdi::cb::info_source_pos_of_address(&position, &a, 0) == 0) return false;
  if (position.line == tr.last_line && position.file == tr.last_file) return false;
  tr.last_line = position.line;
  tr.last_file = position.file;
  r = TraceRecord{};
  r.word[0] = t.insn_address;
  return true;
}

}  // namespace

int32_t trace_recording(Target& t) {
  Trace& tr = t.trace;
  if (!record(t)) return 0;
  int32_t result = 0;
  ++tr.write_index;
  // Tested before the wrap: with 1001 slots, an empty ring reports full at its 1000th record, when
  // write_index becomes 1000.
  if (tr.write_index >= kLastSlot && tr.buffer_full_mode == 1) result = kStopTraceFull;
  if (tr.write_index > kLastSlot) tr.write_index = 0;
  if (tr.count <= kLastSlot) ++tr.count;
  // Until every slot is used the oldest record is in slot 0; afterwards it is the one to be
  // overwritten next.
  tr.start_index = tr.count > kLastSlot ? tr.write_index : 0;
  return result;
}

void trace_reset(Target& t) {
  Trace& tr = t.trace;
  tr.write_index = tr.count = tr.start_index = 0;
  tr.state = kTraceOff;
  tr.ring.reset();
}

}  // namespace wd513s1
