// The builders whose checks are not written yet: each returns the shared
// error node, which its callers pass on without a message.
#include "toolchain/cc/parser/builders.h"

#include "toolchain/cc/run_state.h"

namespace cc {

bool obsolete_typedef_setting(const CcRun&) { return false; }

}  // namespace cc
