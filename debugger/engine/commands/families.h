// The command families: each gives the rows of the handlers it holds and
// resets the state its handlers keep between commands.
#pragma once

#include <span>

#include "debugger/engine/commands/handler.h"

// Memory and registers.
std::span<const CommandHandlerRow> memory_command_handlers();
void memory_commands_reset();
// EXAMINE and ENTER.
std::span<const CommandHandlerRow> value_command_handlers();
void value_commands_reset();
// GO, STEP, CALL, their settings, the status and the watches.
std::span<const CommandHandlerRow> run_command_handlers();
void run_commands_reset();
// The sampling clock, the timer and the call stack.
std::span<const CommandHandlerRow> stack_command_handlers();
void stack_commands_reset();
// Code and data breaks.
std::span<const CommandHandlerRow> break_command_handlers();
void break_commands_reset();
// The real-time kernel's objects, system calls and breaks.
std::span<const CommandHandlerRow> kernel_command_handlers();
void kernel_commands_reset();
// ASSEMBLE and DISASSEMBLE.
std::span<const CommandHandlerRow> code_command_handlers();
void code_commands_reset();
// The trace listing and search.
std::span<const CommandHandlerRow> trace_command_handlers();
void trace_commands_reset();
// Coverage areas, maps, rates and files.
std::span<const CommandHandlerRow> coverage_command_handlers();
void coverage_commands_reset();
// LOAD, SAVE, LIST, the source path and the scope.
std::span<const CommandHandlerRow> file_command_handlers();
void file_commands_reset();
// Procedure files, QUIT, EXIT, INITIALIZE and RESET.
std::span<const CommandHandlerRow> session_command_handlers();
void session_commands_reset();
// Aliases, variables, the log and PRINTF.
std::span<const CommandHandlerRow> window_command_handlers();
void window_commands_reset();
// CMD and its subcommands.
std::span<const CommandHandlerRow> cmd_command_handlers();
void cmd_commands_reset();
// The emulator's analysis: events, sequencer, triggers, trace areas,
// RAM checker, multi-trace and performance.
std::span<const CommandHandlerRow> analysis_command_handlers();
void analysis_commands_reset();
// The environment settings.
std::span<const CommandHandlerRow> environment_command_handlers();
void environment_commands_reset();
