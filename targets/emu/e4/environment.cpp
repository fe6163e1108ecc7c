// The wait, resource, watchdog and external-pin settings, which the
// EQ7098 model takes together in one command (0x18); a setting is kept
// only once the emulator took it.
#include "targets/emu/e4/e4.h"
#include "targets/emu/reply_check.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

using namespace emu;

namespace {

// Holds the environment settings of the model and passes them to the emulator. Wait, resource,
// watchdog and external pin share one command, so a setter takes all four through kept(), changes
// one and hands the set to send(), which stores it on success. The remaining settings are
// separate: some have a command of their own, some are only remembered in the state, and the run
// mode travels with the trace settings. Readers of kept settings answer from the state; voltage,
// frequency and buzzer are asked of the emulator.
inline constexpr uint8_t kResourceOn = 2;
inline constexpr uint8_t kWatchdogOff = 4;
inline constexpr uint8_t kExtPinOn = 8;
inline constexpr uint8_t kInitialWait = 2;
inline constexpr int kWaitValues = 4;

// The values are stored as the bits that are sent, not as flags. Resource, watchdog and external
// pin use different bits, so they can be joined with OR.
struct Combined {
  uint8_t wait, resource, watchdog, ext_pin;
};

// Returns a copy, so a setter can alter it freely while the state still shows what the emulator
// last took.
Combined kept() {
  const e4::E4State& s = e4::state();
  return {s.wait, s.resource, s.watchdog, s.ext_pin};
}

int send(const Combined& c) {
  Command cmd = e4::command(0x18, 4);
  // With wait 2, resource on, watchdog off and the pin off, byte 2 is 2 and byte 3 is 2 | 4 | 0 =
  // 6.
  cmd.byte(2, c.wait).byte(3, static_cast<uint8_t>(c.resource | c.watchdog | c.ext_pin));
  if (cmd.transact() != 0) return -1;
  e4::E4State& s = e4::state();
  s.wait = c.wait;
  s.resource = c.resource;
  s.watchdog = c.watchdog;
  s.ext_pin = c.ext_pin;
  return 0;
}

}  // namespace

// Writes the initial values into the state first and then sends them, so unlike with the setters
// they stay there even if the command fails.
int emu::e4::send_initial_settings() {
  E4State& s = state();
  s.wait = kInitialWait;
  s.resource = 0;
  s.watchdog = kWatchdogOff;
  s.ext_pin = 0;
  return send(kept());
}

// Changes the state without sending; the value reaches the emulator with the next combined
// command. A value outside 0 to 3 is ignored and still answered with 0.
extern "C" int32_t Wvdi16EnvSetDefaultAutoWait(int32_t value) {
  if (value >= 0 && value < kWaitValues) e4::state().wait = static_cast<uint8_t>(value);
  return 0;
}
extern "C" int32_t Wvdi16EnvSetAutoWait(int32_t value) {
  // Out of range gives -1 without an error being pushed, and nothing is sent.
  if (value < 0 || value >= kWaitValues) return -1;
  Combined c = kept();
  c.wait = static_cast<uint8_t>(value);
  return send(c);
}
extern "C" int32_t Wvdi16EnvReadAutoWait(int32_t* out) {
  if (out) *out = e4::state().wait;
  return 0;
}
extern "C" int32_t Wvdi16EnvSetResource(int32_t on) {
  Combined c = kept();
  c.resource = on ? kResourceOn : 0;
  return send(c);
}
extern "C" int32_t Wvdi16EnvReadResource(int32_t* out) {
  if (out) *out = e4::state().resource != 0;
  return 0;
}
extern "C" int32_t Wvdi16EnvCheckResource() { return 0; }
extern "C" int32_t WvdiEnvEnableWatchDog() {
  Combined c = kept();
  // The watchdog bit is inverted: a set bit means off, so enabling clears it.
  c.watchdog = 0;
  return send(c);
}
extern "C" int32_t WvdiEnvDisableWatchDog() {
  Combined c = kept();
  c.watchdog = kWatchdogOff;
  return send(c);
}
extern "C" int32_t WvdiEnvReadWatchDog(int32_t* out) {
  if (out) *out = e4::state().watchdog != kWatchdogOff;
  return 0;
}
extern "C" int32_t Wvdi16EnvSetExtPin(int32_t on) {
  Combined c = kept();
  c.ext_pin = on ? kExtPinOn : 0;
  return send(c);
}
extern "C" int32_t Wvdi16EnvReadExtPin(int32_t* out) {
  if (out) *out = e4::state().ext_pin != 0;
  return 0;
}

// ---- The other settings ----------------------------------------------------------

namespace {

inline constexpr uint32_t kErrWhileRunning = 1028;
inline constexpr int32_t kWaitShiftLimit = 4;

int send_byte(uint8_t code, uint8_t selector, uint8_t value) {
  Command c(code, selector, 3);
  c.byte(2, value);
  return c.transact();
}

}  // namespace

extern "C" int32_t Wvdi16EnvSetRunMode(int32_t mode) {
  e4::E4State& s = e4::state();
  // The flag is the inverse of the mode: mode 0 stores 1 and mode 1 stores 0. Wvdi16EnvReadRunMode
  // turns it back.
  if (mode == 0) s.run_mode_flag = 1;
  else if (mode == 1) s.run_mode_flag = 0;
  else wvdi::cb::err_push(wvdi::kErrParameter);
  if (target().exec.executing) return wvdi::cb::err_push(kErrWhileRunning);
  // Resends the trace settings unchanged, because the run mode has no command of its own. The
  // command goes out twice, the second time only if the first succeeded.
  const auto again = [&s] {
    return e4::send_trace_mode(s.buffer_full_mode, s.trace_control, s.trace_event_mode, s.buffer_full_trace_mode);
  };
  if (again() != 0) return -1;
  return again();
}
extern "C" int32_t Wvdi16EnvReadRunMode(int32_t* out) {
  if (out) *out = e4::state().run_mode_flag == 0 ? 1 : 0;
  return 0;
}

extern "C" int32_t Wvdi16EnvReadUserVolt(int32_t* out) {
  Command c = e4::plain(0x10, 2);
  if (c.transact() != 0) return -1;
  // Only the two low bits of the reply count: 0x04 reads as 1, 0x02 as 0.
  if (out) *out = (c.at(1) & 3) == 0 ? 1 : 0;
  return 0;
}

extern "C" int32_t WvdiEnvReadMCUFreq(uint32_t* out) {
  Command c = e4::plain(0x11, 2);
  if (c.transact() != 0) return -1;
  uint32_t f = c.be32_at(1);
  const int32_t wait = e4::state().wait;
  // The emulator's figure is scaled by two to the power of the wait setting: 4000000 with wait 2
  // is reported as 16000000. A wait above 4 pushes "unsupported", yet the unscaled figure is still
  // returned with 0.
  if (wait > kWaitShiftLimit) PushUnsupported();
  else f <<= wait;
  if (out) *out = f;
  return 0;
}

extern "C" int32_t WvdiEnvSetTrigMode(int32_t mode) {
  Command c = e4::command(0x1A, 3);
  // The emulator sees only 0 or 1, while the state keeps the mode as given, so a reader gets back
  // the caller's own value.
  c.byte(2, mode != 0 ? 1 : 0);
  if (c.transact() != 0) return -1;
  e4::state().trigger_mode = mode;
  return 0;
}
extern "C" int32_t WvdiEnvReadTrigMode(int32_t* out) {
  if (out) *out = e4::state().trigger_mode;
  return 0;
}
extern "C" int32_t Wvdi16EnvSetTrigFindLogic(int32_t v) {
  e4::state().trigger_find_logic = v;
  return 0;
}
extern "C" int32_t Wvdi16EnvReadTrigFindLogic(int32_t* out) {
  if (out) *out = e4::state().trigger_find_logic;
  return 0;
}

extern "C" int32_t Wvdi16EnvSetPowerONDebugMode(int32_t mode) {
  if (send_byte(0x49, e4::kSelector, static_cast<uint8_t>(mode)) != 0) return -1;
  // The whole low byte is sent but only bit 0 is remembered: mode 3 goes out as 3 and is kept as
  // 1.
  target().env.power_on_debug = mode & 1;
  return 0;
}

extern "C" int32_t Wvdi16EnvSetWatchVoltEQ7098(uint8_t v1, uint8_t v2) {
  e4::E4State& s = e4::state();
  s.watch_volt[0] = v1;
  s.watch_volt[1] = v2;
  Command c = e4::plain(0x13, 4);
  c.byte(2, v1).byte(3, v2);
  return c.transact();
}
extern "C" int32_t Wvdi16EnvReadWatchVoltEQ7098(uint8_t* v1, uint8_t* v2) {
  if (v1) *v1 = e4::state().watch_volt[0];
  if (v2) *v2 = e4::state().watch_volt[1];
  return 0;
}
// Touches only the second of the two voltages and sends nothing; Wvdi16EnvSetWatchVoltEQ7098 is
// the call that transmits the pair.
extern "C" int32_t Wvdi16EnvSetWatchVolt(uint8_t value) {
  e4::state().watch_volt[1] = value;
  return 0;
}
extern "C" int32_t Wvdi16EnvReadWatchVolt(uint8_t* out) {
  if (out) *out = e4::state().watch_volt[1];
  return 0;
}

extern "C" int32_t Wvdi16EnvReportFPGAConfig(int32_t value) {
  Command c = e4::plain(0x03, 6);
  c.be32(2, static_cast<uint32_t>(value));
  return c.transact();
}

extern "C" int32_t Wvdi16EnvSetCovMemMode(int32_t mode) {
  e4::state().cov_mem_mode = mode;
  return 0;
}
extern "C" int32_t Wvdi16EnvReadCovMemMode() { return e4::state().cov_mem_mode; }

extern "C" int32_t WvdiEnvSetBuzzerStatus(int32_t status) { return send_byte(0xD4, 0x00, static_cast<uint8_t>(status)); }
extern "C" int32_t WvdiEnvReadBuzzerStatus(int32_t* out) {
  Command c = e4::plain(0xD5, 2);
  if (c.transact() != 0) return -1;
  if (out) *out = c.at(1);
  return 0;
}
// The argument is ignored: the scale is fixed at 2 here, whatever the caller asks for.
extern "C" int32_t WvdiEnvSetTimerScale(int32_t) {
  target().env.timer_scale = 2;
  return 0;
}
extern "C" int32_t WvdiEnvSetCycleEnable(int32_t) { return 0; }
extern "C" int32_t WvdiEnvGetCycleEnable() { return 1; }
