/*
 * Tells the trace commands which emulator model they face, whether the trace can be read while the
 * program runs, and where the last listing stopped.
 */
#include "debugger/engine/commands/trace_common.h"

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"

namespace trccmd {

bool is_emulator() { return DebInfoGetDebugType() == kDebugEmulator; }

int32_t model() { return is_emulator() ? CallWvdiEnvGetMonitorID() : 0; }

bool known_model() {
  const int32_t m = model();
  return m == kModel320 || m == kModel328 || m == kModel336;
}

int running_test() {
  if (!exec_is_running()) return 0;
  // The FPGA bit is tested first, so 1028 wins when both conditions fail.
  if (!(CallWvdi16EnvReadFPGAInfo() & 1)) return err_push(kErrRunning);
  if (CallWvdi16TrcReadTrcEffective() == 0) return err_push(kErrTraceRunning);
  return 0;
}

ListPosition& list_position() {
  static ListPosition position;
  return position;
}

}  // namespace trccmd
