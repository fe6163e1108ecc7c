#include "tools/dbgrun/commands.h"

#include <cstdio>
#include <cstring>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/builtins.h"
#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/command/expand.h"
#include "debugger/engine/command/qualifiers.h"
#include "debugger/engine/commands/handler_map.h"
#include "debugger/engine/commands/permissions.h"
#include "debugger/engine/commands/permissions_gate.h"
#include "debugger/engine/commands/session_handlers.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "tools/dbgrun/batch.h"
#include "tools/dbgrun/run_state.h"

namespace dbgrun {
namespace {

inline constexpr uint32_t kErrCommandName = 1;
inline constexpr int kResultExit = -3;

int run_command_line(const std::string& text) {
  if (!cmd_installed_tables()) cmd_tables_install(cmd_default_tables());
  char line[kCmdLineLength + 1];
  std::snprintf(line, sizeof line, "%s", text.c_str());
  switch (cmd_expand_first_word(line)) {
    case 1:
      // Control blocks run only inside a procedure file or a macro.
      if (in_batch_or_macro()) return cmd_batch_block(line);
      err_push(kErrCommandName);
      return -1;
    case 2:
      return cmd_macro_call(line);
    default:
      break;
  }
  cmd_args args;
  const int code = cmd_line_prepare(line, exec_is_running(), cmd_rtos_support(), &args);
  if (code <= 0) return code < 0 ? -1 : 0;
  // A code without its handler yet is a command the host does not know.
  int result = -1;
  if (CmdHandler h = cmd_handler_for(code))
    result = h(&args);
  else
    err_push(kErrCommandName);
  cmd_args_free(&args);
  return result;
}

}  // namespace

int execute_command(const std::string& text) {
  int result = run_command_line(text);
  // %ERRNUM of the next line reads what this one left.
  builtin_set_errnum(err_count() ? err_number_at(0) : 0);
  // EXIT asked for the end: every running procedure file ends with it.
  if (run_state().exit_requested) result = kResultExit;
  return result;
}

}  // namespace dbgrun
