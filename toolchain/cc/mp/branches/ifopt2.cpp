// A second if on the same test merged into the first.
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"

namespace cc {

void Ifopt2(CcRun&) {}

}  // namespace cc
