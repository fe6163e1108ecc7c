// The module's frame, the communication device and the debug session:
// the emulator and its monitor program checked at open, the emulator
// initialised, the communication settings.
#include <algorithm>
#include <cstring>

#include "common/cpuinfo/core.h"
#include "targets/emu/command.h"
#include "targets/emu/module_exports.h"
#include "targets/emu/profile.h"
#include "targets/emu/e2/e2.h"
#include "targets/emu/reply_check.h"
#include "targets/emu/session.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/dasm.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/transport/monitor_protocol.h"
#include "targets/transport/transport.h"

using namespace emu;

namespace {

inline constexpr uint32_t kErrOtherMonitor = 9218;
inline constexpr uint32_t kErrMonitorVersion = 9220;

}  // namespace

// Command 0x00 into the cache.
int emu::read_monitor_information() {
  SessionState& s = target().session;
  if (s.mon_info_valid) return 0;
  Command c(0x00, 0x00, 2);
  if (c.transact() != 0) return -1;
  MonInfoRecord& m = s.mon_info;
  m.major = c.at(1);
  m.minor = c.at(2);
  m.third = c.at(3);
  m.word_a = m.word_b = 0;
  m.monitor_bytes[0] = c.at(4);
  m.monitor_bytes[1] = c.at(5);
  s.probe_first = (c.at(6) & 1) == 0;
  s.probe_second = (c.at(6) & 2) == 0;
  s.unit_variant = (c.at(7) & 0x0F) == 1;
  if (m.major < 4) {
    m.text_length = c.at(8);
    c.copy_out(9, m.text, m.text_length);
    m.fpga_info = 0;
  } else {
    m.text_length = 0;
    m.fpga_info = c.at(9);
  }
  s.fpga_info = m.fpga_info;
  s.mon_info_valid = true;
  return 0;
}

// Command 0xF4 into a caller's record; the unit flags are the session's.
int emu::read_monitor_environment(MonEnvRecord& e) {
  Command c(0xF4, 0x00, 2);
  if (c.transact() != 0) return -1;
  monitor_environment_from(c, e);
  SessionState& s = target().session;
  s.unit_variant = (c.at(19) & 0x0F) == 1;
  s.probe_first = (c.at(19) & 1) == 0;
  s.probe_second = (c.at(19) & 2) == 0;
  return 0;
}

namespace {

void reset_cpu_configuration() {
  CpuMemConfig& c = target().cpu.config;
  c.ram_on = c.ram2_on = false;
  c.rom[0] = c.rom[1] = RomArea{};
  c.rom_image = false;
  c.rom_access = 5;
  c.bus_changed = true;
  c.bus_word = target().chip == cpui::kChipCodeF ? 7 : 1;
}

}  // namespace

int32_t& emu::chip_code() { return target().chip; }
int32_t& emu::device_timeout() { return target().session.timeout; }
int emu::usb_product_id() { return profile().usb_product_id; }
bool emu::lan_offered() { return true; }

// ---- The session ----------------------------------------------------------------

extern "C" int32_t WvdiInitOpen() {
  MonSetOpenParams(0x4F8, 0x2F9);
  int type = 0;
  TransGetDeviceType(&type);
  set_com_maxima(type);
  reset_cpu_configuration();
  auto env = std::make_unique<MonEnvRecord>();
  if (read_monitor_environment(*env) != 0) return -1;
  if (env->unit_count < 1 || env->unit_codes[0] != profile().emulator_code) return wvdi::cb::err_push(kErrOtherMonitor);
  if (read_monitor_information() != 0) return -1;
  const int chip = target().chip;
  const int minimum = chip == cpui::kChipCodeBase || chip == cpui::kChipCodeLX ? 0 : 255;
  const MonInfoRecord& m = target().session.mon_info;
  if (m.major < minimum || (m.major == minimum && m.minor < minimum)) return wvdi::cb::err_push(kErrMonitorVersion);
  target().session.open = true;
  MonSetCommFormatAtOpen(1);
  return 0;
}

extern "C" int32_t WvdiInitInfoMCU() {
  Target& t = target();
  if (e2::set_up_internal_ram() != 0) return -1;
  CommandSender link;
  return map_apply(t.map, t.cpu.config, map_context(), link);
}

extern "C" int32_t WvdiRegRead(int32_t number, uint32_t* value);
extern "C" int32_t WvdiRegWrite(int32_t number, uint32_t value);

extern "C" int32_t WvdiInitialize() {
  if (Command(0x02, 0x00, 2).transact() != 0) return -1;
  uint32_t ps = 0;
  if (WvdiRegRead(5, &ps) != 0) return -1;
  if (WvdiRegWrite(5, (ps & ~0x40u) | 0xA0u) != 0) return -1;
  if (WvdiInitInfoMCU() != 0) return -1;
  if (e2::read_status(nullptr) != 0) return -1;
  Target& t = target();
  std::fill(std::begin(t.units.event_table), std::end(t.units.event_table), 0);
  t.session.mon_info_valid = false;
  if (e2::define_register_set() != 0) return -1;
  t.units.ram_check_channels = 0;
  return 0;
}

extern "C" int32_t WvdiInitGetEvaChipID(uint32_t*) { return PushUnsupported(); }
extern "C" int32_t Wvdi16EnvReadFPGAInfo() { return target().session.fpga_info; }

// ---- Communication settings ----------------------------------------------------

