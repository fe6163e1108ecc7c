// Type compatibility, prototypes and composite types.
#include "toolchain/cc/parser/expressions/type_compat.h"

#include <gtest/gtest.h>

#include "toolchain/cc/parser/expressions/lvalues.h"
#include "toolchain/cc/tests/expression_fixture.h"

namespace cc {
namespace {

// The result is a set of bits, not a yes or no. Zero means incompatible, and a tolerated
// difference adds its own bit to kCompatible.
TEST(TypesCompatible, ResultBitsByLevel) {
  Exprs e;
  TypeRec* i = e.ts().t_int;
  TypeRec* ci = e.qualified(kTyInt, kQualConst);
  TypeRec* fi = e.qualified(kTyInt, kQualFar);
  TypeRec* s = e.tagged(kTyStruct, "S");
  TypeRec* t = e.tagged(kTyStruct, "T");
  struct Case {
    const char* what;
    TypeRec *a, *b;
    int mode;
    uint32_t bits;
  };
  // Far matters by level in mode 2: on the int itself it only adds a bit, but below a pointer it
  // makes the types incompatible. A prototype matches a function declared without one only if its
  // parameters survive the default promotions and it is not variadic, so int passes while char,
  // which promotes to int, does not.
  const Case cases[] = {
      {"same", i, i, 3, kCompatible},
      {"signed int is int", i, e.basic(kTySInt), 3, kCompatible},
      {"signed char is not char", e.basic(kTyChar), e.basic(kTySChar), 3, 0},
      {"qualifiers differ", i, ci, 3, kCompatible | kCompatQualifiers},
      {"far counts in mode 2 only", i, fi, 2, kCompatible | kCompatFarNear},
      {"far ignored elsewhere", i, fi, 3, kCompatible},
      {"int and long in mode 2", i, e.basic(kTyLong), 2, 0},  // sizes differ
      {"int and long otherwise", i, e.basic(kTyLong), 3, 0},
      {"pointers to the same", e.pointer(i), e.pointer(i), 4, kCompatible},
      {"pointee qualifiers", e.pointer(i), e.pointer(ci), 4, kCompatible | kCompatQualifiers},
      {"near and far pointers", e.pointer(i), e.pointer(fi), 2, 0},
      {"pointer levels", e.pointer(e.pointer(i)), e.pointer(i), 3, 0},
      {"same tag", s, s, 3, kCompatible},
      {"other tag", s, t, 3, 0},
      {"arrays of one size", e.array(i, 3), e.array(i, 3), 3, kCompatible},
      {"arrays of two sizes", e.array(i, 3), e.array(i, 4), 3, 0},
      {"error type", e.ts().t_error, s, 3, kCompatible},
      {"prototypes agree", e.function(i, e.param_list({i})), e.function(i, e.param_list({i})), 3, kCompatible},
      {"prototype and none", e.function(i, e.param_list({i})), e.function(i), 3, kCompatible},
      {"promoted parameter and none", e.function(i, e.param_list({e.basic(kTyChar)})), e.function(i), 3, 0},
      {"variadic and none", e.function(i, e.param_list({i}, true)), e.function(i), 3, 0},
      {"return types differ", e.function(i), e.function(e.basic(kTyLong)), 3, 0},
  };
  // The whole mask is compared, so an unexpected extra bit fails a row just as a missing one does.
  for (const Case& c : cases) EXPECT_EQ(types_compatible(e.run(), c.a, c.b, c.mode), c.bits) << c.what;
  EXPECT_EQ(e.fresh(), "");
}

TEST(TypesCompatible, CharAndVoidPointerReturnsOutsideModeC) {
  Exprs e;
  TypeRec* cp = e.function(e.pointer(e.basic(kTyChar)));
  TypeRec* vp = e.function(e.pointer(e.ts().t_void));
  // Only a qualifier difference already seen survives the switch.
  EXPECT_EQ(types_compatible(e.run(), cp, vp, 3), 0u);
  TypeRec* ccp = e.function(e.pointer(e.basic(kTyChar)));
  // The qualifier is set on the function type itself, so the difference is seen before the return
  // types are compared.
  ccp->quals = kQualConst;
  // The result is nonzero although kCompatible is absent. A caller has to test that bit and not
  // the mask as a whole.
  EXPECT_EQ(types_compatible(e.run(), ccp, vp, 3), kCompatQualifiers);
  // In this mode the same pair gives plain zero, so the leftover qualifier bit is gone too. The
  // types are built again because they belong to the new run.
  Exprs c({"-Xc"});
  TypeRec* ccp2 = c.function(c.pointer(c.basic(kTyChar)));
  ccp2->quals = kQualConst;
  EXPECT_EQ(types_compatible(c.run(), ccp2, c.function(c.pointer(c.ts().t_void)), 3), 0u);
}

TEST(Prototypes, MismatchesAndTheirWarnings) {
  Exprs e;
  TypeRec* i = e.ts().t_int;
  TypeRec* l = e.basic(kTyLong);
  struct Case {
    TreeNode *a, *b;
    uint32_t bits;
    const char* message;
  };
  // Two distinct identifier-list nodes, so that their match below cannot come from comparing a
  // node with itself.
  TreeNode* idents = node_make1(e.run().trees, kNodeIdent, nullptr, nullptr);
  TreeNode* idents2 = node_make1(e.run().trees, kNodeIdent, nullptr, nullptr);
  // The number in a message is the first position where the lists part. For one int against two
  // ints that is 2, and an ellipsis counts as a position too, so one int against an int and an
  // ellipsis also reports 2.
  const Case cases[] = {
      {e.param_list({i, l}), e.param_list({i, l}), kCompatible, ""},
      {e.param_list({i}, true), e.param_list({i}, true), kCompatible, ""},
      {e.param_list({i, l}), e.param_list({i, i}), 0, "W1043C: type mismatch in function prototype: parameter 2"},
      {e.param_list({i}), e.param_list({i, i}), 0,
       "W1044C: number of function parameters is different: parameter 2"},
      {e.param_list({i}), e.param_list({i}, true), 0, "W1042C: ellipsis mismatch in function parameter: parameter 2"},
      {e.param_list({i}, true), e.param_list({i, i}), 0,
       "W1042C: ellipsis mismatch in function parameter: parameter 2"},
      {idents, e.param_list({i}), 0, "W1041C: type mismatch in function prototype"},
      {idents, idents2, kCompatible, ""},
      // Parameters compare without their qualifiers.
      {e.param_list({e.qualified(kTyInt, kQualConst)}), e.param_list({i}), kCompatible, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(prototypes_compatible(e.run(), c.a, c.b), c.bits) << c.message;
    // Taken once per row, since rows that expect no output follow rows that warn and must not see
    // the earlier text.
    const std::string out = e.fresh();
    if (*c.message)
      EXPECT_NE(out.find(c.message), std::string::npos) << out;
    else
      EXPECT_EQ(out, "");
  }
  // The quiet forms print nothing.
  EXPECT_EQ(compatibility_quiet(e.run(), e.function(i, e.param_list({i})), e.function(i, e.param_list({l})), 3), 0u);
  // The int against long parameter that printed W1043C in the table leaves no output here, though
  // the result is still zero.
  EXPECT_EQ(e.fresh(), "");
}

TEST(Compatible, QualifierDifferenceWarns) {
  Exprs e;
  TypeRec* pi = e.pointer(e.ts().t_int);
  TypeRec* pci = e.pointer(e.qualified(kTyInt, kQualConst));
  // A qualifier difference below the pointer is only a warning, so the answer stays true in both
  // the loud and the quiet form.
  EXPECT_TRUE(compatible(e.run(), pi, pci, 3));
  EXPECT_TRUE(Exprs::matches(e.fresh(), "W1141C: incompatible types between `[^']*' and `[^']*'"));
  EXPECT_TRUE(compatible_quiet(e.run(), pi, pci, 3));
  EXPECT_EQ(e.fresh(), "");
}

TEST(VoidPointers, FunctionPointeeWarnsInModeC) {
  Exprs e;
  TypeRec* f = e.function(e.ts().t_int);
  // The first type must be void itself; an int pointee does not pair with a function.
  EXPECT_FALSE(void_pointer_compatible(e.run(), e.ts().t_int, f));
  EXPECT_TRUE(void_pointer_compatible(e.run(), e.ts().t_void, f));
  EXPECT_EQ(e.fresh(), "");
  Exprs c({"-Xc"});
  // The pair is still accepted in this mode, but now with a warning.
  EXPECT_TRUE(void_pointer_compatible(c.run(), c.ts().t_void, c.function(c.ts().t_int)));
  EXPECT_NE(c.fresh().find("W1054C: incompatible types between pointer to void and pointer to function"),
            std::string::npos);
}

TEST(Composite, TakesWhatEitherSideKnows) {
  Exprs e;
  TypeRec* i = e.ts().t_int;
  // A null dimension means that the bound is not known, as in a declaration with empty brackets.
  TypeRec* unknown = type_make(e.ts(), kTyArray, 0, nullptr);
  unknown->base = i;
  TypeRec* c = type_composite(e.run(), unknown, e.array(i, 5));
  ASSERT_EQ(c->kind, kTyArray);
  ASSERT_NE(c->upper, nullptr);
  // The bound is a constant node whose first operand is the constant record, hence the two casts
  // to reach the 5.
  EXPECT_EQ(const_int_value(static_cast<const CntRec*>(static_cast<const TreeNode*>(c->upper)->first)), 5);

  TreeNode* params = e.param_list({i});
  TypeRec* f = type_composite(e.run(), e.function(i), e.function(i, params));
  // The pointers are equal, so the composite shares the parameter list it was given and does not
  // copy it.
  EXPECT_EQ(f->upper, params);

  TypeRec* p = type_composite(e.run(), e.pointer(e.qualified(kTyInt, kQualConst)), e.pointer(e.qualified(kTyInt, kQualVolatile)));
  // The pointee carries the qualifiers of both sides: const from one and volatile from the other.
  EXPECT_EQ(p->base->quals & (kQualConst | kQualVolatile), kQualConst | kQualVolatile);
  // The composite of an enum and int has the signed int kind, not the plain int kind.
  EXPECT_EQ(type_composite(e.run(), e.tagged(kTyEnum, "E"), i)->kind, kTySInt);
}

TEST(Composite, DeepDeclaratorsNeedNoDeepStack) {
  Exprs e;
  TypeRec* a = e.ts().t_int;
  // The two chains differ only in the innermost type, so the walk has to get through all 200000
  // pointers before it can find the qualifier bit.
  TypeRec* b = e.qualified(kTyInt, kQualConst);
  for (int i = 0; i < 200000; ++i) {
    a = e.pointer(a);
    b = e.pointer(b);
  }
  EXPECT_EQ(types_compatible(e.run(), a, b, 3), kCompatible | kCompatQualifiers);
  TypeRec* c = type_composite(e.run(), a, b);
  int levels = 0;
  // Counts the levels with a loop, so the check itself uses no deep recursion either. The type
  // left at the end must have kept the const of b.
  while (c->kind == kTyPointer) {
    c = c->base;
    ++levels;
  }
  EXPECT_EQ(levels, 200000);
  EXPECT_EQ(c->quals, kQualConst);
}

}  // namespace
}  // namespace cc
