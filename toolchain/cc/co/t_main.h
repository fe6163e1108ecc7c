// The two peephole stages of the code output: t_main on the pseudo
// registers right after instruction generation, t_bopt (BE6b) on the
// real registers as the last step of each procedure.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;

struct PeepholeState {
  uint32_t changed = 0;  // set by every rule that fires
  bool final_stage = false;
};

void t_main(CcRun& run);
void t_bopt(CcRun& run);

}  // namespace cc
