// This firmware's environment settings: run mode, timer scale and ICE
// speed share one mode byte (0x60); the timer, the external probe and
// the MCU's frequency each have a command of their own.
#include "targets/emu/e1/e1.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

using namespace emu;

namespace {

inline constexpr uint8_t kNoNativeCheckBit = 0x08;
inline constexpr uint16_t kTimerRanOver = 0xFFFF;

int send_mode_byte(int32_t value) { return e1::send(0x60, static_cast<uint8_t>(value)); }

// The mode byte of the stored run mode with one field replaced.
int32_t mode_byte(int32_t run_bit, int32_t scale, int32_t speed, bool no_native_check) {
  return run_bit + scale * 2 + speed + (no_native_check ? kNoNativeCheckBit : 0);
}

bool stored_mode_is_one() { return target().env.run_mode == 1; }

int read_timer(WvdiTimerRecord* record) {
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  Command c = e1::command(0x62, 1);
  if (c.transact() != 0) return -1;
  const uint16_t a1 = c.be16_at(1), a2 = c.be16_at(7);
  uint32_t* w = record->word;
  w[0] = 1;
  w[3] = a1 == kTimerRanOver;
  w[4] = a1;
  w[5] = c.be32_at(3);
  w[6] = a2 == kTimerRanOver;
  w[7] = a2;
  w[8] = c.be32_at(9);
  return 0;
}

}  // namespace

extern "C" int32_t WvdiEnvGetMonitorID() { return target().chip; }

extern "C" int32_t Wvdi16EnvSetRunMode(int32_t mode) {
  EnvironmentState& e = target().env;
  const bool native = e.native_check == kNativeCheckOn;
  if (send_mode_byte(mode_byte(mode, e.timer_scale, target().cpu.ice_speed, mode == 1 && !native)) != 0) return -1;
  e.run_mode = mode == 1 ? mode | e.native_check : mode;
  return 0;
}

extern "C" int32_t WvdiEnvSetTimerScale(int32_t scale) {
  EnvironmentState& e = target().env;
  if (scale == e.timer_scale) return 0;
  if (send_mode_byte(mode_byte(e.run_mode & 1, scale, target().cpu.ice_speed, stored_mode_is_one())) != 0) return -1;
  e.timer_scale = scale;
  return e1::send(0x61);
}

extern "C" int32_t Wvdi16CPUSetICESpeed(int32_t speed) {
  EnvironmentState& e = target().env;
  if (send_mode_byte(mode_byte(e.run_mode & 1, e.timer_scale, speed, stored_mode_is_one())) != 0) return -1;
  target().cpu.ice_speed = speed;
  return 0;
}

extern "C" int32_t WvdiEnvClearTimer() { return e1::send(0x61); }
extern "C" int32_t WvdiEnvReadTimer(WvdiTimerRecord* record) { return read_timer(record); }
extern "C" int32_t WvdiOtherGetCycle(WvdiTimerRecord* record) { return read_timer(record); }
extern "C" int32_t WvdiEnvSetCycleEnable(int32_t) { return 0; }
extern "C" int32_t WvdiEnvGetCycleEnable() { return 1; }

extern "C" int32_t WvdiEnvReadMCUFreq(uint32_t* out) {
  Command c = e1::command(0x66, 1);
  if (c.transact() != 0) return -1;
  if (out) *out = c.be16_at(1);
  return 0;
}

extern "C" int32_t Wvdi16CPUSetClockExternalProbe(int32_t value) {
  if (e1::send(0x64, static_cast<uint8_t>(value)) != 0) return -1;
  target().env.clock_probe = value;
  return 0;
}
extern "C" int32_t Wvdi16CPUReadDataExternalProbe(uint8_t* out) {
  Command c = e1::command(0x65, 1);
  if (c.transact() != 0) return -1;
  if (out) *out = c.at(1);
  return 0;
}

extern "C" int32_t Wvdi16CPUSetDynamicBusWidth(int32_t f1, int32_t f2, int32_t f3) {
  target().cpu.dynamic_bus = ((f1 & 0x10) ? 8 : 0) | ((f2 & 0x10) ? 4 : 0) | ((f3 & 0x10) ? 2 : 0) | 1;
  return 0;
}
