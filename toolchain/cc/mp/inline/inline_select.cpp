#include "toolchain/cc/mp/inline/inline_select.h"

#include "toolchain/cc/run_state.h"

namespace cc {

void RunInlineStage(CcRun&) {}

}  // namespace cc
