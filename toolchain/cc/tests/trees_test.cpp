/*
 * Checks the tree layer by building small nodes by hand and comparing their dumps with exact text.
 * The fixture sets up the pools, constants, types and tree state that every test needs, and its
 * helpers turn the output of a dump routine into a string. The tests cover node sizes and copies,
 * the choice between printing and hiding addresses, the statement list of a function, and the
 * spelling of types, operands and initializers. Options such as no_addresses live in the shared
 * tree state, so a test sets them before it dumps.
 */
#include "toolchain/cc/parser/expressions/trees.h"

#include <gtest/gtest.h>

#include <string>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/run_state.h"

namespace cc {
namespace {

class Trees : public ::testing::Test {
 protected:
  // The order follows the arguments: the pools exist before the IR state is bound to them, and the
  // types and trees are initialized only once the IR state they take is bound.
  void SetUp() override {
    pools_init(run.pools);
    pool_select_temp(run.pools);
    ir_state_bind(run.ir, run.pools, run.phase, run.program);
    consts_init(run.ir);
    types_init(run.types, run.ir, run.sw, run.diag);
    trees_init(ts, run.pools, run.ir);
  }
  // The dump routines write to a FILE*, so the text goes through a temporary file that is rewound
  // and read back whole.
  template <typename Write>
  static std::string capture(Write write) {
    std::FILE* f = std::tmpfile();
    write(f);
    std::rewind(f);
    std::string s;
    // An int, not a char, so that EOF stays distinct from a byte of value 0xFF.
    int c;
    while ((c = std::fgetc(f)) != EOF) s += static_cast<char>(c);
    std::fclose(f);
    return s;
  }
  std::string dump(const TreeNode* n) {
    return capture([&](std::FILE* f) { tree_dump(ts, f, n, 0); });
  }
  TreeNode* constant(uint32_t value) {
    return node_make1(ts, kNodeIntConst, run.types.t_int, int_const(run.ir, kDkI2, 0, value));
  }
  CcRun run;
  TreeState ts;
};

TEST_F(Trees, KindsSizeTheirNodes) {
  EXPECT_EQ(kTreeKinds[kNodeSwitch].extra, 6);
  EXPECT_EQ(kTreeKinds[kNodeCase].extra, 4);
  EXPECT_EQ(kTreeKinds[kNodeSymbol].extra, 0);
  // Subtracting the size of a kind with no extra slots cancels the common header and leaves the
  // six pointer-sized slots.
  EXPECT_EQ(node_size(kNodeSwitch) - node_size(kNodeSymbol), 6 * sizeof(uintptr_t));
  EXPECT_STREQ(kTreeKinds[63].name, "delcaration");
  EXPECT_STREQ(kTreeKinds[111].name, ">>");
  EXPECT_EQ(kTreeKinds[111].fold, kFoldShr);
  EXPECT_EQ(kTreeKinds[112].fold, kFoldShrLogical);
  EXPECT_EQ(kTreeKinds[36].fold, kFoldAdd);
  TreeNode* sw = node_make1(ts, kNodeSwitch, nullptr, nullptr);
  // Slot 5 is the last of the six, so a copy that took only the header or too few slots would lose
  // the 42.
  sw->extra()[5] = 42;
  TreeNode* copy = node_copy(ts, sw);
  EXPECT_EQ(copy->extra()[5], 42u);
  EXPECT_EQ(copy->rec_tag, kTagTree);
  // The permanent copy outlives a rewind of the statement pool.
  TreeNode* kept = node_copy_perm(ts, sw);
  // After this rewind sw and copy must not be read again; the checks below use only kept and the
  // error node.
  pool_rewind(run.pools.temp);
  EXPECT_EQ(kept->extra()[5], 42u);
  EXPECT_EQ(kept->node_kind, kNodeSwitch);
  EXPECT_EQ(ts.error->node_kind, kNodeError);
}

TEST_F(Trees, ConstantDump) {
  ts.no_addresses = true;
  // The two numbers are the high and low 32-bit halves: 1 and 0 make 0x100000000. The dump prints
  // it in hex and must keep the eight zeros of the low half.
  TreeNode* big = node_make1(ts, kNodeIntConst, run.types.t_int, int_const(run.ir, kDkI8, 1, 0));
  EXPECT_EQ(dump(big), "( integer-constant  {int}   \n    cnst(i8 100000000))");
  // 0xFFFF in a signed 16-bit constant is -1, and the dump prints the signed value.
  TreeNode* small = node_make1(ts, kNodeIntConst, run.types.t_int, int_const(run.ir, kDkI2, 0, 0xFFFF));
  EXPECT_NE(dump(small).find("cnst(i2 -1)"), std::string::npos) << dump(small);
}

TEST_F(Trees, DumpsWithoutAddressesRepeat) {
  auto build = [&] {
    TreeNode* l = node_make1(ts, kNodeIntConst, run.types.t_int, int_const(run.ir, kDkI2, 0, 2));
    TreeNode* r = node_make1(ts, kNodeIntConst, run.types.t_int, int_const(run.ir, kDkI2, 0, 3));
    TreeNode* add = node_make(ts, 36, run.types.t_int, l, r);
    // Flags from both words appear as one run of letters, "xgf", so G from nflags2 lands between X
    // and F.
    add->nflags = kFlagX | kFlagF;
    add->nflags2 = kFlag2G;
    return add;
  };
  ts.no_addresses = true;
  // Two separate builds sit at different places in the pool, so equal text proves that no address
  // leaked into the dump.
  const std::string a = dump(build()), b = dump(build());
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.find(":$"), std::string::npos);
  EXPECT_NE(a.find("( binary+ xgf {int}"), std::string::npos) << a;
  ts.no_addresses = false;
  // The first tree is still allocated when the second is built, so with addresses shown the texts
  // have to differ.
  EXPECT_NE(dump(build()), dump(build()));
  EXPECT_EQ(dump(ts.error), "");
  // A block of zeros that carries no tree tag. The dump has to notice this from the header and
  // print a note instead of following operands.
  const int not_a_node[16] = {};
  EXPECT_EQ(dump(reinterpret_cast<const TreeNode*>(not_a_node)), "not expr\n");
}

TEST_F(Trees, DeepTreeDumpStopsAtAMarkWithoutExhaustingTheStack) {
  ts.no_addresses = true;
  TreeNode* sum = constant(1);
  // Each turn makes the previous sum the left operand, so the tree gets one level deeper every
  // time, down to 200000 levels.
  for (int i = 0; i < 200000; ++i) sum = node_make(ts, 36, run.types.t_int, sum, constant(1));
  const std::string text = dump(sum);
  EXPECT_NE(text.find("( ... )"), std::string::npos);
  // The limit is 16 MiB. Deeper nodes are indented further, so a dump without the "( ... )" cut
  // would grow with the square of the depth.
  EXPECT_LT(text.size(), size_t{16} << 20);
}

TEST_F(Trees, ForWithoutExpressionsShowsItsConditionNodeOnly) {
  ts.no_addresses = true;
  TreeNode* loop = loop_make(ts, nullptr, nullptr, nullptr);
  EXPECT_EQ(node_size(kNodeNone), node_size(kNodeSymbol) + 3 * sizeof(uintptr_t));
  EXPECT_EQ(loop->rec_tag, kTagTree);
  ASSERT_NE(loop->third(), nullptr);
  // A null condition still yields a cond node in third(), with nil operands in the dump, whereas a
  // missing init or increment prints nothing under its heading.
  EXPECT_EQ(static_cast<const TreeNode*>(loop->third())->node_kind, kNodeCond);
  TreeNode* f = node_make1(ts, kNodeFor, nullptr, loop);
  EXPECT_EQ(dump(f),
            "( for  {{nil}}   \n"
            "\n   forinit:\n"
            "\n   forcondition:\n"
            "   ( cond  {{nil}}      \n      nil      \n      nil)\n"
            "   forincrement:\n)");
  // A while loop keeps its condition in the record too.
  TreeNode* w = loop_make(ts, nullptr, constant(1), nullptr);
  const std::string text = dump(node_make1(ts, kNodeWhile, nullptr, w));
  EXPECT_NE(text.find("forcondition:\n   ( cond  {int}"), std::string::npos) << text;
  EXPECT_NE(text.find("cnst(i2 1)"), std::string::npos) << text;
}

TEST_F(Trees, ExpressionStatementsLoadAnUnusedDereference) {
  TreeNode* star = node_make1(ts, kNodeUnaryStar, run.types.t_int, constant(0));
  TreeNode* s = expr_stmt_make(ts, star);
  EXPECT_EQ(s->node_kind, kNodeStmt);
  // The statement does not hold the dereference directly: a force-load node is put between them,
  // so the otherwise unused read is kept as an operation of its own.
  ASSERT_EQ(static_cast<TreeNode*>(s->first)->node_kind, kNodeForceLoad);
  EXPECT_EQ(static_cast<TreeNode*>(s->first)->first, star);
  // With this option the dereference becomes the direct operand again. The error node is passed
  // through unwrapped as well.
  ts.keep_unused_loads = true;
  EXPECT_EQ(expr_stmt_make(ts, star)->first, star);
  EXPECT_EQ(expr_stmt_make(ts, ts.error)->first, ts.error);
}

TEST_F(Trees, StatementListKeepsSourceOrderAndDumpsOnlyClean) {
  run.sw.letter('d') = 1;
  run.sw.letter('c') = 1;
  trees_apply_switches(ts, run.sw);
  TreeNode* stray = node_make1(ts, kNodeStmt, nullptr, constant(9));
  stmt_append(ts, stray);  // outside a function, no file-level handler: not linked
  stmt_function_begin(ts);
  EXPECT_EQ(stmt_first(ts), nullptr);
  TreeNode* a = expr_stmt_make(ts, constant(2));
  stmt_set_position(a, "t.c", 3);
  // This node gets no position, so its part of the expected text has no "#file:line:" heading,
  // unlike its neighbours.
  TreeNode* vars = node_make1(ts, kNodeVariables, nullptr, nullptr);
  TreeNode* b = node_make1(ts, 90, nullptr, constant(4));  // return
  stmt_set_position(b, "t.c", 4);
  for (TreeNode* n : {a, vars, b}) stmt_append(ts, n);
  EXPECT_EQ(stmt_first(ts), a);
  EXPECT_EQ(a->next, vars);
  EXPECT_EQ(vars->next, b);
  // One call is checked for two results: it returns the head of the list and writes the dump.
  // Afterwards stmt_first is null again.
  const std::string text = capture([&](std::FILE* f) { EXPECT_EQ(stmt_function_end(ts, f, false), a); });
  EXPECT_EQ(text,
            "\n#t.c:3:\n( stmt  {{nil}}   \n   ( integer-constant  {int}      \n       cnst(i2 2)))\n"
            "\nremoved-variable-list:(exit block)\nno variable\n\n"
            "#t.c:4:\n( return  {{nil}}   \n   ( integer-constant  {int}      \n       cnst(i2 4))   \n"
            "   nil   \n   nil)\n");
  EXPECT_EQ(stmt_first(ts), nullptr);
  // A body with an error is not dumped; without d nothing is.
  stmt_function_begin(ts);
  stmt_append(ts, a);
  EXPECT_EQ(capture([&](std::FILE* f) { stmt_function_end(ts, f, true); }), "");
  run.sw.letter('d') = 0;
  // Changing the switch table alone is not enough; the tree state picks up the new value through
  // this call.
  trees_apply_switches(ts, run.sw);
  stmt_function_begin(ts);
  stmt_append(ts, a);
  EXPECT_EQ(capture([&](std::FILE* f) { stmt_function_end(ts, f, false); }), "");
}

TEST_F(Trees, TypeDumpSpellsEveryLevel) {
  ts.no_addresses = true;
  TypeRec* i = run.types.t_int;
  // Builds one level of a type. The extra argument is the dimension of an array or the parameter
  // list of a function, and base is linked by hand.
  auto derived = [&](unsigned kind, uint16_t quals, void* extra, TypeRec* base) {
    TypeRec* t = type_make(run.types, kind, quals, extra);
    t->base = base;
    return t;
  };
  TreeNode* sum = node_make(ts, 36, i, constant(1), constant(2));
  TreeNode* param = node_make1(ts, kNodeParameter, i, nullptr);
  // A variadic list ends in an ellipsis node chained after the last parameter, which gives "(
  // int,...)".
  param->next = node_make1(ts, kNodeEllipsis, nullptr, nullptr);
  const int not_a_node[16] = {};
  // The array rows differ only in their dimension: a constant prints its value, null prints nil,
  // the error node error, another expression variant, and a record that is not a node a question
  // mark.
  const struct {
    const TypeRec* type;
    const char* text;
  } cases[] = {
      {i, "int"},
      {derived(kTyPointer, kQualConst, nullptr, type_make(run.types, kTyInt, kQualVolatile, nullptr)),
       "const *volatile int"},
      {derived(kTyArray, 0, constant(3), i), "[3]int"},
      {derived(kTyArray, 0, nullptr, i), "[nil]int"},
      {derived(kTyArray, 0, ts.error, i), "[error]int"},
      {derived(kTyArray, 0, sum, i), "[variant]int"},
      {derived(kTyArray, 0, const_cast<int*>(not_a_node), i), "[?]int"},
      {derived(kTyFunction, 0, param, type_make(run.types, kTyInt, kQualInterrupt, nullptr)),
       "__interrupt ( int,...)int"},
      {derived(kTyPointer, kQualRestrict | kQualFar, nullptr, i), "__far *int"},
      {run.types.t_error, "{error}"},
      {nullptr, "{nil}"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(capture([&](std::FILE* f) { type_dump(ts, f, c.type); }), c.text) << c.text;
  // restrict shows only under its language option.
  ts.restrict_option = true;
  // Index 8 is the restrict and far pointer above, so a row inserted before it would shift this
  // check to another type.
  EXPECT_EQ(capture([&](std::FILE* f) { type_dump(ts, f, cases[8].type); }), "__far restrict *int");
}

// Each operand letter as the dumps print it, and a missing operand as
// "nil" whatever its letter.
TEST_F(Trees, OperandLetters) {
  ts.no_addresses = true;
  // The characters of a name follow its header in memory, hence two spare bytes: one for 'v' and
  // one for the terminating zero left by the initializer.
  alignas(IdentName) char name_bytes[sizeof(IdentName) + 2] = {};
  auto* name = reinterpret_cast<IdentName*>(name_bytes);
  name->length = 1;
  name->text()[0] = 'v';
  IdentRec ident{name, kTagIdent, nullptr, nullptr, nullptr, nullptr, nullptr};
  SymbolRec sym{};
  sym.rec_tag = kTagSymbol;
  sym.ident = &ident;
  sym.sym_kind = kSymObject;
  sym.scope_kind = kScopeBlock;
  sym.decl_level = 1;
  sym.sflags = kSymSet;
  // The third field is the repeat count and the fourth the value, so this item prints as value 7
  // with count=2.
  InitItem item{nullptr, kTagInitItem, int_const(run.ir, kDkI4, 0, 2), int_const(run.ir, kDkI2, 0, 7)};
  TreeNode* init = node_make1(ts, kNodeInit, nullptr, &sym);
  // The second operand of an init node holds an initializer item rather than a tree node, which is
  // why a cast is needed; the item's own tag identifies it.
  init->second = reinterpret_cast<TreeNode*>(&item);
  // The length 3 given for "hi" includes the terminating zero, which the dump leaves out.
  const struct {
    TreeNode* node;
    const char* text;
  } cases[] = {
      {node_make1(ts, kNodeStringConst, nullptr, char_const(run.ir, "hi", 3)),
       "( string-constant  {{nil}}   \n   string::(\"hi\")"},
      {init,
       "( init  {{nil}}   \n   decl(\"v\";1 {{nil}} ob:1;st:0;sc:2;ln:0;lv:1;typeinfo-nil)   \n"
       "   init = {value= cnst(i2 7)count=2\n}\n)"},
      {node_make1(ts, kNodeCase, nullptr, constant(1)),
       "( case  {{nil}}   \n   ( integer-constant  {int}      \n       cnst(i2 1))   \n   nil   \n   nil)"},
  };
  for (const auto& c : cases) EXPECT_EQ(dump(c.node), c.text);
  // The full form adds the use bits.
  EXPECT_EQ(capture([&](std::FILE* f) { decl_dump(ts, f, &sym, true); }),
            "decl(\"v\";1 {{nil}} ob:1;st:0;sc:2;ln:0;lv:1;typeinfo-nil"
            "adr:f;set:t;ref:f;sym:f;)");
}

TEST_F(Trees, InitializerDump) {
  ts.no_addresses = true;
  // The items are declared from last to first because each one points to its successor. The dump
  // starts at value and prints 7, the node item, then the zeros. The middle item holds a tree node
  // instead of a constant, so its value is shown as unknown.
  InitItem zero{nullptr, kTagInitItem, int_const(run.ir, kDkI4, 0, 6), int_const(run.ir, kDkU1, 0, 0)};
  InitItem node_item{&zero, kTagInitItem, int_const(run.ir, kDkI4, 0, 1), constant(5)};
  InitItem value{&node_item, kTagInitItem, int_const(run.ir, kDkI4, 0, 1), int_const(run.ir, kDkI2, 0, 7)};
  EXPECT_EQ(capture([&](std::FILE* f) { init_dump(ts, f, &value); }),
            "init = {value= cnst(i2 7)count=1\nunknown=b5count=1\nvalue= cnst(u1 0)count=6\n}\n");
}

}  // namespace
}  // namespace cc
