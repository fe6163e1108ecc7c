#include "debugger/engine/commands/families.h"

std::span<const CommandHandlerRow> kernel_command_handlers() { return {}; }
void kernel_commands_reset() {}
