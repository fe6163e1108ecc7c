#include "debugger/engine/commands/break_commands.h"
#include "debugger/engine/commands/families.h"

namespace {

constexpr CommandHandlerRow kRows[] = {
    {5, brkcmd::cancel_break},      {36, brkcmd::disable_break},    {57, brkcmd::enable_break},
    {93, brkcmd::set_break},        {136, brkcmd::show_break},      {8, brkcmd::cancel_databreak},
    {39, brkcmd::disable_databreak}, {60, brkcmd::enable_databreak}, {98, brkcmd::set_databreak},
    {142, brkcmd::show_databreak},
};

}  // namespace

std::span<const CommandHandlerRow> break_command_handlers() { return kRows; }
// The commands keep no state between commands: the list and the default
// kind belong to the break services.
void break_commands_reset() {}
