// The optimiser's entry and option hand-over. The optimiser itself comes
// later: its option reader takes the kept -zmp=/-zmpa= texts then.
#pragma once

#include <string_view>

namespace cc {

struct CcRun;

// One -zmp= or -zmpa= text, handed over before any phase runs: kept in
// order until the optimiser's own reader takes them.
void mp_option(CcRun& run, std::string_view text);

// Runs once a unit when it is optimised; returns at once for now.
void mp_entry(CcRun& run);

}  // namespace cc
