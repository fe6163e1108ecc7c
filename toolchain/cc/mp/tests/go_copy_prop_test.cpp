// Copy propagation of a move within its block: the reads of the target
// take the source until the target is set again, and the move may go;
// a change of the source ends it and keeps the move.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/cid/jwdjdopn.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/dataflow/dflow_ana.h"
#include "toolchain/cc/mp/general/copy_prop.h"
#include "toolchain/cc/mp/tests/mp_fixture.h"

namespace cc {
namespace {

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

  // The move of the constant or variable into the named variable, and
  // its block.
  GenRec* move_into(const std::string& var, OudRec*& block) {
    for (OudRec* b : blocks("f"))
      for (GenRec* g = first_op(b); g; g = next_op(g))
        if (g->h.code == 8 && g->operands()[0] && g->operands()[0]->kind == kKindVar &&
            mp_text(reinterpret_cast<VarRec*>(g->operands()[0])->name) == var) {
          block = b;
          return g;
        }
    return nullptr;
  }

 private:
  MpScratchNode root_{nullptr, nullptr};
};

// How many operations after g, up to the next that sets v, read v.
int reads_after(GenRec* g, IrRecord* v) {
  int n = 0;
  for (GenRec* p = next_op(g); p; p = next_op(p)) {
    if (p->h.code == 8 && p->operands()[0] == v) break;
    for (unsigned i = 1; i < gen_operand_count(p->h.code); ++i) n += p->operands()[i] == v;
  }
  return n;
}

TEST(CopyPropagation, ReadsTakeTheConstantUntilTheTargetIsSetAgain) {
  Analysed u("int f(int y) { int t, x; t = 5; x = t + 1; t = y; return x + t; }", "f");
  OudRec* b = nullptr;
  GenRec* m = u.move_into("t", b);
  ASSERT_NE(m, nullptr);
  IrRecord* t = m->operands()[0];
  ASSERT_GT(reads_after(m, t), 0);
  const Propagated p = PropagateMove(u.run(), m, b);
  EXPECT_TRUE(p.removable);
  EXPECT_TRUE(p.replaced);
  EXPECT_EQ(reads_after(m, t), 0);
}

TEST(CopyPropagation, ChangedSourceEndsIt) {
  Analysed u("int f(int a) { int t, x; t = a; a = 3; x = t; return x + a; }", "f");
  OudRec* b = nullptr;
  GenRec* m = u.move_into("t", b);
  ASSERT_NE(m, nullptr);
  const Propagated p = PropagateMove(u.run(), m, b);
  EXPECT_FALSE(p.removable);
  EXPECT_GT(reads_after(m, m->operands()[0]), 0);
}

TEST(CopyPropagation, ConstantReachesTheBlocksOnlyItsBlockLeadsTo) {
  Analysed u("int f(int n) { int t; t = 5; if (n) n = t; return n; }", "f");
  OudRec* b = nullptr;
  GenRec* m = u.move_into("t", b);
  ASSERT_NE(m, nullptr);
  IrRecord* t = m->operands()[0];
  const Propagated p = PropagateMove(u.run(), m, b);
  EXPECT_TRUE(p.replaced);
  int reads = 0;
  for (OudRec* x : u.blocks("f"))
    for (GenRec* g = first_op(x); g; g = next_op(g))
      for (unsigned i = 1; i < gen_operand_count(g->h.code); ++i) reads += g->operands()[i] == t;
  EXPECT_EQ(reads, 0);
}

// Through a loop's pre-header the constant reaches the loop as a whole,
// which leaves t alone, and the blocks after it.
TEST(CopyPropagation, ConstantCrossesALoopThatLeavesItAlone) {
  Analysed u("int g(int); int f(int n) { int t, s = 0, i; t = 5; if (n) g(n); for (i = 0; i < n; i++) s += t; return s + t; }",
             "f");
  OudRec* b = nullptr;
  GenRec* m = u.move_into("t", b);
  ASSERT_NE(m, nullptr);
  IrRecord* t = m->operands()[0];
  auto reads = [&]() {
    int n = 0;
    for (OudRec* o : u.blocks("f"))
      for (GenRec* g = first_op(o); g; g = next_op(g))
        for (unsigned i = 1; i < gen_operand_count(g->h.code); ++i) n += g->operands()[i] == t;
    return n;
  };
  ASSERT_GT(reads(), 0);
  PropagateMove(u.run(), m, b);
  EXPECT_EQ(reads(), 0);
}

TEST(CopyPropagation, SwitchLeavesEverything) {
  Analysed u("int f(int y) { int t, x; t = 5; x = t + 1; t = y; return x + t; }", "f");
  u.run().mp.sw.mp_uflags |= 0x1000;
  OudRec* b = nullptr;
  GenRec* m = u.move_into("t", b);
  ASSERT_NE(m, nullptr);
  const int before = reads_after(m, m->operands()[0]);
  EXPECT_FALSE(PropagateMove(u.run(), m, b).removable);
  EXPECT_EQ(reads_after(m, m->operands()[0]), before);
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

// The conversions of a procedure, in order, with their blocks.
std::vector<std::pair<GenRec*, OudRec*>> convs(Analysed& u) {
  std::vector<std::pair<GenRec*, OudRec*>> out;
  for (OudRec* b : u.blocks("f"))
    for (GenRec* g = first_op(b); g; g = next_op(g))
      if (g->h.code == 43) out.push_back({g, b});
  return out;
}

// A conversion into a temporary that a store writes becomes a move only
// when source and target have one width and the store writes no more
// than the bits they share.
TEST(ConvTemps, NarrowedOnlyWithinOneWidth) {
  Analysed u(
      "signed char gs; unsigned char guc; int gi; unsigned gu;\n"
      "void f(int x, signed char c, unsigned u) { gs = x; gs = (unsigned char)c; gi = c; gu = x; gi = u; }\n",
      "f");
  auto all = convs(u);
  std::vector<bool> changed;
  for (auto& [g, b] : all) changed.push_back(NarrowConvTemp(u.run(), b, g));
  // gs = x narrows a word to a byte; in (unsigned char)c the first
  // conversion feeds the second, not the store, and the second only
  // changes the sign of the byte stored; gi = c widens; gu = x and
  // gi = u only change the sign of a word stored whole.
  EXPECT_EQ(changed, (std::vector<bool>{false, false, true, false, true, true}));
  for (auto& [g, b] : all)
    if (g->h.code == 8) {
      EXPECT_EQ(g->operands()[0]->data_kind, g->h.data_kind);
    }
}

TEST(ConvTemps, ByteLoadWidenedInPlace) {
  Analysed u("unsigned char guc; int gi;\nvoid f(void) { gi = guc; }\n", "f");
  auto all = convs(u);
  ASSERT_EQ(all.size(), 1u);
  auto [c, b] = all[0];
  IrRecord* target = c->operands()[0];
  GenRec* load = prev_op(c);
  ASSERT_EQ(load->h.code, 1);
  ASSERT_EQ(target->kind, kKindStd);
  ASSERT_EQ(reinterpret_cast<StdRec*>(target)->uses, 1);
  ASSERT_TRUE(FoldConvIntoLoad(u.run(), b, c));
  EXPECT_EQ(load->operands()[0], target);
  // The store still reads the load's result: dropping the conversion
  // must not take that read off the count, or the load looks dead.
  EXPECT_EQ(reinterpret_cast<StdRec*>(target)->uses, 1);
  EXPECT_EQ(reinterpret_cast<StdRec*>(target)->def, &load->h);
  EXPECT_EQ(next_op(load)->h.code, 2);  // the store reads the load's result
  EXPECT_EQ(next_op(load)->operands()[1], target);
}

// A conversion of a constant is a move of the constant in the target's
// type: -1 widened from a signed byte is -1 in a word.
TEST(ConvTemps, ConstantConvertedIntoAMove) {
  Analysed u("signed char gs; int gi;\nvoid f(signed char c) { gi = c; }\n", "f");
  auto all = convs(u);
  ASSERT_EQ(all.size(), 1u);
  auto [g, b] = all[0];
  SetOperandSlot(g->operands()[1], &int_const(u.run().ir, kDkI1, 0, 0xFF)->h);
  PropagateMove(u.run(), g, b);
  EXPECT_EQ(g->h.code, 8);
  auto* k = reinterpret_cast<CntRec*>(g->operands()[1]);
  ASSERT_EQ(k->h.kind, kKindCnt);
  EXPECT_EQ(k->h.data_kind, kDkI2);
  EXPECT_EQ(const_int_value(k), -1);
}

}  // namespace
}  // namespace cc
