// Blocks that no region holds any more taken out of the procedure, and
// the per-procedure bit-field pass of the repeated optimisation.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;
struct OudRec;
struct PudRec;
struct ScrRec;

// final is 1 at the end of a procedure, 0 inside the general optimiser.
void DeleteClearedBlocks(CcRun& run, PudRec* pud, uint8_t final);
void MarkRegionBlocks(ScrRec* region);
// Every successor edge of the block removed; a successor left without
// predecessors loses its region mark.
void RemoveBlockLinks(CcRun& run, OudRec* block);
// Out of the procedure's program order; its own links cleared.
void UnlinkBlockFromChain(PudRec* pud, OudRec* block);
// Into the program order after `at` (first with none).
void LinkBlockAfter(PudRec* pud, OudRec* at, OudRec* block);
// Only the block's first and last operation left.
void EmptyBlock(OudRec* block);
void RunBitFieldPass(CcRun& run, PudRec* pud);

}  // namespace cc
