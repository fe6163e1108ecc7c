// The units the EQ7098 model lacks: no sequencer, no event modes, no
// coverage unit and no break map. Nothing is ever sent; the coverage
// data operations still refuse while the program runs, as every target
// does.
#include "targets/emu/reply_check.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"

namespace {

// Answers the event-mode, sequencer, coverage and break-map calls without touching the emulator,
// so a caller needs no special case for this model. Settings are accepted and dropped, and no
// state is kept, so a value set here cannot be read back and the calls need no order. Four
// sequencer calls answer kNoSequencer instead of 0, and the three coverage data calls go through
// refused_while_running().
inline constexpr uint32_t kErrWhileRunning = 1028;
inline constexpr int32_t kSequencerLevels = 8;
inline constexpr int32_t kNoSequencer = 4;
inline constexpr int32_t kEvents = 4;

// Pushes the error and returns what err_push gives while the program runs; when it is stopped the
// answer is a plain 0, although no data was moved.
int32_t refused_while_running() { return wvdi::is_running() ? wvdi::cb::err_push(kErrWhileRunning) : 0; }

}  // namespace

// Both event maxima are real here: the events themselves exist (events.cpp), while their modes
// below are fixed at 0.
extern "C" int32_t Wvdi16EvtGetCodeMaxNumber() { return kEvents; }
extern "C" int32_t Wvdi16EvtGetDataEventMaxNumber() { return kEvents; }
extern "C" int32_t Wvdi16EvtSetMode(int32_t) { return 0; }
extern "C" int32_t Wvdi16EvtSetBreakMode(int32_t) { return 0; }
extern "C" int32_t Wvdi16EvtReadMode(int32_t* out) {
  if (out) *out = 0;
  return 0;
}
extern "C" int32_t Wvdi16EvtReadBreakMode(int32_t* out) {
  if (out) *out = 0;
  return 0;
}

extern "C" int32_t Wvdi16SeqReadLevelCount() { return kSequencerLevels; }
extern "C" int32_t Wvdi16SeqReadHitCount(int32_t, uint32_t* out) {
  if (out) *out = 0;
  return 0;
}
extern "C" int32_t Wvdi16SeqSet(int32_t, int32_t, const uint32_t*) { return 0; }
extern "C" int32_t Wvdi16SeqSetLatch(int32_t, const uint32_t*) { return 0; }
// The latch readers return 0 but leave the caller's buffer as it was, so a caller must not take
// its content for a result.
extern "C" int32_t Wvdi16SeqReadLatch(int32_t, uint32_t*) { return 0; }
extern "C" int32_t Wvdi16SeqCancelLatch(int32_t) { return 0; }
extern "C" int32_t Wvdi16SeqReadLatchTime(int32_t, uint32_t*) { return 0; }
extern "C" int32_t Wvdi16SeqSetDelay(uint16_t) { return 0; }
extern "C" int32_t Wvdi16SeqGetDelay(uint16_t* out) {
  if (out) *out = 0;
  return 0;
}
extern "C" int32_t Wvdi16SeqRead(int32_t, int32_t* count, uint32_t*) {
  // The count is zeroed before the refusal, so a caller that ignores the result still loops over
  // no levels.
  if (count) *count = 0;
  return kNoSequencer;
}
extern "C" int32_t Wvdi16SeqCancel(int32_t, int32_t, int32_t) { return kNoSequencer; }
extern "C" int32_t Wvdi16SeqSetStatus(int32_t) { return kNoSequencer; }
extern "C" int32_t Wvdi16SeqReadStatus(int32_t*) { return kNoSequencer; }

extern "C" int32_t Wvdi16CovInitMap() { return 0; }
extern "C" int32_t Wvdi16CovSetMapAttr(uint16_t) { return 0; }
extern "C" int32_t Wvdi16CovReadMapAttr(uint16_t*) { return 0; }
extern "C" int32_t Wvdi16CovInitArea() { return 0; }
extern "C" int32_t Wvdi16CovSetArea(int32_t, const deb_addr_range*) { return 0; }
extern "C" int32_t Wvdi16CovCheckArea(const deb_addr_range*) { return 0; }
extern "C" int32_t Wvdi16CovEnable() { return 0; }
extern "C" int32_t Wvdi16CovDisable() { return 0; }
extern "C" int32_t Wvdi16CovReadCount(const deb_addr_range*, int32_t*) { return 0; }
extern "C" int32_t Wvdi16CovReadStatus(int32_t* out) {
  if (out) *out = 0;
  return 0;
}
extern "C" int32_t Wvdi16CovClearData(const deb_addr_range*) { return refused_while_running(); }
extern "C" int32_t Wvdi16CovWriteData(const deb_addr_range*, const uint8_t*) { return refused_while_running(); }
// A 0 from here does not mean the buffer was filled; it is left untouched in either case.
extern "C" int32_t Wvdi16CovReadData(const deb_addr_range*, uint8_t*) { return refused_while_running(); }
extern "C" int32_t Wvdi16BreakMapInitialize() { return 0; }
extern "C" int32_t Wvdi16BreakMapSet(const deb_addr_range*, uint16_t) { return 0; }
extern "C" int32_t Wvdi16BreakMapRead(WvdiMapRecord*) { return 0; }
