// The module's frame and the debug session of the EQ7098 model: the
// emulator code checked at open, the monitor information with its flag
// bytes, the initialisation with the evaluation-chip identifier and the
// register block.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

#include "targets/emu/e4/e4.h"
#include "targets/emu/e4/monitor_info.h"
#include "targets/emu/e4/registers.h"
#include "targets/emu/module_exports.h"
#include "targets/emu/reply_check.h"
#include "targets/emu/session.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/transport/monitor_protocol.h"
#include "targets/transport/transport.h"

using namespace emu;

namespace {

inline constexpr uint32_t kErrOtherMonitor = 9218;
inline constexpr int32_t kChipCodeFive = 5;

// A clear chip bit of the flag bytes sets the one chip code this model
// has; the layer's own answer decides the letter.
void apply_flags(const e4::MonitorFlags& f) {
  SessionState& s = target().session;
  s.probe_first = f.first_probe;
  s.probe_second = f.second_probe;
  e4::state().external_trace_board = f.external_trace_board;
  if (f.set_chip) WvdiEnvSetChip(kChipCodeFive);
}

}  // namespace

int emu::read_monitor_information() {
  SessionState& s = target().session;
  if (s.mon_info_valid) return 0;
  Command c = e4::plain(0x00, 2);
  if (c.transact() != 0) return -1;
  apply_flags(e4::monitor_information(c.result(), c.received_from(1), s.mon_info));
  s.mon_info_valid = true;
  return 0;
}

int emu::read_monitor_environment(MonEnvRecord& e) {
  Command c = e4::plain(0xF4, 2);
  if (c.transact() != 0) return -1;
  monitor_environment_from(c, e);
  apply_flags(e4::monitor_flags(c.at(19), c.at(20)));
  return 0;
}

// ---- The session ----------------------------------------------------------------

extern "C" int32_t WvdiInitOpen() {
  MonSetOpenParams(0x4F8, 0x2F9);
  int type = 0;
  TransGetDeviceType(&type);
  set_com_maxima(type);
  e4::state().rom_access = e4::kRomAccess;
  auto env = std::make_unique<MonEnvRecord>();
  if (read_monitor_environment(*env) != 0) return -1;
  if (env->unit_count < 1 || env->unit_codes[0] != e4::kEmulatorCode) return wvdi::cb::err_push(kErrOtherMonitor);
  // Every monitor version is accepted (the floor is 0.0).
  if (read_monitor_information() != 0) return -1;
  target().session.open = true;
  MonSetCommFormatAtOpen(1);
  return 0;
}

extern "C" int32_t WvdiInitInfoMCU() {
  e4::state().rom_access = e4::kRomAccess;
  return e4::send_initial_settings();
}

extern "C" int32_t WvdiRegRead(int32_t number, uint32_t* value);
extern "C" int32_t WvdiRegWrite(int32_t number, uint32_t value);

extern "C" int32_t WvdiInitialize() {
  Target& t = target();
  {
    Command c = e4::plain(0x02, 2);
    if (c.transact() != 0) return -1;
    e4::state().eva_chip_id = c.be32_at(1);
  }
  uint32_t ps = 0;
  if (WvdiRegRead(5, &ps) != 0) return -1;
  if (WvdiRegWrite(5, (ps & ~0x40u) | 0xA0u) != 0) return -1;
  if (WvdiInitInfoMCU() != 0) return -1;
  if (e4::read_status(nullptr) != 0) return -1;
  // The run counter stays: the trace and performance caches compare it.
  t.exec.reset_counter = 0;
  t.exec.status_serial = static_cast<int32_t>(t.exec.run_counter);
  t.session.mon_info_valid = false;
  Command block = e4::plain(0x22, e4::kRegisterBlockBytes);
  e4::register_block_command(block.data(0, e4::kRegisterBlockBytes), e4::kBlockWrite);
  if (block.transact() != 0) return -1;
  return WvdiRamChkInitialize();
}

extern "C" int32_t WvdiInitGetEvaChipID(uint32_t* out) {
  if (out) *out = e4::state().eva_chip_id;
  return 0;
}
extern "C" int32_t Wvdi16EnvReadFPGAInfo() { return 0; }

