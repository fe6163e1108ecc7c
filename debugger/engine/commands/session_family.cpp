#include "debugger/engine/commands/families.h"
#include "debugger/engine/commands/session_handlers.h"

namespace {

inline constexpr CommandHandlerRow kSessionHandlers[] = {
    {2, cmd_batch},        // BATCH
    {76, cmd_exit},        // EXIT
    {80, cmd_initialize},  // INITIALIZE
    {85, cmd_quit},        // QUIT
    {86, cmd_reset},       // RESET
};

}  // namespace

std::span<const CommandHandlerRow> session_command_handlers() { return kSessionHandlers; }

// The procedure files and macros keep their state in the core.
void session_commands_reset() {}
