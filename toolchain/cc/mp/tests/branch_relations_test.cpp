// What an earlier test of a variable against one constant says of a
// later test against another: every outcome the tables promise holds for
// every value the earlier test lets through, and a table never promises
// both ways.
#include <gtest/gtest.h>

#include "toolchain/cc/mp/branches/branch_relations.h"

namespace cc {
namespace {

bool holds(Relation r, int v, int c) {
  switch (r) {
    case kRelLt: return v < c;
    case kRelLe: return v <= c;
    case kRelEq: return v == c;
    case kRelGe: return v >= c;
    case kRelGt: return v > c;
    case kRelNe: return v != c;
  }
  return false;
}

TEST(BranchRelations, EveryPromiseHoldsForEveryValueLetThrough) {
  const int c1 = 0;
  for (int later = 0; later < 6; ++later)
    for (int earlier = 0; earlier < 6; ++earlier)
      for (int c2 : {-1, 0, 1}) {
        const uint8_t o = outcome(c2, c1);
        const Implication& i = kImplications[later][earlier];
        EXPECT_FALSE((i.when_true & o) && (i.when_false & o)) << later << " " << earlier << " " << c2;
        for (int v = -4; v <= 4; ++v) {
          if (!holds(static_cast<Relation>(earlier), v, c1)) continue;
          const bool now = holds(static_cast<Relation>(later), v, c2);
          if (i.when_true & o) {
            EXPECT_TRUE(now) << "later " << later << " earlier " << earlier << " c2 " << c2 << " v " << v;
          }
          if (i.when_false & o) {
            EXPECT_FALSE(now) << "later " << later << " earlier " << earlier << " c2 " << c2 << " v " << v;
          }
        }
      }
}

TEST(BranchRelations, NegationAndMirrorReadTheSameTest) {
  for (int r = 0; r < 6; ++r)
    for (int v = -2; v <= 2; ++v) {
      EXPECT_NE(holds(static_cast<Relation>(r), v, 0), holds(kNegated[r], v, 0));
      // c r v is v mirrored(r) c.
      EXPECT_EQ(holds(static_cast<Relation>(r), 0, v), holds(kMirrored[r], v, 0));
    }
}

// The inner test of if (x < 10) { if (x < 20) ... } is always taken, the
// one of if (x > 10) { if (x < 5) ... } never (x > 10 read as x >= 11).
TEST(BranchRelations, NestedTestsOfTheIssue) {
  EXPECT_EQ(implied(kRelLt, kRelLt, outcome(20, 10)), 1);
  EXPECT_EQ(implied(kRelLt, kRelGe, outcome(5, 11)), 0);
  EXPECT_EQ(implied(kRelLt, kRelLt, outcome(5, 10)), 2);
}

}  // namespace
}  // namespace cc
