#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/commands/families.h"
#include "debugger/engine/commands/window_handlers.h"
#include "debugger/engine/host_services.h"

namespace {

inline constexpr CommandHandlerRow kWindowHandlers[] = {
    {4, cmd_cancel_alias},       // CANCEL ALIAS
    {14, cmd_cancel_logging},    // CANCEL LOGGING
    {22, cmd_cancel_variable},   // CANCEL VARIABLE
    {44, cmd_disable_logging},   // DISABLE LOGGING
    {65, cmd_enable_logging},    // ENABLE LOGGING
    {84, cmd_printf},            // PRINTF
    {92, cmd_set_alias},         // SET ALIAS
    {108, cmd_set_logging},      // SET LOGGING
    {131, cmd_set_variable},     // SET VARIABLE
    {134, cmd_show_alias},       // SHOW ALIAS
    {154, cmd_show_logging},     // SHOW LOGGING
    {183, cmd_show_variable},    // SHOW VARIABLE
};

}  // namespace

std::span<const CommandHandlerRow> window_command_handlers() { return kWindowHandlers; }

// The lists and the log belong to the command language and the window.
void window_commands_reset() {}

void print_name_value(const char* name, const char* text) {
  DebPrintText((std::string(name) + " : " + text).c_str());
}

namespace window_args {

unsigned short qualifier(const cmd_args* args, int slot) { return args->quals ? args->quals[slot] : 0; }

const char* text(const cmd_args* args, unsigned short i) {
  if (i >= args->count || !args->items || !args->items[i] || args->items[i]->kind == kind_end) return nullptr;
  return cmd_arg_text(args->items[i]);
}

}  // namespace window_args
