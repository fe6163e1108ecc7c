// One operation's simplification: the cases where a constant or a repeated
// operand gives a simpler form, and those that must be left alone.
#include <gtest/gtest.h>

#include <string>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/general/simplify.h"
#include "toolchain/cc/mp/tests/mp_fixture.h"

namespace cc {
namespace {

// Feeds single operations, not linked into a block, to the simplifier and checks its verdict.
// SimplifyGen returns a value that can stand for the operation, with changed saying whether there
// is one and negate whether its sign must be turned; FoldGen instead gives back an operation in
// the new form. Results are compared by record address, so the tests rely on int_const returning
// the same record for the same kind and value.
class Simplify : public ::testing::Test {
 protected:
  Simplify() : unit_("int f(void) { return 0; }") {}

  IrState& ir() { return unit_.run().ir; }
  CcRun& run() { return unit_.run(); }

  VarRec* var(unsigned kind) { return make_variable(ir(), kind, nullptr, kAreaAutomatic, kVkAutomatic); }
  CntRec* cnt(unsigned kind, int64_t v) {
    return int_const(ir(), kind, static_cast<uint32_t>(static_cast<uint64_t>(v) >> 32),
                     static_cast<uint32_t>(static_cast<uint64_t>(v)));
  }
  GenRec* gen(unsigned code, unsigned kind, IrRecord* a, IrRecord* b) {
    // The operand pointers follow the record itself, so its size includes room for three: the
    // result and two sources.
    auto* g = reinterpret_cast<GenRec*>(ir_new_record(ir(), kKindLgh, static_cast<uint8_t>(kind),
                                                      sizeof(GenRec) + 3 * sizeof(IrRecord*)));
    g->h.code = static_cast<uint16_t>(code);
    g->operands()[0] = &var(kind)->h;
    g->operands()[1] = a;
    g->operands()[2] = b;
    return g;
  }

  Optimised unit_;
};

constexpr unsigned kMult = 11, kSub = 10, kShftll = 32, kShftla = 35, kAdd = 9, kOr = 49;

TEST_F(Simplify, MultiplicationByMinusOneNegatesOnlySmallSignedTypes) {
  VarRec* y = var(kDkI4);
  Simplified s = SimplifyGen(run(), gen(kMult, kDkI4, &y->h, &cnt(kDkI4, -1)->h));
  EXPECT_TRUE(s.changed && s.negate);
  EXPECT_EQ(s.value, &y->h);
  VarRec* u = var(kDkU4);
  // 0xFFFFFFFF has the bits of -1 but is 4294967295 in u4, so no negation may be reported.
  EXPECT_FALSE(SimplifyGen(run(), gen(kMult, kDkU4, &u->h, &cnt(kDkU4, 0xFFFFFFFF)->h)).changed);
  // Both constants still fold in u4.
  Simplified both = SimplifyGen(run(), gen(kMult, kDkU4, &cnt(kDkU4, 3)->h, &cnt(kDkU4, 0xFFFFFFFF)->h));
  ASSERT_TRUE(both.changed);
  // 3 * 0xFFFFFFFF is 0x2FFFFFFFD; u4 keeps the low 32 bits, 0xFFFFFFFD.
  EXPECT_EQ(reinterpret_cast<CntRec*>(both.value), cnt(kDkU4, 0xFFFFFFFD));
}

TEST_F(Simplify, RewriteOfNegationIsZeroMinusOperand) {
  OudRec* b = first_block(unit_.proc("f"));
  VarRec* y = var(kDkI4);
  // The -1 is the left operand here, the other side from the test above, and must be found there
  // too.
  GenRec* g = gen(kMult, kDkI4, &cnt(kDkI4, -1)->h, &y->h);
  GenRec* n = FoldGen(run(), b, g);
  EXPECT_EQ(n->h.code, kSub);
  EXPECT_EQ(n->operands()[1], &zero_const(ir(), kDkI4)->h);
  EXPECT_EQ(n->operands()[2], &y->h);
}

struct Case {
  const char* name;
  unsigned code, kind;
  int a, b;  // -100: the variable y, -101: y again; else a constant
  bool changed;
  // Not looked at when changed is false, so the 0 in those rows has no meaning.
  int result;  // -100: y, else the constant
};

TEST_F(Simplify, NeutralOperandsAndTheirLimits) {
  // The subtraction goes by record identity: y - y folds to 0, while two variables of the same
  // kind may hold different values and stay. A shift by 0 on i2 disappears for kShftla but not for
  // kShftll. y | -1 is -1 because every bit is already set.
  const Case cases[] = {
      {"y * 0 on i2", kMult, kDkI2, -100, 0, true, 0},
      {"y * 1 on i2", kMult, kDkI2, -100, 1, true, -100},
      {"y << 0 on i4", kShftll, kDkI4, -100, 0, true, -100},
      {"y << 0 on u4", kShftll, kDkU4, -100, 0, true, -100},
      {"y << 0 on i2 stays", kShftll, kDkI2, -100, 0, false, 0},
      {"arithmetic y << 0 on i2", kShftla, kDkI2, -100, 0, true, -100},
      {"y - y on i2", kSub, kDkI2, -100, -100, true, 0},
      {"y - y' (two records) stays", kSub, kDkI2, -100, -101, false, 0},
      {"0 + y", kAdd, kDkI2, 0, -100, true, -100},
      {"y | 0", kOr, kDkI2, -100, 0, true, -100},
      {"0 | y", kOr, kDkI2, 0, -100, true, -100},
      {"y | -1", kOr, kDkI2, -100, -1, true, -1},
      {"2 + 3", kAdd, kDkI2, 2, 3, true, 5},
  };
  for (const Case& c : cases) {
    VarRec* y = var(c.kind);
    VarRec* y2 = var(c.kind);
    auto operand = [&](int v) -> IrRecord* {
      if (v == -100) return &y->h;
      if (v == -101) return &y2->h;
      return &cnt(c.kind, v)->h;
    };
    Simplified s = SimplifyGen(run(), gen(c.code, c.kind, operand(c.a), operand(c.b)));
    EXPECT_EQ(s.changed, c.changed) << c.name;
    if (!s.changed || !c.changed) continue;
    EXPECT_FALSE(s.negate) << c.name;
    if (c.result == -100) EXPECT_EQ(s.value, &y->h) << c.name;
    else EXPECT_EQ(s.value, &cnt(c.kind, c.result)->h) << c.name;
  }
}

TEST_F(Simplify, FloatingMultiplicationByZeroStays) {
  VarRec* y = var(kDkR8);
  // The table above folds both y * 0 and y - y to 0 on i2; for r8 neither may be touched.
  EXPECT_FALSE(SimplifyGen(run(), gen(kMult, kDkR8, &y->h, &zero_const(ir(), kDkR8)->h)).changed);
  EXPECT_FALSE(SimplifyGen(run(), gen(kSub, kDkR8, &y->h, &y->h)).changed);
}

TEST_F(Simplify, SwitchTurnsEverythingOff) {
  // With this bit set even y * 0 on i2, which the table folds, is left alone, and FoldOperator
  // reports failure through ok although both operands are constants.
  run().mp.sw.mp_uflags |= 0x1;
  VarRec* y = var(kDkI2);
  EXPECT_FALSE(SimplifyGen(run(), gen(kMult, kDkI2, &y->h, &cnt(kDkI2, 0)->h)).changed);
  EXPECT_FALSE(FoldOperator(run(), &cnt(kDkI2, 2)->h, &cnt(kDkI2, 3)->h, 5, kDkI2).ok);
}

}  // namespace
}  // namespace cc
