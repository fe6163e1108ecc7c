// Local rules on hand-made blocks, for the shapes the front end does not
// write from C: conditional branches to a goto's own target just before
// it, and strict compares of byte values (C compares them as ints).
#include <gtest/gtest.h>

#include <string>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/general/local_rules.h"
#include "toolchain/cc/mp/tests/mp_fixture.h"

namespace cc {
namespace {

// Puts hand-made branches and compares at the head of a compiled function's last block, runs one
// local rule and checks what is left. The fixture's add builds a chain in call order, ending in a
// goto whose record goes to simp_pair; the block's text then shows which branches were deleted.
// The table test instead inserts one compare at a time, lets cmp_normalise_block rewrite it in
// place, and unlinks it before the next.
constexpr unsigned kGoto = 152, kBlt = 160, kBeq = 162, kBge = 163;

class GotoCleanup : public ::testing::Test {
 protected:
  GotoCleanup() : unit_("int f(int x) { return x; }", {"-O", "-K4"}) {
    block_ = unit_.blocks("f").back();
    x_ = unit_.var("f", "x");
  }

  CcRun& run() { return unit_.run(); }
  // The operations added go first in the block, in the order added.
  GenRec* add(unsigned code, IrRecord* target, IrRecord* a = nullptr, IrRecord* b = nullptr) {
    // With no tail yet the operation goes before the block's first one; later ones go after tail_,
    // so call order becomes block order.
    GenRec* g = first_op(block_);
    GenRec* n = tail_ ? gen_insert(run(), block_, tail_, false, code) : gen_insert(run(), block_, g, true, code);
    n->h.data_kind = kDkI2;
    n->operands()[0] = target;
    if (a) n->operands()[1] = a;
    if (b) n->operands()[2] = b;
    tail_ = n;
    return n;
  }
  IrRecord* three() { return &int_const(run().ir, kDkI2, 0, 3)->h; }

  Optimised unit_;
  OudRec* block_ = nullptr;
  VarRec* x_ = nullptr;
  GenRec* tail_ = nullptr;
};

TEST_F(GotoCleanup, BranchesToTheGotoTargetGoAndOthersStay) {
  std::vector<OudRec*> b = unit_.blocks("f");
  // With a single block l and m would be the same record, and the bge meant to survive would also
  // go to the goto's target.
  ASSERT_GE(b.size(), 2u);
  IrRecord* l = &b.front()->h;
  IrRecord* m = &b.back()->h;
  add(kBge, m, &x_->h, three());
  add(kBlt, l, &x_->h, three());
  add(kBeq, l, &x_->h, three());
  GenRec* jump = add(kGoto, l);
  const std::string before = block_ops(block_);
  GenRec* next = nullptr;
  ASSERT_TRUE(simp_pair(run(), jump, block_, next));
  const std::string after = block_ops(block_);
  EXPECT_EQ(after.find("blt"), std::string::npos) << after;
  EXPECT_EQ(after.find("beq"), std::string::npos) << after;
  EXPECT_NE(after.find("bge goto"), std::string::npos) << after;
  EXPECT_FALSE(simp_pair(run(), jump, block_, next)) << "nothing left to delete";
}

TEST_F(GotoCleanup, ABranchElsewhereStopsTheSweep) {
  std::vector<OudRec*> b = unit_.blocks("f");
  IrRecord* l = &b.front()->h;
  IrRecord* m = &b.back()->h;
  add(kBlt, l, &x_->h, three());
  add(kBge, m, &x_->h, three());
  GenRec* jump = add(kGoto, l);
  GenRec* next = nullptr;
  // The blt does go to the goto's target, but a bge to another block stands between them. The
  // sweep ends at the bge, so the blt behind it must survive.
  EXPECT_FALSE(simp_pair(run(), jump, block_, next));
  EXPECT_NE(block_ops(block_).find("blt bge goto"), std::string::npos) << block_ops(block_);
}

// A strict compare with a constant becomes a non-strict one unless the
// constant is the bound of its type.
struct StrictCase {
  unsigned kind;
  unsigned code;
  int64_t c;
  unsigned want_code;
  int64_t want_c;
};
constexpr unsigned kLt = 56, kLe = 57, kGe = 59, kGt = 60;
// Where the constant can move by one, x < 5 turns into x <= 4 and x > -3 into x >= -2. At a bound
// it cannot: i1 x < -128 would need -129, which wraps to 127 in eight bits and would make the
// compare true for every x.
constexpr StrictCase kStrictCases[] = {
    {kDkI1, kLt, 5, kLe, 4},        {kDkI1, kLt, -128, kLt, -128}, {kDkI1, kGt, 127, kGt, 127},
    {kDkI1, kGt, -3, kGe, -2},      {kDkU1, kLt, 0, kLt, 0},       {kDkU1, kGt, 255, kGt, 255},
    {kDkU1, kLt, 200, kLe, 199},    {kDkI2, kLt, -32768, kLt, -32768}, {kDkU2, kGt, 65535, kGt, 65535},
    {kDkI4, kGt, 2147483647, kGt, 2147483647}, {kDkU4, kGt, 7, kGe, 8},
};

TEST(StrictCompares, AConstantAtItsTypesBoundStays) {
  Optimised unit("int f(int x) { return x; }", {"-O", "-K2"}, {"X8"});
  OudRec* block = unit.blocks("f").back();
  CcRun& run = unit.run();
  for (const StrictCase& k : kStrictCases) {
    VarRec* x = make_variable(run.ir, k.kind, nullptr, kAreaAutomatic, kVkAutomatic);
    auto* t = reinterpret_cast<StdRec*>(ir_new_record(run.ir, kKindStd, static_cast<uint8_t>(k.kind), sizeof(StdRec)));
    GenRec* g = gen_insert(run, block, first_op(block), true, k.code);
    g->h.data_kind = static_cast<uint8_t>(k.kind);
    g->operands()[0] = &t->h;
    g->operands()[1] = &x->h;
    // int_const takes the value as two 32-bit halves; -128 gives 0xFFFFFFFF and 0xFFFFFF80.
    const uint64_t v = static_cast<uint64_t>(k.c);
    g->operands()[2] = &int_const(run.ir, k.kind, static_cast<uint32_t>(v >> 32), static_cast<uint32_t>(v))->h;
    cmp_normalise_block(run, block);
    SCOPED_TRACE("kind " + std::to_string(k.kind) + ", constant " + std::to_string(k.c));
    EXPECT_EQ(g->h.code, k.want_code);
    EXPECT_EQ(const_int_value(reinterpret_cast<CntRec*>(g->operands()[2])), k.want_c);
    // Taken out again so that the next case's pass over the block does not meet this compare.
    gen_unlink(block, g);
  }
}

}  // namespace
}  // namespace cc
