// The module's frame, the communication settings and the debug session
// of this firmware: the emulator's identification and pod byte checked
// against the chip, the status settled, the monitor version's floor.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "common/cpuinfo/core.h"
#include "targets/emu/e1/e1.h"
#include "targets/emu/module_exports.h"
#include "targets/emu/profile.h"
#include "targets/emu/reply_check.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/transport/monitor_protocol.h"
#include "targets/transport/transport.h"

using namespace emu;

namespace {

inline constexpr int32_t kEmulatorKind = 0;
inline constexpr int32_t kFirstList[2] = {0, 1};
inline constexpr int32_t kNoPlugin = 4;

inline constexpr uint32_t kErrOtherMonitor = 9218;
inline constexpr uint32_t kErrMonitorVersion = 9220;

// The chip code of each WvdiEnvSetChip argument 0-5.
inline constexpr int32_t kChipOfArgument[] = {cpui::kChipCodeBase, cpui::kChipCodeLX, cpui::kChipCodeL,
                                              cpui::kChipCodeL,    cpui::kChipCodeF,  0};
static_assert(std::size(kChipOfArgument) == 6 && kChipOfArgument[3] == 64);

// The identifications another pod byte than 16 carries for a chip.
struct PodPair {
  int32_t chip;
  uint8_t id;
};
inline constexpr PodPair kPodPairs[] = {{66, 82}, {68, 84}, {70, 86}};

// Communication numbers by device type (others keep what they had).
struct ComNumber {
  int device_type;
  int number;
};
inline constexpr ComNumber kComNumbers[] = {{1, 500}, {3, 500}, {4, 0x3FF0}};

struct Version {
  uint8_t major;
  uint8_t minor;
};
inline constexpr int32_t kVersionChips[] = {64, 66, 68, 70};
inline constexpr Version kVersionFloor{4, 1};
inline constexpr Version kNoVersion{255, 255};

uint8_t from_bcd(uint8_t b) { return static_cast<uint8_t>((b >> 4) * 10 + (b & 0x0F)); }

bool chip_passes(int32_t chip, uint8_t id, uint8_t pod) {
  if (pod == e1::kPod64K) return id == chip;
  for (const PodPair& p : kPodPairs)
    if (p.chip == chip && p.id == id) return true;
  return false;
}

// Command 0x00 into the session's record, once a session.
int read_monitor_version() {
  if (e1::state().version_valid) return 0;
  Command c = e1::command(0x00, 1);
  if (c.transact() != 0) return -1;
  MonInfoRecord& m = target().session.mon_info;
  m.major = from_bcd(c.at(1));
  m.minor = from_bcd(c.at(2));
  m.third = c.at(3);
  m.word_a = m.word_b = 0;
  e1::state().version_valid = true;
  return 0;
}

int read_identification(uint8_t* id, uint8_t* pod) {
  Command c = e1::command(0xFF, 1);
  if (c.transact() != 0) return -1;
  *id = c.at(1);
  *pod = c.at(2);
  return 0;
}

}  // namespace

extern "C" WvdiDebInformation* WvdiDllGetDebInformation(WvdiDebInformation* info) {
  return emu::fill_deb_information(info, {kEmulatorKind, 2, kFirstList, {4, 4096, 4, 1000}});
}

extern "C" int32_t WvdiDllInitPeripheral(void*) { return kNoPlugin; }
extern "C" int32_t WvdiDeviceReportStatus() { return 0; }

int32_t& emu::chip_code() { return target().chip; }
int32_t& emu::device_timeout() { return target().session.timeout; }
int emu::usb_product_id() { return profile().usb_product_id; }
bool emu::lan_offered() { return true; }
bool emu::timeout_in_transport() { return true; }
bool emu::chip_of_argument(int32_t argument, int32_t* code) {
  if (argument < 0 || argument >= static_cast<int32_t>(std::size(kChipOfArgument))) return false;
  *code = kChipOfArgument[argument];
  return true;
}

int emu::e1::send(uint8_t code) { return MonSendCommandByte(0x0100 | code, -1); }
int emu::e1::send(uint8_t code, uint8_t value) { return MonSendCommandByte(0x0200 | code, value); }

extern "C" int32_t WvdiEnvInitComNumber(int32_t device) {
  int n = 0;
  for (const ComNumber& c : kComNumbers)
    if (c.device_type == device) n = c.number;
  return MonSetComNumber(n, n);
}

// ---- The session ----------------------------------------------------------------

extern "C" int32_t WvdiInitOpen() {
  int send_limit = 0, receive_limit = 0;
  TransGetFrameLimits(&send_limit, &receive_limit);
  MonSetComNumber(0, receive_limit);
  e1::reset_map();
  uint8_t id = 0, pod = 0;
  if (read_identification(&id, &pod) != 0) return -1;
  e1::state().pod = pod;
  if (!chip_passes(target().chip, id, pod)) return wvdi::cb::err_push(kErrOtherMonitor);
  // The status settles on "stopped": an emulator still running is
  // aborted and asked once more.
  {
    Command c = e1::command(0x40, 1);
    if (c.transact() != 0 || c.at(1) != 2) {
      e1::command(0x41, 1).exchange();
      e1::command(0x40, 1).exchange();
    }
  }
  e1::read_status(nullptr);
  wvdi::cb::err_clear();
  if (WvdiInitialize() != 0) return -1;
  if (read_monitor_version() != 0) return -1;
  const bool floor = std::find(std::begin(kVersionChips), std::end(kVersionChips), target().chip) !=
                     std::end(kVersionChips);
  const Version need = floor ? kVersionFloor : kNoVersion;
  const MonInfoRecord& m = target().session.mon_info;
  if (m.major < need.major || (m.major == need.major && m.minor < need.minor))
    return wvdi::cb::err_push(kErrMonitorVersion);
  target().session.open = true;
  e1::state().session_opened = true;
  return 0;
}

extern "C" int32_t WvdiInitInfoMCU() { return e1::apply_configuration(); }

extern "C" int32_t WvdiInitialize() {
  Target& t = target();
  t.cpu.io_max = 191;
  t.cpu.in_ram_end = 895;
  if (e1::send_ranges() != 0) return -1;
  if (e1::apply_configuration() != 0) return -1;
  if (e1::send(0x02) != 0) return -1;
  e1::state().fresh_start = true;
  if (e1::read_status(nullptr) != 0) return -1;
  e1::forget_hit_counts();
  e1::state().version_valid = false;
  return 0;
}

extern "C" int32_t WvdiInitClose() {
  if (e1::send(0x01) != 0) return -1;
  target().session.open = false;
  return 0;
}
extern "C" int32_t WvdiInitIsDebugSession() { return target().session.open ? 1 : 0; }

extern "C" int32_t WvdiInitReadMonInf(int32_t* record) {
  if (read_monitor_version() != 0) return -1;
  if (record) std::memcpy(record, &target().session.mon_info, sizeof(MonInfoRecord));
  return 0;
}
extern "C" int32_t WvdiInitReadMonID(uint16_t* record) {
  uint8_t id = 0, pod = 0;
  if (read_identification(&id, &pod) != 0) return -1;
  if (record) {
    record[0] = id;
    record[1] = pod;
  }
  return 0;
}

extern "C" int32_t WvdiInitGetEvaChipID(uint32_t*) { return PushUnsupported(); }

extern "C" int32_t WvdiEnvSetVerify(int32_t flag) {
  if (e1::send(0x04, static_cast<uint8_t>(flag)) != 0) return -1;
  target().session.verify = flag;
  return 0;
}
