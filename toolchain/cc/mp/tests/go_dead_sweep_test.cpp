// The removable-store test and the dead-statement sweep: a store that is
// overwritten before anything reads it, or that nothing reads before the
// procedure ends, goes; one read on the way, through a pointer or by a
// call, stays; the sweep deletes them with the dead results and traces
// each deletion on request.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "toolchain/cc/mp/cid/jwdjdopn.h"
#include "toolchain/cc/mp/dataflow/dflow_ana.h"
#include "toolchain/cc/mp/general/dead_sweep.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/tests/mp_fixture.h"

namespace cc {
namespace {

class Swept : public Optimised {
 public:
  explicit Swept(const std::string& text, const std::vector<std::string>& mp = {})
      : Optimised(text, {"-O", "-K2"}, with_stop(mp)) {
    MpState& m = run().mp;
    m.scratch = m.scratch_top = &root_;
    df_collect(run());
    m.cur_pud = proc("f");
    cid_open(run(), &m.cur_pud->h);
    df_analyse(run());
    RecountTempUses(m.cur_pud, true);
  }
  ~Swept() { run().mp.scratch = run().mp.scratch_top = nullptr; }

  // The stores of f in order, with their blocks.
  std::vector<std::pair<GenRec*, OudRec*>> stores() {
    std::vector<std::pair<GenRec*, OudRec*>> list;
    for (OudRec* b : blocks("f"))
      for (GenRec* g = first_op(b); g; g = next_op(g))
        if (g->h.code == 2) list.push_back({g, b});
    return list;
  }
  std::string ops() {
    std::string s;
    for (OudRec* b : blocks("f")) s += block_ops(b) + ";";
    return s;
  }

 private:
  static std::vector<std::string> with_stop(std::vector<std::string> mp) {
    mp.insert(mp.begin(), "a1");
    return mp;
  }
  MpScratchNode root_{nullptr, nullptr};
};

TEST(RemovableStore, OverwrittenDeadOrRead) {
  struct Case {
    const char* source;
    const char* removable;  // one letter a store: y removable, n kept
  } cases[] = {
      {"int a; void f(void) { a = 1; a = 2; }", "yn"},
      {"int a, b; void f(void) { a = 1; b = a; a = 2; }", "nnn"},
      {"int a; int f(int *p) { a = 1; return *p; }", "n"},
      {"int a; void g(void); void f(void) { a = 1; g(); a = 2; }", "nn"},
      {"int a[4]; void f(int i) { a[i] = 1; i = 2; a[i] = 2; }", "nn"},
      {"int f(int k) { int t[4]; t[1] = k; t[1] = k + 1; return t[1]; }", "yn"},
      {"void f(int k) { int t[4]; t[1] = k; }", "y"},
      {"void f(int k) { volatile int t[4]; t[1] = k; }", "n"},
  };
  for (const Case& c : cases) {
    Swept u(c.source);
    auto list = u.stores();
    ASSERT_EQ(list.size(), std::string(c.removable).size()) << c.source << " " << u.ops();
    for (size_t i = 0; i < list.size(); ++i)
      EXPECT_EQ(MP_reda(u.run(), list[i].first, list[i].second), c.removable[i] == 'y') << c.source << " store " << i;
  }
}

TEST(RemovableStore, KeptUnderItsSwitch) {
  Swept u("int a; void f(void) { a = 1; a = 2; }", {"U100"});
  auto list = u.stores();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_FALSE(MP_reda(u.run(), list[0].first, list[0].second));
}

TEST(DeadSweep, DeletesDeadStoresAndResultsAndTraces) {
  Swept u("int a, b; void f(int x) { int t; a = 1; t = x + 1; a = 2; b = x; }", {"Si"});
  ASSERT_EQ(u.stores().size(), 3u);
  std::fflush(stderr);
  testing::internal::CaptureStderr();
  MP_Sweep_DeadCode(u.run(), u.proc("f"));
  const std::string trace = testing::internal::GetCapturedStderr();
  EXPECT_EQ(u.stores().size(), 2u) << u.ops();
  EXPECT_EQ(u.ops().find("add"), std::string::npos) << u.ops();
  // Shift-JIS bytes as they are.
  EXPECT_NE(trace.find("          ++ \x88\xc8\x89\xba\x82\xcc"), std::string::npos) << trace;
  EXPECT_NE(trace.find("           + \x94\xbb\x92\xe8mod --> MP_reda\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find("           + \x94\xbb\x92\xe8mod --> MP_reds\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find("           + lgh     --> "), std::string::npos) << trace;
}

TEST(DeadSweep, StoresStayUnderS7) {
  Swept u("int a; void f(void) { a = 1; a = 2; }", {"S7"});
  MP_Sweep_DeadCode(u.run(), u.proc("f"));
  EXPECT_EQ(u.stores().size(), 2u) << u.ops();
}

}  // namespace
}  // namespace cc
