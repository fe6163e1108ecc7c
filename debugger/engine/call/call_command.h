// The CALL command: a call text parsed and checked against the function's
// parameters, the call frame begun and the program counter set for the
// go that runs it; at the call's end the result as text and value, and
// the client told.
#pragma once

#include <cstdint>

#include "debugger/engine/records.h"

// Ends with the function's address in the program counter for the
// caller's go: 0, or the failure (3, 17, 28, 264, 276 pushed).
int call_func_run(const char* text, int system_stack);
// The same with a description and arguments of the caller's.
int call_func_run_desc(const deb_addr* function, const call_desc* desc, int32_t count, const typed_value* args);

const char* call_func_result_text();
int call_func_result_value(typed_value* out);
const char* call_func_name();
int call_func_by_command();
void call_func_set_mode(int mode);
int call_func_get_mode();
using CallEndCallback = void (*)(const char* name, const char* result);
void call_func_set_callback(CallEndCallback callback);
CallEndCallback call_func_get_callback();

// A kernel system call: 1283 while no kernel is loaded.
struct syscall_record {
  int32_t code;
  int32_t params[3];
};
int call_func_syscall(const syscall_record* record);
int call_func_syscall_result(i64_value* out);
int call_func_kernel_call(int32_t word);

// Class 0 signed, 1 unsigned, 2 neither in the low 16 bits; bits 16-30
// of the type word above.
uint32_t basic_type_class(uint32_t type);

// At the call's end (from the frame): the result text and value made.
void call_command_take_result(int32_t form, const typed_value& value, bool taken);
// When the frame is restored: a client waiting for a result that never
// came is told with nothing.
void call_command_ended(bool restored);
// At the session's end: the last call's function and result went with
// its program, and the next session has none to show.
void call_command_session_end();
