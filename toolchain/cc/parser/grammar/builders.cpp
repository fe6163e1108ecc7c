// The builders whose checks are not written yet: each returns the shared
// error node, which its callers pass on without a message.
#include "toolchain/cc/parser/grammar/builders.h"

#include "toolchain/cc/parser/front_run.h"

namespace cc {

bool obsolete_typedef_setting(const FrontRun&) { return false; }

}  // namespace cc
