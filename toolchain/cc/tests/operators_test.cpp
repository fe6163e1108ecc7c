// The operator builders: the trees they build and the messages they give.
#include "toolchain/cc/parser/expressions/operators.h"

#include <gtest/gtest.h>

#include "toolchain/cc/parser/expressions/assignments.h"
#include "toolchain/cc/parser/expressions/lvalues.h"
#include "toolchain/cc/tests/expression_fixture.h"

namespace cc {
namespace {

// Node kinds of the operators tested here. They are passed to the builders and compared with the
// node_kind of the result, as when a negated && must come out as kOrOr.
constexpr unsigned kOrOr = 20, kAndAnd = 21, kEq = 22, kNe = 23, kLt = 24, kGe = 27;

// A tree as text: kind names, symbol names, constant values.
std::string shape(const TreeNode* n, int depth = 0) {
  if (!n) return "null";
  // Bounds the recursion, so a very deep tree prints a short text with dots instead of using up
  // the stack.
  if (depth > 30) return "...";
  const TreeKindRow& row = kTreeKinds[n->node_kind];
  std::string s = row.name;
  if (n->node_kind == kNodeIntConst) return s + ":" + std::to_string(const_int_value(static_cast<const CntRec*>(n->first)));
  // A node with a symbol prints just the symbol's name, so the expected texts read like the
  // source. The name is taken with its stored length.
  if (const SymbolRec* sym = node_symbol(n)) return std::string(sym->ident->name->text(), sym->ident->name->length);
  std::string parts;
  auto add = [&](const std::string& p) { parts += (parts.empty() ? "" : ", ") + p; };
  // Only operands marked 'e' in the kind's row are trees and may be followed. Others are left out
  // of the text, so a node such as scale prints as its bare name.
  if (row.operands[0] == 'e') add(shape(static_cast<const TreeNode*>(n->first), depth + 1));
  // The first letter is tested before the second is read, as a row without operands may end there.
  if (row.operands[0] && row.operands[1] == 'e') add(shape(n->second, depth + 1));
  // The second operand of a bit-field is a member symbol stored under a tree's type. Its name is
  // added here by hand, giving texts such as bitfield(..., f).
  if (n->node_kind == kNodeBitfield && n->second) {
    const auto* m = reinterpret_cast<const SymbolRec*>(n->second);
    add(std::string(m->ident->name->text(), m->ident->name->length));
  }
  return parts.empty() ? s : s + "(" + parts + ")";
}

// One expression with its expected text. The tree is built while the braced list is evaluated,
// before any comparison starts.
struct ShapeCase {
  const char* what;
  TreeNode* built;
  const char* shape;
};

// Compares the whole list and then requires that nothing was printed. This also covers messages
// left from earlier in the test, so an expected message has to be fetched before the call.
void expect_shapes(Exprs& e, const std::vector<ShapeCase>& cases) {
  for (const ShapeCase& c : cases) EXPECT_EQ(shape(c.built), c.shape) << c.what;
  EXPECT_EQ(e.fresh(), "");
}

// Members are initialised in the order declared, so e must stay first: the types and variables
// below are made from it. gtest builds a new fixture for each test, so symbols and messages do not
// carry over. In this data model an int takes 2 bytes and a long 4, which the scaled constants
// below rely on.
class Operators : public ::testing::Test {
 protected:
  Exprs e;
  TypeRec* t_int = e.ts().t_int;
  TypeRec* t_long = e.basic(kTyLong);
  TreeNode* x = e.var("x", t_int);
  TreeNode* y = e.var("y", t_int);
  TreeNode* u = e.var("u", e.ts().t_uint);
  TreeNode* p = e.var("p", e.pointer(t_int));
  TreeNode* q = e.var("q", e.pointer(t_int));
  // The texts show the names given here, lp, fp and fq, not the names of the C++ members.
  TreeNode* far_lp = e.var("lp", far_pointer_of(e.run(), e.pointer(t_long)));
  TreeNode* far_ip = e.var("fp", far_pointer_of(e.run(), e.pointer(t_int)));
  TreeNode* far_iq = e.var("fq", far_pointer_of(e.run(), e.pointer(t_int)));
  TreeNode* a = e.var("a", e.array(t_int, 4));
  CcRun& run = e.run();
};

TEST_F(Operators, PointerArithmeticScalesTheIndex) {
  // Built outside the list because its types are checked again below. A constant index is scaled
  // at once, 1 * 4 = 4, while a variable one stays a product in the tree.
  TreeNode* far_step = binary_expression(run, kNodeAdd, far_lp, e.num(1));
  TreeNode* swapped = binary_expression(run, kNodeAdd, e.num(1), far_lp);
  expect_shapes(e, {
                       {"p + 1", binary_expression(run, kNodeAdd, p, e.num(1)), "binary+(p, integer-constant:2)"},
                       {"far long pointer + 1", far_step, "binary+(lp, integer-constant:4)"},
                       {"1 + p is p + 1", swapped, "binary+(lp, integer-constant:4)"},
                       {"p - 1", binary_expression(run, kNodeSub, p, e.num(1)), "binary-(p, integer-constant:2)"},
                       {"p + x", binary_expression(run, kNodeAdd, p, x),
                        "binary+(p, binary*((typeconv)(x), integer-constant:2))"},
                   });
  // The far step is reckoned in unsigned long and keeps the pointer's type.
  EXPECT_EQ(far_step->second->type->kind, kTyULong);
  // Compares the type records themselves, so the result has the very type of the pointer and not
  // just an equal one.
  EXPECT_EQ(far_step->type, far_lp->type);
  TreeNode* scaled_index = binary_expression(run, kNodeAdd, p, x)->second;
  // The mark sits on the product, the second operand of the sum, and not on the sum.
  EXPECT_TRUE(scaled_index->nflags & kFlagScaled);
}

TEST_F(Operators, PointerDifferenceDividesByTheElementSize) {
  TreeNode* d = binary_expression(run, kNodeSub, far_ip, far_iq);
  // From the inside out: both pointers are converted, subtracted, the result is converted to the
  // signed type, and only then divided by the int's 2 bytes. A negative distance therefore divides
  // as a signed number.
  EXPECT_EQ(shape(d), "/((typeconv)(binary-((typeconv)(fp), (typeconv)(fq))), integer-constant:2)");
  EXPECT_EQ(d->type->kind, kTyLong);
  // The difference itself is reckoned in unsigned long.
  EXPECT_EQ(static_cast<TreeNode*>(static_cast<TreeNode*>(d->first)->first)->type->kind, kTyULong);
  // Near pointers give an int.
  EXPECT_EQ(binary_expression(run, kNodeSub, p, q)->type, t_int);
  EXPECT_EQ(e.fresh(), "");

  // The optimising front end shifts by a power of two instead.
  Exprs o({"-zfe=OF"});
  TreeNode* of = o.var("fp", far_pointer_of(o.run(), o.pointer(o.ts().t_int)));
  TreeNode* og = o.var("fq", far_pointer_of(o.run(), o.pointer(o.ts().t_int)));
  TreeNode* shifted = binary_expression(o.run(), kNodeSub, of, og);
  // An element of 2 bytes is 2 to the power 1, so the count is 1.
  EXPECT_EQ(shape(shifted), ">>((typeconv)(binary-((typeconv)(fp), (typeconv)(fq))), integer-constant:1)");
  // The shift has to be the signed one, or a negative distance would turn into a large positive
  // one.
  EXPECT_EQ(shifted->node_kind, kNodeShrSigned);
  // A struct of three bytes divides.
  TypeRec* three = o.tagged(kTyStruct, "three");
  // The tagged struct has no members to take a size from, so one is set by hand. 3 is no power of
  // two, so no shift can replace the division even under the option.
  static_cast<SymbolRec*>(three->upper)->size = int_const(o.run().ir, kDkI2, 0, 3);
  TreeNode* s1 = o.var("s1", o.pointer(three));
  TreeNode* s2 = o.var("s2", o.pointer(three));
  EXPECT_EQ(binary_expression(o.run(), kNodeSub, s1, s2)->node_kind, kNodeDiv);
}

TEST_F(Operators, ShiftsTakeTheKindOfTheirLeftOperand) {
  // The same operator gives two node kinds; the operand x is an int and u an unsigned int, and the
  // count is the same for both.
  EXPECT_EQ(binary_expression(run, kNodeShr, x, e.num(1))->node_kind, kNodeShrSigned);
  EXPECT_EQ(binary_expression(run, kNodeShr, u, e.num(1))->node_kind, kNodeShrUnsigned);
  // The count takes the promoted left operand's type.
  TreeNode* c = e.var("c", e.basic(kTyChar));
  // The char is promoted to int and the long count is brought down to that type. An ordinary
  // binary operator would instead raise both sides to long.
  TreeNode* s = binary_expression(run, kNodeShl, c, e.var("l", t_long));
  EXPECT_EQ(s->type, t_int);
  EXPECT_EQ(s->second->type, t_int);
  EXPECT_EQ(e.fresh(), "");
}

TEST_F(Operators, ComparisonsAreBooleanAndConstantsGoRight) {
  // The constant moves to the right for an equality, where swapping needs no change of operator.
  // The ordering below would need < turned into >, and it is left as written.
  TreeNode* eq = relational_expression(run, kEq, e.num(0), x);
  EXPECT_EQ(shape(eq), "==(x, integer-constant:0)");
  EXPECT_EQ(eq->type->kind, kTyBoolean);
  // An ordering keeps its operands where they stand.
  EXPECT_EQ(shape(relational_expression(run, kLt, e.num(0), x)), "<(integer-constant:0, x)");
  // A constant result is an int.
  TreeNode* folded = relational_expression(run, kLt, e.num(1), e.num(2));
  // 1 < 2 is known at once. The result is an ordinary integer constant, so its type is int and not
  // the boolean type of a comparison kept in the tree.
  EXPECT_EQ(shape(folded), "integer-constant:1");
  EXPECT_EQ(folded->type, t_int);
  // Pointers meet the null pointer silently, other integers with a warning.
  relational_expression(run, kEq, p, e.num(0));
  // Empties the messages before the next comparison, so the warning below can only come from
  // comparing p with 1.
  EXPECT_EQ(e.fresh(), "");
  relational_expression(run, kEq, p, e.num(1));
  EXPECT_TRUE(Exprs::matches(e.fresh(), "W1236C: invalid type combination of `int \\*' and `int': operator `=='"));
}

TEST_F(Operators, LogicalOperatorsShortCutTheirConstants) {
  // An operand whose value is known to be zero but whose left side x still has to be evaluated. It
  // separates dropping a value from dropping an evaluation.
  TreeNode* comma_zero = node_make(run.trees, kNodeComma, t_int, x, e.num(0));
  // An operand that decides the result replaces the whole expression; one that does not leaves the
  // other side, compared with zero so that the result is 0 or 1. In (x, 0) || y the zero becomes a
  // nop, x is kept before the comparison of y, and the order of evaluation stays.
  expect_shapes(e, {
                       {"0 || y", logical_expression(run, kOrOr, e.num(0), y), "!=(y, integer-constant:0)"},
                       {"1 || y", logical_expression(run, kOrOr, e.num(1), y), "integer-constant:1"},
                       {"0 && y", logical_expression(run, kAndAnd, e.num(0), y), "integer-constant:0"},
                       {"1 && y", logical_expression(run, kAndAnd, e.num(1), y), "!=(y, integer-constant:0)"},
                       {"y || 0", logical_expression(run, kOrOr, y, e.num(0)), "!=(y, integer-constant:0)"},
                       {"y && 1", logical_expression(run, kAndAnd, y, e.num(1)), "!=(y, integer-constant:0)"},
                       {"1 && 0", logical_expression(run, kAndAnd, e.num(1), e.num(0)), "integer-constant:0"},
                       {"(x, 0) || y", logical_expression(run, kOrOr, comma_zero, y),
                        ",(,(x, nop), !=(y, integer-constant:0))"},
                       {"(x, 0) || 0 keeps its value", logical_expression(run, kOrOr, comma_zero, e.num(0)),
                        ",(x, integer-constant:0)"},
                       {"x && y", logical_expression(run, kAndAnd, x, y),
                        "&&(cond(!=(x, integer-constant:0), nop), cond(!=(y, integer-constant:0), nop))"},
                   });
}

TEST_F(Operators, NotNegatesConditionsInPlace) {
  // Built once and printed again after the negation. Changing its nodes instead of building new
  // ones would show in that second text.
  TreeNode* both = logical_expression(run, kAndAnd, x, y);
  // Comparisons turn into their opposites, < into >= and back. An && becomes an || with both sides
  // negated, so no separate node for the ! is left in the tree.
  expect_shapes(e, {
                       {"!x", not_expression(run, x), "==(x, integer-constant:0)"},
                       {"!(x < y)", not_expression(run, relational_expression(run, kLt, x, y)), ">=(x, y)"},
                       {"!(x >= y)", not_expression(run, relational_expression(run, kGe, x, y)), "<(x, y)"},
                       {"!(x && y)", not_expression(run, both),
                        "||(cond(==(x, integer-constant:0), nop), cond(==(y, integer-constant:0), nop))"},
                       {"!3", not_expression(run, e.num(3)), "integer-constant:0"},
                       {"!p", not_expression(run, p), "==(p, integer-constant:0)"},
                   });
  // The negation leaves the condition it was given alone.
  EXPECT_EQ(shape(both), "&&(cond(!=(x, integer-constant:0), nop), cond(!=(y, integer-constant:0), nop))");
  TypeRec* s = e.tagged(kTyStruct, "S");
  // A failed builder returns the run's error node, which can be compared directly, and the message
  // is fetched separately.
  EXPECT_EQ(not_expression(run, e.var("st", s)), e.error());
  EXPECT_TRUE(Exprs::matches(e.fresh(), "E4005C: invalid operands: scalar type required: operator `!'"));
}

TEST_F(Operators, AddressesAndIndirection) {
  // Taking the address undoes the indirection and the other way round, so &*p and *&x give back
  // their operands with neither node left. An array operand is first turned into its address plus
  // an offset: a[1] is 1 * 2 = 2 bytes on, and 1[a] must build the same tree.
  TreeNode* star_p = dereference(run, p);
  TreeNode* address = address_of(run, star_p);
  expect_shapes(e, {
                       {"*p", star_p, "unary*(p)"},
                       {"&*p", address, "p"},
                       {"*&x", dereference(run, address_of(run, x)), "x"},
                       {"&x", address_of(run, x), "unary&(x)"},
                       {"*a", dereference(run, a), "unary*(binary+(unary&(a), integer-constant:0))"},
                       {"a[1]", subscript(run, a, e.num(1)), "unary*(binary+(unary&(a), integer-constant:2))"},
                       {"1[a]", subscript(run, e.num(1), a), "unary*(binary+(unary&(a), integer-constant:2))"},
                       {"p[x]", subscript(run, p, x), "unary*(binary+(p, binary*((typeconv)(x), integer-constant:2)))"},
                   });
  // The text of &*p is just p, and p by itself is an lvalue. This mark is what tells the result
  // from the plain variable.
  EXPECT_TRUE(address->nflags2 & kFlag2RvalueAggregate);
  EXPECT_EQ(address->type->base, t_int);
  // An & written in the source must not carry the implicit mark, which the decay below does carry.
  EXPECT_FALSE(address_of(run, x)->nflags2 & kFlag2ImplicitAddress);
  // Taken for a decay, the address is marked implicit and points to the
  // element.
  TreeNode* decayed = take_address(run, a, 2);
  EXPECT_TRUE(decayed->nflags2 & kFlag2ImplicitAddress);
  // The base is the int element. With the array type as base, adding 1 would step over all four
  // elements.
  EXPECT_EQ(decayed->type->base, t_int);
  EXPECT_EQ(e.fresh(), "");
}

TEST_F(Operators, AddressErrorsAndWarnings) {
  struct Case {
    const char* what;
    TreeNode* operand;
    bool fails;
    const char* message;
  };
  TypeRec* bits_type = e.ts().t_uint;
  SymbolRec* field = e.named("f", bits_type, kSymMember);
  field->sflags |= kSymBitfield;
  field->bf_width = 3;
  // Put together by hand, as no struct is laid out here: an address first, then the member symbol
  // in the place of a tree. The field's name is needed for the message.
  TreeNode* bitfield = node_make(run.trees, kNodeBitfield, bits_type, address_of(run, x), reinterpret_cast<TreeNode*>(field));
  TreeNode* in_register = e.var("r", t_int, kScRegister);
  TreeNode* void_object = dereference(run, e.var("vp", e.pointer(e.ts().t_void)));
  // fails says whether the error node comes back. The register variable only draws a warning, so
  // its address must still be a usable tree. The null operand in the last row selects the
  // indirection of x instead of an address.
  const std::vector<Case> cases = {
      {"&(x + 1)", binary_expression(run, kNodeAdd, x, e.num(1)), true, "E4166C: take address of rvalue: operator `&'"},
      {"&bits.f", bitfield, true, "E4154C: cannot take address of bit-field `f'"},
      {"&r", in_register, false, "W1139C: cannot take address of `r' declared with `register' storage class specifier"},
      {"&*vp", void_object, true, "E4165C: cannot take address of void type expression: operator `&'"},
      {"*x", nullptr, true, "E4002C: invalid operands: pointer or array type are expected: operator `\\*'"},
  };
  for (const Case& c : cases) {
    TreeNode* r = c.operand ? address_of(run, c.operand) : dereference(run, x);
    EXPECT_EQ(r == e.error(), c.fails) << c.what;
    // Fetching the message in each round keeps the cases apart; one left unread would show up in
    // the next.
    EXPECT_TRUE(Exprs::matches(e.fresh(), c.message)) << c.what;
  }
  // A cast under `&' is skipped with a warning.
  TreeNode* cast = make_conversion(run, kNodeTypeconv, t_int, e.var("l", t_long));
  // The address is that of the long l itself, so the cast is gone from the tree and the warning is
  // its only trace.
  EXPECT_EQ(shape(take_address(run, cast, 0)), "unary&(l)");
  EXPECT_TRUE(Exprs::matches(e.fresh(), "W1138C: cannot take address of cast expression"));
  // The address of an object held in a register: W1000C, the first number.
  TreeNode* held = dereference(run, p);
  // The mark is set on a node made for this check, so the other trees of the test that use p are
  // not affected.
  held->aux |= kAuxRegisterObject;
  address_of(run, held);
  EXPECT_TRUE(Exprs::matches(e.fresh(), "W1000C: cannot take address of object in register storage"));
}

// A struct { int a; long b; unsigned f:3; } with its layout.
struct Layout {
  TypeRec* type;
  SymbolRec* tag;
};
// Lays the struct out by hand: a takes bytes 0 and 1, b bytes 2 to 5, and f the unit at byte 6,
// for a size of 8. The builders read these offsets directly, so the expected constants 0, 2 and 6
// come from this table.
Layout three_members(Exprs& e) {
  Layout l{e.tagged(kTyStruct, "S"), nullptr};
  l.tag = static_cast<SymbolRec*>(l.type->upper);
  struct Field {
    const char* name;
    TypeRec* type;
    int offset;
    uint8_t width;
  };
  const Field fields[] = {{"a", e.ts().t_int, 0, 0}, {"b", e.basic(kTyLong), 2, 0}, {"f", e.ts().t_uint, 6, 3}};
  // Points at the place where the next member is to be hung: first the tag's list head, then each
  // member's own link. The list keeps the order of the table without a special case for the first
  // entry.
  SymbolRec** link = &l.tag->first_member;
  for (const Field& f : fields) {
    SymbolRec* m = e.named(f.name, f.type, kSymMember);
    m->offset = int_const(e.run().ir, kDkI2, 0, static_cast<uint32_t>(f.offset));
    // A width of zero stands for an ordinary member, so only f gets the bit-field mark and fields.
    if (f.width) {
      m->sflags |= kSymBitfield;
      m->bf_width = f.width;
      m->bf_type = f.type;
    }
    *link = m;
    link = &m->member_next;
  }
  l.tag->size = int_const(e.run().ir, kDkI2, 0, 8);
  return l;
}

// The member functions take an identifier record and not a string. A name that no member has, such
// as z, can be entered too, which the failing lookups need.
IdentRec* ident(Exprs& e, const char* name) {
  return ident_enter(e.run().scopes, e.run().scopes.ordinary, name, static_cast<uint32_t>(std::strlen(name)));
}

TEST_F(Operators, MembersAreTheObjectsAddressPlusTheirOffset) {
  const Layout s = three_members(e);
  TreeNode* object = e.var("s", s.type);
  TreeNode* sp = e.var("sp", e.pointer(s.type));
  // Both forms build an address and add the member's offset. The dot takes the object's address
  // first, while the arrow uses the pointer as it is. An offset of 0 stays in the tree, as s.a
  // shows.
  TreeNode* b = member(run, object, ident(e, "b"));
  TreeNode* f = member_through_pointer(run, sp, ident(e, "f"));
  expect_shapes(e, {
                       {"s.a", member(run, object, ident(e, "a")), "unary*(binary+(unary&(s), integer-constant:0))"},
                       {"s.b", b, "unary*(binary+(unary&(s), integer-constant:2))"},
                       {"sp->f", f, "bitfield(binary+(sp, integer-constant:6), f)"},
                   });
  EXPECT_EQ(b->type->kind, kTyLong);
  EXPECT_EQ(f->node_kind, kNodeBitfield);
  // A const struct's members are const.
  TreeNode* constant = e.var("cs", e.qualified(kTyStruct, kQualConst));
  // The qualified type is given the tag of S, so both types share one list of members. The const
  // found below can then come only from the object's type, as b itself is declared without it.
  constant->type->upper = s.tag;
  EXPECT_TRUE(member(run, constant, ident(e, "b"))->type->quals & kQualConst);

  struct Case {
    const char* what;
    TreeNode* object;
    const char* name;
    bool arrow;
    const char* message;
  };
  // The last argument leaves the struct incomplete, so the failure is the missing definition and
  // not the missing member.
  TreeNode* ip = e.var("ip", e.pointer(e.tagged(kTyStruct, "I", false)));
  const std::vector<Case> cases = {
      {"s.z", object, "z", false, "E4138C: field `z' is undefined in `struct S': operator `\\.'"},
      {"sp->z", sp, "z", true, "E4138C: field `z' is undefined in `struct S': operator `->'"},
      {"x.a", x, "a", false, "E4239C: struct/union type required for left operand: access to member `a': operator `\\.'"},
      {"x->a", x, "a", true,
       "E4238C: pointer to struct/union type required for left operand: access to member `a': operator `->'"},
      {"ip->a", ip, "a", true, "E4137C: undefined field `a': `struct I' is incomplete type: operator `->'"},
  };
  // The flag picks the function, and with it the operator named in the message. Every case must
  // return the error node, whether the object or the name is at fault.
  for (const Case& c : cases) {
    TreeNode* r = c.arrow ? member_through_pointer(run, c.object, ident(e, c.name)) : member(run, c.object, ident(e, c.name));
    EXPECT_EQ(r, e.error()) << c.what;
    const std::string out = e.fresh();
    EXPECT_TRUE(Exprs::matches(out, c.message)) << c.what << ": " << out;
  }
  // The bit-field's address cannot be taken.
  EXPECT_EQ(address_of(run, f), e.error());
  EXPECT_TRUE(Exprs::matches(e.fresh(), "E4154C: cannot take address of bit-field `f'"));
}

TEST(OperatorsLenient, TraditionalCNamesNoStructForAnUnknownMember) {
  Exprs t({"-Xt"});
  // The layout is built again because types and symbols belong to the run they were made in.
  const Layout s = three_members(t);
  // The same mistake as s.z in the default mode, which gives E4138C and names the struct. Here
  // both the number and the text differ.
  EXPECT_EQ(member(t.run(), t.var("s", s.type), ident(t, "nowhere")), t.error());
  EXPECT_TRUE(Exprs::matches(t.fresh(), "E4071C: undefined field `nowhere'"));
}

TEST_F(Operators, ConditionalTypes) {
  TreeNode* lq = e.var("lq", e.pointer(t_long));
  // The zero counts as a null pointer, so the result takes the pointer type of the other branch
  // and nothing is printed. The condition x is turned into a comparison with zero.
  TreeNode* null_first = conditional_expression(run, x, e.num(0), p);
  EXPECT_EQ(null_first->type->kind, kTyPointer);
  EXPECT_EQ(null_first->type->base->kind, kTyInt);
  EXPECT_EQ(shape(null_first), "?:(cond(!=(x, integer-constant:0), nop), :(integer-constant:0, p))");
  EXPECT_EQ(e.fresh(), "");
  TreeNode* mixed = conditional_expression(run, x, p, lq);
  // Two pointers to different types meet in the void pointer. The result can still be used, so
  // this is a warning and no error.
  EXPECT_EQ(mixed->type, run.types.t_void_ptr);
  EXPECT_TRUE(Exprs::matches(e.fresh(), "W1240C: invalid type combination of `int \\*' and `long \\*': compatible types required"));
  // A constant condition picks its branch, which is no lvalue.
  TreeNode* picked = conditional_expression(run, e.num(1), x, y);
  EXPECT_EQ(shape(picked), "x");
  // The tree is just x, which could otherwise be assigned to. The mark keeps 1 ? x : y a mere
  // value even though no conditional node is left.
  EXPECT_TRUE(picked->nflags2 & kFlag2ValueOnly);
  EXPECT_FALSE(is_lvalue(run, picked));
  // The branch picked takes the type of the whole.
  TreeNode* widened = conditional_expression(run, e.num(1), x, e.var("l", t_long));
  // The branch that is dropped still counts for the type: x is an int, l a long, so x is extended
  // before it is returned.
  EXPECT_EQ(shape(widened), "signed-extend(x)");
  EXPECT_EQ(widened->type, t_long);
  // A struct condition is no scalar.
  TypeRec* s = e.tagged(kTyStruct, "S");
  // Both branches are fine here, so the error can only come from the condition.
  EXPECT_EQ(conditional_expression(run, e.var("st", s), x, y), e.error());
  EXPECT_TRUE(Exprs::matches(e.fresh(), "E4147C: invalid type for conditional expression: `struct S' specified: scalar type expected: operator `\\?:'"));
}

TEST_F(Operators, ElementSizes) {
  // The size is that of what the pointer points to, the 4 bytes of a long, and not the size of the
  // far pointer.
  EXPECT_EQ(shape(element_size(run, far_lp->type, kNodeAdd)), "integer-constant:4");
  // One element of the array, 2 bytes, and not the 8 bytes of the whole.
  EXPECT_EQ(shape(element_size(run, a->type, kNodeAdd)), "integer-constant:2");
  // No pointer: the data model's pointer size stands in after the error.
  EXPECT_EQ(shape(element_size(run, t_int, kNodeAdd)), "integer-constant:2");
  EXPECT_TRUE(Exprs::matches(e.fresh(), "E4124C: scaling evaluation: pointer type or array type required: operator `\\+'"));
  // An empty struct cannot scale.
  TypeRec* empty = e.tagged(kTyStruct, "E");
  // A size of zero is known but useless: each step would stay in place and a pointer difference
  // would divide by zero. The error node is returned, unlike the case above, where a size stands
  // in.
  static_cast<SymbolRec*>(empty->upper)->size = int_const(run.ir, kDkI2, 0, 0);
  EXPECT_EQ(element_size(run, e.pointer(empty), kNodeAdd), e.error());
  EXPECT_TRUE(Exprs::matches(e.fresh(), "E4218C: cannot get unknown scaling value"));
}

TEST_F(Operators, FlagsFollowTheOperandsAsWritten) {
  // 40000 does not fit a two-byte signed int, hence the long. The mark is set by hand so that only
  // its passing on is tested.
  TreeNode* marked = e.num(40000, t_long);
  marked->nflags2 |= kFlag2SignedConstant;
  TreeNode* l = e.var("l", t_long);
  // One marked operand is enough to mark the sum. The next line is the counter-check, since a sum
  // of two unmarked operands must stay unmarked.
  EXPECT_TRUE(binary_expression(run, kNodeAdd, l, marked)->nflags2 & kFlag2SignedConstant);
  EXPECT_FALSE(binary_expression(run, kNodeAdd, l, l)->nflags2 & kFlag2SignedConstant);
  Exprs o({"-zfe=Lobsolate-iconstant"});
  TreeNode* m = o.num(40000, o.basic(kTyLong));
  // The same operands as above, so the option alone makes the difference.
  m->nflags2 |= kFlag2SignedConstant;
  EXPECT_FALSE(binary_expression(o.run(), kNodeAdd, o.var("l", o.basic(kTyLong)), m)->nflags2 & kFlag2SignedConstant);
}

TEST_F(Operators, ConditionChecks) {
  Exprs w({"-w4"});
  TreeNode* assign = assign_expression(w.run(), kNodeAssign, w.var("x", w.ts().t_int), w.num(1));
  // Discards what building the assignment may print, so the next text comes only from the check.
  w.fresh();
  // The number is the statement the condition stands in, and it is printed as "if" at the end of
  // the warning.
  check_condition(w.run(), assign, 84);
  const std::string out = w.fresh();
  EXPECT_TRUE(Exprs::matches(out, "W1200C: suspicious assignment operator in conditional expression: if")) << out;
  // The same assignment draws no warning as the operand of a switch, so the check depends on the
  // statement and not just on the tree.
  check_condition(w.run(), assign, kNodeSwitch);
  EXPECT_EQ(w.fresh(), "");
  // The value of a comma expression is its right side, here the constant 1. That gives the warning
  // for a constant, although the left side holds the assignment.
  check_condition(w.run(), node_make(w.run().trees, kNodeComma, w.ts().t_int, assign, w.num(1)), 84);
  EXPECT_TRUE(Exprs::matches(w.fresh(), "W1207C: conditional expression is constant"));
  // Below their levels both are silent.
  check_condition(run, assign_expression(run, kNodeAssign, x, e.num(1)), 84);
  EXPECT_EQ(e.fresh(), "");
  // A string's address as a condition.
  as_condition(run, prepare_operand(run, e.string("s")));
  EXPECT_TRUE(Exprs::matches(e.fresh(), "W1203C: use address of string constant in conditional expression"));
}

TEST_F(Operators, IncrementsBuildThroughTheBinaryOperator) {
  // The step of a far long pointer is its element's size.
  TreeNode* r = increment_decrement(run, kNodePostInc, far_lp);
  ASSERT_EQ(r->node_kind, kNodePostInc);
  // The node prints without its value, because its operand is not a tree. The constant is
  // therefore read directly below.
  EXPECT_EQ(shape(r->second), "scale");
  EXPECT_EQ(const_int_value(static_cast<const CntRec*>(r->second->first)), 4);
  // `p += 2' is one pointer sum, `x /= 0' stays silent.
  TreeNode* sum = compound_assignment(run, 18, kNodeAdd, p, e.num(2));
  // The sum, with 2 * 2 = 4 as its offset, goes into a temporary, which is then stored in p. The
  // comma node keeps the two steps in order, and the step of 4 shows that the index is scaled
  // once.
  EXPECT_EQ(shape(sum), "e,(=(reg, binary+(lhs(p), integer-constant:4)), =(lhs(p), reg))");
  compound_assignment(run, 15, kNodeDiv, x, e.num(0));
  EXPECT_EQ(e.fresh(), "");
  // The reverse of the sum above: an integer cannot take a pointer as its increment. The message
  // names += and not +, so the operator as written must reach the check.
  EXPECT_EQ(compound_assignment(run, 18, kNodeAdd, x, p), e.error());
  EXPECT_TRUE(Exprs::matches(e.fresh(), "E4008C: invalid operands: operation and assignment from pointer type to integral type: operator `\\+='"));
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

TEST(OptimisingFrontEnd, RewritesUnderTheOptimisationLetter) {
  // The option is given to the run, so trees made here are rewritten while they are built. The
  // expected texts differ from those of the default run for the same expressions.
  Exprs o({"-zfe=OF"});
  CcRun& run = o.run();
  TypeRec* t_int = o.ts().t_int;
  TreeNode* p = o.var("p", o.pointer(t_int));
  TreeNode* x = o.var("x", t_int);
  TreeNode* y = o.var("y", t_int);
  // (p + x) + y: one offset.
  EXPECT_EQ(shape(binary_expression(run, kNodeAdd, binary_expression(run, kNodeAdd, p, x), y)),
            "binary+(p, binary+(binary*((typeconv)(x), integer-constant:2), binary*((typeconv)(y), integer-constant:2)))");
  // Extended operands are compared at their own width.
  TreeNode* uc = o.var("uc", o.basic(kTyUChar));
  TreeNode* ud = o.var("ud", o.basic(kTyUChar));
  TreeNode* sc = o.var("sc", o.basic(kTySChar));
  TreeNode* sd = o.var("sd", o.basic(kTySChar));
  // The extension that promotes uc to int is taken off again and the 0 gets the type unsigned
  // char, so both sides have the same width.
  TreeNode* zero = relational_expression(run, kEq, uc, o.num(0));
  EXPECT_EQ(shape(zero), "==(uc, integer-constant:0)");
  EXPECT_EQ(zero->second->type->kind, kTyUChar);
  EXPECT_EQ(shape(relational_expression(run, kLt, uc, ud)), "<(uc, ud)");
  EXPECT_EQ(shape(relational_expression(run, kNe, sc, sd)), "!=(sc, sd)");
  // Equality gives the same answer before and after an extension, so != is narrowed for signed
  // chars as well. The ordering keeps its extensions: -1 and 1 have the bytes 255 and 1, which
  // would compare the wrong way round if taken as unsigned.
  EXPECT_EQ(shape(relational_expression(run, kLt, sc, sd)), "<(signed-extend(sc), signed-extend(sd))");
  EXPECT_EQ(o.fresh(), "");
  // Without the letter nothing moves.
  Exprs plain;
  // A variable of this run's own, as the ones above belong to the run with the option. The
  // extension stays in the tree here.
  TreeNode* pc = plain.var("uc", plain.basic(kTyUChar));
  EXPECT_EQ(shape(relational_expression(plain.run(), kEq, pc, plain.num(0))), "==(zero-extend(uc), integer-constant:0)");
}

TEST(NegateCondition, DeepChainsStayBounded) {
  Exprs e;
  TreeNode* x = e.var("x", e.ts().t_int);
  TreeNode* chain = x;
  // Each round puts the chain so far on the right of a new &&, so the tree is 2000 levels deep on
  // one side.
  for (int i = 0; i < 2000; ++i) chain = logical_expression(e.run(), kAndAnd, x, chain);
  TreeNode* negated = not_expression(e.run(), chain);
  ASSERT_NE(negated, e.error());
  // At the top the && has become an ||, as for a short condition.
  EXPECT_EQ(negated->node_kind, kOrOr);
  // Deep inside, a condition is negated as a value compared with zero.
  const TreeNode* n = negated;
  int depth = 0;
  while (n->node_kind == kOrOr) {
    // The right side of an || is a cond node, and its first operand is the negated condition, so
    // each round goes one level down the chain.
    n = static_cast<const TreeNode*>(n->second->first);
    ++depth;
  }
  // The rewriting must reach well past short chains. Where it stops, the rest of the chain is
  // compared with zero, which ends the walk at an == node.
  EXPECT_GT(depth, 100);
  EXPECT_EQ(n->node_kind, kEq);
  EXPECT_EQ(e.fresh(), "");
}

}  // namespace
}  // namespace cc
