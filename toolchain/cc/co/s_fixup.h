// The final instruction fix-up: memory moves expanded, memory operands
// built, registers given their real names, long displacements and default
// banks handled, calls and MODW/MODUW given their final instructions.
#pragma once

namespace cc {

struct CcRun;

void s_final_fixup(CcRun& run);

}  // namespace cc
