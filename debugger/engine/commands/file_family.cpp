#include "debugger/engine/commands/families.h"

std::span<const CommandHandlerRow> file_command_handlers() { return {}; }

void file_commands_reset() {}
