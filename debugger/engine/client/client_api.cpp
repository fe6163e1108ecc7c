#include "debugger/engine/client/client_api.h"

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/call/call_command.h"
#include "debugger/engine/call/call_frame.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/registers/register_derived.h"
#include "debugger/engine/target/target_queries.h"

namespace {

inline constexpr uint32_t kErrCallRunning = 276, kErrSystemCall = 1283;
inline constexpr uint32_t kRegProgramCounter = 0x4006;
inline constexpr const char* kArgRegisters[] = {"AL", "AH", "ADB"};
inline constexpr int32_t kNotOffered = -1;
inline constexpr int32_t kModel320 = 320, kModel328 = 328;

// The client's call goes the way a go does: started, then polled until
// the target stops.
void go_wait() {
  if (exec_start(kRunGo, 0, 0, 0) != 0) return;
  while (exec_is_running())
    if (exec_poll() != 0) exec_abort();
}

}  // namespace

int tif_call_set_args(const TifCallRecord* record) {
  const uint32_t count = record->count < 3 ? record->count : 3;
  for (uint32_t n = 0; n < count; ++n) {
    const uint32_t value = record->args[n].value ? *record->args[n].value : 0;
    if (reg_write(reg_id_of_name(kArgRegisters[n]), value) != 0) return -1;
  }
  if (reg_clear_interrupt_flag() != 0 || reg_set_stack_flag() != 0) return -1;
  return 0;
}

int tif_call_prepare(const TifCallRecord* record) {
  if (reg_interrupts_off()) return err_push(kErrSystemCall);
  if (call_func_begin() != 0) return -1;
  const call_desc desc{0, 1, 0, 0, 0, 0, 0, 0};
  if (tif_call_set_args(record) != 0 || call_func_prepare(0, nullptr, &desc) != 0 ||
      reg_write_code(kRegProgramCounter, record->function & 0xFFFFFF) != 0) {
    call_func_restore();
    return -1;
  }
  return 0;
}

void tif_report_call() {}

extern "C" {

int32_t UxoDebuggerGetDataBreakInformation(int32_t* out) {
  if (!out) return 0;
  const int32_t type = DebInfoGetDebugType();
  // The data breaks of emulator models 320 and 328 are of the simulator's
  // kind; the other emulators have the second kind.
  bool first = type == kDebugSimulator, second = false;
  if (type == kDebugEmulator) {
    const int32_t model = CallWvdiEnvGetMonitorID();
    first = model == kModel320 || model == kModel328;
    second = !first;
  }
  out[0] = first ? 1 : 0;
  out[1] = second ? 1 : 0;
  return 0;
}

int32_t UxoDebuggerGetCPUClock(int32_t) { return 0; }
int32_t UxoDebuggerSelectProcessorID(int32_t id) { return CallWvdiMPSelectID(id); }
int32_t UxoDebuggerGetProcessorID() { return CallWvdiMPGetID(); }
int32_t UxoDebuggerInitializePAParameter() { return kNotOffered; }
int32_t UxoDebuggerSetPAParameter(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) { return kNotOffered; }
int32_t UxoDebuggerGetPAParameter(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  return kNotOffered;
}
int32_t UxoDebuggerGetPATable(int32_t, int32_t, int32_t) { return kNotOffered; }
int32_t UxoDebuggerSetPATraceMode(int32_t, int32_t, int32_t, int32_t) { return kNotOffered; }
int32_t UxoDebuggerGetPATraceMode(int32_t, int32_t, int32_t, int32_t, int32_t) { return kNotOffered; }
int32_t UxoDebuggerGetPATraceTable(int32_t, int32_t) { return kNotOffered; }
int32_t UxoDebuggerGetMachineInformation(int32_t, int32_t, int32_t) { return kNotOffered; }
int32_t UxoDebuggerInvalidateCache(int32_t, int32_t, int32_t) { return kNotOffered; }
int32_t UxoDebuggerGetCacheInformation(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  return kNotOffered;
}

int32_t UxoDebugger_tif_cal_fnc(const TifCallRecord* record, int32_t word) {
  if (exec_is_running()) return kTifFailed;
  call_func_kernel_call(word);
  if (!record) return kTifNullRecord;
  if (tif_call_prepare(record) != 0) {
    const uint32_t first = err_count() ? err_number_at(0) : 0;
    err_clear();
    return first == kErrCallRunning ? kTifNested : kTifFailed;
  }
  go_wait();
  i64_value result{};
  call_func_syscall_result(&result);
  if (record->result) *record->result = int32_t(result.low);
  return 0;
}

}  // extern "C"
