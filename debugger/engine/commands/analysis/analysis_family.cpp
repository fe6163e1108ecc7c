/*
 * Binds command codes to the analysis handlers. The codes are those of kCmdCommands: SET EVENT is
 * the words 55 and 23, the row {103, 23, 55} turns them into 103, and 103 here leads to set_event.
 */
#include "debugger/engine/commands/analysis/analysis_handlers.h"
#include "debugger/engine/commands/families.h"

namespace {

// A code must match its row in kCmdCommands exactly, since nothing here checks one table against
// the other; a wrong number would bind a handler to a different command.
constexpr CommandHandlerRow kRows[] = {
    {103, anlcmd::set_event},    {11, anlcmd::cancel_event}, {62, anlcmd::enable_event},
    {41, anlcmd::disable_event}, {148, anlcmd::show_event},
    {122, anlcmd::set_sequence}, {171, anlcmd::show_sequence}, {18, anlcmd::cancel_sequence},
    {69, anlcmd::enable_sequence}, {48, anlcmd::disable_sequence},
    {129, anlcmd::set_trigger},  {181, anlcmd::show_trigger},   {102, anlcmd::set_delay},
    {146, anlcmd::show_delay},
    {100, anlcmd::set_datatracearea}, {144, anlcmd::show_datatracearea}, {10, anlcmd::cancel_datatracearea},
    {199, anlcmd::set_ramcheck}, {200, anlcmd::show_ramcheck}, {196, anlcmd::cancel_ramcheck},
    {198, anlcmd::enable_ramcheck}, {197, anlcmd::disable_ramcheck},
    {116, anlcmd::set_performance}, {164, anlcmd::show_performance}, {68, anlcmd::enable_performance},
    {47, anlcmd::disable_performance}, {213, anlcmd::cancel_performance}, {27, anlcmd::clear_performance},
    {128, anlcmd::set_tracetrigger}, {180, anlcmd::show_tracetrigger}, {21, anlcmd::cancel_tracetrigger},
    {112, anlcmd::set_multitrace}, {67, anlcmd::enable_multitrace}, {46, anlcmd::disable_multitrace},
    {26, anlcmd::clear_multitrace}, {159, anlcmd::show_multitrace}, {89, anlcmd::search_multitrace},
};

}  // namespace

// The span points into a constant with static storage, so it stays valid for the whole run, and
// its length follows the table.
std::span<const CommandHandlerRow> analysis_command_handlers() { return kRows; }
// The multi-trace listing's position outlives the command-state reset: it
// is put back into the recorded range before each use.
void analysis_commands_reset() {}
