#include "debugger/engine/commands/families.h"

std::span<const CommandHandlerRow> code_command_handlers() { return {}; }

void code_commands_reset() {}
