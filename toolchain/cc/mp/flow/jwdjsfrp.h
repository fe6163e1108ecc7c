// Branch chaining: jumps into blocks that only jump on go to the final
// target, blocks no longer reached are removed, and the chain is laid out
// so that a block with a single successor falls into it, the branch that
// became redundant deleted.
#pragma once

namespace cc {

struct CcRun;
struct OudRec;
struct IrRecord;

// The protected blocks (loop marks, entry, exit): never moved, removed
// or threaded; and those kept alive, hung on the first block when
// nothing reaches them.
inline constexpr unsigned kBlockProtected = 0x6d;
inline constexpr unsigned kBlockKeptAlive = 0x3400000;

void ChainBranches(CcRun& run);
void ThreadJumpBlock(CcRun& run, OudRec* jump);
void MoveLink(CcRun& run, OudRec* from, OudRec* old_to, OudRec* new_to);
// Removes the block and what only it reached; the live block before it.
OudRec* RemoveUnreachable(CcRun& run, OudRec* block);
void LayoutBlocks(CcRun& run, OudRec* first);
OudRec* FindChainEnd(OudRec* block);
void DropTrailingBranches(CcRun& run, OudRec* block);
void ReleaseOperandTemps(IrRecord* descriptor);

}  // namespace cc
