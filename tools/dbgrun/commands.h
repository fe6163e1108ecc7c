// The debugger's commands on the console host: lines that do not start
// with "." run the way the debugger core runs a command line, through
// the handler of their code.
#pragma once

#include <cstdint>
#include <string>

struct cmd_args;

namespace dbgrun {

// A handler: 0, or non-zero with its errors pushed.
using CommandHandler = int (*)(cmd_args* args);

// The handler of a command code, or null while none has been written.
CommandHandler command_handler(uint32_t code);

// Runs one command line; false when it was refused (its reason printed).
bool run_command(const std::string& line);

}  // namespace dbgrun
