// The caching of the most used far symbol's address in a register pair
// (optimised procedures only).
#pragma once

namespace cc {

struct CcRun;

void t_preopt3(CcRun& run);

}  // namespace cc
