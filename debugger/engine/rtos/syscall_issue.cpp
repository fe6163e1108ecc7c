#include "debugger/engine/rtos/syscall_issue.h"

#include <cstdio>
#include <cstring>

#include "debugger/engine/call/call_frame.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/rtos/syscall_table.h"

namespace {

inline constexpr uint32_t kRegAl = 0x2000, kRegAh = 0x2100, kRegAdb = 0x000C, kRegZ = 0x2305, kRegI = 0x2705,
                          kRegS = 0x2605, kRegIp = 0x4006;
inline constexpr uint32_t kErrNoSystemCall = 1283;

const SyscallRow* issuable_row(int16_t code) {
  for (int i = 0; i < kSyscallCount; ++i)
    if (kSyscalls[i].code == code && kSyscalls[i].issuable == 1) return &kSyscalls[i];
  return nullptr;
}

}  // namespace

int rtos_syscall_precheck(int16_t) { return 0; }
int rtos_syscall_client_hook(int) { return 0; }

int rtos_syscall_set_param(int index, int kind, uint32_t value) {
  if (kind != kParamPassed) return 0;
  if (index == 0) return reg_write(kRegAl, value & 0xFFFF);
  if (index != 1) return 0;
  if (int r = reg_write(kRegAh, value & 0xFFFF); r != 0) return r;
  return reg_write(kRegAdb, (value >> 16) & 0xFF);
}

int rtos_syscall_set_params(const rtos_syscall_request* request) {
  if (const SyscallRow* row = issuable_row(request->code)) {
    if (rtos_syscall_precheck(request->code) != 0) return -1;
    for (int i = 0; i < 3; ++i)
      if (rtos_syscall_set_param(i, row->params[i], static_cast<uint32_t>(request->param[i])) != 0) return -1;
  }
  if (reg_write(kRegI, 0) != 0 || reg_write(kRegS, 1) != 0) return -1;
  return 0;
}

int rtos_syscall_issue(const rtos_syscall_request* request) {
  uint32_t routine = 0, enabled = 0;
  if (!rtos_syscall_routine(request->code, &routine)) return err_push(kErrNoSystemCall);
  if (reg_read(kRegI, &enabled) != 0 || enabled == 0) return err_push(kErrNoSystemCall);
  if (call_func_begin() != 0) return -1;
  call_desc desc{};
  desc.system_stack = 1;
  if (rtos_syscall_set_params(request) != 0 || call_func_prepare(0, nullptr, &desc) != 0 ||
      reg_write(kRegIp, routine & 0xFFFFFF) != 0) {
    call_func_restore();
    return -1;
  }
  return 0;
}

int rtos_syscall_result_value(i64_value* out) {
  uint32_t al = 0, adb = 0, z = 0;
  if (reg_read(kRegAl, &al) != 0 || reg_read(kRegAdb, &adb) != 0 || reg_read(kRegZ, &z) != 0) {
    call_func_restore();
    return -1;
  }
  *out = i64_value{};
  out->low = (al & 0xFFFF) | ((adb << 16) & 0xFF0000) | ((z << 24) & 0xFF000000u);
  return call_func_restore();
}

void rtos_syscall_result_text(int16_t code, uint32_t value, char* out, size_t size) {
  const uint32_t acc = value & 0xFFFF;
  const char* name = rtos_syscall_name(code);
  if (!(value & 0x01000000u)) {
    std::snprintf(out, size, "%s", rtos_error_name(acc));
  } else if (name && std::strcmp(name, "CAN_WUP") == 0) {
    std::snprintf(out, size, "wupcnt = %d", static_cast<int>(acc));
  } else if (name && (std::strcmp(name, "PRCV_MSG") == 0 || std::strcmp(name, "PGET_BLK") == 0)) {
    std::snprintf(out, size, "%s = H'%06X", name[1] == 'R' ? "pk_msg" : "blk",
                  static_cast<unsigned>((value & 0xFF0000) | acc));
  } else {
    std::snprintf(out, size, "E_OK");
  }
}
