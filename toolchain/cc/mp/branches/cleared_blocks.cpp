// Blocks no region holds any more removed.
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"

namespace cc {

void DeleteClearedBlocksGo(CcRun&) {}

}  // namespace cc
