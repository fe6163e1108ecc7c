#include "toolchain/cc/co/t_main.h"

namespace cc {

// Stand-ins until the peephole framework is built.
void t_main(CcRun&) {}
void t_bopt(CcRun&) {}

}  // namespace cc
