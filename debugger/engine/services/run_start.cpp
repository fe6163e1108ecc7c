/*
 * Reads the emulator's run mode and tells whether it is mode 0.
 */
#include "debugger/engine/services/run_start.h"

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"

int run_get_mode(int32_t* out) { return CallWvdi16EnvReadRunMode(out); }

int run_is_normal() {
  if (DebInfoGetDebugType() != kDebugEmulator) return 1;
  // Starting at 0, a read that writes nothing counts as normal.
  int32_t mode = 0;
  run_get_mode(&mode);
  return mode == 0 ? 1 : 0;
}
