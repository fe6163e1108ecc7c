#include "debugger/engine/commands/families.h"

std::span<const CommandHandlerRow> stack_command_handlers() { return {}; }
void stack_commands_reset() {}
