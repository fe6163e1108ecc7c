#include <array>

#include "debugger/engine/commands/families.h"
#include "debugger/engine/commands/file_handlers.h"

namespace {

inline constexpr std::array<CommandHandlerRow, 6> kFileRows{{
    {.code = 81, .handler = cmd_list},
    {.code = 82, .handler = cmd_load},
    {.code = 87, .handler = cmd_save},
    {.code = 115, .handler = cmd_set_path},
    {.code = 163, .handler = cmd_show_path},
    {.code = 170, .handler = cmd_show_scope},
}};

}  // namespace

std::span<const CommandHandlerRow> file_command_handlers() { return kFileRows; }

void file_commands_reset() { list_reset(); }
