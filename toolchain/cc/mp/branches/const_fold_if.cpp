// Branches whose outcome is known folded away.
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"

namespace cc {

void ConstFoldIf(CcRun&) {}

}  // namespace cc
