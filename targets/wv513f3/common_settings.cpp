// The settings every target keeps the same way, as this target exports
// them: environment stores, transfer lengths, change information, analyzer
// errors and the instruction-group query. The transport numbers, which
// matter only to targets with a transport, and conditional execution,
// which this family lacks, have fixed replies that the build generates.
#include "targets/iface/analyzer_errors.h"
#include "targets/iface/exports.h"
#include "targets/iface/instruction_group.h"
#include "targets/iface/settings.h"
#include "targets/wv513f3/engine.h"

using wvdi::Change;

namespace {

inline constexpr int32_t kGoBudgetCommand = 0;
inline constexpr int32_t kPluginSwitchCommand = 1;
inline constexpr int32_t kPluginReadyCommand = 3;
inline constexpr int32_t kGoBudgetStatus = 0;
inline constexpr int32_t kPeripheralStatus = 1;

}  // namespace

extern "C" int32_t WvdiEnvSendCommand(int32_t command, intptr_t value, int32_t) {
  switch (command) {
    case kGoBudgetCommand: wv513f3::run::set_go_budget(static_cast<uint32_t>(value)); return 0;
    case kPluginSwitchCommand:
    case kPluginReadyCommand: return wv513f3::plugin::command(command, value);
    default: wvdi::keep_command(command, value); return 0;
  }
}

extern "C" int32_t WvdiEnvGetStatus(int32_t kind, int32_t* out, int32_t* out2) {
  switch (kind) {
    case kGoBudgetStatus:
      if (out) *out = static_cast<int32_t>(wv513f3::run::go_budget());
      break;
    case kPeripheralStatus:
      if (out) *out = wv513f3::plugin::peripheral_status();
      break;
    default: wvdi::layer_status(kind, out, out2); break;
  }
  return 0;
}

extern "C" int32_t WvdiEnvReadComNumber(int32_t* send_max, int32_t* receive_max) {
  return wvdi::read_com_limits(send_max, receive_max);
}
extern "C" int32_t WvdiEnvSetSendLength(int32_t n) { return wvdi::set_send_length(n); }
extern "C" int32_t WvdiEnvSetReceiveLength(int32_t n) { return wvdi::set_receive_length(n); }
extern "C" int32_t WvdiEnvGetSendLength() { return wvdi::send_length(); }
extern "C" int32_t WvdiEnvGetReceiveLength() { return wvdi::receive_length(); }

extern "C" int32_t WvdiEnvSetResetAfterMode(int32_t mode, const deb_addr* address, int32_t value) {
  wvdi::set_reset_after_mode(mode, address, value);
  return 0;
}
extern "C" int32_t WvdiEnvGetResetAfterMode(deb_addr* address, int32_t* value) {
  return wvdi::get_reset_after_mode(address, value);
}

extern "C" void* WvdiEnvSetModePin(void* pin) { return wvdi::set_mode_pin(pin); }
extern "C" void* WvdiEnvGetModePin() { return wvdi::mode_pin(); }

extern "C" int32_t WvdiExecPermitToAccessTargetResource() {
  wvdi::permit_target_access(true);
  return 0;
}
extern "C" int32_t WvdiExecForbidToAccessTragetResource() {
  wvdi::permit_target_access(false);
  return 0;
}

extern "C" int32_t WvdiOtherGetAnlError(int32_t code, const char* text) {
  return wvdi::report_analyzer_error(code, text);
}

extern "C" int32_t WvdiEnvGetVLIWTop(deb_addr* address, const uint8_t* bytes, int32_t count, int32_t) {
  return wvdi::instruction_group_top(address, bytes, count, wv513f3::access::read);
}

// Change information: the debugger reads a flag, and clears it once its
// views show the change.
extern "C" int32_t WvdiChangeInfGetMemory() { return wvdi::changed(Change::kMemory); }
extern "C" int32_t WvdiChangeInfClearMemory() {
  wvdi::clear_changed(Change::kMemory);
  return 0;
}
extern "C" int32_t WvdiChangeInfSetMemory() {
  wvdi::mark_changed(Change::kMemory);
  return 0;
}
extern "C" int32_t WvdiChangeInfGetRegister() { return wvdi::changed(Change::kRegister); }
extern "C" int32_t WvdiChangeInfClearRegister() {
  wvdi::clear_changed(Change::kRegister);
  return 0;
}
extern "C" int32_t WvdiChangeInfSetRegister() {
  wvdi::mark_changed(Change::kRegister);
  return 0;
}
extern "C" int32_t WvdiChangeInfGetPC() { return wvdi::changed(Change::kPc); }
extern "C" int32_t WvdiChangeInfClearPC() {
  wvdi::clear_changed(Change::kPc);
  return 0;
}
extern "C" int32_t WvdiChangeInfSetPC() {
  wvdi::mark_changed(Change::kPc);
  return 0;
}
extern "C" int32_t WvdiChangeInfGetSelReg() { return wvdi::changed(Change::kSelectedRegister); }
extern "C" int32_t WvdiChangeInfClearSelReg() {
  wvdi::clear_changed(Change::kSelectedRegister);
  return 0;
}
extern "C" int32_t WvdiChangeInfSetSelReg() {
  wvdi::mark_changed(Change::kSelectedRegister);
  return 0;
}
extern "C" int32_t WvdiChangeGetBusStatus() { return wvdi::changed(Change::kBusStatus); }
extern "C" int32_t WvdiChangeClearBusStatus() {
  wvdi::clear_changed(Change::kBusStatus);
  return 0;
}
extern "C" int32_t WvdiChangeSetBusStatus() {
  wvdi::mark_changed(Change::kBusStatus);
  return 0;
}
