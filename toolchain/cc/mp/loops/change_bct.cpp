// Counted innermost loops closed by a count-down branch.
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"

namespace cc {

void change_bct(CcRun&) {}

}  // namespace cc
