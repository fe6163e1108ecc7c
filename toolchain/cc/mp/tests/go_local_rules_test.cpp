// Local rules on hand-made blocks, for the shapes the front end does not
// write from C: conditional branches to a goto's own target just before
// it.
#include <gtest/gtest.h>

#include <string>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/general/local_rules.h"
#include "toolchain/cc/mp/tests/mp_fixture.h"

namespace cc {
namespace {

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
  EXPECT_FALSE(simp_pair(run(), jump, block_, next));
  EXPECT_NE(block_ops(block_).find("blt bge goto"), std::string::npos) << block_ops(block_);
}

}  // namespace
}  // namespace cc
