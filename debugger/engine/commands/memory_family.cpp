#include "debugger/engine/commands/families.h"

std::span<const CommandHandlerRow> memory_command_handlers() { return {}; }
void memory_commands_reset() {}
