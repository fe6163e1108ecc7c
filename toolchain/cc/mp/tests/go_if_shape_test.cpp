// The shape tests of a two-way branch (if-then, if-then-else, and what
// is neither) and the block put on an if-then's taken edge, which makes
// it an if-then-else and leaves the flow graph right.
#include <gtest/gtest.h>

#include <string>

#include "toolchain/cc/mp/cid/jwdjdopn.h"
#include "toolchain/cc/mp/dataflow/dflow_ana.h"
#include "toolchain/cc/mp/flow/flow_check.h"
#include "toolchain/cc/mp/general/if_regions.h"
#include "toolchain/cc/mp/tests/mp_fixture.h"

namespace cc {
namespace {

// Passes the text to Optimised with a1, then runs the data-flow analysis on the named procedure,
// which leaves its blocks ready for the shape tests.
class Analysed : public Optimised {
 public:
  Analysed(const std::string& text, const std::string& name) : Optimised(text, {"-O", "-K2"}, {"a1"}) {
    MpState& m = run().mp;
    m.scratch = m.scratch_top = &root_;
    df_collect(run());
    m.cur_pud = proc(name);
    cid_open(run(), &m.cur_pud->h);
    df_analyse(run());
  }
  ~Analysed() { run().mp.scratch = run().mp.scratch_top = nullptr; }

  // The first block with an if-branch, its fall-through and its target.
  bool first_if(OudRec*& b, OudRec*& t, OudRec*& e, GenRec*& g) {
    // A block without an if-branch gives null and the search goes on; on false b, t and e stay
    // unset, so callers must assert the result first.
    for (OudRec* x : blocks("f"))
      if ((g = IfBranchGen(x))) {
        b = x;
        t = next_block(x);
        e = reinterpret_cast<OudRec*>(g->operands()[0]);
        return true;
      }
    return false;
  }

 private:
  MpScratchNode root_{nullptr, nullptr};
};

TEST(IfShape, ThenElseAndThenOnly) {
  // pair is 0 when the taken edge goes straight to the join, 1 when both ways have a block of
  // their own. In the third case the goto skips n = 3, which gives the same graph as an else.
  struct Case {
    const char* source;
    bool shape;
    uint32_t pair;
  } cases[] = {
      {"int f(int n) { if (n) n = 1; return n; }", true, 0},
      {"int f(int n) { if (n) n = 1; else n = 2; return n; }", true, 1},
      {"int f(int n) { if (n) { n = 1; goto out; } n = 3; out: return n; }", true, 1},
  };
  for (const Case& c : cases) {
    Analysed u(c.source, "f");
    OudRec *b, *t, *e;
    GenRec* g;
    ASSERT_TRUE(u.first_if(b, t, e, g)) << c.source;
    // 7 is neither expected answer, so a pair left unwritten fails.
    uint32_t pair = 7;
    EXPECT_EQ(IsIfShape(u.run(), b, t, e, pair), c.shape) << c.source;
    EXPECT_EQ(pair, c.pair) << c.source;
  }
}

// Blocks marked with either kept-alive bit are kept out only under the
// unit option.
TEST(IfShape, MarkedBlocksOutOnlyUnderTheOption) {
  for (uint32_t mark : {kBlockKeptA, kBlockKeptB}) {
    Analysed u("int f(int n) { if (n) n = 1; else n = 2; return n; }", "f");
    OudRec *b, *t, *e;
    GenRec* g;
    ASSERT_TRUE(u.first_if(b, t, e, g));
    t->flags_a |= mark;
    uint32_t pair = 0;
    EXPECT_TRUE(IsIfShape(u.run(), b, t, e, pair)) << mark;
    u.run().opt.exclude_marked_blocks = 1;
    EXPECT_FALSE(IsIfShape(u.run(), b, t, e, pair)) << mark;
    // Without the option this source gives 1, so 0 here shows that a refusal resets pair.
    EXPECT_EQ(pair, 0u);
    // The mark moves from one arm to the other, so each is tested alone.
    t->flags_a &= ~mark;
    e->flags_a |= mark;
    EXPECT_FALSE(IsIfShape(u.run(), b, t, e, pair)) << mark;
  }
}

TEST(IfShape, GotoEndedBlockHasNoIfBranch) {
  Analysed u("int f(int n) { while (n) n--; return n; }", "f");
  for (OudRec* x : u.blocks("f")) {
    // Codes 176 and 177 can trail the operation that ends the block, so they are stepped over.
    GenRec* l = last_op(x);
    while (l && (l->h.code == 177 || l->h.code == 176)) l = prev_op(l);
    if (l && l->h.code == 152) {
      EXPECT_EQ(IfBranchGen(x), nullptr);
    }
  }
}

// At first t falls into e, the branch's target. Afterwards the order is t, n, e: the branch goes
// to the empty n, and t needs a goto to get past it, so pair turns from 0 to 1.
TEST(IfShape, EdgeBlockMakesIfThenElse) {
  Analysed u("int f(int n) { if (n) n = 1; return n; }", "f");
  OudRec *b, *t, *e;
  GenRec* g;
  ASSERT_TRUE(u.first_if(b, t, e, g));
  const size_t count = u.blocks("f").size();
  OudRec* n = InsertEdgeBlock(u.run(), b, t, e, g);
  EXPECT_EQ(u.blocks("f").size(), count + 1);
  EXPECT_EQ(next_block(t), n);
  EXPECT_EQ(next_block(n), e);
  EXPECT_EQ(block_ops(t).substr(block_ops(t).size() - 4), "goto");
  EXPECT_EQ(block_ops(n), "");
  EXPECT_EQ(g->operands()[0], &n->h);
  uint32_t pair = 0;
  EXPECT_TRUE(IsIfShape(u.run(), b, t, n, pair));
  EXPECT_EQ(pair, 1u);
  EXPECT_EQ(flow_check_unit(u.run()), "");
}

}  // namespace
}  // namespace cc
