#include "debugger/engine/rtos/syscall_table.h"

#include <cstring>
#include <strings.h>

#include "debugger/engine/rtos/kernel_memory.h"
#include "debugger/engine/rtos/kernel_symbols.h"

namespace {

inline constexpr int32_t kSingleBitParams[3] = {kParamPassed, kParamNone, kParamNone};

const SyscallRow& row_of(int16_t code) {
  for (int i = 0; i < kSyscallCount; ++i)
    if (static_cast<uint16_t>(kSyscalls[i].code) == static_cast<uint16_t>(code)) return kSyscalls[i];
  return kSyscalls[kSyscallCount];
}

bool takes_a_pattern(const SyscallRow& r) { return r.name == "SET_FLG" || r.name == "CLR_FLG"; }

}  // namespace

int16_t rtos_syscall_by_name(const char* name) {
  if (!name) return 0;
  for (int i = 0; i < kSyscallCount; ++i)
    if (std::strlen(name) == kSyscalls[i].name.size() && strcasecmp(name, kSyscalls[i].name.data()) == 0)
      return kSyscalls[i].code;
  return 0;
}

const char* rtos_syscall_name(int16_t code) {
  const SyscallRow& r = row_of(code);
  return r.code ? r.name.data() : nullptr;
}

const char* rtos_syscall_name_at(unsigned index) {
  return index < static_cast<unsigned>(kSyscallCount) ? kSyscalls[index].name.data() : nullptr;
}

int rtos_syscall_issuable(int16_t code) { return row_of(code).issuable; }

const int32_t* rtos_syscall_params(int16_t code) {
  const SyscallRow& r = row_of(code);
  if (r.code && takes_a_pattern(r) && rtos_flg_bit_mode()) return kSingleBitParams;
  return r.params;
}

int rtos_syscall_routine(int16_t code, uint32_t* address) {
  const SyscallRow& r = row_of(code);
  if (!r.code) return 0;
  return kernel_memory::symbol(r.routine.data(), address) ? 1 : 0;
}

const char* rtos_break_call_name(unsigned index) {
  return index < static_cast<unsigned>(kBreakCallCount) ? kBreakCalls[index].name.data() : nullptr;
}

const char* rtos_error_name(uint32_t code) {
  for (const KernelError& e : kKernelErrors)
    if (e.code == 0 || static_cast<uint32_t>(e.code) == (code & 0xFFFF)) return e.name.data();
  return kKernelErrors[std::size(kKernelErrors) - 1].name.data();
}
