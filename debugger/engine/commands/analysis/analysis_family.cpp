#include "debugger/engine/commands/analysis/analysis_handlers.h"
#include "debugger/engine/commands/families.h"

namespace {

constexpr CommandHandlerRow kRows[] = {
    {103, anlcmd::set_event},    {11, anlcmd::cancel_event}, {62, anlcmd::enable_event},
    {41, anlcmd::disable_event}, {148, anlcmd::show_event},
    {122, anlcmd::set_sequence}, {171, anlcmd::show_sequence}, {18, anlcmd::cancel_sequence},
    {69, anlcmd::enable_sequence}, {48, anlcmd::disable_sequence},
};

}  // namespace

std::span<const CommandHandlerRow> analysis_command_handlers() { return kRows; }
// The multi-trace listing's position outlives the command-state reset: it
// is put back into the recorded range before each use.
void analysis_commands_reset() {}
