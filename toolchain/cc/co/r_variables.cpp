#include "toolchain/cc/co/r_variables.h"

namespace cc {

// Stand-in until the allocation of variables is built.
void r_be4a(CcRun&) {}

}  // namespace cc
