#include "debugger/engine/commands/families.h"

std::span<const CommandHandlerRow> window_command_handlers() { return {}; }

void window_commands_reset() {}
