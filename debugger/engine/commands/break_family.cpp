#include "debugger/engine/commands/families.h"

std::span<const CommandHandlerRow> break_command_handlers() { return {}; }
void break_commands_reset() {}
