#include <cstdint>

#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/commands/families.h"
#include "debugger/engine/commands/run_handlers.h"

namespace {

inline constexpr CommandHandlerRow kRunHandlers[] = {
    {3, cmd_call},            // CALL
    {19, cmd_synchronous},    // CANCEL SYNCHRONOUS
    {195, cmd_cancel_watch},  // CANCEL WATCH
    {24, cmd_clear_call},     // CLEAR CALL
    {79, cmd_go},             // GO
    {105, cmd_set_go},        // SET GO
    {124, cmd_set_step},      // SET STEP
    {125, cmd_synchronous},   // SET SYNCHRONOUS
    {194, cmd_set_watch},     // SET WATCH
    {151, cmd_show_go},       // SHOW GO
    {173, cmd_show_status},   // SHOW STATUS
    {174, cmd_show_step},     // SHOW STEP
    {175, cmd_synchronous},   // SHOW SYNCHRONOUS
    {188, cmd_step},          // STEP
};

}  // namespace

std::span<const CommandHandlerRow> run_command_handlers() { return kRunHandlers; }

// SET, SHOW and CANCEL SYNCHRONOUS are accepted and do nothing.
int cmd_synchronous(const cmd_args*) { return kCmdDone; }

namespace run_args {

uint16_t qualifier(const cmd_args* args, int slot) { return args->quals ? args->quals[slot] : 0; }

const cmd_arg* present(const cmd_args* args, uint16_t i) {
  if (i >= args->count || !args->items || !args->items[i]) return nullptr;
  return args->items[i]->kind == kind_end ? nullptr : args->items[i];
}

bool number(const cmd_arg* a, int64_t& out) {
  if (cmd_arg_is_num_range(a)) {
    out = cmd_arg_num_range(a)->first;
    return true;
  }
  const i64_value& v = cmd_arg_value(a)->value;
  const int64_t n = int64_t(uint64_t(int64_t(v.high)) << 32 | v.low);
  if (n < INT32_MIN || n > int64_t(UINT32_MAX)) return false;
  out = n;
  return true;
}

}  // namespace run_args
