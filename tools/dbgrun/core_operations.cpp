// The core's operations as the console host answers them: each entry is
// filled by the host's piece that keeps that state.
#include "debugger/engine/commands/core_operations.h"

#include "tools/dbgrun/run_operations.h"

namespace dbgrun {
namespace {

const CoreOperations kCore = {};

}  // namespace

void install_core_operations() { ::install_core_operations(&kCore); }

}  // namespace dbgrun
