// The fg byte of the array accesses in the straight-line head of each
// region: the longest run of accesses through one index between updates
// of that index gets the accesses' offsets, which the code generator
// reads as the spacing of the elements it walks.
#pragma once

namespace cc {

struct CcRun;
struct ScrRec;

void SetRegionFlags(CcRun& run, ScrRec* region);

}  // namespace cc
