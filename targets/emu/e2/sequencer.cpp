// The sequencer: the host records which event belongs to each level (the
// event commands carry it); only the level hit counters come from the
// emulator, read once per stop.
#include "targets/emu/command.h"
#include "targets/emu/e2/analysis.h"
#include "targets/emu/profile.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

using namespace emu;
using namespace emu::e2;

namespace {

inline constexpr int32_t kNothingThere = 4;
inline constexpr uint32_t kCountBits = 0xFFFFFF;

int refresh_hits() {
  SequencerState& s = analysis().sequencer;
  const int64_t run = target().exec.run_counter;
  if (s.hits_run == run) return 0;
  s.hits_run = run;
  for (int level = 1; level <= 3; ++level) {
    Command c(0x53, 0x00, 4);
    c.byte(2, 0x10).byte(3, static_cast<uint8_t>(level));
    if (c.transact() != 0) {
      // A count that did not come is read again next time.
      s.hits_run = -1;
      return -1;
    }
    s.hits[level - 1] = c.be32_at(1) & kCountBits;
  }
  return 0;
}

}  // namespace

extern "C" int32_t Wvdi16SeqSet(int32_t, int32_t level, const uint32_t* words) {
  if (!profile().events) return 0;
  const auto* r = reinterpret_cast<const SequencerRecord*>(words);
  if (level < 0 || level >= kLevels) return -1;
  if (!fpga() && target().exec.executing) return wvdi::cb::err_push(kErrWhileRunning);
  if (!r) return wvdi::cb::err_push(wvdi::kErrParameter);
  analysis().sequencer.level[level] = {r->event_number, r->level_count, r->level_chain, r->level_address};
  return 0;
}

extern "C" int32_t Wvdi16SeqRead(int32_t, int32_t* out, uint32_t*) {
  if (out) *out = 0;
  return kNothingThere;
}
extern "C" int32_t Wvdi16SeqCancel(int32_t, int32_t, int32_t) { return kNothingThere; }
extern "C" int32_t Wvdi16SeqSetStatus(int32_t) { return kNothingThere; }
extern "C" int32_t Wvdi16SeqReadStatus(int32_t*) { return kNothingThere; }
extern "C" int32_t Wvdi16SeqSetLatch(int32_t, const uint32_t*) { return 0; }
extern "C" int32_t Wvdi16SeqReadLatch(int32_t, uint32_t*) { return 0; }
extern "C" int32_t Wvdi16SeqCancelLatch(int32_t) { return 0; }
extern "C" int32_t Wvdi16SeqReadLatchTime(int32_t, uint32_t*) { return 0; }
extern "C" int32_t Wvdi16SeqSetDelay(uint16_t) { return 0; }
extern "C" int32_t Wvdi16SeqGetDelay(uint16_t* out) {
  if (out) *out = 0;
  return 0;
}
extern "C" int32_t Wvdi16SeqReadLevelCount() { return 3; }

extern "C" int32_t Wvdi16SeqReadHitCount(int32_t flag, uint32_t* values) {
  if (!profile().events) {
    if (values) values[0] = 0;
    return 0;
  }
  if (refresh_hits() != 0) return -1;
  if (!values) return 0;
  const SequencerState& s = analysis().sequencer;
  for (int i = 0; i < 3; ++i) values[i] = flag ? s.hits[i] : 0;
  return 0;
}
