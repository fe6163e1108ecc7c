// Common-expression elimination across blocks: the later product takes
// the earlier one's value, which stays live on every way between them.
#include <gtest/gtest.h>

#include <string>

#include "toolchain/cc/mp/cid/jwdjdopn.h"
#include "toolchain/cc/mp/dataflow/bvd.h"
#include "toolchain/cc/mp/dataflow/dflow_ana.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/tests/mp_fixture.h"

namespace cc {
namespace {

// Passes the text to Optimised with a1 added to the switches, then runs the data-flow analysis on
// the named procedure, so that a test can call GeneralOptimize itself and compare the blocks
// before and after.
class Analysed : public Optimised {
 public:
  Analysed(const std::string& text, const std::string& name, std::vector<std::string> mp = {})
      : Optimised(text, {"-O", "-K2"}, with_stop(mp)) {
    MpState& m = run().mp;
    m.scratch = m.scratch_top = &root_;
    df_collect(run());
    m.cur_pud = proc(name);
    cid_open(run(), &m.cur_pud->h);
    df_analyse(run());
  }
  // root_ is destroyed before the Optimised base, so the run must drop its pointers to it here.
  ~Analysed() { run().mp.scratch = run().mp.scratch_top = nullptr; }

 private:
  static std::vector<std::string> with_stop(std::vector<std::string> mp) {
    mp.push_back("a1");
    return mp;
  }
  MpScratchNode root_{nullptr, nullptr};
};

// The first p * q dominates the second and nothing between them sets p or q; the if on m puts them
// in different blocks, with m * 3 on one of the two ways.
constexpr const char* kDominated =
    "int f(int p, int q, int n) {\n"
    "  int x, y, m = n + 1;\n"
    "  x = p * q;\n"
    "  if (m > 4) m = m * 3;\n"
    "  y = p * q;\n"
    "  return x + y + m;\n"
    "}\n";

bool names(const IrRecord* r, const char* var) {
  return r && r->kind == kKindVar && mp_text(reinterpret_cast<const VarRec*>(r)->name) == var;
}

struct Products {
  int count = 0;
  OudRec* block = nullptr;
  IrRecord* result = nullptr;
};

// Counts the code 11 operations that read p and q in that order; block and result keep the last
// match, so they identify the product only when count is 1.
Products products(Analysed& u) {
  Products n;
  for (OudRec* b : u.blocks("f"))
    for (GenRec* g = first_op(b); g; g = next_op(g))
      if (g->h.code == 11 && names(g->operands()[1], "p") && names(g->operands()[2], "q")) {
        ++n.count;
        n.block = b;
        n.result = g->operands()[0];
      }
  return n;
}

TEST(CommonExpressions, DominatedProductTakesTheEarlierValueBusyOnTheWay) {
  Analysed u(kDominated, "f");
  ASSERT_EQ(products(u).count, 2);
  GeneralOptimize(u.run());
  const Products n = products(u);
  ASSERT_EQ(n.count, 1);
  ASSERT_NE(n.result, nullptr);
  ASSERT_EQ(n.result->kind, kKindPrg);
  const int32_t c = reinterpret_cast<PrgRec*>(n.result)->cid;
  ASSERT_GT(c, 0);
  EXPECT_TRUE(bv_test(reinterpret_cast<BvdRec*>(n.block->box), c));
  // The block of m * 3 lies between the product's block and the reader.
  int between = 0;
  for (OudRec* b : u.blocks("f"))
    for (GenRec* g = first_op(b); g; g = next_op(g))
      if (g->h.code == 11 && names(g->operands()[1], "m")) {
        ++between;
        EXPECT_TRUE(bv_test(reinterpret_cast<BvdRec*>(b->box), c));
      }
  // Exactly one such operation must turn up, or the bit test in the loop might never have run.
  EXPECT_EQ(between, 1);
}

TEST(CommonExpressions, SearchDepthZeroKeepsBothProducts) {
  Analysed u(kDominated, "f", {"r0"});
  GeneralOptimize(u.run());
  EXPECT_EQ(products(u).count, 2);
}

}  // namespace
}  // namespace cc
