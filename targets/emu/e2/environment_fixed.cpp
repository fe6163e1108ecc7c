// The environment settings the members without the EQ7098 adapter
// answer alike: resources, waits, pins and watch voltages kept nowhere,
// the run mode read back, no trigger or watch breaks and no external
// trace board.
#include "targets/emu/reply_check.h"
#include "targets/emu/state.h"
#include "targets/iface/exports.h"

using namespace emu;

extern "C" int32_t Wvdi16EnvSetResource(int32_t) { return 0; }
extern "C" int32_t Wvdi16EnvCheckResource() { return 0; }
extern "C" int32_t Wvdi16EnvReadResource(int32_t* out) {
  if (out) *out = 0;
  return 0;
}
extern "C" int32_t Wvdi16EnvSetDefaultAutoWait(int32_t) { return 0; }
extern "C" int32_t Wvdi16EnvSetAutoWait(int32_t) { return 0; }
extern "C" int32_t Wvdi16EnvReadAutoWait(int32_t*) { return 0; }
extern "C" int32_t Wvdi16EnvSetExtPin(int32_t) { return 0; }
extern "C" int32_t Wvdi16EnvReadExtPin(int32_t*) { return 0; }
extern "C" int32_t Wvdi16EnvSetWatchVoltEQ7098(uint8_t, uint8_t) { return 0; }
extern "C" int32_t Wvdi16EnvReadWatchVoltEQ7098(uint8_t*, uint8_t*) { return 0; }

// The settings every member keeps on the host alike.
extern "C" int32_t Wvdi16EnvReadRunMode(int32_t* out) {
  if (out) *out = target().env.run_mode & ~kNativeCheckOn;
  return 0;
}

extern "C" int32_t WvdiTrcGetExtTraceBoard() { return 0; }

// No member has trigger, data-trigger or watch breaks.
extern "C" int32_t WvdiBrkGetHardTrgBreakMax() { return 0; }
extern "C" int32_t WvdiBrkGetDTrgBreakMax() { return 0; }
extern "C" int32_t WvdiBrkGetWatchBreakMax() { return 0; }
