#include "toolchain/cc/co/s_fixup.h"

namespace cc {

// Stand-in until the fix-up is built.
void s_final_fixup(CcRun&) {}

}  // namespace cc
