// The merge of a block into the block before it: the flow graph stays
// right (the flow-graph check finds nothing), the operations keep their
// order, and a block that ends in a conditional branch is never merged.
#include <gtest/gtest.h>

#include <string>

#include "toolchain/cc/mp/cid/jwdjdopn.h"
#include "toolchain/cc/mp/dataflow/dflow_ana.h"
#include "toolchain/cc/mp/flow/flow_check.h"
#include "toolchain/cc/mp/general/go_subphases.h"
#include "toolchain/cc/mp/tests/mp_fixture.h"

namespace cc {
namespace {

// Through the control-flow stage, then the data flow of one procedure.
class Analysed : public Optimised {
 public:
  Analysed(const std::string& text, const std::string& name)
      : Optimised(text, {"-O", "-K2", "-Kloopcond"}, {"a1"}) {
    MpState& m = run().mp;
    m.scratch = m.scratch_top = &root_;
    df_collect(run());
    m.cur_pud = proc(name);
    cid_open(run(), &m.cur_pud->h);
    df_analyse(run());
  }
  ~Analysed() { run().mp.scratch = run().mp.scratch_top = nullptr; }

 private:
  MpScratchNode root_{nullptr, nullptr};
};

constexpr const char* kLoop =
    "int a[10];\n"
    "int f(int n) {\n"
    "  int i, s = 0;\n"
    "  if (n > 5) n = 5;\n"
    "  s = n;\n"
    "  for (i = 0; i < n; i++) s += a[i];\n"
    "  return s;\n"
    "}\n";

// The first block that falls into the next one, the only way into it.
OudRec* falls_into_next(PudRec* p) {
  for (OudRec* b = first_block(p); b && next_block(b); b = next_block(b)) {
    OudRec* n = next_block(b);
    if (b->successor_count == 1 && b->successors->block == n && n->predecessor_count == 1 &&
        n->successor_count == 1)
      return b;
  }
  return nullptr;
}

TEST(BlockMerge, FollowingBlockJoinsWithItsEdgesAndOrder) {
  Analysed u(kLoop, "f");
  PudRec* p = u.proc("f");
  OudRec* a = falls_into_next(p);
  ASSERT_NE(a, nullptr);
  OudRec* b = next_block(a);
  OudRec* after = b->successors->block;
  const std::string want = block_ops(a) + " " + block_ops(b);
  const size_t before = u.blocks("f").size();
  ASSERT_TRUE(oud_absorb(u.run(), a, b));
  EXPECT_EQ(u.blocks("f").size(), before - 1);
  EXPECT_EQ(block_ops(a), want);
  ASSERT_EQ(a->successor_count, 1);
  EXPECT_EQ(a->successors->block, after);
  EXPECT_EQ(flow_check_unit(u.run()), "");
}

TEST(BlockMerge, BlockEndingInConditionalBranchStays) {
  Analysed u(kLoop, "f");
  PudRec* p = u.proc("f");
  OudRec* a = first_block(p);
  while (a && !(a->successor_count == 2)) a = next_block(a);
  ASSERT_NE(a, nullptr);
  OudRec* b = next_block(a);
  const std::string ops = block_ops(a);
  EXPECT_FALSE(oud_absorb(u.run(), a, b));
  EXPECT_EQ(block_ops(a), ops);
  EXPECT_EQ(flow_check_unit(u.run()), "");
}

}  // namespace
}  // namespace cc
