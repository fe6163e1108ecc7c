// The fast pre-loop of the equal-compare loop: a walk over two arrays of
// 16-bit elements that compares two elements of each with one 32-bit load
// before the loop decides the elements one by one.
#pragma once

#include "toolchain/cc/common/ir/ir_blocks.h"

namespace cc {

struct CcRun;
struct RatioLoop;

// What the pre-loop is built from: the two element loads of B1, the walk
// variable s with its increment and the latch's closing blt s, bound.
struct PreloopShape {
  GenRec* load_a = nullptr;
  GenRec* load_b = nullptr;
  GenRec* step = nullptr;    // add s, s, 2
  GenRec* branch = nullptr;  // blt B1, s, bound
  IrRecord* s = nullptr;
  IrRecord* bound = nullptr;
  uint8_t element_kind = 0;  // i2 or u2
};

// Whether the matched loop may get the pre-loop. Only a walk whose
// pointers, bound and final s the pre-loop can keep right qualifies: the
// latch does nothing but step s by 2 and loop while s is below the bound,
// and s is dead once the loop is left.
bool MatchFastPreloop(const RatioLoop& m, PreloopShape& shape);

// The most chunks one pass of the pre-loop compares: their byte offsets
// stay within a displacement's reach.
inline constexpr int kMaxPreloopChunks = 1023;

// The pre-loop of `chunks` 32-bit compares between the pre-header and B1.
// The loop itself is left as it is: the pre-loop steps s too, so that the
// loop goes on from the first pair of elements it has not decided.
void BuildFastPreloop(CcRun& run, PudRec* pud, const RatioLoop& m, const PreloopShape& shape, int chunks);

}  // namespace cc
