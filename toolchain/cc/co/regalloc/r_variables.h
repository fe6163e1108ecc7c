// BE4a: the register allocation of variables. Procedures that are not
// optimised get only its preparation, the incoming argument registers of
// the register-passing convention and the parameter marks.
#pragma once

namespace cc {

struct CcRun;

void r_be4a(CcRun& run);

}  // namespace cc
