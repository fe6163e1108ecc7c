#include "toolchain/cc/co/r_main.h"

namespace cc {

// Stand-in until the simple allocation is built.
void r_be4b(CcRun&) {}

}  // namespace cc
