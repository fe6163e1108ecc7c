// The induction variables a loop's collection finds: which increments
// make an INV record of which class, and the step it keeps.
#include <gtest/gtest.h>

#include <string>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/cid/jwdjdopn.h"
#include "toolchain/cc/mp/dataflow/dflow_ana.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/loops/induction.h"
#include "toolchain/cc/mp/tests/mp_fixture.h"

namespace cc {
namespace {

std::string name_of(const IrRecord* r) {
  if (is_kind(r, kKindVar)) return std::string(mp_text(reinterpret_cast<const VarRec*>(r)->name));
  if (is_kind(r, kKindPrg)) {
    const auto* p = reinterpret_cast<const PrgRec*>(r);
    return p->from ? std::string(mp_text(p->from->name)) : std::string();
  }
  return "";
}

// Through the control-flow stage and the data flow of f, then the
// general optimiser over f alone, so that its regions stay to be read.
class Generalised : public Optimised {
 public:
  explicit Generalised(const std::string& text)
      : Optimised(text, {"-O", "-K2", "-Kloopcond", "-Knostrength"}, {"a1"}) {
    MpState& m = run().mp;
    m.scratch = m.scratch_top = &root_;
    df_collect(run());
    m.cur_pud = proc("f");
    cid_open(run(), &m.cur_pud->h);
    df_analyse(run());
    GeneralOptimize(run());
  }
  ~Generalised() { run().mp.scratch = run().mp.scratch_top = nullptr; }

 private:
  MpScratchNode root_{nullptr, nullptr};
};

// The INV record of the variable in the procedure's loops.
const InvRec* inv_of(Optimised& u, const std::string& var) {
  std::vector<ScrRec*> loops = u.loops("f");
  for (ScrRec* s : loops)
    for (const InvRec* v = first_inv(s); v; v = next_inv(v))
      if (name_of(v->variable) == var) return v;
  return nullptr;
}

struct Case {
  const char* what;
  const char* body;  // the loop's body over int i, j, n and int a[8]
  int cls;           // 0: no INV record for i
  long step;         // of a single step
};

class Collect : public testing::TestWithParam<Case> {};

TEST_P(Collect, IncrementsMakeTheirRecords) {
  const Case& c = GetParam();
  const std::string src = std::string("int a[8];\nint f(int n, int j) { int i = 0, s = 0;\n while (s < n) { ") +
                          c.body + " s++; }\n return i + j; }\n";
  Generalised u(src);
  ASSERT_FALSE(u.loops("f").empty()) << c.what;
  const InvRec* v = inv_of(u, "i");
  if (c.cls == 0) {
    EXPECT_EQ(v, nullptr) << c.what;
    return;
  }
  ASSERT_NE(v, nullptr) << c.what;
  const int cls = v->cls == kInvSingleStepFirstBlock ? int{kInvSingleStep} : int{v->cls};
  EXPECT_EQ(cls, c.cls) << c.what;
  if (c.step) {
    ASSERT_TRUE(v->init && is_kind(v->init->step, kKindCnt)) << c.what;
    EXPECT_EQ(const_int_value(reinterpret_cast<const CntRec*>(v->init->step)), c.step) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Loops, Collect,
    testing::Values(Case{"v = v + s", "i = i + 3;", kInvSingleStep, 3},
                    Case{"v = s + v", "i = 5 + i;", kInvSingleStep, 5},
                    Case{"a step not of v itself", "i = j + 1;", 0, 0},
                    Case{"an invariant variable step", "i = i + j;", kInvSingleStep, 0},
                    Case{"two steps in one block", "i += 2; a[s & 7] = i; i += 3;", kInvSeveralSteps, 0},
                    Case{"a step and a store", "i += 2; if (a[s & 7]) i = 0;", 0, 0},
                    Case{"a step that is itself stepped", "i = i + j; j = j + 2;", kInvStepIsInduction, 0}));

}  // namespace
}  // namespace cc
