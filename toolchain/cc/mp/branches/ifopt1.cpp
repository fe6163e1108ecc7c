// Assignments above an if moved into the arm that needs them.
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"

namespace cc {

void Ifopt1(CcRun&) {}

}  // namespace cc
