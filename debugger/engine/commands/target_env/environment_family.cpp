// The debugger's environment settings. The default radix is the first of
// them: the numbers typed and shown elsewhere are read in it.
#include "debugger/engine/commands/families.h"
#include "debugger/engine/commands/target_env/environment_handlers.h"

namespace {

inline constexpr CommandHandlerRow kEnvironmentHandlers[] = {
    {117, cmd_set_radix},            // SET RADIX
    {165, cmd_show_radix},           // SHOW RADIX
    {123, cmd_set_source},           // SET SOURCE
    {172, cmd_show_source},          // SHOW SOURCE
    {126, cmd_set_timerscale},       // SET TIMERSCALE
    {178, cmd_show_timerscale},      // SHOW TIMERSCALE
    {73, cmd_enable_watchdog},       // ENABLE WATCHDOG
    {52, cmd_disable_watchdog},      // DISABLE WATCHDOG
    {186, cmd_show_watchdog},        // SHOW WATCHDOG
    {72, cmd_enable_verifymode},     // ENABLE VERIFYMODE
    {51, cmd_disable_verifymode},    // DISABLE VERIFYMODE
    {185, cmd_show_verifymode},      // SHOW VERIFYMODE
    {209, cmd_set_peripheralmode},   // SET PERIPHERALMODE
    {210, cmd_show_peripheralmode},  // SHOW PERIPHERALMODE
    {114, cmd_set_output},           // SET OUTPUT
    {162, cmd_show_output},          // SHOW OUTPUT
    {176, cmd_show_system},          // SHOW SYSTEM
    {111, cmd_set_mode},             // SET MODE
    {158, cmd_show_mode},            // SHOW MODE
    {211, cmd_set_frequency},        // SET FREQUENCY
    {212, cmd_show_frequency},       // SHOW FREQUENCY
    {119, cmd_set_runmode},          // SET RUNMODE
    {167, cmd_show_runmode},         // SHOW RUNMODE
    {101, cmd_set_debug},            // SET DEBUG
    {145, cmd_show_debug},           // SHOW DEBUG
};

}  // namespace

std::span<const CommandHandlerRow> environment_command_handlers() { return kEnvironmentHandlers; }

// The settings live in the engine and the target, not in the handlers.
void environment_commands_reset() {}
