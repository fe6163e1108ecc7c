// The handlers of the code-break and data-break commands.
#pragma once

#include "debugger/engine/command/args.h"

namespace brkcmd {

// Declares the handlers for setting, cancelling, enabling, disabling and showing breaks, one set
// for code and one for data, all taking the parsed command and returning an int status.
int set_break(const cmd_args* args);
int cancel_break(const cmd_args* args);
int enable_break(const cmd_args* args);
int disable_break(const cmd_args* args);
int show_break(const cmd_args* args);

int set_databreak(const cmd_args* args);
int cancel_databreak(const cmd_args* args);
int enable_databreak(const cmd_args* args);
int disable_databreak(const cmd_args* args);
int show_databreak(const cmd_args* args);

}  // namespace brkcmd
