// The kernel's system calls the debugger knows: their function codes,
// names and parameter shapes, the list the system-call break dialog
// offers, and the names of the kernel's error codes.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

// Parameter kinds: none, passed, accepted and ignored.
inline constexpr int32_t kParamNone = 0, kParamPassed = 1, kParamIgnored = 2;

struct SyscallRow {
  int16_t code;
  std::string_view name;  // upper case
  int32_t issuable;       // the debugger may issue the call
  int32_t params[3];
  std::string_view routine;  // lower case: the kernel symbol of its service routine
};

inline constexpr SyscallRow kSyscalls[] = {
    // Tasks.
    {-23, "STA_TSK", 1, {1, 0, 0}, "sta_tsk"},
    {-25, "TER_TSK", 1, {1, 0, 0}, "ter_tsk"},
    {-27, "CHG_PRI", 1, {1, 1, 0}, "chg_pri"},
    {-28, "ROT_RDQ", 0, {0, 0, 0}, "rot_rdq"},
    {-33, "SUS_TSK", 1, {1, 0, 0}, "sus_tsk"},
    {-35, "RSM_TSK", 1, {1, 0, 0}, "rsm_tsk"},
    {-36, "FRSM_TSK", 1, {1, 0, 0}, "frsm_tsk"},
    {-38, "SLP_TSK", 0, {0, 0, 0}, "slp_tsk"},
    {-39, "WUP_TSK", 1, {1, 0, 0}, "wup_tsk"},
    {-40, "CAN_WUP", 1, {1, 0, 0}, "can_wup"},
    // Semaphores.
    {-55, "SIG_SEM", 1, {1, 0, 0}, "sig_sem"},
    {-53, "WAI_SEM", 0, {0, 0, 0}, "wai_sem"},
    {-107, "PREQ_SEM", 1, {1, 0, 0}, "preq_sem"},
    // Event flags.
    {-48, "SET_FLG", 1, {1, 1, 0}, "set_flg"},
    {-47, "CLR_FLG", 1, {1, 1, 0}, "clr_flg"},
    {-46, "WAI_FLG", 0, {0, 0, 0}, "wai_flg"},
    {-45, "CWAI_FLG", 0, {0, 0, 0}, "cwai_flg"},
    // Mailboxes.
    {-63, "SND_MSG", 1, {1, 1, 0}, "snd_msg"},
    {-61, "RCV_MSG", 0, {0, 0, 0}, "rcv_msg"},
    {-108, "PRCV_MSG", 1, {1, 1, 0}, "prcv_msg"},
    // Memory pools.
    {-141, "GET_BLK", 0, {0, 0, 0}, "get_blk"},
    {-104, "PGET_BLK", 1, {1, 0, 0}, "pget_blk"},
    {-143, "REL_BLK", 1, {1, 1, 0}, "rel_blk"},
    // Cyclic handlers.
    {-94, "ACT_CYC", 1, {1, 1, 0}, "act_cyc"},
    // The end row.
    {0, "", 0, {0, 0, 0}, ""},
};
inline constexpr int kSyscallCount = static_cast<int>(std::size(kSyscalls)) - 1;
static_assert(kSyscallCount == 24 && kSyscalls[kSyscallCount].code == 0);

constexpr bool routine_names_are_the_names() {
  for (int i = 0; i < kSyscallCount; ++i) {
    const SyscallRow& r = kSyscalls[i];
    if (r.name.size() != r.routine.size()) return false;
    for (size_t k = 0; k < r.name.size(); ++k) {
      const char c = r.routine[k];
      if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != r.name[k]) return false;
    }
  }
  return true;
}
static_assert(routine_names_are_the_names());

struct BreakCall {
  int16_t code;
  std::string_view name;
};
// What the system-call break dialog offers, in its order.
inline constexpr BreakCall kBreakCalls[] = {
    {-23, "STA_TSK"},  {-25, "TER_TSK"},  {-27, "CHG_PRI"}, {-28, "ROT_RDQ"},  {-33, "SUS_TSK"},
    {-35, "RSM_TSK"},  {-36, "FRSM_TSK"}, {-38, "SLP_TSK"}, {-39, "WUP_TSK"},  {-40, "CAN_WUP"},
    {-55, "SIG_SEM"},  {-53, "WAI_SEM"},  {-48, "SET_FLG"}, {-47, "CLR_FLG"},  {-46, "WAI_FLG"},
    {-45, "CWAI_FLG"}, {-63, "SND_MSG"},  {-61, "RCV_MSG"}, {-141, "GET_BLK"}, {-143, "REL_BLK"},
    {0, ""},
};
inline constexpr int kBreakCallCount = static_cast<int>(std::size(kBreakCalls)) - 1;
static_assert(kBreakCallCount == 20 && kBreakCalls[kBreakCallCount].code == 0);

constexpr bool break_calls_match_the_table() {
  for (int i = 0; i < kBreakCallCount; ++i) {
    bool found = false;
    for (int k = 0; k < kSyscallCount; ++k)
      if (kSyscalls[k].name == kBreakCalls[i].name) found = kSyscalls[k].code == kBreakCalls[i].code;
    if (!found) return false;
  }
  return true;
}
static_assert(break_calls_match_the_table());

struct KernelError {
  int32_t code;  // the 16-bit value the kernel returns
  std::string_view name;
};
inline constexpr KernelError kKernelErrors[] = {
    {0xFFE9, "E_RSID"},  {0xFFDF, "E_PAR"},    {0xFFDD, "E_IDOVR"},  {0xFFDA, "E_TPRI"},  {0xFFCF, "E_SELF"},
    {0xFFCD, "E_EXS"},   {0xFFCC, "E_NOEXS"},  {0xFFCB, "E_DMT"},    {0xFFCA, "E_NODMT"}, {0xFFC8, "E_NOSUS"},
    {0xFFC5, "E_ILBLK"}, {0xFFBB, "E_CTX"},    {0xFFB6, "E_QOVR"},   {0xFFAB, "E_TMOUT"}, {0xFFA7, "E_PLFAIL"},
    {0xFFEF, "E_NOSPT"}, {0xFFED, "E_TNOSPT"}, {0xFFDB, "E_ILTIME"}, {0xFFEA, "E_RSMD"},  {0xFFD6, "E_VECN"},
    {0, "unknown error"},
};
static_assert(std::size(kKernelErrors) == 21 && kKernelErrors[20].code == 0);

// The first row of the name, case ignored; 0 when none.
int16_t rtos_syscall_by_name(const char* name);
// The upper-case name of the code's row; null when none.
const char* rtos_syscall_name(int16_t code);
// Row index's name; null from the end row on.
const char* rtos_syscall_name_at(unsigned index);
int rtos_syscall_issuable(int16_t code);
// The row's parameter kinds (SET_FLG and CLR_FLG take one parameter when
// every flag is a single bit); the end row's for an unknown code.
const int32_t* rtos_syscall_params(int16_t code);
// 1 with the address of the call's service routine, 0 when the code has
// no row or the program lacks the routine.
int rtos_syscall_routine(int16_t code, uint32_t* address);
// The break dialog's entry index; null from index 20 on.
const char* rtos_break_call_name(unsigned index);
// The name of a kernel error code (its 16 bits compared); "unknown error"
// when none.
const char* rtos_error_name(uint32_t code);
