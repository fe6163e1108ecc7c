// Straight-line pairs of blocks joined into one, over a procedure or
// inside one loop.
#pragma once

namespace cc {

struct CcRun;
struct PudRec;
struct ScrRec;

// With a loop only its blocks are joined, and larger pairs are allowed:
// the unrolled body is meant to become one block. The number of blocks
// joined is returned.
int MergeBlocks(CcRun& run, PudRec* pud, ScrRec* loop);

}  // namespace cc
