// What the branch and block rewrites after the general optimiser ask of
// a block: its real operations, whether control falls out of its end,
// where a label really leads, and its successor edges rebuilt from its
// operations after a rewrite.
#pragma once

#include <cstdint>

#include "toolchain/cc/common/ir/ir_blocks.h"

namespace cc {

struct CcRun;

// Flag word A bits: a protected branch target, and the marks a block
// absorbing another takes over.
inline constexpr uint32_t kBlockProtectedTarget = kBlockKeptA | kBlockKeptB;
inline constexpr uint32_t kBlockInheritedA = kBlockCallsInd | kBlockCall | kBlockCallsLbd | kBlockLoopTop | kBlockLoopLast;

bool is_real(const GenRec* g);
unsigned real_count(const OudRec* b);
GenRec* first_real(const OudRec* b);
GenRec* last_real(const OudRec* b);
// The next real operation after g in program order, and its block.
GenRec* next_real(OudRec* b, GenRec* g, OudRec** in);
// The first block from b on that holds a real operation; the chain's
// last block when none does.
OudRec* real_block(OudRec* b);
bool falls_through(const OudRec* b);
// A block-scope marker the debugger keeps (debug mode only).
bool holds_scope_marker(const OudRec* b);
// Every successor edge of the block made afresh from its operations.
void RebuildSuccessors(CcRun& run, PudRec* pud, OudRec* b);
// The block out of the block list of its loop.
void LeaveRegion(OudRec* b, OudRec* before);

}  // namespace cc
