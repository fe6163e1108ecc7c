// Work both arms of an if do, done once before the branch.
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"

namespace cc {

void CodeHoisting(CcRun&) {}

}  // namespace cc
