/*
 * Simplifies small expression trees of constants and variables and checks what comes back: the
 * node that replaces the tree, its constant, its type and the text of the diagnostics. Folds
 * supplies the constants and passes the nodes it builds through fold_tree, innermost first, so an
 * outer fold sees operands that are already simplified. Other tests call the comparison, range,
 * sizeof and alignof helpers directly. Messages collect in the run until fresh() takes them, so a
 * test must take them before the next step whose output it checks. The expected numbers rest on a
 * target with a 16-bit int and a 32-bit long.
 */
#include "toolchain/cc/parser/expressions/constant_folding.h"

#include <gtest/gtest.h>

#include "toolchain/cc/parser/grammar/builders.h"
#include "toolchain/cc/tests/expression_fixture.h"

namespace cc {
namespace {

// kAnd and kOr are the bitwise operators here, and the logical ones are kAndAnd and kOrOr. In
// condition_branches_test.cpp the names kAnd and kOr stand for 21 and 20, so cases can't be copied
// between the two without renaming.
constexpr unsigned kEq = 22, kNe = 23, kLt = 24, kShl = 28, kDiv = 30, kMod = 31, kMul = 32, kOr = 33, kAnd = 35,
                   kAdd = 36, kSub = 37, kNeg = 46, kCompl = 47, kAndAnd = 21, kOrOr = 20, kAddr = 43;

// A Folds owns one compiler run with its options, so a test that compares option settings makes a
// new one per setting. Constants and nodes belong to that run and must not be mixed with those of
// another.
class Folds : public Exprs {
 public:
  explicit Folds(const std::vector<std::string>& args = {}) : Exprs(args) {}
  // The high word passed is 0 even for a negative value: -1 gives the words 0 and 0xFFFFFFFF. The
  // sign is therefore known from the kind, and the comparisons have to extend it themselves.
  CntRec* i2(int32_t v) { return int_const(run_->ir, kDkI2, 0, static_cast<uint32_t>(v)); }
  CntRec* u2(uint32_t v) { return int_const(run_->ir, kDkU2, 0, v); }
  CntRec* i4(int32_t v) { return int_const(run_->ir, kDkI4, 0, static_cast<uint32_t>(v)); }
  CntRec* u4(uint32_t v) { return int_const(run_->ir, kDkU4, 0, v); }
  // The value goes through uint64_t so that the shift works on plain bits: -2 becomes the high
  // word 0xFFFFFFFF and the low word 0xFFFFFFFE.
  CntRec* i8(int64_t v) {
    const auto u = static_cast<uint64_t>(v);
    return int_const(run_->ir, kDkI8, static_cast<uint32_t>(u >> 32), static_cast<uint32_t>(u));
  }
  CntRec* u8(uint64_t v) { return int_const(run_->ir, kDkU8, static_cast<uint32_t>(v >> 32), static_cast<uint32_t>(v)); }
  TypeRec* t_int() { return ts().t_int; }
  // A binary node as the operator builders leave it, then simplified.
  TreeNode* bin(unsigned kind, TreeNode* a, TreeNode* b, TypeRec* type = nullptr) {
    // Without a type the result takes that of the left operand. Comparisons and differences of
    // pointers must therefore pass int, or the folded number would be typed as a pointer. The
    // returned node may be a different one from the node just made.
    return fold_tree(*run_, node_make(run_->trees, kind, type ? type : a->type, a, b));
  }
  TreeNode* un(unsigned kind, TreeNode* a, TypeRec* type = nullptr) {
    return fold_tree(*run_, node_make1(run_->trees, kind, type ? type : a->type, a));
  }
  // Reads first as a constant only after checking the kind, since in other nodes it points to
  // something else. ASSERT_EQ needs a function returning void, so a wrong kind is recorded as a
  // failure and -999999 is returned as an unlikely match.
  static int64_t value(const TreeNode* n) {
    EXPECT_EQ(n->node_kind, kNodeIntConst);
    return n->node_kind == kNodeIntConst ? const_int_value(static_cast<const CntRec*>(n->first)) : -999999;
  }
};

TEST(ConstantComparisons, SixtyFourBitOrderOverBothWords) {
  Folds f;
  struct Case {
    CntRec* a;
    CntRec* b;
    // The first two columns compare the same pair after extension to 64 bits, once as signed and
    // once as unsigned numbers.
    bool less, less_unsigned, equal;
  };
  // const_less reads both sides as signed even when their kind is unsigned: 0xFFFFFFFF00000000
  // counts as negative and so lies below 0x1FFFFFFFF. In the pair of i4(-1) and u4(0xFFFFFFFF) the
  // low words agree, and the extended high words, 0xFFFFFFFF and 0, tell them apart.
  const Case cases[] = {
      {f.i2(-1), f.i2(1), true, false, false},         // a narrow negative is below 1 when signed
      {f.i2(-128), f.i2(5), true, false, false},
      {f.i4(-1), f.u4(0xFFFFFFFFu), true, false, false},  // -1 extends to 64 bits, the unsigned word does not
      {f.i8(-1), f.i8(0), true, false, false},
      {f.u8(0xFFFFFFFF00000000ull), f.u8(0x00000001FFFFFFFFull), true, false, false},
      {f.i8(0x100000000ll), f.i8(0xFFFFFFFFll), false, false, false},  // the high word decides first
      {f.i8(5), f.i2(5), false, false, true},           // kinds differ, values meet
      {f.u2(7), f.u2(7), false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(constant_x_text(c.a) + " vs " + constant_x_text(c.b));
    EXPECT_EQ(const_less(c.a, c.b), c.less);
    EXPECT_EQ(const_less_unsigned(c.a, c.b), c.less_unsigned);
    EXPECT_EQ(const_equal(c.a, c.b), c.equal);
    // The greater forms have no column of their own. Deriving them from the others also checks
    // that one of less, equal and greater holds for a pair.
    EXPECT_EQ(const_greater(c.a, c.b), !c.less && !c.equal);
    EXPECT_EQ(const_greater_unsigned(c.a, c.b), !c.less_unsigned && !c.equal);
  }
}

TEST(NarrowCount, EightByteCountsBecomeFourByteOnes) {
  Folds f;
  // These checks compare record pointers, not values, so they also depend on int_const returning
  // the same record for the same kind and words.
  EXPECT_EQ(narrow_count(f.run(), f.i8(40)), f.i4(40));
  // The high word is 0, so the low word is kept bit for bit and reads as -1 in the signed kind.
  // That passes without a warning.
  EXPECT_EQ(narrow_count(f.run(), f.u8(0xFFFFFFFFull)), f.i4(-1));
  EXPECT_EQ(f.fresh(), "");
  EXPECT_EQ(narrow_count(f.run(), f.u8(0x100000000ull)), f.i4(32767));
  EXPECT_TRUE(Folds::matches(f.fresh(), "W1027C: too large long long integer constant 4294967296 \\(0x100000000\\)"));
  // A negative eight-byte count has a high word of 0xFFFFFFFF, so it is treated as too large and
  // replaced by 32767 as well, although -2 would fit in four bytes.
  EXPECT_EQ(narrow_count(f.run(), f.i8(-2)), f.i4(32767));
  EXPECT_TRUE(Folds::matches(f.fresh(), "W1027C: .*-2 \\(0xfffffffffffffffe\\)"));
  // Narrower counts pass untouched.
  EXPECT_EQ(narrow_count(f.run(), f.u2(9)), f.u2(9));
}

TEST(FoldTree, BinaryAndUnaryConstants) {
  Folds f;
  struct Case {
    unsigned kind;
    int64_t a, b, result;
  };
  // Results are cut to 16 bits and read as signed: 300 * 300 is 90000, less 65536 is 24464, and 1
  // << 15 is -32768. Division truncates toward zero, so -7 / 2 is -3 and the remainder is -1. The
  // logical operators give 0 or 1, not an operand.
  const Case cases[] = {
      {kAdd, 2, 3, 5},       {kSub, 2, 3, -1},       {kMul, 300, 300, 24464},  // 16-bit int wraps
      {kDiv, -7, 2, -3},     {kMod, -7, 2, -1},      {kOr, 5, 2, 7},
      {kAnd, 6, 3, 2},       {kShl, 1, 15, -32768},  {kEq, 4, 4, 1},
      {kNe, 4, 4, 0},        {kLt, -1, 1, 1},        {kAndAnd, 2, 0, 0},
      {kOrOr, 0, 7, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(kTreeKinds[c.kind].name);
    EXPECT_EQ(Folds::value(f.bin(c.kind, f.num(c.a), f.num(c.b))), c.result);
  }
  EXPECT_EQ(Folds::value(f.un(kNeg, f.num(5))), -5);
  EXPECT_EQ(Folds::value(f.un(kCompl, f.num(0))), -1);
  TreeNode* r = f.bin(kAdd, f.real(1.5), f.real(2.0));
  ASSERT_EQ(r->node_kind, kNodeFloatConst);
  EXPECT_EQ(const_real_value(static_cast<CntRec*>(r->first)), 3.5);
  // Covers the whole table above too: the product that wrapped to 24464 is folded without a
  // warning.
  EXPECT_EQ(f.fresh(), "");
}

TEST(FoldTree, DivisionByZeroIsAnErrorAndKeepsTheLeftOperand) {
  Folds f;
  // After the error the result is still an ordinary constant, here the dividend 1, so the
  // enclosing expression can go on being folded.
  EXPECT_EQ(Folds::value(f.bin(kDiv, f.num(1), f.num(0))), 1);
  EXPECT_TRUE(Folds::matches(f.fresh(), "E4066C: division by 0"));
  EXPECT_EQ(Folds::value(f.bin(kMod, f.num(9), f.num(0))), 9);
  EXPECT_TRUE(Folds::matches(f.fresh(), "E4066C: division by 0"));
}

TEST(FoldTree, AnOverflowingShiftStaysAShift) {
  Folds f;
  // A count of 16 equals the width of int, so no value is computed and the node remains for later
  // stages, with a warning.
  TreeNode* r = f.bin(kShl, f.num(1), f.num(16));
  EXPECT_EQ(r->node_kind, kShl);
  EXPECT_TRUE(Folds::matches(f.fresh(), "W1227C: arithmetic calculation overflow: "));
  // A long shift of 31 is in range.
  TypeRec* lng = f.ts().integer[kTyLong];
  EXPECT_EQ(Folds::value(f.bin(kShl, f.num(1, lng), f.num(31, lng))), INT32_MIN);
}

TEST(FoldTree, ConstantsOfAChainMeet) {
  Folds f;
  TreeNode* x = f.var("x", f.t_int());
  struct Case {
    unsigned inner, outer;
    int64_t c1, c2;
    unsigned kind;
    int64_t c;
  };
  // The merged node keeps the inner operator, and the outer constant is added or subtracted to
  // suit it. For x + 3 - 4 that is x + (3 - 4), a kAdd of -1; for x - 3 + 4 it is x - (3 - 4), a
  // kSub of -1, which equals x + 1.
  const Case cases[] = {
      {kAdd, kAdd, 3, 4, kAdd, 7}, {kSub, kSub, 3, 4, kSub, 7}, {kAdd, kSub, 3, 4, kAdd, -1},
      {kSub, kAdd, 3, 4, kSub, -1}, {kOr, kOr, 1, 4, kOr, 5},    {kAnd, kAnd, 6, 3, kAnd, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(kTreeKinds[c.inner].name) + " then " + kTreeKinds[c.outer].name);
    TreeNode* r = f.bin(c.outer, f.bin(c.inner, x, f.num(c.c1)), f.num(c.c2));
    ASSERT_EQ(r->node_kind, c.kind);
    EXPECT_EQ(r->first, x);
    EXPECT_EQ(Folds::value(r->second), c.c);
  }
  // | and & do not meet.
  TreeNode* mixed = f.bin(kAnd, f.bin(kOr, x, f.num(1)), f.num(3));
  EXPECT_EQ(mixed->node_kind, kAnd);
  EXPECT_EQ(static_cast<TreeNode*>(mixed->first)->node_kind, kOr);
}

TEST(FoldTree, TenThousandTermsStayOneNodeDeep) {
  Folds f;
  TreeNode* x = f.var("x", f.t_int());
  TreeNode* r = x;
  // The first step subtracts, and the next adds to a kSub, which gives x - (3 - 3). The node thus
  // stays a kSub whose constant alternates between 3 and 0, ending at 0 after an even number of
  // steps. A subtraction of 0 isn't reduced to x.
  for (int i = 0; i < 10000; ++i) r = f.bin(i % 2 ? kAdd : kSub, r, f.num(3));
  ASSERT_EQ(r->node_kind, kSub);
  EXPECT_EQ(r->first, x);
  EXPECT_EQ(Folds::value(r->second), 0);
}

TEST(FoldTree, AScaledProductIsDistributedSilentlyUnderConstantEvaluation) {
  for (const bool eval : {false, true}) {
    Folds f(eval ? std::vector<std::string>{"-zfe=Fevalconst"} : std::vector<std::string>{});
    TreeNode* x = f.var("x", f.t_int());
    // Made with node_make rather than bin, because the flag below has to be set before fold_tree
    // sees the product.
    TreeNode* product = node_make(f.run().trees, kMul, f.t_int(), f.bin(kAdd, x, f.num(30000)), f.num(4));
    product->nflags |= 0x02;
    TreeNode* r = fold_tree(f.run(), product);
    if (!eval) {
      EXPECT_EQ(r, product);
      continue;
    }
    ASSERT_EQ(r->node_kind, kAdd);
    TreeNode* scaled = static_cast<TreeNode*>(r->first);
    EXPECT_EQ(scaled->node_kind, kMul);
    EXPECT_EQ(scaled->first, x);
    // 30000 * 4 is 120000, whose low 16 bits are 54464, or -11072 as a signed int. The overflow
    // must print nothing, yet the report flag has to be on again afterwards so that later folds
    // can still warn.
    EXPECT_EQ(Folds::value(r->second), static_cast<int16_t>(120000 & 0xFFFF));
    EXPECT_TRUE(f.run().folds.report);
    EXPECT_EQ(f.fresh(), "");
  }
}

TEST(FoldTree, DifferenceOfTwoAddressesOfOneObject) {
  Folds f;
  TypeRec* arr = f.array(f.t_int(), 10);
  TreeNode* a = f.var("a", arr);
  TypeRec* p = f.pointer(f.t_int());
  TreeNode* base = node_make1(f.run().trees, kAddr, p, a);
  TreeNode* at6 = f.bin(kAdd, base, f.num(6), p);
  TreeNode* at2 = f.bin(kAdd, base, f.num(2), p);
  // The offsets are subtracted as they stand, 6 - 2, with no division by the element size. A bare
  // address counts as offset 0, which gives -6 in the next check.
  EXPECT_EQ(Folds::value(f.bin(kSub, at6, at2, f.t_int())), 4);
  EXPECT_EQ(Folds::value(f.bin(kSub, base, at6, f.t_int())), -6);
  // Two objects do not fold.
  TreeNode* other = node_make1(f.run().trees, kAddr, p, f.var("b", arr));
  EXPECT_EQ(f.bin(kSub, at6, other, f.t_int())->node_kind, kSub);
}

TEST(FoldTree, AnAddressIsNeverNull) {
  for (const char* level : {"-w3", "-w4"}) {
    Folds f({level});
    TypeRec* p = f.pointer(f.t_int());
    TreeNode* address = node_make1(f.run().trees, kAddr, p, f.var("a", f.array(f.t_int(), 3)));
    TreeNode* null = f.num(0, p);
    EXPECT_EQ(Folds::value(f.bin(kEq, address, null, f.t_int())), 0);
    // The null constant stands on the left here, so the fold must recognise the address on either
    // side.
    EXPECT_EQ(Folds::value(f.bin(kNe, null, address, f.t_int())), 1);
    const std::string printed = f.fresh();
    const bool warned = Folds::matches(printed, "W1274C: comparison between NULL and address of data object or function: operator `=='");
    // The comparison folds at both levels; the level decides just whether the warning appears.
    EXPECT_EQ(warned, std::string(level) == "-w4") << printed;
    // A pointer variable is no address of an object.
    EXPECT_EQ(f.bin(kEq, f.var("q", p), null, f.t_int())->node_kind, kEq);
  }
}

TEST(FoldTree, ConversionsOfConstantsAndSums) {
  Folds f;
  TypeRec* uns = f.ts().t_uint;
  TreeNode* c = f.un(129, f.num(-1), uns);
  EXPECT_EQ(Folds::value(c), 65535);
  EXPECT_EQ(c->type, uns);
  // Conversion into a sum, where the constant meets the next one.
  TreeNode* x = f.var("x", f.t_int());
  // The conversion moves inside the sum: (unsigned)(x + 2) becomes an unsigned sum that still has
  // 2 as its right operand, where an enclosing addition can merge with it.
  TreeNode* pushed = f.un(129, f.bin(kAdd, x, f.num(2)), uns);
  ASSERT_EQ(pushed->node_kind, kAdd);
  EXPECT_EQ(pushed->type, uns);
  EXPECT_EQ(Folds::value(pushed->second), 2);
  // A conversion to void stays.
  EXPECT_EQ(f.un(129, f.num(3), f.basic(kTyVoid))->node_kind, 129);
  // A constant converted to a struct has no value.
  EXPECT_EQ(f.un(129, f.num(3), f.tagged(kTyStruct, "s")), f.error());
  EXPECT_TRUE(Folds::matches(f.fresh(), "E4170C: invalid type conversion"));
}

TEST(ConstantNode, EnumsBooleansAndFloatingTypes) {
  for (const bool change : {false, true}) {
    Folds f(change ? std::vector<std::string>{"-zfe=Lchange-boolean"} : std::vector<std::string>{});
    TypeRec* e = f.tagged(kTyEnum, "e");
    TreeNode* n = constant_node(f.run(), e, f.i4(70000));
    EXPECT_EQ(n->type, e);
    // The node keeps the enum type, but its value is stored as a 16-bit int: 70000 - 65536 is
    // 4464. This compares record pointers, so the kind must match too.
    EXPECT_EQ(static_cast<CntRec*>(n->first), f.i2(70000 - 65536));
    TreeNode* b = constant_node(f.run(), f.ts().t_boolean, f.run().folds.one);
    EXPECT_EQ(b->type, change ? f.ts().integer[kTyUChar] : f.t_int());
    TreeNode* d = constant_node(f.run(), f.ts().t_double, f.i2(3));
    EXPECT_EQ(d->node_kind, kNodeFloatConst);
    EXPECT_EQ(const_real_value(static_cast<CntRec*>(d->first)), 3.0);
  }
}

TEST(ConstantRanges, TypesAndBitFields) {
  for (const char* level : {"", "-w1"}) {
    Folds f(*level ? std::vector<std::string>{level} : std::vector<std::string>{});
    TypeRec* ch = f.ts().integer[kTyChar];
    TypeRec* sch = f.ts().integer[kTySChar];
    TypeRec* uns = f.ts().t_uint;
    SymbolRec* field = f.named("b", uns);
    field->sflags |= kSymBitfield;
    field->bf_width = 4;
    SymbolRec* sfield = f.named("s", f.t_int());
    sfield->sflags |= kSymBitfield;
    sfield->bf_width = 3;
    struct Case {
      unsigned kind;
      TypeRec* target;
      SymbolRec* member;
      TreeNode* constant;
      // A regular expression, which is why parentheses in the message text are escaped.
      const char* expected;  // "" for silence
    };
    const bool narrowing = std::string(level) == "-w1";
    // The kind selects the message and the strictness. Comparing 300 with a char warns at both
    // settings, while initializing a char with it warns just under -w1. A bit-field that is too
    // narrow warns in both cases, whatever the level: width 4 unsigned holds 0 to 15, width 3
    // signed holds -4 to 3. An enum is checked as an int.
    const Case cases[] = {
        {kEq, ch, nullptr, f.num(255), ""},
        {kEq, ch, nullptr, f.num(300), "W1205C: operator `==': constant out of range for `char': 300 \\(0x12c\\)"},
        {kEq, sch, nullptr, f.num(-128), ""},
        {kEq, sch, nullptr, f.num(5), ""},
        {kEq, sch, nullptr, f.num(-129), "W1205C: .*`signed char': -129"},
        {kEq, uns, nullptr, f.num(-1), "W1205C: .*`unsigned int': -1 \\(0xffffffff\\)"},
        {kEq, f.t_int(), nullptr, f.num(40000, f.ts().integer[kTyULong]), "W1205C: .*`int': 40000"},
        {kNodeInitializer, ch, nullptr, f.num(300), narrowing ? "W1210C: initialization: constant out of range for `char': 300" : ""},
        // The constant's type is no wider than the target's: no narrowing.
        {kNodeInitializer, f.t_int(), nullptr, f.num(70000, f.ts().integer[kTyLong]), narrowing ? "W1210C" : ""},
        {kNodeInitializer, uns, nullptr, f.num(-1), ""},
        {kEq, uns, field, f.num(15), ""},
        {kEq, uns, field, f.num(16), "W1213C: constant out of range for `unsigned int' bit-field: its width 4: operator `=='"},
        {kNodeInitializer, uns, field, f.num(16), "W1354C: initialization: constant out of range for `unsigned int' bit-field: its width 4"},
        {kEq, f.t_int(), sfield, f.num(-4), ""},
        {kEq, f.t_int(), sfield, f.num(4), "W1213C: .*its width 3"},
        // A negative constant for an unsigned bit-field is out of range for the type itself.
        {kEq, uns, field, f.num(-1), "W1205C: .*`unsigned int': -1"},
        {kEq, f.tagged(kTyEnum, "e"), nullptr, f.num(40000, f.ts().integer[kTyLong]), "W1205C: .*`int': 40000"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(level) + " " + constant_x_text(static_cast<CntRec*>(c.constant->first)) + " into " +
                   type_kind_name(c.target->kind));
      check_constant_range(f.run(), c.kind, c.target, c.member, c.constant);
      // Taking the text here empties it for the next case, so a silent case isn't blamed for an
      // earlier warning.
      const std::string printed = f.fresh();
      if (*c.expected)
        EXPECT_TRUE(Folds::matches(printed, c.expected)) << printed;
      else
        EXPECT_EQ(printed, "");
    }
  }
}

TEST(SizeofAlignof, OperandsTheSizesRefuse) {
  Folds f;
  TreeNode* field = node_make(f.run().trees, kNodeBitfield, f.ts().t_uint, f.var("s", f.t_int()), nullptr);
  // A bit-field draws a warning and the constant 0, whereas the incomplete struct below gives the
  // error node.
  EXPECT_EQ(Folds::value(sizeof_expression(f.run(), field, nullptr)), 0);
  EXPECT_TRUE(Folds::matches(f.fresh(), "W1145C: sizeof applys to bit-field"));
  EXPECT_EQ(sizeof_expression(f.run(), nullptr, f.tagged(kTyStruct, "inc", false)), f.error());
  EXPECT_TRUE(Folds::matches(f.fresh(), "E4009C: .*unknown size of incomplete type: `struct inc': sizeof"));
  // The element count is itself a constant node, typed long because 100000 doesn't fit in an int.
  // The size must come back whole rather than cut to 16 bits.
  TypeRec* big_array = type_make(f.ts(), kTyArray, 0, f.num(100000, f.ts().integer[kTyLong]));
  big_array->base = f.basic(kTyChar);
  TreeNode* big = sizeof_expression(f.run(), nullptr, big_array);
  EXPECT_EQ(Folds::value(big), 100000);
  EXPECT_EQ(alignof_expression(f.run(), nullptr, f.function(f.t_int())), f.error());
  const std::string printed = f.fresh();
  EXPECT_TRUE(Folds::matches(printed, "E4206C: alignof: cannot get alignment of `int ")) << printed;
  EXPECT_EQ(Folds::value(alignof_expression(f.run(), f.var("l", f.ts().integer[kTyLong]), nullptr)), 2);
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

TEST(FoldTree, ConstantReassociationOfTheOptimisationLetterD) {
  for (const bool letter : {false, true}) {
    Folds f(letter ? std::vector<std::string>{"-zfe=OD"} : std::vector<std::string>{});
    TreeNode* x = f.var("x", f.t_int());
    TreeNode* y = f.var("y", f.t_int());
    // (x << 3) << 4 is x << 7; (x << 9) << 9 would pass the width.
    TreeNode* shifted = f.bin(kShl, f.bin(kShl, x, f.num(3)), f.num(4));
    // The counts add up to 18, which is past the 16-bit width, so the two shifts must stay nested
    // even with the letter. The pair above adds up to 7 and merges.
    TreeNode* wide = f.bin(kShl, f.bin(kShl, x, f.num(9)), f.num(9));
    TreeNode* product = f.bin(kMul, f.bin(kMul, x, f.num(3)), f.num(5));
    // With the letter, ~x & ~y becomes ~(x | y), and the masks below, sharing the constant 12,
    // become (x | y) & 12. Both forms save an operation.
    TreeNode* morgan = f.bin(kAnd, f.un(kCompl, x), f.un(kCompl, y));
    TreeNode* masks = f.bin(kOr, f.bin(kAnd, x, f.num(12)), f.bin(kAnd, y, f.num(12)));
    TreeNode* twice = f.un(kCompl, f.un(kCompl, x));
    // Without the letter the shifts and the double complement must keep their inner nodes, even
    // though the counts 3 and 4 would fit.
    if (!letter) {
      EXPECT_EQ(static_cast<TreeNode*>(shifted->first)->node_kind, kShl);
      EXPECT_EQ(twice->node_kind, kCompl);
      continue;
    }
    EXPECT_EQ(shifted->first, x);
    EXPECT_EQ(Folds::value(shifted->second), 7);
    EXPECT_EQ(static_cast<TreeNode*>(wide->first)->node_kind, kShl);
    EXPECT_EQ(product->first, x);
    EXPECT_EQ(Folds::value(product->second), 15);
    ASSERT_EQ(morgan->node_kind, kCompl);
    EXPECT_EQ(static_cast<TreeNode*>(morgan->first)->node_kind, kOr);
    ASSERT_EQ(masks->node_kind, kAnd);
    EXPECT_EQ(static_cast<TreeNode*>(masks->first)->node_kind, kOr);
    EXPECT_EQ(Folds::value(masks->second), 12);
    EXPECT_EQ(twice, x);
  }
}

}  // namespace
}  // namespace cc
