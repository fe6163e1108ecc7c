#include <array>

#include "debugger/engine/commands/families.h"
#include "debugger/engine/commands/stack_handlers.h"

namespace {

inline constexpr std::array<CommandHandlerRow, 7> kStackRows{{
    {.code = 28, .handler = cmd_clear_timer},
    {.code = 54, .handler = cmd_down},
    {.code = 120, .handler = cmd_set_sampling},
    {.code = 139, .handler = cmd_show_calls},
    {.code = 168, .handler = cmd_show_sampling},
    {.code = 177, .handler = cmd_show_timer},
    {.code = 190, .handler = cmd_up},
}};

}  // namespace

std::span<const CommandHandlerRow> stack_command_handlers() { return kStackRows; }

// The frames and the timer belong to the engine: these handlers keep nothing.
void stack_commands_reset() {}
