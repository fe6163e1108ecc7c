#include "debugger/engine/commands/families.h"

std::span<const CommandHandlerRow> coverage_command_handlers() { return {}; }

void coverage_commands_reset() {}
