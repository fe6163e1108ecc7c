// The core's operations as the console host answers them: each entry is
// filled by the host's piece that keeps that state.
#include "debugger/engine/commands/core_operations.h"

#include <sys/stat.h>

#include "debugger/engine/command/name_tables.h"
#include "debugger/engine/commands/state_reset.h"
#include "debugger/engine/debug_info/loader.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/registers/register_derived.h"
#include "tools/dbgrun/batch.h"
#include "tools/dbgrun/command_log.h"
#include "tools/dbgrun/listing_file.h"
#include "tools/dbgrun/program_load.h"
#include "tools/dbgrun/run_operations.h"
#include "tools/dbgrun/run_state.h"

namespace dbgrun {
namespace {

// The console has no window to end: the host stops after the line.
void exit_request(int32_t) { run_state().exit_requested = true; }

int initialize(int32_t all) {
  cmd_state_reset();
  if (all) {
    alias_remove_all();
    macro_remove_all();
  }
  return 0;
}

int reset() {
  if (int r = exec_reset_target(0); r != 0) return r;
  return reg_position_after_reset();
}

void set_echo_state(int32_t on) { run_state().options.echo = on != 0; }
int32_t echo_state() { return run_state().options.echo ? 1 : 0; }

// The console shows every line already: the transfer display has no
// window to open.
void set_transfer_display(int32_t) {}

bool same_file(const char* a, const char* b) {
  struct stat sa{}, sb{};
  return ::stat(a, &sa) == 0 && ::stat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

int32_t is_session_input(const char* path) {
  const char* module = DebGetLoadModuleName();
  return (module && *module && same_file(path, module)) || is_running_batch_file(path) ? 1 : 0;
}

// The automatic memory map stays with the loader for the module's
// sections; a debug-only load writes nothing to the target. A load that
// fails leaves no program, not the one before.
int load_module(const char* path, int32_t flags) {
  load_map_option_set((flags & kLoadFlagAutomatic) != 0);
  const uint32_t mode = (flags & kLoadFlagDebugOnly) ? kLoadDebugOnly : kLoadAll;
  if (load_program(path, mode) == 0) return 0;
  dbg_unload();
  return -1;
}

CoreOperations core() {
  CoreOperations c{};
  c.run_batch = run_batch_file;
  c.run_control_block = run_control_block;
  c.macro_run = run_macro;
  c.exit_request = exit_request;
  c.initialize = initialize;
  c.reset = reset;
  c.set_batch_step = set_batch_step;
  c.batch_step = batch_step;
  c.set_echo_state = set_echo_state;
  c.echo_state = echo_state;
  c.set_transfer_display = set_transfer_display;
  c.log_open = log_open;
  c.log_set_data = log_set_data;
  c.log_enable = log_enable;
  c.log_disable = log_disable;
  c.log_close = log_close;
  c.log_query = log_query;
  c.is_session_input = is_session_input;
  c.list_open = listing_open;
  c.list_line = listing_line;
  c.list_close = listing_close;
  c.load_module = load_module;
  c.load_module_name = loaded_program_path;
  return c;
}

const CoreOperations kCore = core();

}  // namespace

void install_core_operations() { ::install_core_operations(&kCore); }

}  // namespace dbgrun
