// The real-time-OS awareness as the engine core calls it, in the form of a
// program without the kernel's symbols: no kernel, so no hooks to arm, no
// break flag to obey and no system call to make.
#pragma once

#include <cstdint>

#include "common/i64/i64.h"
#include "targets/iface/records.h"

int rtos_find_break_flag();
int rtos_find_break_flag2();
int rtos_arm_hooks();
int rtos_disarm_hooks();
int rtos_check_before_run();
int rtos_stop_check(int* must_step, const deb_addr* stop);
// No task is known: error 6.
int rtos_xbreak_set(uint32_t task, uint32_t number);
int rtos_sbreak_set(uint32_t task, uint32_t number);
// The kernel's variables cannot be found: -1.
int rtos_xbreak_cancel();
int rtos_sbreak_cancel();
int rtos_forget_items(int flag);
const char* rtos_syscall_name(uint32_t code);
// No kernel entry: error 1283.
int rtos_syscall_setup(const void* record);
int rtos_syscall_result(i64_value* out);
int rtos_kernel_call(int32_t word);
