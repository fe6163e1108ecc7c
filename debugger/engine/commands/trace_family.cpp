/*
 * Ties the trace command codes to their handlers and puts the listing position back to its
 * defaults, so that after a reset no listing goes on from an earlier one.
 */
#include <array>

#include "debugger/engine/commands/families.h"
#include "debugger/engine/commands/trace_common.h"
#include "debugger/engine/commands/trace_handlers.h"

namespace {

inline constexpr std::array<CommandHandlerRow, 7> kTraceHandlers{{
    {20, cmd_cancel_trace},
    {29, cmd_clear_trace},
    {49, cmd_disable_trace},
    {70, cmd_enable_trace},
    {90, cmd_search_trace},
    {127, cmd_set_trace},
    {179, cmd_show_trace},
}};

}  // namespace

std::span<const CommandHandlerRow> trace_command_handlers() { return kTraceHandlers; }

void trace_commands_reset() { trccmd::list_position() = trccmd::ListPosition{}; }
