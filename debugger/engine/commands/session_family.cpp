#include "debugger/engine/commands/families.h"

std::span<const CommandHandlerRow> session_command_handlers() { return {}; }

void session_commands_reset() {}
