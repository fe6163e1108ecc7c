/*
 * Answers the engine's real-time-OS calls with fixed results and keeps no state of its own. The
 * hooks and checks report 0, while setting a task break or a system call pushes an error for the
 * caller.
 */
#include "debugger/engine/services/rtos.h"

#include "debugger/engine/errors.h"

namespace {
inline constexpr uint32_t kErrParameter = 6, kErrNoSystemCall = 1283;
}  // namespace

int rtos_find_break_flag() { return 0; }
int rtos_find_break_flag2() { return 0; }
int rtos_arm_hooks() { return 0; }
int rtos_disarm_hooks() { return 0; }
int rtos_check_before_run() { return 0; }

int rtos_stop_check(int* must_step, const deb_addr*) {
  if (must_step) *must_step = 0;
  return 0;
}

int rtos_xbreak_set(uint32_t, uint32_t) { return err_push(kErrParameter); }
int rtos_sbreak_set(uint32_t, uint32_t) { return err_push(kErrParameter); }
int rtos_xbreak_cancel() { return -1; }
int rtos_sbreak_cancel() { return -1; }

int rtos_forget_items(int flag) {
  // Pushed errors are cleared only for a non-zero flag.
  if (flag) err_clear();
  return 0;
}

// A null name makes status_cause_text print the code in hexadecimal.
const char* rtos_syscall_name(uint32_t) { return nullptr; }
int rtos_syscall_setup(const void*) { return err_push(kErrNoSystemCall); }
int rtos_syscall_result(i64_value*) { return -1; }
int rtos_kernel_call(int32_t) { return 0; }
