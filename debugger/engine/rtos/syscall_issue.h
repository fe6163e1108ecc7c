// One kernel system call made by the stopped program on the user's
// behalf: the parameters put where the service routine expects them, the
// program counter set to the routine, which returns through an
// interrupt frame to the debugger's return point; then the result read
// from AL, ADB and Z.
#pragma once

#include <cstddef>
#include <cstdint>

#include "debugger/engine/records.h"

struct rtos_syscall_request {
  int16_t code;
  int32_t param[3];
};

// 0 when the call is set up (the caller then runs the target), else -1.
int rtos_syscall_issue(const rtos_syscall_request* request);
int rtos_syscall_set_params(const rtos_syscall_request* request);
int rtos_syscall_set_param(int index, int kind, uint32_t value);
int rtos_syscall_precheck(int16_t code);
// Bits 0-15 AL, 16-23 ADB, 24-31 Z; ends the call state.
int rtos_syscall_result_value(i64_value* out);
void rtos_syscall_result_text(int16_t code, uint32_t value, char* out, size_t size);
int rtos_syscall_client_hook(int word);
