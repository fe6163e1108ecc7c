#include "debugger/engine/commands/families.h"

std::span<const CommandHandlerRow> cmd_command_handlers() { return {}; }

void cmd_commands_reset() {}
