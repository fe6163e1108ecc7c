// Blocks that no region holds leave the procedure: out of the chain with
// their edges, or kept empty when their address is taken; the exit block
// always stays.
#include <gtest/gtest.h>

#include <algorithm>

#include "toolchain/cc/mp/branches/cleared_blocks.h"
#include "toolchain/cc/mp/tests/mp_fixture.h"

namespace cc {
namespace {

constexpr const char* kSource =
    "int g;\n"
    "int f(int x) { if (x) g = 1; else g = 2; return g; }\n";

// The block out of its region's list, as a folded branch leaves it.
void clear_from_region(OudRec* b) {
  ScrRec* r = b->region;
  ASSERT_NE(r, nullptr);
  OudRec** at = &r->first;
  OudRec* last = nullptr;
  for (OudRec* x = r->first; x; x = x->region_next) {
    if (x == b) {
      *at = x->region_next;
      continue;
    }
    at = &x->region_next;
    last = x;
  }
  r->last = last;
}

bool in_chain(const std::vector<OudRec*>& chain, const OudRec* b) {
  return std::find(chain.begin(), chain.end(), b) != chain.end();
}

// The first block after the entry whose only predecessor holds the branch.
OudRec* arm(Optimised& o, PudRec* p) {
  for (OudRec* b : o.blocks("f"))
    if (b != first_block(p) && b->predecessor_count == 1 && b->successor_count == 1 && b->region &&
        b != reinterpret_cast<OudRec*>(p->end_block))
      return b;
  return nullptr;
}

TEST(ClearedBlocks, ABlockNoRegionHoldsLeavesTheChainWithItsEdges) {
  Optimised o(kSource);
  PudRec* p = o.proc("f");
  OudRec* b = arm(o, p);
  ASSERT_NE(b, nullptr);
  OudRec* next = b->successors->block;
  const uint16_t preds = next->predecessor_count;
  clear_from_region(b);
  DeleteClearedBlocks(o.run(), p, 0);
  EXPECT_FALSE(in_chain(o.blocks("f"), b));
  EXPECT_EQ(b->successor_count, 0);
  EXPECT_EQ(next->predecessor_count, preds - 1);
  for (OudRec* x : o.blocks("f")) EXPECT_FALSE(x->flags_b & kBlockGenerate) << "a region mark is left";
}

TEST(ClearedBlocks, AnAddressTakenBlockStaysEmptyAndTheExitBlockStays) {
  Optimised o(kSource);
  PudRec* p = o.proc("f");
  OudRec* b = arm(o, p);
  ASSERT_NE(b, nullptr);
  b->flags_a |= kBlockAddressTaken;
  auto* exit = reinterpret_cast<OudRec*>(p->end_block);
  ASSERT_NE(exit, nullptr);
  clear_from_region(b);
  if (exit->region) clear_from_region(exit);
  DeleteClearedBlocks(o.run(), p, 1);
  const std::vector<OudRec*> chain = o.blocks("f");
  EXPECT_TRUE(in_chain(chain, b));
  EXPECT_TRUE(in_chain(chain, exit));
  EXPECT_EQ(b->region, nullptr);
  EXPECT_EQ(b->successor_count, 0);
  ASSERT_NE(first_op(b), nullptr);
  EXPECT_EQ(next_op(first_op(b)), last_op(b)) << "more than the first and last operation left";
}

TEST(ClearedBlocks, NothingGoesWithoutARegionTree) {
  Optimised o(kSource);
  PudRec* p = o.proc("f");
  const size_t before = o.blocks("f").size();
  IrRecord* root = p->loop_root;
  p->loop_root = nullptr;
  DeleteClearedBlocks(o.run(), p, 1);
  p->loop_root = root;
  EXPECT_EQ(o.blocks("f").size(), before);
}

}  // namespace
}  // namespace cc
