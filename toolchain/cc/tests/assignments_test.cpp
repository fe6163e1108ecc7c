// The store check, the assignment builders and the lvalue checks.
#include "toolchain/cc/parser/expressions/assignments.h"

#include <gtest/gtest.h>

#include "toolchain/cc/parser/expressions/lvalues.h"
#include "toolchain/cc/parser/expressions/type_compat.h"
#include "toolchain/cc/tests/expression_fixture.h"

namespace cc {
namespace {

// One store to check. The target may be null when there is no object to name, but then `to` must
// be set, because the type is otherwise taken from the target.
struct StoreCase {
  const char* what;
  TreeNode* target;
  TreeNode* value;
  bool passes;
  const char* message;  // a pattern; "" for silence
  TypeRec* to = nullptr;  // the target's type when it is not the target node's
};

// Runs each row through check_assignment in one context. A row can pass and still expect a
// message: in these tables the W messages go with a store that is allowed, the E messages with one
// that is refused.
void run_store_cases(Exprs& e, unsigned context, const std::vector<StoreCase>& cases) {
  for (const StoreCase& c : cases) {
    TypeRec* to = c.to ? c.to : c.target->type;
    const bool ok = check_assignment(e.run(), context, 1, c.target, c.value, to, c.value->type);
    EXPECT_EQ(ok, c.passes) << c.what;
    // Taken after every row, so that a message left over from one store cannot be matched against
    // the next.
    const std::string out = e.fresh();
    // The message is a pattern, which is why a star in a type is written with a backslash. An
    // empty one demands silence, so an unexpected warning fails the row even if the result is
    // right.
    if (*c.message)
      EXPECT_TRUE(Exprs::matches(out, c.message)) << c.what << ": " << out;
    else
      EXPECT_EQ(out, "") << c.what;
  }
}

TEST(CheckAssignment, AssignmentByClasses) {
  Exprs e;
  TypeRec* i = e.ts().t_int;
  TypeRec* pi = e.pointer(i);
  TypeRec* s = e.tagged(kTyStruct, "S");
  TypeRec* t = e.tagged(kTyStruct, "T");
  // The constant 0 goes into a pointer silently while 1 draws a warning. An error node as the
  // source passes without a word, so an operand already reported does not bring a second message.
  run_store_cases(e, kNodeAssign, {
      {"p = 0", e.var("p", pi), e.num(0), true, ""},
      {"p = 1", e.var("p", pi), e.num(1), true, "W1154C: assignment from `int' to `int \\*': operator `='"},
      {"i = p", e.var("i", i), e.var("p", pi), true, "W1154C: assignment from `int \\*' to `int': operator `='"},
      {"f = p", e.var("f", e.ts().t_float), e.var("p", pi), false, "E4174C: assignment from `int \\*' to `float': operator `='"},
      {"p = 1.0", e.var("p", pi), e.real(1.0), false, "E4174C"},
      {"i = 1.0", e.var("i", i), e.real(1.0), true, ""},
      {"s = t", e.var("s", s), e.var("t", t), false,
       "E4125C: assignment: different struct/union types\n.*E4158C: incompatible types between `struct S' and `struct T'"},
      {"s = s", e.var("s", s), e.var("s2", s), true, ""},
      {"i = s", e.var("i", i), e.var("s", s), false, "E4174C: assignment from `[^']*' to `int'"},
      {"i = void", e.var("i", i), e.var("v", e.ts().t_void), false, "E4129C: assignment: void type specified: operator `='"},
      {"\"abc\" = p", e.string("abc"), e.var("p", pi), false,
       "E4118C: assignment: invalid lvalue: string constant specified"},
      {"a = b (arrays)", e.var("a", e.array(i, 2)), e.var("b", pi), false,
       "E4123C: assignment: invalid lvalue: array type specified"},
      {"1 = i", e.num(1), e.var("i", i), false, "E4120C: assignment: invalid lvalue"},
      {"f() = i", e.var("g", e.function(i)), e.var("i", i), false,
       "E4122C: assignment: invalid lvalue: function type specified"},
      {"const object", e.var("c", e.qualified(kTyInt, kQualConst)), e.num(1), true, "W1134C: unmodifiable object `c'"},
      {"error source", e.var("i", i), e.error(), true, ""},
  });
  // A struct whose tag has a const member.
  TypeRec* k = e.tagged(kTyStruct, "K", true, kTagConstMember);
  // The variable k is not const itself, but storing the whole struct would overwrite its const
  // member. That earns a warning of its own, different from the one for a const object, and the
  // store still passes.
  run_store_cases(e, kNodeAssign, {{"const field", e.var("k", k), e.var("k2", k), true,
                                    "W1122C: assignment: `[^']*' has `const' field: operator `='"}});
}

TEST(CheckAssignment, PointerQualifiersAndSizes) {
  Exprs e;
  TypeRec* c = e.basic(kTyChar);
  TypeRec* pc = e.pointer(c);
  TypeRec* pcc = e.pointer(e.qualified(kTyChar, kQualConst));
  TypeRec* far_pc = e.pointer(e.qualified(kTyChar, kQualFar));
  // One warning covers a lost const or volatile, a different element type, and a far pointer put
  // into a near one. Adding const, or coming from void *, stays silent.
  const char* incompatible = "W1353C: assignment incompatible pointer types from `[^']*' to `[^']*': operator `='";
  run_store_cases(e, kNodeAssign, {
      {"char * = const char *", e.var("p", pc), e.var("q", pcc), true, incompatible},
      {"const char * = char *", e.var("q", pcc), e.var("p", pc), true, ""},
      {"char * = int *", e.var("p", pc), e.var("ip", e.pointer(e.ts().t_int)), true, incompatible},
      {"char * = void *", e.var("p", pc), e.var("vp", e.ts().t_void_ptr), true, ""},
      {"near = far", e.var("p", pc), e.var("fp", far_pc), true, incompatible},
      {"volatile lost", e.var("p", pc), e.var("vq", e.pointer(e.qualified(kTyChar, kQualVolatile))), true,
       incompatible},
  });
}

TEST(CheckAssignment, ArgumentsInitializationAndReturn) {
  Exprs e;
  TypeRec* pc = e.pointer(e.basic(kTyChar));
  TypeRec* pcc = e.pointer(e.qualified(kTyChar, kQualConst));
  // The callee node serves as the target only to supply the name in "of `put'". With a null callee
  // the message stops after the argument's number, which the newline in that row's pattern pins
  // down.
  TreeNode* callee = e.var("put", e.function(e.ts().t_int, e.param_list({pc})));
  // The parameter's type is passed as `to`, since the callee's own type is a function. A void `to`
  // in this context stands for an argument beyond the parameter list.
  run_store_cases(e, kStoreArgument, {
      {"known callee", callee, e.var("s", pcc), true,
       "W1350C: argument passing incompatible pointer types: expected `char \\*' actual `const char \\*': "
       "argument 1 of `put'", pc},
      {"through a pointer", nullptr, e.var("s", pcc), true,
       "W1351C: argument passing incompatible pointer types: expected `char \\*' actual `const char \\*': "
       "argument 1\n", pc},
      {"float for pointer", callee, e.real(2.0), false,
       "E4162C: argument passing: expected `[^']*' actual `double': argument 1 of `put'", pc},
      {"void argument", callee, e.var("v", e.ts().t_void), false,
       "E4160C: argument passing: void type specified: argument 1 of `put'", pc},
      {"extra argument", nullptr, e.num(1), false, "E4131C: argument passing: extra argument: argument 1", e.ts().t_void},
  });
  TreeNode* x = e.var("x", e.ts().t_int);
  run_store_cases(e, kStoreInitialization, {
      {"int from pointer", x, e.var("p", pc), true, "W1153C: initialization from `[^']*' to `int': `x'"},
      {"void initializer", x, e.var("v", e.ts().t_void), false, "E4127C: initialization: void type specified: `x'"},
  });
  SymbolRec* f = e.named("vf", e.function(e.ts().t_void), kSymFunction);
  // The messages for a return name the function found in scopes.function, so it has to be set
  // before these rows run. The rows have no target and give the return type through `to`.
  e.run().scopes.function = f;
  run_store_cases(e, kStoreReturn, {
      {"value from void function", nullptr, e.num(1), false, "E4130C: void type function `vf' cannot return value",
       e.ts().t_void},
  });
  // Now a function that returns int. Returning a void value is refused, while a pointer is only
  // warned about, as it is in a plain assignment to int.
  e.run().scopes.function = e.named("g", e.function(e.ts().t_int), kSymFunction);
  run_store_cases(e, kStoreReturn, {
      {"void returned", nullptr, e.var("v", e.ts().t_void), false,
       "E4134C: return: invalid void type specified in function `g'", e.ts().t_int},
      {"pointer returned", nullptr, e.var("p", pc), true, "W1151C: return: expected `int' actual `[^']*' in function `g'",
       e.ts().t_int},
  });
}

TEST(AssignExpression, BuildsTheStoreWithItsConversion) {
  Exprs e;
  TreeNode* c = e.var("c", e.basic(kTyChar));
  // Storing a long into a char puts a truncation over the value. The target stays the very node
  // passed in, and the result has the type of the target, not of the value.
  TreeNode* r = assign_expression(e.run(), kNodeAssign, c, e.var("l", e.basic(kTyLong)));
  ASSERT_EQ(r->node_kind, kNodeAssign);
  EXPECT_EQ(r->first, c);
  EXPECT_EQ(r->second->node_kind, kNodeTruncate);
  EXPECT_EQ(r->type->kind, kTyChar);
  // The target's qualifiers do not reach the node's type.
  TreeNode* v = e.var("v", e.qualified(kTyLong, kQualVolatile));
  EXPECT_EQ(assign_expression(e.run(), kNodeAssign, v, e.num(1))->type->quals, 0);
  EXPECT_EQ(e.fresh(), "");
  // A refused store gives back the shared error node, so callers can compare against it, and the
  // reason is reported separately.
  EXPECT_EQ(assign_expression(e.run(), kNodeAssign, e.string("abc"), e.var("p", e.pointer(e.basic(kTyChar)))),
            e.error());
  EXPECT_NE(e.fresh().find("E4118C"), std::string::npos);
  // Under the int-type switch a store to int from another kind warns.
  Exprs six({"-w6"});
  // Drops anything said while setting up with the option, so that the search below sees only what
  // the store reports.
  six.fresh();
  assign_expression(six.run(), kNodeAssign, six.var("i", six.ts().t_int), six.var("c", six.basic(kTyChar)));
  EXPECT_NE(six.fresh().find("W1275C: assignment from `char' to `int'"), std::string::npos);
}

TEST(IncrementDecrement, OneNodeOrTheTemporarySequence) {
  Exprs e;
  TreeNode* i = e.var("i", e.ts().t_int);
  // An int needs no temporary: a single node holds the operand and its step, and the step is a
  // scale node over the constant 1.
  TreeNode* r = increment_decrement(e.run(), kNodePostInc, i);
  ASSERT_EQ(r->node_kind, kNodePostInc);
  EXPECT_EQ(r->first, i);
  ASSERT_EQ(r->second->node_kind, kNodeScale);
  EXPECT_EQ(const_int_value(static_cast<const CntRec*>(r->second->first)), 1);

  // A pointer steps by its element's size.
  TreeNode* p = e.var("p", e.pointer(e.basic(kTyLong)));
  r = increment_decrement(e.run(), kNodePreDec, p);
  ASSERT_EQ(r->node_kind, kNodePreDec);
  ASSERT_EQ(r->second->node_kind, kNodeScale);
  // The step is in bytes: a long takes four here, so moving back by one element subtracts 4.
  EXPECT_EQ(const_int_value(static_cast<const CntRec*>(r->second->first)), 4);

  // A char is promoted: ((t = lhs), (lhs = t + 1)), t.
  TreeNode* c = e.var("c", e.basic(kTyChar));
  r = increment_decrement(e.run(), kNodePostInc, c);
  ASSERT_EQ(r->node_kind, kNodeComma);
  // The value of the whole expression is the temporary, which keeps the old contents. With c at 5,
  // t becomes 5, c becomes 6, and the expression yields 5.
  const TreeNode* t = r->second;
  EXPECT_EQ(t->node_kind, kNodeReg);
  const auto* pair = static_cast<const TreeNode*>(r->first);
  ASSERT_EQ(pair->node_kind, kNodeComma);
  const auto* save = static_cast<const TreeNode*>(pair->first);
  ASSERT_EQ(save->node_kind, kNodeAssign);
  EXPECT_EQ(save->first, t);
  const auto* lhs = save->second;
  ASSERT_EQ(lhs->node_kind, kNodeLhs);
  EXPECT_EQ(lhs->first, c);
  const TreeNode* store = pair->second;
  ASSERT_EQ(store->node_kind, kNodeAssign);
  // Both halves must share one kNodeLhs node, the same pointer and not an equal copy, so that the
  // operand appears once and the read and the write refer to the same place.
  EXPECT_EQ(store->first, lhs);
  EXPECT_EQ(store->type->kind, kTyChar);

  // The prefix form yields the new value, so there is nothing old to save and one assignment is
  // enough. It still goes through kNodeLhs, because the char is both read and written.
  TreeNode* pre = increment_decrement(e.run(), kNodePreInc, e.var("c2", e.basic(kTyChar)));
  ASSERT_EQ(pre->node_kind, kNodeAssign);
  EXPECT_EQ(static_cast<const TreeNode*>(pre->first)->node_kind, kNodeLhs);
  EXPECT_EQ(e.fresh(), "");

  EXPECT_EQ(increment_decrement(e.run(), kNodePostInc, e.var("s", e.tagged(kTyStruct, "S"))), e.error());
  EXPECT_NE(e.fresh().find("E4005C: invalid operands: scalar type required: operator `++'"), std::string::npos);
  // A constant is a scalar and passes the type check above, but it cannot be stored to. The
  // message opens with "increment/decrement" where a plain store says "assignment".
  EXPECT_EQ(increment_decrement(e.run(), kNodePreInc, e.num(1)), e.error());
  EXPECT_NE(e.fresh().find("E4120C: increment/decrement: invalid lvalue"), std::string::npos);
  // A cast as the operand draws a W message, unlike the constant above. Only that message is
  // checked; the returned node is not.
  TreeNode* cast = node_make1(e.run().trees, kNodeTypeconv, e.ts().t_int, e.var("k", e.ts().t_int));
  increment_decrement(e.run(), kNodePreInc, cast);
  EXPECT_NE(e.fresh().find("W1345C: increment/decrement: invalid lvalue"), std::string::npos);
}

TEST(CompoundAssignment, ValueThroughATemporary) {
  Exprs e;
  TreeNode* c = e.var("c", e.basic(kTyChar));
  TreeNode* r = compound_assignment(e.run(), 18, kNodeAdd, c, e.num(2));
  // The first half computes the sum into a register temporary, the second stores it back through
  // kNodeLhs. With c at 5, the temporary gets 5 + 2 = 7 and then c gets 7.
  ASSERT_EQ(r->node_kind, kNodeSequence);
  const auto* first = static_cast<const TreeNode*>(r->first);
  ASSERT_EQ(first->node_kind, kNodeAssign);
  EXPECT_EQ(static_cast<const TreeNode*>(first->first)->node_kind, kNodeReg);
  const TreeNode* sum = first->second;
  ASSERT_EQ(sum->node_kind, kNodeAdd);
  // The flag marks the sum as the value of a compound assignment. The addition is done in int
  // because the char is promoted; only the store, and with it the whole expression, goes back to
  // char.
  EXPECT_TRUE(sum->nflags & kFlagCompoundValue);
  EXPECT_EQ(sum->type, e.ts().t_int);
  const TreeNode* second = r->second;
  ASSERT_EQ(second->node_kind, kNodeAssign);
  EXPECT_EQ(static_cast<const TreeNode*>(second->first)->node_kind, kNodeLhs);
  EXPECT_EQ(r->type->kind, kTyChar);

  TreeNode* u = e.var("u", e.ts().t_uint);
  // The caller asks for the plain shift and the unsigned operand turns it into kNodeShrUnsigned,
  // so the caller need not choose between them.
  r = compound_assignment(e.run(), 11, kNodeShr, u, e.num(1));
  EXPECT_EQ(static_cast<const TreeNode*>(r->first)->second->node_kind, kNodeShrUnsigned);
  EXPECT_EQ(e.fresh(), "");

  // Adding an int and a pointer gives a pointer, which cannot go back into the int on the left, so
  // the operation is refused as a whole.
  EXPECT_EQ(compound_assignment(e.run(), 18, kNodeAdd, e.var("i", e.ts().t_int), e.var("p", e.pointer(e.ts().t_int))),
            e.error());
  EXPECT_NE(e.fresh().find("E4008C: invalid operands: operation and assignment from pointer type to integral type: "
                           "operator `+='"),
            std::string::npos);
  compound_assignment(e.run(), 16, kNodeMod, e.var("d", e.ts().t_double), e.num(2));
  EXPECT_TRUE(Exprs::matches(e.fresh(), "E4208C: invalid type combination of `double' and `int': integral type "
                                        "required: operator `%='"));
}

TEST(Lvalues, QueriesAndUnaryOperands) {
  Exprs e;
  TypeRec* ci = e.qualified(kTyInt, kQualConst);
  // An array is const when its elements are, through any nesting of arrays. A pointer to const is
  // not: it can itself be changed.
  EXPECT_TRUE(is_const(e.array(ci, 3)));
  EXPECT_TRUE(is_const(e.array(e.array(ci, 3), 2)));
  EXPECT_FALSE(is_const(e.pointer(ci)));
  EXPECT_TRUE(is_const_object(e.tagged(kTyStruct, "C", true, kTagConstMember)));
  // The object queries look through the array to its element type and then at the tag's members,
  // so one volatile member makes the whole array volatile.
  EXPECT_TRUE(is_volatile_object(e.array(e.tagged(kTyUnion, "V", true, kTagVolatileMember), 2)));
  EXPECT_TRUE(is_io(e.qualified(kTyInt, kQualIo)));

  EXPECT_EQ(unqualified(e.run(), ci)->quals, 0);
  EXPECT_EQ(unqualified(e.run(), ci)->kind, kTyInt);
  TypeRec* i = e.ts().t_int;
  // A type without qualifiers comes back as the same record, so comparing type pointers still
  // works afterwards.
  EXPECT_EQ(unqualified(e.run(), i), i);

  EXPECT_EQ(unary_integral(e.run(), kNodeComplement, e.real(1.0)), e.error());
  EXPECT_NE(e.fresh().find("E4006C: invalid operands: integral type required: operator `~'"), std::string::npos);
  EXPECT_EQ(unary_arithmetic(e.run(), kNodeUnaryMinus, e.var("p", e.pointer(i))), e.error());
  EXPECT_NE(e.fresh().find("E4007C: invalid operands: arithmetic type required: operator `-'"), std::string::npos);
  TreeNode* neg = unary_arithmetic(e.run(), kNodeUnaryMinus, e.var("c", e.basic(kTyChar)));
  EXPECT_EQ(neg->node_kind, kNodeUnaryMinus);
  // The char operand is promoted, and the result is the shared int type itself, not merely one of
  // the same kind.
  EXPECT_EQ(neg->type, i);

  TreeNode* value_only = e.var("x", i);
  // The flag alone takes away lvalue status: the node is an ordinary variable of type int.
  value_only->nflags2 |= kFlag2ValueOnly;
  EXPECT_FALSE(is_lvalue(e.run(), value_only));
  TreeNode* cast = node_make1(e.run().trees, kNodeTypeconv, i, e.var("y", i));
  EXPECT_FALSE(is_lvalue(e.run(), cast));
  // The same kind of cast is an lvalue only under this switch. A store through it then passes, but
  // with a warning.
  Exprs traditional({"-Xt"});
  TreeNode* cast2 = node_make1(traditional.run().trees, kNodeTypeconv, i, traditional.var("y", i));
  EXPECT_TRUE(is_lvalue(traditional.run(), cast2));
  EXPECT_TRUE(check_assignment(traditional.run(), kNodeAssign, 0, cast2, traditional.num(1), i, i));
  EXPECT_NE(traditional.fresh().find("W1276C: cast expression cannot be lvalue"), std::string::npos);

  TreeNode* step = int_constant_node(e.run(), i, 1);
  TreeNode* post = node_make(e.run().trees, kNodePostInc, i, e.var("n", i), step);
  // Rewrites n++ as n = n + 1, which suits places where the old value is not needed. The step node
  // is reused, not built again.
  TreeNode* as = postfix_to_assignment(e.run(), post);
  ASSERT_EQ(as->node_kind, kNodeAssign);
  EXPECT_EQ(as->second->node_kind, kNodeAdd);
  EXPECT_EQ(as->second->second, step);

  // The bounds belong to the range: -5 is inside and 6 is outside. The value travels as uint32_t
  // but has to be compared as signed, or -5 would count as a huge number above the upper bound of
  // 5.
  CntRec* lo = int_const(e.run().ir, kDkI2, 0, static_cast<uint32_t>(-5));
  CntRec* hi = int_const(e.run().ir, kDkI2, 0, 5);
  EXPECT_TRUE(constant_in_range(int_const(e.run().ir, kDkI2, 0, static_cast<uint32_t>(-5)), lo, hi, i));
  EXPECT_FALSE(constant_in_range(int_const(e.run().ir, kDkI2, 0, 6), lo, hi, i));
}

TEST(Lvalues, EllipsisNeedsTheArgumentList) {
  Exprs e;
  EXPECT_EQ(ellipsis_operand(e.run()), e.error());
  EXPECT_NE(e.fresh().find("E4221C: invalid `...' in expression"), std::string::npos);
  SymbolRec* list = e.named("__builtin_va_alist", e.ts().t_int);
  // Until this name is bound, `...` has nothing to refer to and gives the error above. Once bound,
  // the operand becomes the address of that symbol.
  sym_bind(list, false);
  TreeNode* r = ellipsis_operand(e.run());
  EXPECT_EQ(r->node_kind, kNodeAddressOf);
  EXPECT_EQ(e.fresh(), "");
  // Under this switch the use of `...` is itself warned about. The search looks for that one
  // warning and allows other messages beside it.
  Exprs c({"-Xc"});
  ellipsis_operand(c.run());
  EXPECT_NE(c.fresh().find("W1289C: `...' in expression violates ANSI C specification"), std::string::npos);
}

}  // namespace
}  // namespace cc
