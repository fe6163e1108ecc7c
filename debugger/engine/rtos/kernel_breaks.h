// The debugger's side of the kernel's two debugging breaks: the
// system-call break and the task-dispatch break. Their conditions are
// written into kernel variables; around each run the execution control
// prepares the kernel, puts code breaks on the kernel's two break
// locations and removes them after the stop; the break report asks which
// break hit.
#pragma once

#include <cstdint>

struct KernelBreakState {
  int32_t flag_present = 0;     // the kernel's break-flag word exists
  int32_t breaks_set = 0;       // the code breaks on the break locations are in place
  int16_t last_syscall = 0;     // the function code of the system-call break set last
  uint32_t locations[2] = {};   // where the code breaks were put
};
KernelBreakState& kernel_break_state();

// Look the break flag up and remember whether it exists; the first for
// the dispatch break, the second for the system-call break.
int rtos_find_break_flag();
int rtos_find_break_flag2();

// 0; the result of error 6 for a task beyond the task count (or a system
// call the table or the program lacks); -1 when a variable is missing or
// a read or write fails, or an error is already pending.
int rtos_xbreak_arm(uint16_t source, uint16_t destination);
int rtos_sbreak_arm(int code, uint16_t task);
// Clear the armed bit; -1 when the flag is missing or cannot be read or written.
int rtos_xbreak_disarm();
int rtos_sbreak_disarm();
// The flag's armed bits (1 system call, 2 dispatch); 0 without the flag.
int rtos_break_armed_bits();

// Before every run: non-zero refuses it.
int rtos_prepare_run();
int rtos_kernel_breaks_set();
int rtos_kernel_breaks_clear();
// After a stop at a kernel break location with a break condition hit,
// hit is 1: the stop is stepped past.
int rtos_stop_at_kernel_break(int* hit, const uint32_t* stop_address);
// 20 (dispatch) or 21 (system call) in cause with the tasks and the
// call, or 0; always answers 0.
int rtos_break_cause(int* cause, uint16_t* syscall_code, uint16_t* from_task, uint16_t* to_task);
