// The wait, resource, watchdog and external-pin settings, which the
// EQ7098 model takes together in one command (0x18); a setting is kept
// only once the emulator took it.
#include "targets/emu/e4/e4.h"
#include "targets/iface/exports.h"

using namespace emu;

namespace {

inline constexpr uint8_t kResourceOn = 2;
inline constexpr uint8_t kWatchdogOff = 4;
inline constexpr uint8_t kExtPinOn = 8;
inline constexpr uint8_t kInitialWait = 2;
inline constexpr int kWaitValues = 4;

struct Combined {
  uint8_t wait, resource, watchdog, ext_pin;
};

Combined kept() {
  const e4::E4State& s = e4::state();
  return {s.wait, s.resource, s.watchdog, s.ext_pin};
}

int send(const Combined& c) {
  Command cmd = e4::command(0x18, 4);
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

int emu::e4::send_initial_settings() {
  E4State& s = state();
  s.wait = kInitialWait;
  s.resource = 0;
  s.watchdog = kWatchdogOff;
  s.ext_pin = 0;
  return send(kept());
}

extern "C" int32_t Wvdi16EnvSetDefaultAutoWait(int32_t value) {
  if (value >= 0 && value < kWaitValues) e4::state().wait = static_cast<uint8_t>(value);
  return 0;
}
extern "C" int32_t Wvdi16EnvSetAutoWait(int32_t value) {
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
