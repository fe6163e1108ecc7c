// The environment family on the emulator: most settings are kept for the
// debugger or answer a fixed value, a few send one command.
#include <cstring>

#include "targets/emu/command.h"
#include "targets/emu/e2/e2.h"
#include "targets/emu/reply_check.h"
#include "targets/emu/profile.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"

using namespace emu;

namespace {

inline constexpr int32_t kTimerScale = 2;

int send_byte(uint8_t code, uint8_t selector, uint8_t value) {
  Command c(code, selector, 3);
  c.byte(2, value);
  return c.transact();
}

}  // namespace

extern "C" int32_t WvdiEnvGetMonitorID() { return profile().emulator_code; }

extern "C" int32_t WvdiEnvReadMCUFreq(uint32_t* out) {
  Command c(0x11, 0x00, 2);
  if (c.transact() != 0) return -1;
  if (out) *out = c.be32_at(1);
  return 0;
}

extern "C" int32_t Wvdi16EnvSetRunMode(int32_t mode) {
  Target& t = target();
  const auto kept = static_cast<uint32_t>(wvdi::command_store().word_g);
  const uint8_t last = static_cast<uint8_t>((kept & 1) << 7 | (t.cpu.dynamic_bus & 0x7F) | 1);
  Command c(0x18, 0x40, 4);
  c.byte(2, static_cast<uint8_t>(mode)).byte(3, last);
  if (c.transact() != 0) return -1;
  t.env.run_mode = mode == 1 ? mode | t.env.native_check : mode;
  return 0;
}

extern "C" int32_t Wvdi16EnvReadUserVolt(int32_t* out) {
  Command c(0x10, 0x00, 2);
  if (c.transact() != 0) return -1;
  if (out) *out = (c.at(1) & 1) == 0 ? 1 : 0;
  return 0;
}

extern "C" int32_t Wvdi16EnvSetWatchVolt(uint8_t value) {
  // Kept before it is sent: a refused command leaves the new value.
  target().env.watch_volt = value;
  if (!profile().watch_volt_sent) return 0;
  return send_byte(0x13, 0x00, value);
}
extern "C" int32_t Wvdi16EnvReadWatchVolt(uint8_t* out) {
  if (out) *out = target().env.watch_volt;
  return 0;
}

extern "C" int32_t Wvdi16EnvSetPowerONDebugMode(int32_t mode) {
  if (!profile().trigger_settings) return PushUnsupported();
  if (send_byte(0x49, 0x48, static_cast<uint8_t>(mode)) != 0) return -1;
  target().env.power_on_debug = mode & 1;
  return 0;
}

extern "C" int32_t WvdiEnvSetBuzzerStatus(int32_t status) { return send_byte(0xD4, 0x00, static_cast<uint8_t>(status)); }
extern "C" int32_t WvdiEnvReadBuzzerStatus(int32_t* out) {
  Command c(0xD5, 0x00, 2);
  if (c.transact() != 0) return -1;
  if (out) *out = c.at(1);
  return 0;
}

extern "C" int32_t Wvdi16EnvReportFPGAConfig(int32_t value) {
  Command c(0x03, 0x00, 6);
  c.be32(2, static_cast<uint32_t>(value));
  if (c.transact() != 0) return -1;
  if (c.reply_length() > 2) target().session.fpga_info = c.at(1);
  return 0;
}

extern "C" int32_t WvdiEnvSetTimerScale(int32_t) {
  target().env.timer_scale = kTimerScale;
  return 0;
}
extern "C" int32_t WvdiEnvSetCycleEnable(int32_t) { return 0; }
extern "C" int32_t WvdiEnvGetCycleEnable() { return 1; }

