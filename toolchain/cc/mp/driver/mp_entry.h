// The optimiser's entry from the compiler's main, and the hand-over of
// the -zmp= and -zmpa= texts, which the entry reads with the option
// parser before the phase driver runs.
#pragma once

#include <string_view>

#include "toolchain/cc/mp/driver/mp_state.h"

namespace cc {

struct CcRun;

// One -zmp= or -zmpa= text, kept in command-line order.
void mp_hand_over(CcRun& run, std::string_view text);

// The optimiser phase of a unit: the switches read, the state block
// cleared, the scratch-vector stack rooted, and the phase driver run
// when the unit's level is not 0.
void mp_entry(CcRun& run);

}  // namespace cc
