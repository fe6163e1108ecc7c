/*
 * Answers what the loaded program's kernel looks like from its symbols, whose addresses are
 * themselves the values of counts and switches. Each question goes through rtos_sym_lookup, which
 * keeps hits and misses in one shared map. Because misses are kept too, rtos_symbols_reset has to
 * run when the program changes, or old answers stay. Only rtos_kernel_version goes on to read
 * target memory.
 */
#include "debugger/engine/rtos/kernel_symbols.h"

#include <algorithm>

#include "debugger/engine/addresses.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/lookup/program_symbols.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/text/byte_order.h"

namespace {

KernelSymbolState g_kernel;

inline constexpr uint32_t kMostObjects = 255;
inline constexpr uint32_t kVersionOffset = 6;

}  // namespace

KernelSymbolState& kernel_symbol_state() { return g_kernel; }

int rtos_sym_lookup(const char* name, deb_addr* out) {
  if (!name) return 0;
  auto& cache = g_kernel.cache;
  if (const auto it = cache.find(name); it != cache.end()) {
    if (it->second.found && out) *out = it->second.address;
    return it->second.found ? 1 : 0;
  }
  KernelSymbolEntry e;
  e.found = program_symbol_address(name, &e.address) != 0;
  if (cache.size() < kKernelCacheEntries) cache.emplace(name, e);
  if (e.found && out) *out = e.address;
  return e.found ? 1 : 0;
}

void rtos_symbols_reset(int cancel_breaks) {
  g_kernel.cache.clear();
  if (!cancel_breaks) return;
  xbrk_cancel();
  sbrk_cancel();
  err_clear();
}

uint32_t rtos_kernel_count(const char* name) {
  deb_addr a{};
  if (!rtos_sym_lookup(name, &a)) return 0;
  // The cap also bounds the walks and searches that use a count: a symbol of 300 yields 255.
  return std::min(a.address, kMostObjects);
}

uint32_t rtos_tsk_num() { return rtos_kernel_count(kernel::kTaskCount); }
uint32_t rtos_sem_num() { return rtos_kernel_count(kernel::kSemaphoreCount); }
uint32_t rtos_flg_num() { return rtos_kernel_count(kernel::kFlagCount); }
uint32_t rtos_mbx_num() { return rtos_kernel_count(kernel::kMailboxCount); }
uint32_t rtos_mpl_num() { return rtos_kernel_count(kernel::kPoolCount); }
uint32_t rtos_cyc_num() { return rtos_kernel_count(kernel::kCyclicCount); }
uint32_t rtos_alm_num() { return rtos_kernel_count(kernel::kAlarmCount); }
uint32_t rtos_tpri_num() { return rtos_kernel_count(kernel::kPriorityCount); }

namespace {

uint32_t constant(const char* name) {
  deb_addr a{};
  return rtos_sym_lookup(name, &a) ? a.address : 0;
}

}  // namespace

// A missing switch reads as 0, so a program without the symbol counts as bit mode.
int rtos_flg_bit_mode() { return constant(kernel::kFlagSwitch) == 0 ? 1 : 0; }
int rtos_timeout_on() { return constant(kernel::kTimeoutSwitch) == 1 ? 1 : 0; }
uint32_t rtos_tcb_size() { return !rtos_flg_bit_mode() || rtos_timeout_on() ? 14 : 12; }
int rtos_has_task_debug() { return rtos_sym_lookup(kernel::kTaskDebug, nullptr); }

int rtos_kernel_version(uint32_t* out) {
  deb_addr a{};
  if (!rtos_sym_lookup(kernel::kVersionStamp, &a)) return 0;
  uint8_t bytes[2];
  // The address must be moved before the read, hence the order. Either failure may leave an error
  // behind, which is cleared because a missing version is an answer and not an error.
  if (addr_add(&a.address, kVersionOffset) != 0 || mem_read(&a, 1, 2, bytes) != 2) {
    err_clear();
    return 0;
  }
  uint32_t v = 0;
  tgt_get16(bytes, &v);
  *out = v << 16;
  return 1;
}

int rtos_capability_stub() { return 0; }
