// The tree rewritings on trees shaped as the expression checks build them,
// read back as compact forms: kind names, variable names and values.
#include <gtest/gtest.h>

#include "toolchain/cc/parser/statements/statement_support.h"
#include "toolchain/cc/parser/lowering/tree_rewrites.h"
#include "toolchain/cc/tests/expression_fixture.h"

namespace cc {
namespace {

// Tests create this as a plain object rather than through TEST_F, so each one picks the command
// line that switches rewritings on or off, and one test can hold two runs side by side. The
// methods build trees by hand from the run's own node and type state, hand them to a rewriting,
// and read the result back with shape.
class Rewrites : public Exprs {
 public:
  // The default arguments switch on every rewriting that the tests using them expect. A test of a
  // single letter passes just its -zfe=O setting, and a test of the off state passes an explicitly
  // empty vector, which replaces the defaults.
  explicit Rewrites(const std::vector<std::string>& args = {"-O", "-K2"}) : Exprs(args) {
    // These records are kept for the life of the object because some tests compare a node's type
    // by pointer, such as conv->type against ui.
    i = basic(kTyInt);
    ui = basic(kTyUInt);
    pi = pointer(i);
  }

  // The first operand is untyped because it depends on the kind: a tree node for operators, a
  // symbol for variables, a constant record for numbers. Nothing here checks that the kind and the
  // operand agree.
  TreeNode* make(unsigned kind, TypeRec* type, void* a, TreeNode* b = nullptr) {
    return node_make(run_->trees, kind, type, a, b);
  }
  // Only one operand is given, so an untouched condition prints with a trailing nil, as in "(cond
  // (> a b) nil)".
  TreeNode* cond(TreeNode* c) { return make1(kNodeCond, ts().t_boolean, c); }
  TreeNode* make1(unsigned kind, TypeRec* type, void* a) { return node_make1(run_->trees, kind, type, a); }
  TreeNode* stmt(TreeNode* e) { return make1(kNodeStmt, nullptr, e); }
  TreeNode* rel(unsigned kind, TreeNode* a, TreeNode* b) { return make(kind, ts().t_boolean, a, b); }
  // p++ as the increment builder makes it: the step in a scale node.
  TreeNode* post_inc(TreeNode* p, int64_t step) {
    // The kind is changed on a copy, so the node that num returned stays an integer constant. The
    // constant record is still the first operand, which is why shape can print a scale node as a
    // number.
    TreeNode* scale = node_copy(run_->trees, num(step));
    scale->node_kind = kNodeScale;
    return make(kNodePostInc, p->type, p, scale);
  }

  // Leaves print as a bare name or value, and other kinds as "(kind operand operand)". Types are
  // not printed, and neither is node identity: two different registers both read "reg". Tests that
  // depend on either must check the nodes directly.
  static std::string shape(const TreeNode* n, int depth = 0) {
    if (!n) return "nil";
    // The depth limit ends the walk if a faulty rewriting links a tree into a cycle, so the test
    // fails on a text mismatch instead of overflowing the stack.
    if (depth > 40) return "...";
    switch (n->node_kind) {
      // The first operand of these kinds is not a tree node, so they have to be handled before the
      // general walk casts it to one.
      case kNodeSymbol:
      case kNodeFunction: return sym_text(static_cast<const SymbolRec*>(n->first));
      case kNodeIntConst:
      case kNodeScale: return std::to_string(const_int_value(static_cast<const CntRec*>(n->first)));
      case kNodeReg: return "reg";
      default: break;
    }
    std::string s = "(";
    s.append(kTreeKinds[n->node_kind].name);
    // An 'e' in the kind's operand letters marks an operand that is itself an expression; operands
    // with another letter are left out of the text.
    const char* letters = kTreeKinds[n->node_kind].operands;
    if (letters[0] == 'e') s.append(" ").append(shape(static_cast<const TreeNode*>(n->first), depth + 1));
    // Testing letters[0] first keeps the read of letters[1] inside the string when a kind has no
    // operand letters.
    if (letters[0] && letters[1] == 'e') s.append(" ").append(shape(n->second, depth + 1));
    s.append(")");
    return s;
  }
  static std::string sym_text(const SymbolRec* s) { return std::string(s->ident->name->text(), s->ident->name->length); }

  TypeRec* i = nullptr;
  TypeRec* ui = nullptr;
  TypeRec* pi = nullptr;
};

// Kinds 46 and 47 print as "unary-" and "~" in the expected shapes. With only letter H on, y = ~~x
// must become y = x, so the pair is found below the assignment and not just at the top of the
// statement.
TEST(DoubleNegation, BothKindsGoBelowTheStatement) {
  Rewrites r({"-zfe=OH"});
  TreeNode* x = r.var("x", r.i);
  TreeNode* y = r.var("y", r.i);
  TreeNode* s = r.stmt(r.make(kNodeAssign, r.i, y, r.make1(47, r.i, r.make1(47, r.i, x))));
  // The result is read through s itself, as the operands are replaced in place.
  rewrite_statement(r.run(), s);
  EXPECT_EQ(Rewrites::shape(s), "(stmt (= y x))");
  // -(-x) likewise; ~(-x) is no double negation; three in a row keep one.
  TreeNode* minus = r.stmt(r.make(kNodeAdd, r.i, r.make1(46, r.i, r.make1(46, r.i, x)), r.make1(47, r.i, r.make1(46, r.i, y))));
  rewrite_statement(r.run(), minus);
  EXPECT_EQ(Rewrites::shape(minus), "(stmt (binary+ x (~ (unary- y))))");
  // One pair out of the three cancels, so -(-(-x)) must end as -x and not as x.
  TreeNode* three = r.stmt(r.make1(46, r.i, r.make1(46, r.i, r.make1(46, r.i, x))));
  rewrite_statement(r.run(), three);
  EXPECT_EQ(Rewrites::shape(three), "(stmt (unary- x))");
}

// With an empty argument list the same ~~x must come back unchanged.
TEST(DoubleNegation, OnlyWithLetterH) {
  Rewrites r(std::vector<std::string>{});
  TreeNode* x = r.var("x", r.i);
  TreeNode* s = r.stmt(r.make1(47, r.i, r.make1(47, r.i, x)));
  rewrite_statement(r.run(), s);
  EXPECT_EQ(Rewrites::shape(s), "(stmt (~ (~ x)))");
}

// if (a > b) return A; else return B; as the statement list holds it.
struct IfReturn {
  TreeNode* head;
  TreeNode* end;
};
// Links seven nodes through next: if, line, return a, else, return b, end, functionend. The line
// node stands between the if and its first return, so a fold has to look past markers. The
// functionend node lies outside the if and shows whether a fold clears too much.
IfReturn if_return(Rewrites& r, TreeNode* condition, int64_t a, int64_t b) {
  using namespace stmt;
  TreeNode* s = r.make1(kNodeIf, r.ts().t_boolean, r.cond(condition));
  TreeNode* line = r.make1(kNodeLine, nullptr, nullptr);
  TreeNode* ra = r.make1(kNodeReturn, r.i, r.num(a));
  TreeNode* e = r.make1(kNodeElse, nullptr, nullptr);
  TreeNode* rb = r.make1(kNodeReturn, r.i, r.num(b));
  TreeNode* end = r.make1(kNodeEnd, nullptr, nullptr);
  TreeNode* after = r.make1(kNodeFunctionEnd, nullptr, nullptr);
  s->next = line;
  line->next = ra;
  ra->next = e;
  e->next = rb;
  rb->next = end;
  end->next = after;
  return {s, end};
}

// Starts at the node after s, so the kind of s itself is not in the text. Each name is followed by
// a space, which is why the expected strings end in one.
std::string kinds_after(const TreeNode* s) {
  std::string k;
  for (const TreeNode* n = s->next; n; n = n->next) k += std::string(kTreeKinds[n->node_kind].name) + " ";
  return k;
}

// if (a > b) return 1; else return 0; becomes return a > b. The statement to go on with is the one
// rewrite_statement returns, so the checks start from s. The five nops are the old line, return,
// else, return and end nodes: they stay linked and only change kind, so the list keeps its length.
TEST(IfReturnFold, OneAndZeroGiveTheConditionItself) {
  Rewrites r;
  TreeNode* a = r.var("a", r.i);
  TreeNode* b = r.var("b", r.i);
  IfReturn t = if_return(r, r.rel(26, a, b), 1, 0);
  TreeNode* s = rewrite_statement(r.run(), t.head);
  EXPECT_EQ(Rewrites::shape(s), "(return (deb (cond (> a b) nil)))");
  // The if's parts, the end included, are no-ops; what follows stays.
  EXPECT_EQ(kinds_after(s), "nop nop nop nop nop functionend ");
}

// The swapped constants are met by inverting the relation: a > b becomes a <= b, with no extra
// negation node around it.
TEST(IfReturnFold, ZeroAndOneNegateTheCondition) {
  Rewrites r;
  TreeNode* a = r.var("a", r.i);
  TreeNode* b = r.var("b", r.i);
  IfReturn t = if_return(r, r.rel(26, a, b), 0, 1);
  TreeNode* s = rewrite_statement(r.run(), t.head);
  EXPECT_EQ(Rewrites::shape(s), "(return (deb (cond (<= a b) nil)))");
}

TEST(IfReturnFold, OtherShapesStay) {
  Rewrites r;
  TreeNode* a = r.var("a", r.i);
  TreeNode* b = r.var("b", r.i);
  // None of these pairs is 1 with 0 or 0 with 1, so the condition's own value cannot stand for the
  // result. Getting the same head back, with the kinds after it unchanged, shows that nothing was
  // folded or cleared.
  for (auto [x, y] : {std::pair{2, 0}, std::pair{1, 1}, std::pair{0, 0}}) {
    IfReturn t = if_return(r, r.rel(26, a, b), x, y);
    EXPECT_EQ(rewrite_statement(r.run(), t.head), t.head) << x << " " << y;
    EXPECT_EQ(kinds_after(t.head), "line return else return end functionend ");
  }
  // A statement between the two returns breaks the pattern.
  IfReturn t = if_return(r, r.rel(26, a, b), 1, 0);
  // Three steps from the if pass the line and the first return and reach the else, so the extra
  // statement lands between the else and the second return.
  TreeNode* e = t.head->next->next->next;
  TreeNode* extra = r.stmt(a);
  extra->next = e->next;
  e->next = extra;
  EXPECT_EQ(rewrite_statement(r.run(), t.head), t.head);
  // Without letter C nothing is folded.
  Rewrites off(std::vector<std::string>{});
  IfReturn u = if_return(off, off.rel(26, off.var("a", off.i), off.var("b", off.i)), 1, 0);
  EXPECT_EQ(rewrite_statement(off.run(), u.head), u.head);
}

// Line and declaration nodes are passed over, but the end node counts as a real statement and is
// returned, also when the search starts on it. A null start gives null, so callers can pass the
// next of a last node.
TEST(NextRealStatement, SkipsMarkersOnly) {
  Rewrites r;
  TreeNode* line = r.make1(kNodeLine, nullptr, nullptr);
  TreeNode* decl = r.make1(kNodeDeclaration, nullptr, nullptr);
  TreeNode* end = r.make1(stmt::kNodeEnd, nullptr, nullptr);
  line->next = decl;
  decl->next = end;
  EXPECT_EQ(next_real_stmt(line), end);
  EXPECT_EQ(next_real_stmt(end), end);
  EXPECT_EQ(next_real_stmt(nullptr), nullptr);
}

// *((p + i) + j) becomes *(p + (i + j)): the pointer is left alone on one side and the integer
// terms are added first. The rewriting must recognise its own result, or every further pass over
// the statement would wrap the offset again.
TEST(AddressSums, ThreeTermsRegroupOnce) {
  Rewrites r;
  TreeNode* p = r.var("p", r.pi);
  TreeNode* i = r.var("i", r.i);
  TreeNode* j = r.var("j", r.i);
  TreeNode* sum = r.make(kNodeAdd, r.pi, r.make(kNodeAdd, r.pi, p, i), j);
  TreeNode* s = r.stmt(r.make1(kNodeUnaryStar, r.i, sum));
  rewrite_statement(r.run(), s);
  EXPECT_EQ(Rewrites::shape(s), "(stmt (unary* (binary+ p ((typeconv) (binary+ (evalright i) j)))))");
  // A second pass changes nothing.
  rewrite_statement(r.run(), s);
  EXPECT_EQ(Rewrites::shape(s), "(stmt (unary* (binary+ p ((typeconv) (binary+ (evalright i) j)))))");
}

// With a single offset there is nothing to regroup. The second tree has two offsets but no
// indirection above it, and the sum is then left as written.
TEST(AddressSums, OneTermAndNoIndirectionStay) {
  Rewrites r;
  TreeNode* p = r.var("p", r.pi);
  TreeNode* i = r.var("i", r.i);
  TreeNode* j = r.var("j", r.i);
  TreeNode* one = r.stmt(r.make1(kNodeUnaryStar, r.i, r.make(kNodeAdd, r.pi, p, i)));
  rewrite_statement(r.run(), one);
  EXPECT_EQ(Rewrites::shape(one), "(stmt (unary* (binary+ p i)))");
  TreeNode* address = r.stmt(r.make(kNodeAdd, r.pi, r.make(kNodeAdd, r.pi, p, i), j));
  rewrite_statement(r.run(), address);
  EXPECT_EQ(Rewrites::shape(address), "(stmt (binary+ (binary+ p i) j))");
}

TEST(AddressSums, UnsignedOffsetsAddInInt) {
  Rewrites r;
  TreeNode* p = r.var("p", r.pi);
  // Each call makes a new variable node below a conversion to unsigned, so no two operands share a
  // node.
  auto widened = [&](const char* name) { return r.make1(kNodeTypeconv, r.ui, r.var(name, r.i)); };
  // p + i + (unsigned)j: the conversion goes, the chain adds in int.
  TreeNode* chain = r.make(kNodeAdd, r.pi, r.make(kNodeAdd, r.pi, p, r.var("i", r.i)), widened("j"));
  TreeNode* s = r.stmt(r.make1(kNodeUnaryStar, r.i, chain));
  rewrite_statement(r.run(), s);
  EXPECT_EQ(Rewrites::shape(s), "(stmt (unary* (binary+ p ((typeconv) (binary+ (evalright i) j)))))");
  // p + ((unsigned)i + (unsigned)j): one conversion of the int sum.
  TreeNode* offsets = r.make(kNodeAdd, r.ui, widened("i"), widened("j"));
  TreeNode* t = r.stmt(r.make1(kNodeUnaryStar, r.i, r.make(kNodeAdd, r.pi, p, offsets)));
  rewrite_statement(r.run(), t);
  EXPECT_EQ(Rewrites::shape(t), "(stmt (unary* (binary+ p ((typeconv) (binary+ i j)))))");
  // The steps go from the statement to the indirection, then to the sum, then to its second
  // operand, the conversion. Since shape prints no types, this is where the test proves that the
  // addition is done in int and only its result is unsigned.
  const TreeNode* conv = static_cast<const TreeNode*>(static_cast<const TreeNode*>(static_cast<const TreeNode*>(t->first)->first)->second);
  EXPECT_EQ(conv->type, r.ui);
  EXPECT_EQ(static_cast<const TreeNode*>(conv->first)->type, r.i);
}

// For y = *p++ the old p is copied to a register, the value is loaded through that copy into a
// second register, p is set to the copy plus 2, and the loaded value is the result of the whole
// sequence. Loading before the update is what keeps the meaning of a post-increment.
TEST(PostIncrements, ReadThroughACopyWithL) {
  Rewrites r({"-zfe=OL"});
  TreeNode* p = r.var("p", r.pi);
  TreeNode* y = r.var("y", r.i);
  TreeNode* s = r.stmt(r.make(kNodeAssign, r.i, y, r.make1(kNodeUnaryStar, r.i, r.post_inc(p, 2))));
  rewrite_statement(r.run(), s);
  EXPECT_EQ(Rewrites::shape(s), "(stmt (= y (e, (, (= reg (unary* (= reg (lhs p)))) (= (lhs p) (binary+ reg 2))) reg)))");
  // Both uses of p are one lhs node, and t1 is one reg node.
  const TreeNode* seq = static_cast<const TreeNode*>(s->first)->second;
  const TreeNode* comma = static_cast<const TreeNode*>(seq->first);
  const TreeNode* first = static_cast<const TreeNode*>(comma->first);
  const TreeNode* second = comma->second;
  // The path is the load's right side, the indirection, then the assignment of p to the register
  // below it. The pointer comparisons that follow tell the two registers apart, which the printed
  // form cannot do.
  const TreeNode* copy = static_cast<const TreeNode*>(static_cast<const TreeNode*>(first->second)->first);
  EXPECT_EQ(copy->second, second->first);
  EXPECT_EQ(copy->first, static_cast<const TreeNode*>(second->second)->first);
  EXPECT_EQ(first->first, seq->second);
  // The store through *p++ is rule 2's, not taken under L alone.
  TreeNode* store = r.stmt(r.make(kNodeAssign, r.i, r.make1(kNodeUnaryStar, r.i, r.post_inc(p, 2)), y));
  rewrite_statement(r.run(), store);
  EXPECT_EQ(Rewrites::shape(store), "(stmt (= (unary* (postfixed++ p 2)) y))");
}

// For *p++ = v the value goes to a register first, is stored through the old p, and only then is p
// advanced by 2. The register closes the sequence so that the assignment still yields the stored
// value.
TEST(PostIncrements, StoreOfATemporaryWithM) {
  Rewrites r({"-zfe=OM"});
  TreeNode* p = r.var("p", r.pi);
  TreeNode* v = r.var("v", r.i);
  TreeNode* s = r.stmt(r.make(kNodeAssign, r.i, r.make1(kNodeUnaryStar, r.i, r.post_inc(p, 2)), v));
  rewrite_statement(r.run(), s);
  EXPECT_EQ(Rewrites::shape(s), "(stmt (e, (, (, (= reg v) (= (unary* (lhs p)) reg)) (= (lhs p) (binary+ (lhs p) 2))) reg))");
}

TEST(PostIncrements, StructsAndOtherOperandsStay) {
  Rewrites r;
  // Reading a whole struct through the incremented pointer is left alone even with the default
  // options, unlike the int reads in the tests above.
  TypeRec* st = r.tagged(kTyStruct, "s");
  TreeNode* ps = r.var("ps", r.pointer(st));
  TreeNode* whole = r.stmt(r.make1(kNodeUnaryStar, st, r.post_inc(ps, 4)));
  rewrite_statement(r.run(), whole);
  EXPECT_EQ(Rewrites::shape(whole), "(stmt (unary* (postfixed++ ps 4)))");
  // *(q + 1)++ is not a variable's increment.
  TreeNode* q = r.var("q", r.pi);
  TreeNode* s = r.stmt(r.make1(kNodeUnaryStar, r.i, r.make(kNodeAdd, r.pi, q, r.num(2))));
  rewrite_statement(r.run(), s);
  EXPECT_EQ(Rewrites::shape(s), "(stmt (unary* (binary+ q 2)))");
}

TEST(ConditionIdentities, DecidedConditions) {
  Rewrites r;
  TreeNode* a = r.var("a", r.i);
  TreeNode* b = r.var("b", r.i);
  struct Case {
    unsigned kind;
    bool same;
    const char* result;
  } cases[] = {
      {22, true, "1"}, {25, true, "1"}, {27, true, "1"}, {23, true, "0"}, {24, true, "0"}, {26, true, "0"},
      {22, false, "(== a b)"}, {23, false, "(!= a b)"},
  };
  for (const Case& c : cases) {
    TreeNode* n = r.rel(c.kind, a, c.same ? a : b);
    EXPECT_EQ(Rewrites::shape(condition_identities(r.run(), n)), c.result) << kTreeKinds[c.kind].name;
  }
  // Two opposite tests of one variable decide the pair: a == 0 with a != 0 under kind 20 gives 1,
  // and the same two under kind 21 give 0. When the tests concern a and b instead, neither follows
  // from the other and the node itself is returned.
  TreeNode* either = r.make(20, r.ts().t_boolean, r.cond(r.rel(22, a, r.num(0))), r.cond(r.rel(23, a, r.num(0))));
  EXPECT_EQ(Rewrites::shape(condition_identities(r.run(), either)), "1");
  TreeNode* both = r.make(21, r.ts().t_boolean, r.cond(r.rel(23, a, r.num(0))), r.cond(r.rel(22, a, r.num(0))));
  EXPECT_EQ(Rewrites::shape(condition_identities(r.run(), both)), "0");
  TreeNode* two = r.make(20, r.ts().t_boolean, r.cond(r.rel(22, a, r.num(0))), r.cond(r.rel(23, b, r.num(0))));
  EXPECT_EQ(condition_identities(r.run(), two), two);
  // A volatile variable may read differently twice.
  TreeNode* v = r.var("v", r.qualified(kTyInt, kQualVolatile));
  TreeNode* vv = r.rel(23, v, v);
  EXPECT_EQ(condition_identities(r.run(), vv), vv);
}

// Operations whose result does not depend on x give a constant, and x & -1 gives x itself. x * 1
// is expected to stay, so this is not a general simplifier.
TEST(ConditionIdentities, Arithmetic) {
  Rewrites r;
  TreeNode* x = r.var("x", r.i);
  TreeNode* y = r.var("y", r.i);
  TreeNode* call = r.make(kNodeCall, r.i, r.var("f", r.function(r.i)), nullptr);
  struct Case {
    unsigned kind;
    TreeNode* a;
    TreeNode* b;
    const char* result;
  } cases[] = {
      {kNodeMul, x, r.num(0), "0"},        {kNodeBitAnd, x, r.num(0), "0"},   {kNodeOr, x, r.num(-1), "-1"},
      {kNodeXor, x, x, "0"},               {kNodeSub, x, x, "0"},             {kNodeBitAnd, x, r.num(-1), "x"},
      {kNodeXor, x, y, "(^ x y)"},         {kNodeSub, x, y, "(binary- x y)"}, {kNodeMul, x, r.num(1), "(binary* x 1)"},
      // The call's effect stays.
      {kNodeMul, call, r.num(0), "(binary* (() f nil) 0)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Rewrites::shape(condition_identities(r.run(), r.make(c.kind, r.i, c.a, c.b))), c.result)
        << kTreeKinds[c.kind].name;
}

// In 16 bits 0xFFFE is 65536 - 2, so adding it to a pointer is the same as going back by 2, and
// the sum becomes a subtraction. An offset of 4 is no such wrapped value, so the very same node is
// returned.
TEST(ConditionIdentities, PointerOffsetsAndConversions) {
  Rewrites r;
  TreeNode* p = r.var("p", r.pi);
  TreeNode* back = condition_identities(r.run(), r.make(kNodeAdd, r.pi, p, r.num(0xFFFE, r.ui)));
  EXPECT_EQ(Rewrites::shape(back), "(binary- p 2)");
  TreeNode* fwd = r.make(kNodeAdd, r.pi, p, r.num(4));
  EXPECT_EQ(condition_identities(r.run(), fwd), fwd);
  TreeNode* c = r.var("c", r.basic(kTyChar));
  TreeNode* wide = r.make1(kNodeSignExtend, r.i, c);
  // Widening a char and cutting it back to char changes nothing, so the original node c is
  // expected, not merely one that prints alike.
  EXPECT_EQ(condition_identities(r.run(), r.make1(kNodeTruncate, r.basic(kTyChar), wide)), c);
  // *(int *)q: read through q in the converted type (letter F).
  TypeRec* pc = r.pointer(r.basic(kTyChar));
  TreeNode* q = r.var("q", pc);
  TreeNode* star = r.make1(kNodeUnaryStar, r.i, r.make1(kNodeTypeconv, r.pi, q));
  TreeNode* direct = condition_identities(r.run(), star);
  EXPECT_EQ(Rewrites::shape(direct), "(unary* q)");
  // The converted type has to go on a node other than q, since other trees may still refer to q as
  // a pointer to char; the next check makes sure that q kept its type.
  EXPECT_EQ(static_cast<const TreeNode*>(direct->first)->type, r.pi);
  EXPECT_EQ(q->type, pc);
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

TEST(ConditionIdentities, AppliedToEveryExpressionOfAStatement) {
  Rewrites r;
  TreeNode* x = r.var("x", r.i);
  TreeNode* y = r.var("y", r.i);
  // y = (x * 0) + (x ^ x): both operands decided, the sum left to the
  // folder.
  TreeNode* s = r.stmt(r.make(kNodeAssign, r.i, y,
                              r.make(kNodeAdd, r.i, r.make(kNodeMul, r.i, x, r.num(0)), r.make(kNodeXor, r.i, x, x))));
  // rewrite_statement has to reach the operands nested under the assignment and the sum. 0 + 0
  // staying unfolded shows that these identities do not add constants.
  rewrite_statement(r.run(), s);
  EXPECT_EQ(Rewrites::shape(s), "(stmt (= y (binary+ 0 0)))");
  Rewrites off(std::vector<std::string>{});
  TreeNode* z = off.var("z", off.i);
  TreeNode* t = off.stmt(off.make(kNodeMul, off.i, z, off.num(0)));
  rewrite_statement(off.run(), t);
  EXPECT_EQ(Rewrites::shape(t), "(stmt (binary* z 0))");
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

// A for statement holds a loop record instead of an expression, so its clauses need their own
// visit. Here ~~x in the first clause and -(-x) in the test must both reduce to x, while the third
// clause is null and must be tolerated.
TEST(DoubleNegation, LoopClausesToo) {
  Rewrites r({"-zfe=OH"});
  TreeNode* x = r.var("x", r.i);
  TreeNode* y = r.var("y", r.i);
  TreeNode* init = r.make(kNodeAssign, r.i, y, r.make1(47, r.i, r.make1(47, r.i, x)));
  TreeNode* test = r.rel(23, r.make1(46, r.i, r.make1(46, r.i, x)), r.num(0));
  TreeNode* loop = r.make1(kNodeFor, nullptr, loop_make(r.run().trees, init, test, nullptr));
  rewrite_statement(r.run(), loop);
  const TreeNode* record = static_cast<const TreeNode*>(loop->first);
  EXPECT_EQ(Rewrites::shape(static_cast<const TreeNode*>(record->first)), "(= y x)");
  // The test was passed to loop_make as a bare relation but is read back below a cond node, hence
  // the extra level and the nil.
  EXPECT_EQ(Rewrites::shape(static_cast<const TreeNode*>(record->third())), "(cond (!= x 0) nil)");
}

}  // namespace
}  // namespace cc
