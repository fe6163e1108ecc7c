#include "debugger/engine/commands/families.h"
#include "debugger/engine/commands/state_reset.h"

void cmd_state_reset() {
  // The remembered positions first (DUMP and the memory cursor, EXAMINE,
  // the disassembly, LIST, the trace listing), then the STEP setting; the
  // families that keep nothing yet follow so that what they add is reset.
  memory_commands_reset();
  value_commands_reset();
  code_commands_reset();
  file_commands_reset();
  trace_commands_reset();
  run_commands_reset();
  stack_commands_reset();
  break_commands_reset();
  analysis_commands_reset();
  kernel_commands_reset();
  coverage_commands_reset();
  session_commands_reset();
  window_commands_reset();
  cmd_commands_reset();
  environment_commands_reset();
}
