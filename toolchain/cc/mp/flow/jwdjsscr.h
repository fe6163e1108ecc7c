// The region tree of a procedure: one region for the whole procedure
// (its header the pseudo block) and one per loop, each with its header,
// pre-header, block list, exits and call flags; and each block's region
// and loop record.
#pragma once

namespace cc {

struct CcRun;
struct OudRec;
struct ScrRec;
struct EolRec;

// The region's call flags.
inline constexpr unsigned kScrCall = 0x1, kScrCallsLbd = 0x2, kScrCallsInd = 0x4;

void BuildRegionTree(CcRun& run);
bool IsLoopHeader(CcRun& run, OudRec* block);
OudRec* MakePreheader(CcRun& run, OudRec* header);
void AttachRegions(CcRun& run);
void CollectRegionBlocks(CcRun& run, OudRec* block, OudRec* stop, ScrRec* region);
void ChainRegionBlocks(CcRun& run);
void NoteRegionCalls(CcRun& run, OudRec* block, ScrRec* region);
void PropagateRegionCalls(ScrRec* region);
void CollectRegionExits(CcRun& run, ScrRec* region);
EolRec* NoteExitBlock(CcRun& run, ScrRec* region, OudRec* block, EolRec* tail);
void MarkAlwaysPassed(CcRun& run, ScrRec* region);
void MarkExitTargets(ScrRec* region);
// Whether the region lies in (or is) the other.
bool region_within(const ScrRec* inner, const ScrRec* outer);

}  // namespace cc
