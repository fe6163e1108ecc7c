// The real-time kernel as the loaded program defines it: its public
// symbols looked up through a cache, its constants (object counts and
// switches), the symbols whose presence says what the kernel supports,
// and its version stamp. Nothing is cached but the lookups; a new program
// empties the cache.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "targets/iface/records.h"

inline constexpr size_t kKernelCacheEntries = 128;

struct KernelSymbolEntry {
  bool found = false;
  deb_addr address{};
};

struct KernelSymbolState {
  // Found and missing names alike; once full, further names are looked
  // up every time.
  std::unordered_map<std::string, KernelSymbolEntry> cache;
};
KernelSymbolState& kernel_symbol_state();

// 1 with out filled when the program holds the name, 0 (out untouched).
int rtos_sym_lookup(const char* name, deb_addr* out);
// Empties the cache; with cancel_breaks also cancels the dispatch and the
// system-call break and clears the error stack.
void rtos_symbols_reset(int cancel_breaks);

// A constant's value (its symbol's value; 0 when missing), used up to 255.
uint32_t rtos_kernel_count(const char* name);
uint32_t rtos_tsk_num();
uint32_t rtos_sem_num();
uint32_t rtos_flg_num();
uint32_t rtos_mbx_num();
uint32_t rtos_mpl_num();
uint32_t rtos_cyc_num();
uint32_t rtos_alm_num();
uint32_t rtos_tpri_num();
// 1 when every event flag is a single bit (K53_FLG_SW is 0).
int rtos_flg_bit_mode();
int rtos_timeout_on();
// 14 bytes with flag patterns or timeouts, else 12.
uint32_t rtos_tcb_size();
int rtos_has_task_debug();
// The 16-bit version shifted left by 16: 1, or 0 (the error stack cleared).
int rtos_kernel_version(uint32_t* out);
int rtos_capability_stub();

// The kernel's symbol names.
namespace kernel {
inline constexpr const char* kTaskCount = "K53_TSK_NUM";
inline constexpr const char* kSemaphoreCount = "K53_SEM_NUM";
inline constexpr const char* kFlagCount = "K53_FLG_NUM";
inline constexpr const char* kMailboxCount = "K53_MBX_NUM";
inline constexpr const char* kPoolCount = "K53_MPL_NUM";
inline constexpr const char* kCyclicCount = "K53_CYC_NUM";
inline constexpr const char* kAlarmCount = "K53_ALM_NUM";
inline constexpr const char* kPriorityCount = "K53_TPRI_NUM";
inline constexpr const char* kFlagSwitch = "K53_FLG_SW";
inline constexpr const char* kTimeoutSwitch = "K53_TMOUT_SW";
inline constexpr const char* kTaskDebug = "k53_tskdbg1";
inline constexpr const char* kTcbTable = "_k53_tcb";
inline constexpr const char* kInitialParameters = "_k53_itp";
inline constexpr const char* kTimerQueue = "_k53_tmt_que";
inline constexpr const char* kSemaphoreCounts = "_k53_sct";
inline constexpr const char* kSemaphoreQueues = "_k53_sqt";
inline constexpr const char* kFlagTable = "_k53_eft";
inline constexpr const char* kFlagQueues = "_k53_eqt";
inline constexpr const char* kMessageQueues = "_k53_mqt";
inline constexpr const char* kFreeBlocks = "_k53_bft";
inline constexpr const char* kPoolParameters = "_k53_imb";
inline constexpr const char* kCyclicTable = "_k53_tmt";
inline constexpr const char* kCyclicActive = "_k53_tct";
inline constexpr const char* kAlarmTable = "_k53_amt";
inline constexpr const char* kReadyQueues = "_k53_rdy_que";
inline constexpr const char* kAlarmQueue = "_k53_alm_que";
inline constexpr const char* kVersionStamp = "_k53_ver_stamp";
inline constexpr const char* kBreakFlag = "k53_d_brkflg";
inline constexpr const char* kBreakFunction = "k53_d_sbrfnc";
inline constexpr const char* kBreakTask = "k53_d_sbrtsk";
inline constexpr const char* kDispatchSource = "k53_d_xbrsrc";
inline constexpr const char* kDispatchDestination = "k53_d_xbrdes";
inline constexpr const char* kDispatchStatus = "k53_d_xbr_status";
inline constexpr const char* kBreakPoint = "k53_d_brkpnt";
inline constexpr const char* kTaskAfter = "k53_d_tcb_af_exec";
inline constexpr const char* kTaskBefore = "k53_d_tcb_bf_exec";
inline constexpr const char* kBreakCaller = "k53_d_brkid";
inline constexpr const char* kBreakSystemCall = "k53_d_brksc";
inline constexpr const char* kBreakLocation = "k53_d_break_p";
inline constexpr const char* kBreakLocation2 = "k53_d_break2_p";
// The current task's TCB link lies at a fixed address.
inline constexpr uint32_t kCurrentTask = 0x00019A;
}  // namespace kernel
