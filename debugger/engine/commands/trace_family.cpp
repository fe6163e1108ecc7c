#include "debugger/engine/commands/families.h"

std::span<const CommandHandlerRow> trace_command_handlers() { return {}; }

void trace_commands_reset() {}
