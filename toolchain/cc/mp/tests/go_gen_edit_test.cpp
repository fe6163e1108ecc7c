// The removable-result test and the deletion cascade: a result read
// later in its block or busy at its end is live, one set again first is
// dead; deleting an operation takes the producers only it used with it,
// and never a call.
#include <gtest/gtest.h>

#include <string>

#include "toolchain/cc/mp/cid/jwdjdopn.h"
#include "toolchain/cc/mp/dataflow/dflow_ana.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/tests/mp_fixture.h"

namespace cc {
namespace {

class Analysed : public Optimised {
 public:
  explicit Analysed(const std::string& text) : Optimised(text, {"-O", "-K2"}, {"a1"}) {
    MpState& m = run().mp;
    m.scratch = m.scratch_top = &root_;
    df_collect(run());
    m.cur_pud = proc("f");
    cid_open(run(), &m.cur_pud->h);
    df_analyse(run());
    RecountTempUses(m.cur_pud, true);
  }
  ~Analysed() { run().mp.scratch = run().mp.scratch_top = nullptr; }

  // The n-th operation (0 the first) that sets the named variable.
  GenRec* setting(const std::string& var, int n, OudRec*& block) {
    for (OudRec* b : blocks("f"))
      for (GenRec* g = first_op(b); g; g = next_op(g)) {
        IrRecord* o = gen_operand_count(g->h.code) ? g->operands()[0] : nullptr;
        if (o && o->kind == kKindVar && mp_text(reinterpret_cast<VarRec*>(o)->name) == var && n-- == 0) {
          block = b;
          return g;
        }
      }
    return nullptr;
  }

 private:
  MpScratchNode root_{nullptr, nullptr};
};

TEST(RemovableResult, ReadLaterSetAgainAndBusyAtTheEnd) {
  struct Case {
    const char* source;
    bool dead;
  } cases[] = {
      {"int f(int a, int b) { int x; x = a + b; b = x; x = 1; return b + x; }", false},
      {"int f(int a, int b) { int x; x = a + b; x = 1; return b + x; }", true},
      {"int g; int f(int a, int b) { int x; x = a + b; if (a) g = x; return 0; }", false},
      {"int g; int f(int a, int b) { int x; x = a + b; if (a) g = 1; return 0; }", true},
  };
  for (const Case& c : cases) {
    Analysed u(c.source);
    OudRec* b = nullptr;
    GenRec* g = u.setting("x", 0, b);
    ASSERT_NE(g, nullptr) << c.source;
    EXPECT_EQ(MP_reds(u.run(), g, b), c.dead) << c.source;
  }
}

TEST(DeletionCascade, ProducersOnlyItUsedGoWithIt) {
  Analysed u("int f(int a, int b) { int x; x = (a * 3) + (b * 5); return 0; }");
  OudRec* b = nullptr;
  GenRec* g = u.setting("x", 0, b);
  ASSERT_NE(g, nullptr);
  ASSERT_NE(block_ops(b).find("mult"), std::string::npos);
  DeleteGenCascade(u.run(), g, b, false);
  EXPECT_EQ(block_ops(b).find("mult"), std::string::npos) << block_ops(b);
  EXPECT_EQ(block_ops(b).find("add"), std::string::npos) << block_ops(b);
}

TEST(DeletionCascade, SharedProducerAndCallStay) {
  Analysed u("extern int h(int); int f(int a) { int x, y; y = a * 3; x = y + h(a); return y; }");
  OudRec* b = nullptr;
  GenRec* g = u.setting("x", 0, b);
  ASSERT_NE(g, nullptr);
  DeleteGenCascade(u.run(), g, b, false);
  EXPECT_NE(block_ops(b).find("callpe"), std::string::npos) << block_ops(b);
  EXPECT_NE(block_ops(b).find("mult"), std::string::npos) << block_ops(b);
}

}  // namespace
}  // namespace cc
