// The rewrites of a procedure's IR statements before they are lowered.
#pragma once

namespace cc {

struct CcRun;

// The local pass over every statement of the current procedure.
void o_local_pass(CcRun& run);

}  // namespace cc
