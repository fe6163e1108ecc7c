// The debugger's commands on the console host: lines that do not start
// with "." run the way the debugger core runs a command line, through
// the handler of their code.
#pragma once

#include <cstdint>
#include <string>

#include "debugger/engine/commands/handler.h"

struct cmd_args;

namespace dbgrun {

// Runs one command line as the interpreter does: the handler's result,
// -3 once EXIT has asked for the end.
int execute_command(const std::string& line);

}  // namespace dbgrun
