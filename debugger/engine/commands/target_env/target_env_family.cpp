// The target's memory map, its simulated outside world and its vectors.
#include "debugger/engine/commands/families.h"
#include "debugger/engine/commands/target_env/target_env_commands.h"

namespace {

inline constexpr CommandHandlerRow kTargetEnvHandlers[] = {
    {109, cmd_set_map},          // SET MAP
    {155, cmd_show_map},         // SHOW MAP
    {15, cmd_cancel_map},        // CANCEL MAP
    {206, cmd_set_guardmap},     // SET GUARDMAP
    {207, cmd_show_guardmap},    // SHOW GUARDMAP
    {208, cmd_cancel_guardmap},  // CANCEL GUARDMAP
    {113, cmd_set_outport},      // SET OUTPORT
    {106, cmd_set_inport},       // SET INPORT
    {161, cmd_show_outport},     // SHOW OUTPORT
    {152, cmd_show_inport},      // SHOW INPORT
    {16, cmd_cancel_outport},    // CANCEL OUTPORT
    {12, cmd_cancel_inport},     // CANCEL INPORT
    {107, cmd_set_interrupt},    // SET INTERRUPT
    {153, cmd_show_interrupt},   // SHOW INTERRUPT
    {13, cmd_cancel_interrupt},  // CANCEL INTERRUPT
    {132, cmd_set_vector},       // SET VECTOR
    {184, cmd_show_vector},      // SHOW VECTOR
};

}  // namespace

std::span<const CommandHandlerRow> target_env_command_handlers() { return kTargetEnvHandlers; }

// The map and the simulations live in the target and the core; only the
// vector listing's position is the handlers' own.
void target_env_commands_reset() { vector_listing_reset(); }
