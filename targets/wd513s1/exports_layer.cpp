// The settings every target keeps the same way, as this target exports
// them: environment stores, transfer lengths, change information, analyzer
// errors and the instruction-group query.
#include "targets/iface/analyzer_errors.h"
#include "targets/iface/exports.h"
#include "targets/iface/fixed_reply.h"
#include "targets/iface/instruction_group.h"
#include "targets/iface/settings.h"
#include "targets/wd513s1/core.h"

using wvdi::Change;
using wvdi::export_index;
using wvdi::fixed_reply;

namespace {

// Commands and status kinds a target answers itself; this one has
// nothing to do for them.
inline constexpr int32_t kTargetCommandA = 2;
inline constexpr int32_t kTargetCommandB = 3;

bool read_memory(uint32_t address, uint8_t* out, int count) {
  if (count < 0 || count > 0xFFFF) return false;
  uint16_t n = static_cast<uint16_t>(count);
  return wd513s1::block_read(wd513s1::target(), address, 0, &n, out) == 0 && n == count;
}

}  // namespace

extern "C" int32_t WvdiEnvSendCommand(int32_t command, intptr_t value, int32_t) {
  if (command == kTargetCommandA || command == kTargetCommandB) return 0;
  wvdi::keep_command(command, value);
  return 0;
}

extern "C" int32_t WvdiEnvGetStatus(int32_t kind, int32_t* out, int32_t* out2) {
  wvdi::layer_status(kind, out, out2);
  return 0;
}

extern "C" int32_t WvdiEnvReadComNumber(int32_t* send_max, int32_t* receive_max) {
  return wvdi::read_com_limits(send_max, receive_max);
}
extern "C" int32_t WvdiEnvSetSendLength(int32_t n) { return wvdi::set_send_length(n); }
extern "C" int32_t WvdiEnvSetReceiveLength(int32_t n) { return wvdi::set_receive_length(n); }
extern "C" int32_t WvdiEnvGetSendLength() { return wvdi::send_length(); }
extern "C" int32_t WvdiEnvGetReceiveLength() { return wvdi::receive_length(); }

// The transport numbers matter only to targets with a transport.
extern "C" int32_t WvdiEnvSetComNumber(int32_t a0, int32_t a1) {
  return fixed_reply<export_index("WvdiEnvSetComNumber")>(a0, a1);
}
extern "C" int32_t WvdiEnvInitComNumber(int32_t a0) {
  return fixed_reply<export_index("WvdiEnvInitComNumber")>(a0);
}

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

// Conditional execution does not exist in this family: every instruction
// executes.
extern "C" int32_t WvdiEnvCondExecJudgeA(const deb_addr* a0, int32_t* a1) {
  return fixed_reply<export_index("WvdiEnvCondExecJudgeA")>(a0, a1);
}
extern "C" int32_t WvdiEnvCondExecJudgeCC(const deb_addr* a0, int32_t* a1) {
  return fixed_reply<export_index("WvdiEnvCondExecJudgeCC")>(a0, a1);
}
extern "C" int32_t WvdiEnvInstCondCheckC(const deb_addr* a0, int32_t* a1) {
  return fixed_reply<export_index("WvdiEnvInstCondCheckC")>(a0, a1);
}

extern "C" int32_t WvdiOtherGetAnlError(int32_t code, const char* text) {
  return wvdi::report_analyzer_error(code, text);
}

extern "C" int32_t WvdiEnvGetVLIWTop(deb_addr* address, const uint8_t* bytes, int32_t count, int32_t) {
  return wvdi::instruction_group_top(address, bytes, count, read_memory);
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
