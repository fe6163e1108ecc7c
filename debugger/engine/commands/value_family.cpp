#include <array>

#include "debugger/engine/commands/examine_state.h"
#include "debugger/engine/commands/families.h"
#include "debugger/engine/commands/value_types.h"

namespace {

inline constexpr std::array<CommandHandlerRow, 2> kValueHandlers{{
    {74, cmd_enter},
    {75, cmd_examine},
}};

}  // namespace

std::span<const CommandHandlerRow> value_command_handlers() { return kValueHandlers; }

void value_commands_reset() { exam_reset(); }
