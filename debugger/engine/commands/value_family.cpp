#include "debugger/engine/commands/families.h"

std::span<const CommandHandlerRow> value_command_handlers() { return {}; }
void value_commands_reset() {}
