// The module frame and session exports every member on the emulator's
// monitor protocol answers alike; the reads behind them are each
// member's own, the communication maxima its profile's.
#include <algorithm>
#include <cstring>
#include <memory>

#include "targets/emu/module_exports.h"
#include "targets/emu/profile.h"
#include "targets/emu/session.h"
#include "targets/emu/state.h"
#include "targets/iface/exports.h"
#include "targets/transport/monitor_protocol.h"

using namespace emu;

namespace {

inline constexpr int32_t kEmulatorKind = 0;
inline constexpr int32_t kFirstList[2] = {0, 1};
inline constexpr int32_t kNoPlugin = 4;

}  // namespace

// The first row with the device type decides, and the result is that of the call it makes; a type
// with no row in the profile gives 0 and changes nothing.
int emu::set_com_maxima(int device_type) {
  const Profile& p = profile();
  for (int i = 0; i < p.com_maxima_count; ++i)
    if (p.com_maxima[i].device_type == device_type) return MonSetComNumber(p.com_maxima[i].send, p.com_maxima[i].receive);
  return 0;
}

// Takes each field from its fixed place in the reply, two-byte values big-endian. Unit rows start
// at byte 23 and are six bytes long: row 2 has its code at 35, its three bytes at 37 to 39 and its
// value at 40.
void emu::monitor_environment_from(Command& c, MonEnvRecord& e) {
  e.identifier = c.be16_at(1);
  e.value1 = c.at(3);
  e.identifier2 = c.be16_at(4);
  for (int i = 0; i < 3; ++i) e.values2[i] = c.at(6 + i);
  e.identifier3 = c.be16_at(9);
  for (int i = 0; i < 3; ++i) e.values3[i] = c.at(11 + i);
  e.identifier4 = c.be16_at(14);
  for (int i = 0; i < 3; ++i) e.values4[i] = c.at(16 + i);
  // The count byte is signed: 0xFF gives -1, which the clamp turns into 0 so that no row is read,
  // while unit_count still reports -1.
  const int n = std::clamp<int>(static_cast<int8_t>(c.at(22)), 0, kMaxUnits);
  e.unit_count = static_cast<int8_t>(c.at(22));
  for (int i = 0; i < n; ++i) {
    const int at = 23 + 6 * i;
    e.unit_codes[i] = c.be16_at(at);
    // The record keeps three arrays side by side, so a row's bytes go to one index in each of
    // them.
    for (int k = 0; k < 3; ++k) e.unit_bytes[k][i] = c.at(at + 2 + k);
    e.unit_values[i] = static_cast<int8_t>(c.at(at + 5));
  }
}

extern "C" WvdiDebInformation* WvdiDllGetDebInformation(WvdiDebInformation* info) {
  return emu::fill_deb_information(info, {kEmulatorKind, 2, kFirstList, {4, 4096, 4, 100}});
}
extern "C" int32_t WvdiDllInitPeripheral(void*) { return kNoPlugin; }
extern "C" int32_t WvdiDeviceReportStatus() { return 0; }
extern "C" int32_t WvdiEnvInitComNumber(int32_t device) { return set_com_maxima(device); }

// The closing command goes out before the protocol and format are switched back to 0. When it
// fails, nothing is switched and the session still counts as open.
extern "C" int32_t WvdiInitClose() {
  if (MonSendShortCommand(0x201, 0, 0) != 0) return -1;
  MonSetCommFormatAtOpen(0);
  MonApplyProtocol(0);
  MonApplyCommFormat(0);
  target().session.open = false;
  return 0;
}
extern "C" int32_t WvdiInitIsDebugSession() { return target().session.open ? 1 : 0; }

extern "C" int32_t WvdiInitReadMonInf(int32_t* record) {
  if (read_monitor_information() != 0) return -1;
  // The caller's buffer must hold all 8492 bytes despite its int32_t type; with null the read only
  // fills the cache.
  if (record) std::memcpy(record, &target().session.mon_info, sizeof(MonInfoRecord));
  return 0;
}
extern "C" int32_t WvdiInitReadMonEnvironment(uint8_t* record) {
  // The record starts zeroed, so unit rows past the count reach the caller as zeros, and a failed
  // read leaves the caller's record untouched.
  auto env = std::make_unique<MonEnvRecord>();
  if (read_monitor_environment(*env) != 0) return -1;
  if (record) std::memcpy(record, env.get(), sizeof(MonEnvRecord));
  return 0;
}
extern "C" int32_t WvdiInitReadMonID(uint16_t* record) {
  if (record) record[0] = record[1] = 0;
  return 0;
}
extern "C" int32_t Wvdi16EnvCheckProbConnection(int32_t* first, int32_t* second) {
  if (first) *first = target().session.probe_first;
  if (second) *second = target().session.probe_second;
  return 0;
}

extern "C" int32_t WvdiEnvSetVerify(int32_t flag) {
  target().session.verify = flag;
  return 0;
}
