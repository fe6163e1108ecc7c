// The exports every target keeps the same way: the callback tables,
// environment stores, transfer lengths, change information, analyzer
// errors, conditional execution and the instruction-group query. Each
// module tells what it answers itself through the hooks of target_hooks.h.
#include "targets/iface/analyzer_errors.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/fixed_reply.h"
#include "targets/iface/instruction_group.h"
#include "targets/iface/settings.h"
#include "targets/iface/shared_exports.h"
#include "targets/iface/target_hooks.h"

using wvdi::Change;
using wvdi::export_index;
using wvdi::fixed_reply;

namespace {

int32_t send_maximum() {
  int32_t send = 0, receive = 0;
  wvdi::hooks::com_maxima(&send, &receive);
  return send;
}

int32_t receive_maximum() {
  int32_t send = 0, receive = 0;
  wvdi::hooks::com_maxima(&send, &receive);
  return receive;
}

}  // namespace

// Every module keeps the debugger's callback tables the same way and has
// nothing to release at its end.
extern "C" int32_t WvdiDllInitialize(const DebuggerCallbackTables* tables) {
  return wvdi::take_callback_tables(tables) ? 0 : -1;
}
extern "C" int32_t WvdiDllExit() { return 0; }

extern "C" int32_t WvdiEnvSendCommand(int32_t command, intptr_t value, intptr_t) {
  int32_t answer = 0;
  if (wvdi::hooks::command(command, value, &answer)) return answer;
  wvdi::keep_command(command, value);
  return 0;
}

extern "C" int32_t WvdiEnvGetStatus(int32_t kind, int32_t* out, int32_t* out2) {
  if (!wvdi::hooks::status(kind, out, out2)) wvdi::layer_status(kind, out, out2);
  return 0;
}

extern "C" int32_t WvdiEnvReadComNumber(int32_t* send_max, int32_t* receive_max) {
  int32_t send = 0, receive = 0;
  wvdi::hooks::com_maxima(&send, &receive);
  if (send_max) *send_max = send;
  if (receive_max) *receive_max = receive;
  return 0;
}
extern "C" int32_t WvdiEnvSetSendLength(int32_t n) { return wvdi::set_send_length(n, send_maximum()); }
extern "C" int32_t WvdiEnvSetReceiveLength(int32_t n) { return wvdi::set_receive_length(n, receive_maximum()); }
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
  return wvdi::instruction_group_top(address, bytes, count, wvdi::hooks::read_memory);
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
