// The branch points of branch profiling: each is a sid operation naming a
// branch-marker record, which owns one slot of the profile slot table.
#pragma once

#include <cstdint>

#include "toolchain/cc/common/ir/ir_blocks.h"

namespace cc {

struct FrontRun;

inline constexpr uint8_t kKindBranchMarker = 140;

struct BranchMarkerRec {
  IrRecord h;
  uint32_t slot;       // index into the slot table, and so into the counter table
  IrRecord* position;  // the sid naming the statement's source position, or none
};

// The marker record a sid operation carries, or nullptr.
BranchMarkerRec* branch_marker_of(IrRecord* op);

// Gives every conditional branch of every procedure a block of its own
// that starts with a marker of the branch reached, and the way it falls
// through a block with a marker of its own; each marker takes the next
// slot. From the first branch that finds no room in the slot table on,
// the branches stay as they are.
void branch_points_mark(FrontRun& run);

}  // namespace cc
