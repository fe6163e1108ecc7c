// The core's operations as the console host answers them: each entry is
// filled by the host's piece that keeps that state.
#include "debugger/engine/commands/core_operations.h"

#include "tools/dbgrun/listing_file.h"
#include "tools/dbgrun/run_operations.h"

namespace dbgrun {
namespace {

CoreOperations core() {
  CoreOperations c{};
  c.list_open = listing_open;
  c.list_line = listing_line;
  c.list_close = listing_close;
  return c;
}
const CoreOperations kCore = core();

}  // namespace

void install_core_operations() { ::install_core_operations(&kCore); }

}  // namespace dbgrun
