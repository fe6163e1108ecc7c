// The driver's messages by number (built in from messages/qcc513s.msgtxt):
// a text, "(detail)" directly after it when there is one, a line end, on
// standard output through the run's sink. An error or a fatal error ends
// the run; a warning raises the exit code.
#pragma once

#include <string>
#include <string_view>

#include "toolchain/drivers/qcc513s/messages/qcc513s_ids.h"
#include "toolchain/drivers/qcc513s/run_state.h"

namespace qcc {

// The messages of the run's language in its sink (once).
void load_messages(QccRun& run);

// The line of a message (with its detail when not empty), without its
// line end.
std::string message_line(const QccRun& run, Msg id, std::string_view detail);

// Reports the error, cleans up (unless the error is the clean-up's) and
// ends the run with 2, or 3 for a fatal error and for a failed start of a
// tool after an interrupt.
[[noreturn]] void fail(QccRun& run, Msg id, std::string_view detail = {});
// The run stopped (the interrupt flag, the abort event): the clean-up and
// exit code 3, with no message.
[[noreturn]] void end_stopped(QccRun& run);

// W1003D for a module name that had to change, unless -w 0 silences the
// warnings; it counts for the exit code.
void warn_module_name(QccRun& run, std::string_view name);

// Writes text to standard output as it is and flushes it.
void say(std::string_view text);

}  // namespace qcc
