// The optimiser's entry and option hand-over. The optimiser itself comes
// later: its option reader takes the kept -zmp=/-zmpa= texts then.
#pragma once

namespace cc {

struct CcRun;

// Runs once a unit when it is optimised; returns at once for now.
void mp_entry(CcRun& run);

}  // namespace cc
