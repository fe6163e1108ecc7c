// The external probe of the members whose emulator reports no probe data.
#include "targets/emu/state.h"
#include "targets/iface/exports.h"

using namespace emu;

extern "C" int32_t Wvdi16CPUSetClockExternalProbe(int32_t probe) {
  target().env.clock_probe = probe;
  return 0;
}
extern "C" int32_t Wvdi16CPUReadDataExternalProbe(uint8_t* out) {
  if (out) *out = 0xFF;
  return 0;
}
