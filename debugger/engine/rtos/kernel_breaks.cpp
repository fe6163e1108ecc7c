/*
 * Arms the kernel's system-call and dispatch breaks through kernel variables and reports which one
 * hit. Around a run, rtos_prepare_run wipes the marks of the last stop, rtos_kernel_breaks_set
 * places code breaks on two kernel locations if a bit is armed, and rtos_kernel_breaks_clear
 * removes them. After a stop, rtos_stop_at_kernel_break and rtos_break_cause read the flag word.
 * g_breaks carries the flag's presence and the last system call between these steps, so a find
 * function must run first: without flag_present the preparation and both stop queries do nothing
 * useful and answer 0.
 */
#include "debugger/engine/rtos/kernel_breaks.h"

#include "debugger/core/bindings/binding.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/rtos/kernel_memory.h"
#include "debugger/engine/rtos/kernel_objects.h"
#include "debugger/engine/rtos/kernel_symbols.h"
#include "debugger/engine/rtos/syscall_table.h"

namespace {

using namespace kernel_memory;

KernelBreakState g_breaks;

inline constexpr uint32_t kErrParameter = 6;
inline constexpr uint32_t kArmedSystemCall = 0x1, kArmedDispatch = 0x2, kArmedBits = 0x3;
// kHitMask is the 16-bit complement of kHitBits, so clearing the hits keeps the armed bits. Bit
// 0x08 is cleared with the others but is not part of kHitCondition: a flag of 0x08 alone is no
// hit, while 0x10 or 0x20 is.
inline constexpr uint32_t kHitBits = 0x38, kHitMask = 0xFFC7, kHitCondition = 0x30;
inline constexpr uint32_t kHitSystemCall = 0x10, kHitDispatch = 0x20;
inline constexpr int kCauseDispatch = 20, kCauseSystemCall = 21;

int find_flag() {
  g_breaks.flag_present = rtos_sym_lookup(kernel::kBreakFlag, nullptr);
  return g_breaks.flag_present;
}

// The flag word with `set` or-ed in and `clear` taken out.
int change_flag(uint32_t set, uint32_t clear) {
  uint32_t at = 0, flag = 0;
  if (!symbol(kernel::kBreakFlag, &at) || !read16(at, &flag)) return -1;
  // The other bits of the word survive: arming dispatch while the system-call break is armed turns
  // 0x1 into 0x3.
  return write16(at, (flag | set) & ~clear) ? 0 : -1;
}

// The first break location, one byte on on the simulator, where the kernel
// places a one-byte instruction at the symbol.
bool first_location(uint32_t* at) {
  if (!symbol(kernel::kBreakLocation, at)) return false;
  if (DebInfoGetDebugType() == kDebugSimulator) *at = (*at + 1) & 0xFFFFFF;
  return true;
}

}  // namespace

KernelBreakState& kernel_break_state() { return g_breaks; }

int rtos_find_break_flag() { return find_flag(); }
int rtos_find_break_flag2() { return find_flag(); }

int rtos_xbreak_arm(uint16_t source, uint16_t destination) {
  const uint32_t tasks = rtos_tsk_num();
  // A failed task count shows only in the error list, so it is checked before the count is used as
  // a limit.
  if (err_count() > 0) return -1;
  if (destination > tasks || source > tasks) return err_push(kErrParameter);
  uint32_t source_at = 0, destination_at = 0, flag_at = 0;
  // All three symbols are resolved before the first write, so a kernel that lacks one is left
  // unchanged; flag_at serves only as this presence test.
  if (!symbol(kernel::kDispatchSource, &source_at) || !symbol(kernel::kDispatchDestination, &destination_at) ||
      !symbol(kernel::kBreakFlag, &flag_at))
    return -1;
  if (!write16(source_at, source) || !write16(destination_at, rtos_tcb_address(destination))) return -1;
  // The armed bit goes in last, once both conditions are in place.
  return change_flag(kArmedDispatch, 0);
}

int rtos_sbreak_arm(int code, uint16_t task) {
  uint32_t routine = 0;
  if (!rtos_syscall_routine(static_cast<int16_t>(code), &routine)) return err_push(kErrParameter);
  const uint32_t tasks = rtos_tsk_num();
  if (err_count() > 0) return -1;
  if (task > tasks) return err_push(kErrParameter);
  uint32_t function_at = 0, task_at = 0, flag_at = 0;
  if (!symbol(kernel::kBreakFunction, &function_at) || !symbol(kernel::kBreakTask, &task_at) ||
      !symbol(kernel::kBreakFlag, &flag_at))
    return -1;
  // The kernel gets the value looked up for the code, not the code itself, which is why
  // last_syscall is kept below for the break report.
  if (!write16(function_at, routine) || !write16(task_at, rtos_tcb_address(task))) return -1;
  if (change_flag(kArmedSystemCall, 0) != 0) return -1;
  g_breaks.last_syscall = static_cast<int16_t>(code);
  return 0;
}

int rtos_xbreak_disarm() { return change_flag(0, kArmedDispatch); }
int rtos_sbreak_disarm() { return change_flag(0, kArmedSystemCall); }

int rtos_break_armed_bits() {
  uint32_t at = 0, flag = 0;
  if (!symbol(kernel::kBreakFlag, &at)) return 0;
  // An unreadable flag counts as nothing armed, and its error is dropped.
  if (!read16(at, &flag)) {
    err_clear();
    return 0;
  }
  return static_cast<int>(flag & kArmedBits);
}

int rtos_prepare_run() {
  if (!g_breaks.flag_present) return 0;
  // A kernel without these variables must never disturb a run: their
  // failures are forgotten.
  uint32_t at = 0, flag = 0;
  if (symbol(kernel::kBreakFlag, &at)) {
    // The word is written back only if a hit bit is set: 0x13 becomes 0x03, and 0x03 is left
    // alone.
    if (!read16(at, &flag) || ((flag & kHitBits) && !write16(at, flag & kHitMask))) {
      err_clear();
      return 0;
    }
  }
  // A missing symbol counts as cleared; only a failed write makes the result false and ends the
  // preparation.
  const bool cleared = (!symbol(kernel::kDispatchStatus, &at) || write8(at, 0)) &&
                       (!symbol(kernel::kBreakPoint, &at) || write8(at, 0)) &&
                       (!symbol(kernel::kTaskAfter, &at) || write16(at, 0));
  if (!cleared) {
    err_clear();
    return 0;
  }
  uint32_t current = 0;
  // The one failure here that refuses the run. kCurrentTask is used directly as an address,
  // without a symbol lookup.
  if (!read16(kernel::kCurrentTask, &current)) return -1;
  // Remembers the task running before the start, which rtos_break_cause later reports as
  // from_task.
  if (symbol(kernel::kTaskBefore, &at) && !write16(at, current)) err_clear();
  return 0;
}

int rtos_kernel_breaks_set() {
  g_breaks.breaks_set = 0;
  if (rtos_break_armed_bits() == 0) return 0;
  uint32_t first = 0, second = 0;
  if (!first_location(&first)) return 0;
  deb_addr a{first, 0, 0};
  if (int r = brk_set_run_control(&a, kBreakKernelHook); r != 0) return r;
  // The kernel hooks work as a pair: without the second location the first one is taken back and
  // breaks_set stays 0.
  if (!symbol(kernel::kBreakLocation2, &second)) return brk_cancel_all_kind(kBreakKernelHook);
  a.address = second;
  if (int r = brk_set_run_control(&a, kBreakKernelHook); r != 0) return r;
  g_breaks.locations[0] = first;
  g_breaks.locations[1] = second;
  g_breaks.breaks_set = 1;
  return 0;
}

int rtos_kernel_breaks_clear() {
  if (!g_breaks.breaks_set) return 0;
  g_breaks.breaks_set = 0;
  return brk_cancel_all_kind(kBreakKernelHook);
}

int rtos_stop_at_kernel_break(int* hit, const uint32_t* stop_address) {
  *hit = 0;
  uint32_t first = 0, second = 0;
  if (!rtos_has_task_debug() || !g_breaks.breaks_set || !first_location(&first) ||
      !symbol(kernel::kBreakLocation2, &second))
    return 0;
  // The symbol addresses are cut to 24 bits, so the stop address must be too before they are
  // compared.
  const uint32_t stop = *stop_address & 0xFFFFFF;
  if (stop != first && stop != second) return 0;
  uint32_t at = 0, flag = 0;
  if (!g_breaks.flag_present || !symbol(kernel::kBreakFlag, &at)) return 0;
  if (!read16(at, &flag)) {
    err_clear();
    return 0;
  }
  *hit = (flag & kHitCondition) ? 1 : 0;
  return 0;
}

int rtos_break_cause(int* cause, uint16_t* syscall_code, uint16_t* from_task, uint16_t* to_task) {
  *cause = 0;
  uint32_t at = 0, value = 0;
  if (!g_breaks.flag_present || !symbol(kernel::kBreakFlag, &at)) return 0;
  if (!read8(at, &value)) {
    err_clear();
    return 0;
  }
  // The system call wins when both bits are set: 0x30 gives cause 21.
  if (value & kHitSystemCall) *cause = kCauseSystemCall;
  else if (value & kHitDispatch) *cause = kCauseDispatch;
  else return 0;
  // From here on an early return leaves the cause set, and the outputs not yet reached keep the
  // caller's values.
  if (rtos_sym_lookup(kernel::kBreakSystemCall, nullptr)) *syscall_code = static_cast<uint16_t>(g_breaks.last_syscall);
  if (symbol(kernel::kTaskBefore, &at)) {
    if (!read16(at, &value)) {
      err_clear();
      return 0;
    }
    *from_task = rtos_task_id_at16(static_cast<uint16_t>(value));
  }
  const bool system_call = *cause == kCauseSystemCall;
  if (system_call && !symbol(kernel::kBreakCaller, &at)) return 0;
  // After a system call the second task comes from the kBreakCaller variable; after a dispatch it
  // is the task that is current now.
  if (!read16(system_call ? at : kernel::kCurrentTask, &value)) {
    err_clear();
    return 0;
  }
  *to_task = rtos_task_id_at16(static_cast<uint16_t>(value));
  return 0;
}
