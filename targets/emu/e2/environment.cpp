// The environment family on the emulator: most settings are kept for the
// debugger or answer a fixed value, a few send one command; and the
// execution timer, four counters of which the first two count run time
// in units the host scales by 25.
#include <cstring>

#include "common/i64/i64.h"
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
inline constexpr uint32_t kRunTimeScale = 25;
// The transport's answer of a timer that ran over, as the emulator's
// timer read knows it.
inline constexpr int kTimerOverflowResult = 20;

// The words of the timer record.
inline constexpr int kValid = 0;
inline constexpr int kSecondValid = 1;
inline constexpr int kFirstCounter = 3;  // each: overflow flag, high part, low part
inline constexpr int kCounters = 4;

int send_byte(uint8_t code, uint8_t selector, uint8_t value) {
  Command c(code, selector, 3);
  c.byte(2, value);
  return c.transact();
}

int read_timer(WvdiTimerRecord* record) {
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  Command c(0x44, 0x00, 3);
  const int result = c.exchange();
  uint32_t* w = record->word;
  if (result == kTimerOverflowResult) {
    w[kFirstCounter] = w[kFirstCounter + 3] = 1;
    return 0;
  }
  if (CheckReply(result, c.frame().receive, c.frame().receive_length) != 0) return -1;
  for (int i = 0; i < kCounters; ++i) {
    const uint32_t high = c.be32_at(1 + 8 * i) & 0xFFFF;
    const uint32_t low = c.be32_at(5 + 8 * i);
    uint32_t* counter = w + kFirstCounter + 3 * i;
    i64_value v{0, low, static_cast<int32_t>(high)};
    if (i < 2) v = i64_umul_u(v, kRunTimeScale);
    counter[0] = 0;
    counter[1] = static_cast<uint32_t>(v.high);
    counter[2] = v.low;
  }
  w[kValid] = profile().timer_first_word;
  w[kSecondValid] = 1;
  return 0;
}

}  // namespace

extern "C" int32_t WvdiEnvGetMonitorID() { return profile().emulator_code; }
extern "C" int32_t WvdiEnvReadTimer(WvdiTimerRecord* record) { return read_timer(record); }
extern "C" int32_t WvdiOtherGetCycle(WvdiTimerRecord* record) { return read_timer(record); }
extern "C" int32_t WvdiEnvClearTimer() { return send_byte(0x44, 0x00, 1); }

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

extern "C" int32_t Wvdi16CPUSetClockExternalProbe(int32_t probe) {
  target().env.clock_probe = probe;
  return 0;
}
extern "C" int32_t Wvdi16CPUReadDataExternalProbe(uint8_t* out) {
  if (out) *out = 0xFF;
  return 0;
}

extern "C" int32_t WvdiEnvInitComNumber(int32_t device) { return e2::set_com_maxima(device); }
