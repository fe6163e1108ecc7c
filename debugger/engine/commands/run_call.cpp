/*
 * Starts a function call on the target from the command's text: the display mode is set,
 * call_func_run takes the text, and DebGo runs the target only if that returned 0.
 */
#include "debugger/engine/call/call_command.h"
#include "debugger/engine/call/call_frame.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/run_handlers.h"
#include "debugger/engine/commands/run_operations.h"
#include "debugger/engine/errors.h"

namespace {

inline constexpr uint32_t kErrTooFew = 5;
inline constexpr uint16_t kQualNoDisplay = 68;
inline constexpr int kSlotDisplay = 0;

}  // namespace

int cmd_call(const cmd_args* args) {
  const cmd_arg* call = run_args::present(args, 0);
  const char* text = call ? cmd_arg_text(call) : nullptr;
  // A missing argument, null text and empty text all count as too few arguments.
  if (!text || !*text) return err_push(kErrTooFew);
  call_func_set_mode(run_args::qualifier(args, kSlotDisplay) == kQualNoDisplay ? 0 : 1);
  if (const int r = call_func_run(text, 0); r != 0) return r;
  return DebGo();
}

int cmd_clear_call(const cmd_args*) { return call_func_end(); }
