// Operand conversions over trees the tests make.
#include "toolchain/cc/parser/expressions/conversions.h"

#include <gtest/gtest.h>

#include "toolchain/cc/parser/expressions/lvalues.h"
#include "toolchain/cc/tests/expression_fixture.h"

namespace cc {
namespace {

// Both nodes go in by reference and come back converted to one type, so the checks read l and r
// again after the call. Sizes count as well as ranks: int has 16 bits here and long 32. An
// unsigned int, at most 65535, fits long, so that pair stays signed, while unsigned short with int
// has to go unsigned.
TEST(UsualArithmeticConversion, CommonTypeOfTwoOperands) {
  struct Case {
    unsigned left, right;
    std::vector<std::string> args;
    unsigned common;
  };
  // The rows with switches change how operands are promoted. An unsigned char would fit int, yet
  // unsigned-preserve makes it unsigned int and the int beside it follows. With promoting off,
  // unsigned char and signed char meet as unsigned char without going to int. Two shorts become
  // int although nothing is widened.
  const Case cases[] = {
      {kTyUShort, kTyInt, {}, kTyUShort},  // both 16 bits: unsigned short wins
      {kTyInt, kTyUShort, {}, kTyUShort},
      {kTyUInt, kTyLong, {}, kTyLong},
      {kTyInt, kTyULong, {}, kTyULong},
      {kTyChar, kTySChar, {}, kTyInt},
      {kTyUChar, kTyInt, {"-zfe=Lunsigned-preserve"}, kTyUInt},
      {kTyShort, kTyShort, {}, kTyInt},
      {kTyInt, kTyFloat, {}, kTyFloat},
      {kTyFloat, kTyFloat, {"-Xs"}, kTyDouble},
      {kTyFloat, kTyLongDouble, {}, kTyLongDouble},
      {kTyLong, kTyDouble, {}, kTyDouble},
      {kTySLong, kTyUInt, {}, kTyLong},
      {kTyMedium, kTyInt, {}, kTyMedium},  // no 32-bit value cut to 16 bits
      {kTyUChar, kTySChar, {"-zfe=Lno-integer-promoting"}, kTyUChar},
      {kTyShort, kTyChar, {"-zfe=Lno-integer-promoting"}, kTyShort},
  };
  for (const Case& c : cases) {
    // Switches belong to a run, so each row needs an Exprs of its own.
    Exprs e(c.args);
    TreeNode* l = e.var("l", e.basic(c.left));
    TreeNode* r = e.var("r", e.basic(c.right));
    // A failed conversion leaves the error node in both operands, so the test stops here before
    // their types are read.
    ASSERT_TRUE(usual_arithmetic_conversion(e.run(), l, r, kNodeAdd)) << c.left << " " << c.right;
    EXPECT_EQ(l->type->kind, c.common) << c.left << " " << c.right;
    EXPECT_EQ(r->type->kind, c.common) << c.left << " " << c.right;
    EXPECT_EQ(e.fresh(), "");
  }
}

// Failure shows in three ways: false is returned, a message is printed, and both operands become
// the error node, even the valid 1 beside the void variable.
TEST(UsualArithmeticConversion, InvalidOperandsFailBoth) {
  Exprs e;
  TreeNode* l = e.var("v", e.basic(kTyVoid));
  TreeNode* r = e.num(1);
  EXPECT_FALSE(usual_arithmetic_conversion(e.run(), l, r, kNodeAdd));
  EXPECT_EQ(l, e.error());
  EXPECT_EQ(r, e.error());
  EXPECT_NE(e.fresh().find("E4067C: invalid use of void type expression"), std::string::npos);

  // Both operands are valid by themselves here. Only the pair is wrong, so the message names the
  // two types and the operator.
  TreeNode* s = e.var("s", e.tagged(kTyStruct, "S"));
  TreeNode* i = e.var("i", e.ts().t_int);
  EXPECT_FALSE(usual_arithmetic_conversion(e.run(), s, i, kNodeMul));
  // Either spelling of the operator passes. The pattern leaves the text of the struct's type open
  // but requires int for the other operand.
  EXPECT_TRUE(Exprs::matches(e.fresh(), "E4207C: invalid type combination of `[^']*' and `int': operator `binary\\*'|"
                                         "E4207C: invalid type combination of `[^']*' and `int': operator `\\*'"));

  // A pointer meets an integer of the pointer's size, a floating value never.
  TreeNode* p = e.var("p", e.pointer(e.ts().t_int));
  // The char is widened to unsigned short, the 16-bit integer of the pointer's size, and the
  // pointer keeps its type.
  TreeNode* c = e.var("c", e.basic(kTyChar));
  ASSERT_TRUE(usual_arithmetic_conversion(e.run(), p, c, kNodeAdd));
  EXPECT_EQ(p->type->kind, kTyPointer);
  EXPECT_EQ(c->type->kind, kTyUShort);
  // No integer of the pointer's size is tried for 1.5. The pair fails like the struct above, under
  // the same message number.
  TreeNode* q = e.var("q", e.pointer(e.ts().t_int));
  TreeNode* d = e.real(1.5);
  EXPECT_FALSE(usual_arithmetic_conversion(e.run(), q, d, kNodeAdd));
  EXPECT_NE(e.fresh().find("E4207C"), std::string::npos);
}

// An unsigned char goes to unsigned int when unsignedness is preserved and to int when the value
// is. Both types hold 255, so the choice shows only in later operations that depend on the sign.
TEST(Promotions, UnsignedPreservingOrValuePreserving) {
  struct Case {
    std::vector<std::string> args;
    unsigned from, to;
    const char* message;  // at warning level 5
  };
  // The switch matters for unsigned kinds: signed char still goes to int under it, without a
  // message. The warning level changes only what is printed, as unsigned char becomes int at level
  // 4 and at level 5 alike.
  const Case cases[] = {
      {{"-zfe=Lunsigned-preserve", "-w5"}, kTyUChar, kTyUInt,
       "W1048C: promoted to `unsigned int' with unsigned preserved rule"},
      {{"-w5"}, kTyUChar, kTyInt, "W1049C: promoted to `int' with value preserved rule"},
      {{"-w4"}, kTyUChar, kTyInt, ""},  // the warnings' level gates them
      {{"-zfe=Lunsigned-preserve", "-w5"}, kTySChar, kTyInt, ""},
      {{"-w5"}, kTyUShort, kTyUShort, ""},  // already as wide as int
      {{"-zfe=Lno-integer-promoting", "-w5"}, kTyUChar, kTyUChar, ""},
  };
  for (const Case& c : cases) {
    Exprs e(c.args);
    // One call answers for a bare type and the next rewrites a tree. Both must come to the same
    // kind.
    EXPECT_EQ(operand_promotion(e.run(), e.basic(c.from))->kind, c.to);
    TreeNode* n = promote(e.run(), e.var("x", e.basic(c.from)));
    EXPECT_EQ(n->type->kind, c.to);
    // The text covers both calls above, so a row with an empty message requires silence from each
    // of them.
    const std::string out = e.fresh();
    if (*c.message)
      EXPECT_NE(out.find(c.message), std::string::npos) << out;
    else
      EXPECT_EQ(out, "");
    // Only the first row gets here. The flag keeps on the node that its unsigned int came from
    // promotion, which the type alone cannot tell.
    if (c.to == kTyUInt) {
      EXPECT_TRUE(n->nflags2 & kFlag2UnsignedPromotion);
    }
  }
}

// Float separates the two promotions: it goes to double as an argument and stays float as an
// operand. A lone short keeps its kind because it is already as wide as int, unlike a sum of two
// shorts, which is int.
TEST(Promotions, ArgumentsTakeDoubleUnlessPromotingIsOff) {
  Exprs plain;
  EXPECT_EQ(argument_promotion(plain.run(), plain.ts().t_float), plain.ts().t_double);
  EXPECT_EQ(operand_promotion(plain.run(), plain.ts().t_float), plain.ts().t_float);
  EXPECT_EQ(argument_promotion(plain.run(), plain.basic(kTyShort))->kind, kTyShort);
  EXPECT_EQ(argument_promotion(plain.run(), plain.basic(kTyChar))->kind, kTyInt);
  TypeRec* p = plain.pointer(plain.ts().t_int);
  EXPECT_EQ(argument_promotion(plain.run(), p), p);  // unchanged: the same record
  // This one switch stops both steps, float to double and char to int.
  Exprs off({"-zfe=Lno-arg-promoting"});
  EXPECT_EQ(argument_promotion(off.run(), off.ts().t_float), off.ts().t_float);
  EXPECT_EQ(argument_promotion(off.run(), off.basic(kTyChar))->kind, kTyChar);
}

TEST(Casts, TheConversionTableAndItsMessages) {
  Exprs e;
  TypeRec* int_ptr = e.pointer(e.ts().t_int);

  // An E message does not always bring the error node. This cast is reported, yet a tree of type
  // int pointer still comes back.
  TreeNode* r = cast_expression(e.run(), kNodeTypeconv, int_ptr, e.var("d", e.ts().t_double));
  EXPECT_NE(e.fresh().find("E4139C: invalid type conversion from floating point type to pointer type"),
            std::string::npos);
  ASSERT_NE(r, e.error());
  EXPECT_EQ(r->type, int_ptr);
  // Through the integer of the pointer's size.
  const auto* inner = static_cast<const TreeNode*>(r->first);
  // The double goes to unsigned short first and from there to the pointer, so the operand of the
  // outer node has the integer type.
  EXPECT_EQ(inner->type->kind, kTyUShort);

  cast_expression(e.run(), kNodeTypeconv, e.ts().t_double, e.var("p", int_ptr));
  EXPECT_NE(e.fresh().find("E4140C: invalid type conversion from pointer type to floating point type"),
            std::string::npos);

  TypeRec* s = e.tagged(kTyStruct, "S");
  TreeNode* sv = e.var("s", s);
  // A struct cast to its own type needs no conversion: the operand itself comes back, with a
  // warning and no new node on top.
  EXPECT_EQ(cast_expression(e.run(), kNodeTypeconv, s, sv), sv);
  EXPECT_NE(e.fresh().find("W1129C: invalid type conversion to same non scalar type"), std::string::npos);

  // These casts give no usable tree, unlike the double to pointer cast above. S and T differ in
  // their tags, which is enough to make them different types. All rows share one Exprs, so the
  // text must be taken in each pass, or a message could be found one row late.
  const struct {
    TypeRec* to;
    TreeNode* from;
    const char* message;
  } errors[] = {
      {e.tagged(kTyStruct, "T"), e.var("s2", s), "E4143C: invalid type conversion to different non scalar type"},
      {s, e.num(1), "E4144C: invalid type conversion to `"},
      {s, e.var("a", e.array(e.ts().t_int, 2)), "E4144C"},  // the array has decayed to a pointer
      {e.array(e.ts().t_int, 2), e.num(1), "E4142C: invalid type conversion to array type"},
      {e.function(e.ts().t_int), e.num(1), "E4188C: invalid type conversion to function"},
      {e.ts().t_int, e.var("s3", s), "E4144C: invalid type conversion to `int'"},
      {e.ts().t_int, e.var("v", e.basic(kTyVoid)), "E4163C: invalid type conversion of void type: invalid use of void"},
  };
  for (const auto& c : errors) {
    EXPECT_EQ(cast_expression(e.run(), kNodeTypeconv, c.to, c.from), e.error()) << c.message;
    EXPECT_NE(e.fresh().find(c.message), std::string::npos) << c.message;
  }
}

TEST(Casts, ConstantsFoldAndVoidTakesAnything) {
  Exprs e;
  // The constant is folded at once: 0x1234 cut to 8 bits leaves 0x34, in a constant node of the
  // new type.
  TreeNode* r = cast_expression(e.run(), kNodeTypeconv, e.basic(kTyUChar), e.num(0x1234));
  // The node's first field is read as a constant record below, which is right only for a constant
  // node, so the kind is asserted.
  ASSERT_EQ(r->node_kind, kNodeIntConst);
  EXPECT_EQ(r->type->kind, kTyUChar);
  EXPECT_EQ(const_int_value(static_cast<const CntRec*>(r->first)), 0x34);

  TreeNode* x = e.var("x", e.ts().t_int);
  // A cast to void neither converts nor drops its operand: x stays beneath the conversion node.
  TreeNode* v = cast_expression(e.run(), kNodeTypeconv, e.ts().t_void, x);
  EXPECT_EQ(v->node_kind, kNodeTypeconv);
  EXPECT_EQ(v->first, x);
  // Sizes choose the node: wider from signed, from unsigned, narrower.
  EXPECT_EQ(cast_expression(e.run(), kNodeTypeconv, e.basic(kTyLong), e.var("i", e.ts().t_int))->node_kind,
            kNodeSignExtend);
  // Int and unsigned int have the same 16 bits, so the sign of the source decides how the upper
  // half of the long is filled. For 0xFFFF, sign extension gives -1 and zero extension 65535.
  EXPECT_EQ(cast_expression(e.run(), kNodeTypeconv, e.basic(kTyLong), e.var("u", e.ts().t_uint))->node_kind,
            kNodeZeroExtend);
  EXPECT_EQ(cast_expression(e.run(), kNodeTypeconv, e.basic(kTyChar), e.var("l", e.basic(kTyLong)))->node_kind,
            kNodeTruncate);
  // One check covers all the casts above, including those that lose bits: none of them prints a
  // message.
  EXPECT_EQ(e.fresh(), "");
}

// A 16-bit pointer cast to a 32-bit long is reported at level 3 and not at level 2.
TEST(Casts, WarningsOfTheirLevels) {
  struct Case {
    std::vector<std::string> args;
    const char* message;  // "" for none
  };
  const Case cases[] = {
      {{"-w3"}, "W1277C: size of casting type is wider: type conversion from `"},
      {{"-w2"}, ""},
  };
  for (const Case& c : cases) {
    Exprs e(c.args);
    cast_expression(e.run(), kNodeTypeconv, e.basic(kTyLong), e.var("p", e.pointer(e.ts().t_int)));
    const std::string out = e.fresh();
    if (*c.message)
      EXPECT_NE(out.find(c.message), std::string::npos) << out;
    else
      EXPECT_EQ(out, "");
  }
  // This run has no level switch, so the two warnings below belong to the default level.
  Exprs e;
  // The incomplete enum does not make the cast fail: after the warning, the result takes type int
  // in its place.
  TypeRec* incomplete_enum = e.tagged(kTyEnum, "E", false);
  EXPECT_EQ(cast_expression(e.run(), kNodeTypeconv, incomplete_enum, e.num(1))->type, e.ts().t_int);
  EXPECT_NE(e.fresh().find("W1057C: cast to incomplete type `"), std::string::npos);
  cast_expression(e.run(), kNodeTypeconv, e.qualified(kTyVoid, kQualConst), e.num(1));
  EXPECT_NE(e.fresh().find("W1286C: useless type qualifier of `"), std::string::npos);
}

TEST(ImplicitConversion, DifferentClassesWarnAtLevelSix) {
  Exprs e({"-w6"});
  // The warning does not stop the conversion, and the result has the target type.
  TreeNode* r = implicit_conversion(e.run(), e.ts().t_int, e.var("p", e.pointer(e.ts().t_int)));
  EXPECT_EQ(r->type, e.ts().t_int);
  const std::string out = e.fresh();
  EXPECT_TRUE(Exprs::matches(out, "W1214C: type conversion between different types: `[^']*' and `int'")) << out;
  // The same size: the pointer keeps its significance.
  EXPECT_EQ(out.find("W1177C"), std::string::npos);
  // A char holds 8 of the pointer's 16 bits, so here W1177C appears and names the variable. The
  // int above kept all 16.
  implicit_conversion(e.run(), e.basic(kTyChar), e.var("q", e.pointer(e.ts().t_int)));
  EXPECT_NE(e.fresh().find("W1177C: truncate pointer to lose significance: `q'"), std::string::npos);
  // A null pointer constant goes to a pointer silently.
  implicit_conversion(e.run(), e.pointer(e.ts().t_int), e.num(0));
  // Level 6 is still in force, so a warning about different classes would show here if 0 were
  // treated as an ordinary integer.
  EXPECT_EQ(e.fresh(), "");
  implicit_conversion(e.run(), e.ts().t_float, e.var("d", e.ts().t_double));
  EXPECT_NE(e.fresh().find("W1176C: type conversion between different floating-points"), std::string::npos);
  // One level lower, the same pointer to int conversion is silent.
  Exprs quiet({"-w5"});
  implicit_conversion(quiet.run(), quiet.ts().t_int, quiet.var("p", quiet.pointer(quiet.ts().t_int)));
  EXPECT_EQ(quiet.fresh(), "");
}

TEST(NullPointerConstant, ZeroThroughConversionsOnly) {
  Exprs e;
  EXPECT_TRUE(is_null_pointer_constant(e.run(), e.num(0)));
  // The error node passes as well, so an operand that has already failed is not rejected again by
  // this test.
  EXPECT_TRUE(is_null_pointer_constant(e.run(), e.error()));
  // The type void * is not enough: z is a variable, and the conversion must stand over a constant
  // 0.
  EXPECT_TRUE(is_null_pointer_constant(e.run(),
                                       make_conversion(e.run(), kNodeTypeconv, e.ts().t_void_ptr, e.var("z", e.ts().t_int))) ==
              false);
  // The node is built directly, so the tree is certain to be a conversion over 0. The same 0
  // passes under void * and fails under int *.
  TreeNode* void_zero = node_make1(e.run().trees, kNodeTypeconv, e.ts().t_void_ptr, e.num(0));
  EXPECT_TRUE(is_null_pointer_constant(e.run(), void_zero));
  TreeNode* int_ptr_zero = node_make1(e.run().trees, kNodeTypeconv, e.pointer(e.ts().t_int), e.num(0));
  EXPECT_FALSE(is_null_pointer_constant(e.run(), int_ptr_zero));
  EXPECT_FALSE(is_null_pointer_constant(e.run(), e.num(1)));
  EXPECT_FALSE(is_null_pointer_constant(e.run(), e.real(0.0)));
}

TEST(PrepareOperand, DecayVolatileLoadsAndIncompleteTypes) {
  Exprs e;
  // The array turns into its own address, typed as a pointer to the element, so int * and not a
  // pointer to int[3]. The flag marks the address as implicit.
  TreeNode* a = prepare_operand(e.run(), e.var("a", e.array(e.ts().t_int, 3)));
  EXPECT_EQ(a->node_kind, kNodeAddressOf);
  EXPECT_EQ(a->type->kind, kTyPointer);
  EXPECT_EQ(a->type->base, e.ts().t_int);
  EXPECT_TRUE(a->nflags2 & kFlag2ImplicitAddress);
  // A function decays in the same way, but the base of its pointer is the function type itself.
  TreeNode* f = prepare_operand(e.run(), e.var("f", e.function(e.ts().t_int)));
  EXPECT_EQ(f->node_kind, kNodeAddressOf);
  EXPECT_EQ(f->type->base->kind, kTyFunction);

  // The read of a volatile or io variable gets a node of its own over the symbol, so it stays
  // visible in the tree.
  EXPECT_EQ(prepare_operand(e.run(), e.var("v", e.qualified(kTyInt, kQualVolatile)))->node_kind, kNodeForceLoad);
  EXPECT_EQ(prepare_operand(e.run(), e.var("io", e.qualified(kTyInt, kQualIo)))->node_kind, kNodeForceLoad);
  // With this switch the io qualifier no longer counts as volatile, and the bare symbol comes
  // back.
  Exprs no_io({"-zfe=Fno-volatile-io"});
  EXPECT_EQ(prepare_operand(no_io.run(), no_io.var("io", no_io.qualified(kTyInt, kQualIo)))->node_kind, kNodeSymbol);

  TreeNode* s = e.var("s", e.tagged(kTyStruct, "Inc", false));
  EXPECT_EQ(prepare_operand(e.run(), s), e.error());
  EXPECT_TRUE(Exprs::matches(e.fresh(), "E4168C: type of `s' is incomplete type `[^']*'"));

  // The flag is set by hand because a plain variable stands in here for an array that is only a
  // value.
  TreeNode* rvalue_array = e.var("ra", e.array(e.ts().t_int, 2));
  rvalue_array->nflags2 |= kFlag2RvalueAggregate;
  prepare_operand(e.run(), rvalue_array);
  EXPECT_NE(e.fresh().find("W1161C: reference to rvalue array"), std::string::npos);
  // The earlier text was taken just above, so the empty result belongs to this plain int alone.
  prepare_operand(e.run(), e.var("plain", e.ts().t_int));
  EXPECT_EQ(e.fresh(), "");
  Exprs fint({"-zfe=Fint"});
  prepare_operand(fint.run(), fint.var("i", fint.ts().t_int));
  prepare_operand(fint.run(), fint.num(1));  // constants are not counted
  const std::string out = fint.fresh();
  // The second search starts one character after the first hit, so a repeated message would be
  // found. One variable and one constant must give a single warning.
  const size_t at = out.find("W1271C: `int' is used");
  EXPECT_NE(at, std::string::npos);
  EXPECT_EQ(out.find("W1271C", at + 1), std::string::npos);

  // A signed kind reads as its plain kind from here on.
  EXPECT_EQ(prepare_operand(e.run(), e.var("sl", e.basic(kTySLong)))->type->kind, kTyLong);

  // The message comes from decay: the array has to become an address, and a register object has
  // none.
  prepare_operand(e.run(), e.var("r", e.array(e.ts().t_int, 2), kScRegister));
  EXPECT_NE(e.fresh().find("W1208C: cannot take address of array `r' declared with `register'"), std::string::npos);
}

// The value of an assignment to a bit-field is what the field then holds, not what was assigned: 9
// stored in 3 unsigned bits reads back as 1.
TEST(PrepareOperand, BitFieldStoresYieldTheFieldsValue) {
  Exprs e;
  SymbolRec* field = e.named("f", e.ts().t_uint, kSymMember);
  field->bf_width = 3;
  field->bf_type = e.ts().t_uint;
  // The second operand of a bit-field node is the member's symbol record and not a tree, hence the
  // cast.
  TreeNode* bf = node_make(e.run().trees, kNodeBitfield, e.ts().t_uint, e.var("s", e.tagged(kTyStruct, "B")),
                           reinterpret_cast<TreeNode*>(field));
  TreeNode* store = node_make(e.run().trees, kNodeAssign, e.ts().t_uint, bf, e.num(9, e.ts().t_uint));
  TreeNode* r = prepare_operand(e.run(), store);
  ASSERT_EQ(r->node_kind, kNodeBitAnd);  // unsigned: masked to 3 bits
  // The store stays inside as the operand of the mask, so it is still carried out before its value
  // is cut.
  EXPECT_EQ(r->first, store);
  const auto* mask = r->second;
  ASSERT_EQ(mask->node_kind, kNodeIntConst);
  // A width of 3 gives the mask 8 - 1 = 7, and 9 & 7 is 1.
  EXPECT_EQ(const_int_value(static_cast<const CntRec*>(mask->first)), 7);

  // The same trees serve again as signed. The type stands in the field, the bit-field node and the
  // store, and the three have to change together to agree.
  field->bf_type = e.ts().t_int;
  bf->type = e.ts().t_int;
  store->type = e.ts().t_int;
  r = prepare_operand(e.run(), store);
  ASSERT_EQ(r->node_kind, kNodeShrSigned);  // signed: shifted up and back
  // 16 bits less a width of 3 leaves 13. The bits 101 move to the top and return with the sign
  // copied, giving -3, where a mask would give 5.
  EXPECT_EQ(const_int_value(static_cast<const CntRec*>(r->second->first)), 13);
  EXPECT_EQ(static_cast<const TreeNode*>(r->first)->node_kind, kNodeShl);
}

TEST(AsValue, ConditionsBecomeIntegers) {
  Exprs e;
  // The node has the boolean type, which as_value turns into an int by placing a condition under a
  // new node.
  TreeNode* cmp = node_make(e.run().trees, 24, e.ts().t_boolean, e.num(1), e.num(2));
  TreeNode* v = as_value(e.run(), cmp);
  EXPECT_EQ(v->node_kind, kNodeDeb);
  EXPECT_EQ(v->type, e.ts().t_int);
  EXPECT_EQ(static_cast<const TreeNode*>(v->first)->node_kind, kNodeCond);
  Exprs changed({"-zfe=Lchange-boolean"});
  TreeNode* c2 = node_make(changed.run().trees, 24, changed.ts().t_boolean, changed.num(1), changed.num(2));
  EXPECT_EQ(as_value(changed.run(), c2)->type->kind, kTyUChar);
  // A node that is not boolean comes back itself, with nothing wrapped around it.
  TreeNode* i = e.num(3);
  EXPECT_EQ(as_value(e.run(), i), i);
}

// These words go into messages: kCtxArgument, for one, opens E4182C with `argument passing'. No
// context gives an empty text.
TEST(ContextCodes, TheirWords) {
  Exprs e;
  EXPECT_EQ(context_text(e.run(), kCtxNone), "");
  EXPECT_EQ(context_text(e.run(), kCtxAssignment), "assignment");
  EXPECT_EQ(context_text(e.run(), kCtxIncDec), "increment/decrement");
  EXPECT_EQ(context_text(e.run(), kCtxReturn), "return");
  EXPECT_EQ(context_text(e.run(), kCtxStdarg), "stdarg/varargs");
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

TEST(Completeness, TagsAndArrayDimensions) {
  Exprs e;
  TypeRec* incomplete = e.tagged(kTyStruct, "I", false);
  // A null dimension stands for an array written without a bound.
  TypeRec* no_dimension = type_make(e.ts(), kTyArray, 0, nullptr);
  no_dimension->base = e.ts().t_int;
  EXPECT_TRUE(is_complete(e.tagged(kTyUnion, "U")));
  EXPECT_TRUE(is_complete(e.array(e.ts().t_int, 2)));
  EXPECT_FALSE(is_complete(incomplete));
  EXPECT_FALSE(is_complete(no_dimension));
  // A known bound does not help when the element has no size, while a pointer is complete whatever
  // it points to.
  EXPECT_FALSE(is_complete(e.array(incomplete, 2)));
  EXPECT_TRUE(is_complete(e.pointer(incomplete)));
  // The check returns false and also prints the message, with the context in front. For a complete
  // type it prints nothing.
  EXPECT_FALSE(require_complete(e.run(), kCtxArgument, incomplete));
  EXPECT_TRUE(Exprs::matches(e.fresh(), "E4182C: argument passing: `[^']*' is incomplete type"));
  EXPECT_TRUE(require_complete(e.run(), kCtxArgument, e.ts().t_int));
  EXPECT_EQ(e.fresh(), "");
}

TEST(Casts, FunctionPointerConversionInModeCOrFromLevelFour) {
  struct Case {
    std::vector<std::string> args;
    bool warns;
  };
  // Either switch alone is enough to bring the warning, and without both it is absent.
  const Case cases[] = {{{}, false}, {{"-w4"}, true}, {{"-Xc"}, true}};
  for (const Case& c : cases) {
    Exprs e(c.args);
    TypeRec* to_function = e.pointer(e.function(e.ts().t_int));
    cast_expression(e.run(), kNodeTypeconv, to_function, e.var("p", e.pointer(e.ts().t_int)));
    cast_expression(e.run(), kNodeTypeconv, to_function, e.var("v", e.ts().t_void_ptr));  // never warns
    const std::string out = e.fresh();
    EXPECT_EQ(Exprs::matches(out, "W1223C: invalid function type conversion from `[^']*' to `[^']*'\n$"), c.warns)
        << out;
  }
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

TEST(LongLongNote, UnderKLLCHKOnly) {
  // A cast is noted when long long is the source, an implicit conversion when it is the target. A
  // constant has no name to print, so its kind stands in the message instead.
  Exprs e({"-KLLCHK"});
  TreeNode* x = e.var("x", e.basic(kTyLongLong));
  cast_expression(e.run(), kNodeTypeconv, e.ts().t_int, x);
  EXPECT_TRUE(Exprs::matches(e.fresh(), "W1000C: long long: cast: `x' is converted from `[^']*' to `int'"));
  implicit_conversion(e.run(), e.basic(kTyLongLong), e.num(1));
  EXPECT_TRUE(Exprs::matches(e.fresh(), "W1000C: long long: implicit: `<integer-constant>' is converted from `int'"));
  Exprs off;
  cast_expression(off.run(), kNodeTypeconv, off.ts().t_int, off.var("x", off.basic(kTyLongLong)));
  EXPECT_EQ(off.fresh(), "");
}

}  // namespace
}  // namespace cc
