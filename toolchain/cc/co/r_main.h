// BE4b: the simple register allocation of the pseudo registers left in
// the instructions, with spills, the used registers, the leaf
// optimisation and the registers the prologue saves.
#pragma once

namespace cc {

struct CcRun;

void r_be4b(CcRun& run);

}  // namespace cc
