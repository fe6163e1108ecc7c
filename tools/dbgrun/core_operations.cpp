// The core's operations as the console host answers them: each entry is
// filled by the host's piece that keeps that state.
#include "debugger/engine/commands/core_operations.h"

#include "debugger/engine/debug_info/loader.h"
#include "tools/dbgrun/program_load.h"
#include "tools/dbgrun/run_operations.h"

namespace dbgrun {
namespace {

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

// One entry a line, each set by its piece.
CoreOperations core_table() {
  CoreOperations c{};
  c.load_module = load_module;
  c.load_module_name = loaded_program_path;
  return c;
}

const CoreOperations kCore = core_table();

}  // namespace

void install_core_operations() { ::install_core_operations(&kCore); }

}  // namespace dbgrun
