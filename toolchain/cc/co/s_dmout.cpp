#include "toolchain/cc/co/s_dmout.h"

namespace cc {

// Stand-in until the function text is built.
void s_function_text(CcRun&) {}

}  // namespace cc
