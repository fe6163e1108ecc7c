// The CPU settings the emulator members with the layer's run commands
// only keep: the dynamic bus-width flags and the ICE speed.
#include "targets/emu/state.h"
#include "targets/iface/exports.h"

using namespace emu;

extern "C" int32_t Wvdi16CPUSetDynamicBusWidth(int32_t a, int32_t b, int32_t c) {
  target().cpu.dynamic_bus = 1 | ((a & 0x10) ? 8 : 0) | ((b & 0x10) ? 2 : 0) | ((c & 0x10) ? 4 : 0);
  return 0;
}

extern "C" int32_t Wvdi16CPUSetICESpeed(int32_t speed) {
  target().cpu.ice_speed = speed;
  return 0;
}
