// Which equal-compare loops the fast pre-loop may take: only a walk whose
// latch does nothing but step the byte offset s by 2 below the bound,
// whose first block holds nothing but the two element loads and whose s
// is dead after the loop. Every other matched loop gets the reordering
// alone.
#include <gtest/gtest.h>

#include <string>

#include "toolchain/cc/mp/cid/jwdjdopn.h"
#include "toolchain/cc/mp/dataflow/dflow_ana.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/repeat/true_ratio_loop.h"
#include "toolchain/cc/mp/repeat/true_ratio_preloop.h"
#include "toolchain/cc/mp/tests/mp_fixture.h"

namespace cc {
namespace {

// f through the general optimiser at level 4, its regions and data flow
// left open to be read.
class Level4 : public Optimised {
 public:
  explicit Level4(const std::string& text) : Optimised(text, {"-O", "-K4"}, {"a1"}) {
    MpState& m = run().mp;
    m.scratch = m.scratch_top = &root_;
    df_collect(run());
    m.cur_pud = proc("f");
    cid_open(run(), &m.cur_pud->h);
    df_analyse(run());
    GeneralOptimize(run());
  }
  ~Level4() { run().mp.scratch = run().mp.scratch_top = nullptr; }

 private:
  MpScratchNode root_{nullptr, nullptr};
};

// The loop over int *p, *q and int n; `walk` the loop with its body
// reading a and b, `after` the statements after it.
std::string source(const char* walk, const char* mapped, const char* exit, const char* after) {
  return std::string("int f(const int *p, const int *q, int n) {\n  int o, a, b, r = 1;\n  ") + walk +
         " {\n    a = *(const int *)((const char *)p + o);\n    b = *(const int *)((const char *)q + o);\n    " +
         mapped + "\n    if (a != b) {" + exit + "}\n  }\n  " + after + "\n}\n";
}

constexpr const char* kWalk = "for (o = 0; o < n; o += 2)";
constexpr const char* kMapped = "if (a == 32) a = 0;\n    if (b == 32) b = 0;";
constexpr const char* kBreak = " r = 0; break; ";

struct Case {
  const char* what;
  std::string text;
  bool preloop;
};

TEST(TrueRatioPreloop, OnlyTheWalkTheDecisionAllows) {
  const Case cases[] = {
      {"byte offset, s dead after the loop", source(kWalk, kMapped, kBreak, "return r;"), true},
      {"C not a power of two", source(kWalk, "if (a == 33) a = 0;\n    if (b == 33) b = 0;", kBreak, "return r;"),
       false},
      {"K not 0", source(kWalk, "if (a == 32) a = 1;\n    if (b == 32) b = 1;", kBreak, "return r;"), false},
      {"s busy after the loop", source(kWalk, kMapped, kBreak, "return r + o;"), false},
      {"step 4", source("for (o = 0; o < n; o += 4)", kMapped, kBreak, "return r;"), false},
      {"closed with <=", source("for (o = 0; o <= n; o += 2)", kMapped, kBreak, "return r;"), false},
      {"the latch does more", source("for (o = 0; o < n; o += 2, r++)", kMapped, " r = 0; break; ", "return r;"),
       false},
      {"the first block does more",
       "int g;\nint f(const int *p, const int *q, int n) {\n  int o, a, b, r = 1;\n  for (o = 0; o < n; o += 2) {\n"
       "    a = *(const int *)((const char *)p + o);\n    b = *(const int *)((const char *)q + o);\n    g = a;\n"
       "    if (a == 32) a = 0;\n    if (b == 32) b = 0;\n    if (a != b) { r = 0; break; }\n  }\n  return r;\n}\n",
       false},
      {"an element index walk counting i and the offset",
       "int f(const int *p, const int *q, int n) {\n  int i, a, b, r = 1;\n  for (i = 0; i < n; i++) {\n"
       "    a = p[i];\n    b = q[i];\n    if (a == 32) a = 0;\n    if (b == 32) b = 0;\n"
       "    if (a != b) { r = 0; break; }\n  }\n  return r;\n}\n",
       false},
  };
  for (const Case& c : cases) {
    Level4 u(c.text);
    ScrRec* loop = nullptr;
    for (ScrRec* s : u.loops("f"))
      if (!s->first_child) loop = s;
    ASSERT_NE(loop, nullptr) << c.what;
    RatioLoop m;
    PreloopShape shape;
    ASSERT_TRUE(MatchRatioLoop(loop, m)) << c.what << ": the loop's shape is not matched";
    EXPECT_EQ(MatchFastPreloop(m, shape), c.preloop) << c.what;
    if (c.preloop) {
      EXPECT_EQ(shape.element_kind, kDkI2) << c.what;
      EXPECT_EQ(op_at(shape.load_a, 0), m.a) << c.what;
      EXPECT_EQ(op_at(shape.load_b, 0), m.bv) << c.what;
      EXPECT_EQ(shape.s, op_at(shape.step, 0)) << c.what;
    }
  }
}

}  // namespace
}  // namespace cc
