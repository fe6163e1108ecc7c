#include <iterator>

#include "debugger/engine/commands/families.h"
#include "debugger/engine/commands/kernel_handlers.h"

namespace {

inline constexpr CommandHandlerRow kKernelHandlers[] = {
    {160, cmd_show_object},   // SHOW OBJECT
    {189, cmd_systemcall},    // SYSTEMCALL
    {121, cmd_set_sbreak},    // SET SBREAK
    {169, cmd_show_sbreak},   // SHOW SBREAK
    {17, cmd_cancel_sbreak},  // CANCEL SBREAK
    {133, cmd_set_xbreak},    // SET XBREAK
    {187, cmd_show_xbreak},   // SHOW XBREAK
    {23, cmd_cancel_xbreak},  // CANCEL XBREAK
};

}  // namespace

std::span<const CommandHandlerRow> kernel_command_handlers() { return kKernelHandlers; }
// The kernel's commands keep nothing between commands; the break settings
// are the engine's and end with the program.
void kernel_commands_reset() {}
