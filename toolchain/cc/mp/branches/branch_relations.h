// The six relations of the compare-and-branch codes as a path sees them,
// and what an earlier known relation of a variable with one constant says
// of a later relation with another.
#pragma once

#include <cstdint>

namespace cc {

enum Relation : uint8_t { kRelLt = 0, kRelLe, kRelEq, kRelGe, kRelGt, kRelNe };
inline constexpr uint16_t kBranchLt = 160;  // blt ... bne in relation order

// Outcomes of comparing the later constant with the earlier one.
inline constexpr uint8_t kLess = 2, kEqual = 4, kGreater = 8;

inline constexpr Relation kNegated[6] = {kRelGe, kRelGt, kRelNe, kRelLt, kRelLe, kRelEq};
// With the constant first: the relation read with the variable first.
inline constexpr Relation kMirrored[6] = {kRelGt, kRelGe, kRelEq, kRelLe, kRelLt, kRelNe};

// For v (earlier) c1 known, the outcomes of c2 against c1 for which
// v (later) c2 is surely true, and those for which it is surely false.
struct Implication {
  uint8_t when_true;
  uint8_t when_false;
};
// clang-format off
inline constexpr Implication kImplications[6][6] = {
    // later lt:   earlier lt, le, eq, ge, gt, ne
    {{kEqual | kGreater, 0}, {kGreater, 0}, {kGreater, kLess | kEqual}, {0, kLess | kEqual}, {0, kLess | kEqual}, {0, 0}},
    // later le
    {{kEqual | kGreater, 0}, {kEqual | kGreater, 0}, {kEqual | kGreater, kLess}, {0, kLess}, {0, kLess | kEqual}, {0, 0}},
    // later eq
    {{0, kEqual | kGreater}, {0, kGreater}, {kEqual, kLess | kGreater}, {0, kLess}, {0, kLess | kEqual}, {0, kEqual}},
    // later ge
    {{0, kEqual | kGreater}, {0, kGreater}, {kLess | kEqual, kGreater}, {kLess | kEqual, 0}, {kLess | kEqual, 0}, {0, 0}},
    // later gt
    {{0, kEqual | kGreater}, {0, kEqual | kGreater}, {kLess, kEqual | kGreater}, {kLess, 0}, {kLess | kEqual, 0}, {0, 0}},
    // later ne
    {{kEqual | kGreater, 0}, {kGreater, 0}, {kLess | kGreater, kEqual}, {kLess, 0}, {kLess | kEqual, 0}, {kEqual, 0}},
};
// clang-format on

inline uint8_t outcome(int64_t later, int64_t earlier) {
  return later < earlier ? kLess : later == earlier ? kEqual : kGreater;
}

// 1 always true, 0 always false, 2 undecided.
inline int implied(Relation later, Relation earlier, uint8_t o) {
  const Implication& i = kImplications[later][earlier];
  if (i.when_true & o) return 1;
  if (i.when_false & o) return 0;
  return 2;
}

}  // namespace cc
