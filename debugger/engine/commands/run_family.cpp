#include "debugger/engine/commands/families.h"

std::span<const CommandHandlerRow> run_command_handlers() { return {}; }
void run_commands_reset() {}
