// The statement list's reachability rules, the switch bookkeeping, the
// return and label checks at the end of a body and the use-before-set
// analysis, over trees built here.
#include "toolchain/cc/parser/statements/statements.h"

#include <gtest/gtest.h>

#include <chrono>

#include "toolchain/cc/parser/grammar/builders.h"
#include "toolchain/cc/tests/expression_fixture.h"

namespace cc {
namespace {

// Builds function bodies step by step on top of the expression fixture. begin makes a function
// current and starts its statement list; the tests then call the statement builders in source
// order and look at the nodes in trees.stmts and at the messages printed. var and local create a
// variable's symbol, and use makes further references to it.
class Body : public Exprs {
 public:
  explicit Body(const std::vector<std::string>& args = {}) : Exprs(args) {}

  // Opens the definition of `name` returning `returns`.
  SymbolRec* begin(const char* name, TypeRec* returns) {
    SymbolRec* f = named(name, function(returns), kSymFunction);
    // The function is set before its statement list is started and stays current, so that the
    // messages can name it and the returns can be checked against its type.
    run().scopes.function = f;
    statements_function_begin(run());
    return f;
  }
  // The kinds of the statements appended so far.
  std::vector<unsigned> kinds() const {
    std::vector<unsigned> k;
    for (const TreeNode* n = run_->trees.stmts.first; n; n = n->next) k.push_back(n->node_kind);
    return k;
  }
  const TreeNode* last() const { return run_->trees.stmts.last; }
  void end() {
    statements_function_end(run());
    run().scopes.function = nullptr;
  }
  // A block variable of the body.
  TreeNode* local(const char* name, TypeRec* type = nullptr) {
    TreeNode* n = var(name, type ? type : ts().t_int);
    // Level 2 marks a variable of the body. Level 1 stands for a parameter, and the address checks
    // on return tell the two apart by it.
    static_cast<SymbolRec*>(n->first)->decl_level = 2;
    return n;
  }
  // Makes a new node over the same symbol. What the checks remember about a variable is tied to
  // the symbol, so it carries over from one reference to the next.
  TreeNode* use(TreeNode* variable) { return node_make1(run().trees, kNodeSymbol, variable->type, variable->first); }
  TreeNode* assign(TreeNode* target, TreeNode* value) {
    return node_make(run().trees, 9, target->type, target, value);
  }
  IdentRec* ident(const char* name) {
    return ident_enter(run().scopes, run().scopes.ordinary, name, static_cast<uint32_t>(std::strlen(name)));
  }
  static int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
};

// Each row is a body made of these steps, and the reachability messages
// it must give.
enum class S { kReturn, kExpr, kWhileTrue, kWhileVar, kBreak, kLoopEnd, kGoto, kLabel, kDo, kDoEndTrue, kIfVar, kElse, kIfEnd };

// The three counts are exact, so a row also fails on a message too many. The flag at the end is
// the state left behind by the last step.
struct ReachCase {
  const char* what;
  std::vector<S> steps;
  int not_reached, not_entered, end_not_reached;
  bool reachable_at_end;
};

// Reporting an unreachable statement makes the list reachable again, so one jump gives one
// message: in "return; x; y;" x is reported, y is not, and the row ends reachable. A second return
// after x starts over, which is why "return; x; return; y;" counts two.
TEST(Reachability, Rules) {
  const std::vector<ReachCase> cases = {
      {"return; x; y;", {S::kReturn, S::kExpr, S::kExpr}, 1, 0, 0, true},
      {"return; return; x;", {S::kReturn, S::kReturn, S::kExpr}, 1, 0, 0, true},
      {"return; x; return; y;", {S::kReturn, S::kExpr, S::kReturn, S::kExpr}, 2, 0, 0, true},
      {"goto l; l: x;", {S::kGoto, S::kLabel, S::kExpr}, 0, 0, 0, true},
      {"while (1) { } y;", {S::kWhileTrue, S::kLoopEnd, S::kExpr}, 1, 0, 0, true},
      {"while (1) { break; } y;", {S::kWhileTrue, S::kBreak, S::kLoopEnd, S::kExpr}, 0, 0, 1, true},
      {"while (v) { } y;", {S::kWhileVar, S::kLoopEnd, S::kExpr}, 0, 0, 0, true},
      {"return; while (v) { }", {S::kReturn, S::kWhileVar, S::kLoopEnd}, 0, 1, 0, true},
      {"while (v) { return; }", {S::kWhileVar, S::kReturn, S::kLoopEnd}, 0, 0, 1, true},
      {"do { } while (1);", {S::kDo, S::kDoEndTrue}, 0, 0, 0, false},
      {"if (v) return; else return; x;", {S::kIfVar, S::kReturn, S::kElse, S::kReturn, S::kIfEnd, S::kExpr}, 1, 0, 0, true},
      {"if (v) return; else ; x;", {S::kIfVar, S::kReturn, S::kElse, S::kIfEnd, S::kExpr}, 0, 0, 0, true},
      {"if (v) return; x;", {S::kIfVar, S::kReturn, S::kIfEnd, S::kExpr}, 0, 0, 0, true},
  };
  for (const ReachCase& c : cases) {
    // Each row gets its own body, because messages and the reachable flag would otherwise carry
    // over from the row before.
    Body b;
    b.begin("f", b.ts().t_void);
    TreeNode* v = b.var("v", b.ts().t_int);
    for (S s : c.steps) {
      CcRun& run = b.run();
      switch (s) {
        case S::kReturn: return_statement(run, nullptr); break;
        case S::kExpr: expression_statement(run, b.num(2)); break;
        case S::kWhileTrue: while_begin(run, b.num(1)); break;
        case S::kWhileVar: while_begin(run, b.use(v)); break;
        case S::kBreak: break_statement(run); break;
        case S::kLoopEnd: loop_end(run); break;
        case S::kGoto: goto_statement(run, b.ident("l")); break;
        case S::kLabel: label_define(run, b.ident("l")); break;
        case S::kDo: do_begin(run); break;
        case S::kDoEndTrue: do_end(run, b.num(1)); break;
        case S::kIfVar: if_begin(run, b.use(v)); break;
        case S::kElse: else_begin(run); break;
        // if_end has to be told whether there was an else. The search covers the whole row, so a
        // row can hold only one if statement.
        case S::kIfEnd: if_end(run, std::find(c.steps.begin(), c.steps.end(), S::kElse) != c.steps.end()); break;
      }
    }
    const std::string out = b.fresh();
    EXPECT_EQ(Body::count(out, "W1025C: statement not reached"), c.not_reached) << c.what << "\n" << out;
    // An unreachable loop gets this message in place of the general one: "return; while (v) { }"
    // counts 0 above and 1 here.
    EXPECT_EQ(Body::count(out, "W1216C: loop not entered from the entry of loop"), c.not_entered) << c.what << "\n" << out;
    // In "while (1) { break; } y;" the break makes y reachable, but nothing runs on to the end of
    // the loop body, so the loop's end is reported and y is not.
    EXPECT_EQ(Body::count(out, "W1215C: end of loop not reached"), c.end_not_reached) << c.what << "\n" << out;
    EXPECT_EQ(b.run().trees.stmts.reachable, c.reachable_at_end) << c.what;
  }
}

TEST(ExpressionStatements, UnusedValuesAndLoads) {
  Body b({"-zfe=W3"});
  b.begin("f", b.ts().t_void);
  CcRun& run = b.run();
  TreeNode* x = b.var("x", b.ts().t_int);
  // The result of the comparison goes nowhere, and the message names the operator at the root of
  // the tree.
  expression_statement(run, node_make(run.trees, 22, b.ts().t_int, b.use(x), b.num(1)));
  EXPECT_TRUE(Exprs::matches(b.fresh(), "W1024C: inefficient operation: result value may be ignored: operator `=='"));
  // Only the last element of a comma chain counts.
  TreeNode* store = b.assign(b.use(x), b.num(1));
  expression_statement(run, node_make(run.trees, kNodeComma, b.ts().t_int, store, b.use(x)));
  EXPECT_TRUE(Exprs::matches(b.fresh(), "W1024C: .*symbol"));
  // The x on the left is dropped too, but the last element stores a value, so nothing is reported.
  // fresh gives only what was printed since its previous call.
  expression_statement(run, node_make(run.trees, kNodeComma, b.ts().t_int, b.use(x), b.assign(b.use(x), b.num(2))));
  EXPECT_EQ(b.fresh(), "");
  // `*p;` still reads memory.
  TreeNode* p = b.var("p", b.pointer(b.ts().t_int));
  expression_statement(run, node_make1(run.trees, kNodeUnaryStar, b.ts().t_int, b.use(p)));
  const TreeNode* last = b.last();
  ASSERT_EQ(last->node_kind, kNodeStmt);
  // The dereference is wrapped in a kNodeForceLoad node, which keeps the read although its value
  // is unused.
  EXPECT_EQ(static_cast<const TreeNode*>(last->first)->node_kind, kNodeForceLoad);
  expression_statement(run, b.error());
  // An erroneous expression adds no statement, so the last node is still the one made for the
  // dereference.
  EXPECT_EQ(b.last(), last);
}

TEST(Loops, ForKeepsItsIncrementOnTheContinueLabel) {
  Body b;
  b.begin("f", b.ts().t_void);
  TreeNode* i = b.var("i", b.ts().t_int);
  for_init(b.run(), b.use(i));
  // A null condition makes the loop endless, so only a jump out of it could make the code behind
  // it reachable; i is the increment.
  for_begin(b.run(), nullptr, b.use(i));
  continue_statement(b.run());
  loop_end(b.run());
  // for, xcontinue, the loop's line, its continue label, endite; no
  // break, so no break label, and the endless loop leaves nothing behind.
  EXPECT_EQ(b.kinds(), (std::vector<unsigned>{88, 123, 69, 125, 106}));
  const TreeNode* loop = b.run().trees.stmts.first;
  const auto* record = static_cast<const TreeNode*>(loop->first);
  const auto* label = static_cast<const TreeNode*>(loop->next->first);
  // The continue refers to the label node itself, and loop_end puts that same node into the list,
  // where it turns up fourth.
  EXPECT_EQ(label, loop->next->next->next);
  // The loop record and the label hold the same increment node, not two equal ones.
  EXPECT_EQ(label->second, record->second);
  // The record has a kNodeCond node here even though for_begin was given a null condition.
  EXPECT_EQ(static_cast<const TreeNode*>(record->third())->node_kind, kNodeCond);
  EXPECT_FALSE(b.run().trees.stmts.reachable);
}

TEST(LineMarkers, WhereTheFunctionAsksForThem) {
  Body b;
  b.begin("f", b.ts().t_void);
  CcRun& run = b.run();
  run.fn.line_markers = true;
  TreeNode* v = b.var("v", b.ts().t_int);
  statement_start(run);
  if_begin(run, b.use(v));
  else_begin(run);
  if_end(run, true);
  while_begin(run, b.use(v));
  continue_statement(run);
  loop_end(run);
  switch_begin(run, b.use(v));
  switch_end(run);
  // The 69s are the line markers among the statement nodes. The whole order is compared, so a
  // marker on the wrong side of a statement fails as well.
  EXPECT_EQ(b.kinds(), (std::vector<unsigned>{69, 84, 69, 103, 69, 102,            // if-else
                                              86, 123, 69, 69, 125, 69, 106,       // while
                                              85, 69, 107}));                      // switch
  run.fn.line_markers = false;
  const size_t before = b.kinds().size();
  statement_start(run);
  else_begin(run);
  // With the markers off statement_start adds nothing and else_begin adds only its own node, so
  // the two calls together make the list one longer.
  EXPECT_EQ(b.kinds().size(), before + 1);
}

TEST(Switches, CasesAndDefaults) {
  Body b;
  b.begin("f", b.ts().t_void);
  CcRun& run = b.run();
  default_label(run);
  // No switch is open yet, so both labels are refused; the list of kinds at the end shows that
  // they left no node either.
  case_label(run, b.num(1));
  EXPECT_TRUE(Exprs::matches(b.fresh(), "E4204C: `default' outside switch\n.*E4219C: `case' outside switch"));
  switch_begin(run, b.var("i", b.ts().t_int));
  case_label(run, b.num(1));
  case_label(run, b.num(1));
  EXPECT_TRUE(Exprs::matches(b.fresh(), "E4148C: duplicate case value 1 \\(0x1\\) in switch clause"));
  case_label(run, b.num(-1));
  default_label(run);
  default_label(run);
  EXPECT_TRUE(Exprs::matches(b.fresh(), "E4149C: duplicate `default' in switch clause"));
  // The variable is refused for not being constant and 1.5 below for not being integral, each with
  // its own message. Neither adds a case node.
  case_label(run, b.var("j", b.ts().t_int));
  EXPECT_TRUE(Exprs::matches(b.fresh(), "E4157C: integral constant expression required for case expression"));
  case_label(run, b.real(1.5));
  EXPECT_TRUE(Exprs::matches(b.fresh(), "E4156C: integral type required for case expression: `double' specified"));
  // Ends the last group of statements, so that control cannot run out of the bottom of the switch.
  return_statement(run, nullptr);
  switch_end(run);
  // switch, case 1, case -1, default, return, endsw: the duplicates stay
  // out.
  EXPECT_EQ(b.kinds(), (std::vector<unsigned>{85, 82, 82, 83, 90, 107}));
  // A default catches every value: only a break would leave the switch.
  EXPECT_FALSE(run.trees.stmts.reachable);
}

TEST(Switches, ControllingValueMustBeIntegral) {
  Body b;
  b.begin("f", b.ts().t_void);
  switch_begin(b.run(), b.real(1.0));
  EXPECT_TRUE(Exprs::matches(b.fresh(), "E4150C: integral type required for switch conditional expression: `double' specified"));
  // Its cases are not registered, so give no second message.
  case_label(b.run(), b.num(1));
  case_label(b.run(), b.num(1));
  default_label(b.run());
  switch_end(b.run());
  EXPECT_EQ(b.fresh(), "");
}

TEST(Switches, TenThousandCasesStayFast) {
  Body b;
  b.begin("f", b.ts().t_void);
  CcRun& run = b.run();
  switch_begin(run, b.var("i", b.basic(kTyLong)));
  const auto start = std::chrono::steady_clock::now();
  // Registers the values 0 to 19999, twice as many as the test's name says. Comparing each with
  // all the earlier ones would take about 200 million steps.
  for (int v = 0; v < 20000; ++v) case_label(run, b.num(v, b.basic(kTyLong)));
  // Repeats the last value, so that exactly one duplicate message shows the lookup still works at
  // this size.
  case_label(run, b.num(19999, b.basic(kTyLong)));
  // The clock stops before switch_end, so only the labels and the making of their constants are
  // timed.
  const auto took = std::chrono::steady_clock::now() - start;
  switch_end(run);
  EXPECT_EQ(Body::count(b.fresh(), "E4148C"), 1);
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 2000);
}

TEST(Switches, MissingDefaultAtLevelFive) {
  Body b({"-zfe=W5"});
  b.begin("f", b.ts().t_void);
  switch_begin(b.run(), b.var("i", b.ts().t_int));
  // Only when the switch ends is it known that no default has come.
  switch_end(b.run());
  EXPECT_TRUE(Exprs::matches(b.fresh(), "W1264C: switch clause without `default'"));
}

TEST(Returns, MissingReturns) {
  // `returns` lists the return statements to append, falls_off asks for an end that can be
  // reached, and `implicit` says whether function_end_checks must add a return of its own.
  struct Case {
    const char* what;
    std::vector<int> returns;  // 1 with a value, 0 without
    bool falls_off;
    const char* message;
    bool implicit;
  };
  const std::vector<Case> cases = {
      {"no return", {}, true, "W1026C: non void type function `f' is expected to return value", true},
      {"falls off", {1}, true, "W1157C: non void type function `f' reaches to the end of function without return", true},
      {"returns", {1}, false, "", false},
      {"both", {0, 1}, false, "W1015C: both return nothing and return value are used in function `f'", false},
  };
  for (const Case& c : cases) {
    Body b({"-zfe=W2"});
    b.begin("f", b.ts().t_int);
    for (int r : c.returns) return_statement(b.run(), r ? b.num(1) : nullptr);
    // A return leaves the end of the body unreachable; setting the flag by hand stands for code
    // that runs past it.
    if (c.falls_off) b.run().trees.stmts.reachable = true;
    // Drops whatever the return statements printed, so that `out` holds only what the end checks
    // say.
    b.fresh();
    function_end_checks(b.run());
    const std::string out = b.fresh();
    if (*c.message)
      EXPECT_TRUE(Exprs::matches(out, c.message)) << c.what << ": " << out;
    else
      EXPECT_EQ(out, "") << c.what;
    // kFlag2I tells an added return from a written one. last() is tested first because it is null
    // while the list is empty.
    const bool implicit = b.last() && b.last()->node_kind == kNodeReturn && (b.last()->nflags2 & kFlag2I);
    EXPECT_EQ(implicit, c.implicit) << c.what;
    // Once a return has been added, the end of the body must count as unreachable.
    EXPECT_FALSE(c.implicit && b.run().trees.stmts.reachable) << c.what;
  }
}

TEST(Returns, AddressOfLocalsAtLevelThree) {
  Body b({"-zfe=W3"});
  b.begin("f", b.pointer(b.ts().t_int));
  TreeNode* local = b.local("l");
  TreeNode* param = b.var("p", b.ts().t_int);
  // With level 1 the same kind of tree is reported as a parameter's address, W1243C, where the
  // level 2 variable gives W1242C.
  static_cast<SymbolRec*>(param->first)->decl_level = 1;
  TreeNode* global = b.var("g", b.ts().t_int);
  const auto address = [&](TreeNode* v) { return node_make1(b.run().trees, 43, b.pointer(b.ts().t_int), v); };
  return_statement(b.run(), address(local));
  EXPECT_TRUE(Exprs::matches(b.fresh(), "W1242C: return address of local variable"));
  return_statement(b.run(), address(param));
  EXPECT_TRUE(Exprs::matches(b.fresh(), "W1243C: return address of parameter"));
  // The storage of g outlives the call, so returning its address gives no message.
  return_statement(b.run(), address(global));
  EXPECT_EQ(b.fresh(), "");
}

TEST(Labels, ChecksAtTheEnd) {
  Body b({"-zfe=W1"});
  b.begin("f", b.ts().t_void);
  CcRun& run = b.run();
  // The goto comes before the definition, so the label's symbol first comes into being as a
  // destination and is defined afterwards.
  goto_statement(run, b.ident("ahead"));
  label_define(run, b.ident("ahead"));
  label_define(run, b.ident("ahead"));
  EXPECT_TRUE(Exprs::matches(b.fresh(), "E4017C: label `ahead' redefined"));
  // goto, label: the second definition stays out; both name one symbol.
  EXPECT_EQ(b.kinds(), (std::vector<unsigned>{89, 81}));
  EXPECT_EQ(run.trees.stmts.first->first, run.trees.stmts.last->first);
  run.diag.state().line = 7;
  label_define(run, b.ident("alone"));
  run.diag.state().line = 9;
  goto_statement(run, b.ident("nowhere"));
  // A variable of a label's name is another thing.
  b.local("alone");
  labels_check(run);
  const std::string out = b.fresh();
  EXPECT_TRUE(Exprs::matches(out, "\\(9\\) E4016C: undefined label `nowhere' is used as destination"));
  EXPECT_TRUE(Exprs::matches(out, "\\(7\\) W1169C: label `alone' is not referred in function `f'")) << out;
  // The first call has dealt with the labels, so a second one must not report them again.
  labels_check(run);
  EXPECT_EQ(b.fresh(), "");
}

TEST(UseBeforeSet, OncePerVariable) {
  Body b({"-zfe=W1"});
  b.begin("f", b.ts().t_int);
  CcRun& run = b.run();
  TreeNode* i = b.local("i");
  check_use_before_set(run, b.use(i));
  // This is a new node for the same symbol, which has already been reported, so it adds no second
  // message.
  check_use_before_set(run, b.use(i));
  EXPECT_EQ(Body::count(b.fresh(), "W1131C: `i' may be used before it is set"), 1);
  // Assigned first, then read: silent, and `j = j` reads j first.
  TreeNode* k = b.local("k");
  check_use_before_set(run, b.assign(b.use(k), b.num(1)));
  check_use_before_set(run, b.use(k));
  TreeNode* j = b.local("j");
  // The value is looked at before the target counts as set, so the j on the right is read too
  // early.
  check_use_before_set(run, b.assign(b.use(j), b.use(j)));
  const std::string out = b.fresh();
  // One message in all, and one that names j, means that k gave none.
  EXPECT_EQ(Body::count(out, "W1131C"), 1) << out;
  EXPECT_EQ(Body::count(out, "`j'"), 1) << out;
  // An address taken: the variable may be set through it.
  TreeNode* p = b.local("p");
  // This has to come before the read below, which would otherwise be reported like that of i.
  EXPECT_TRUE(mark_address_taken(run, node_make1(run.trees, 43, b.pointer(p->type), b.use(p))));
  check_use_before_set(run, b.use(p));
  // Statics, parameters and structs are not watched.
  TreeNode* s = b.local("s");
  static_cast<SymbolRec*>(s->first)->sclass = kScStatic;
  check_use_before_set(run, b.use(s));
  TreeNode* st = b.local("st", b.tagged(kTyStruct, "S"));
  check_use_before_set(run, b.use(st));
  // This one check covers the reads of p, s and st, all made since the last call of fresh.
  EXPECT_EQ(b.fresh(), "");
}

TEST(UseBeforeSet, OffBelowLevelOne) {
  Body b;
  b.begin("f", b.ts().t_int);
  // The same kind of read warns under W1 in the tests around this one; here the options are left
  // at their defaults.
  check_use_before_set(b.run(), b.use(b.local("i")));
  EXPECT_EQ(b.fresh(), "");
}

TEST(UseBeforeSet, DeepAndSharedTreesCostNoStack) {
  Body b({"-zfe=W1"});
  b.begin("f", b.ts().t_int);
  CcRun& run = b.run();
  TreeNode* i = b.local("i");
  // Two hundred thousand levels, then a chain whose every level names the
  // level below twice: walked once each, not 2^n times.
  TreeNode* deep = b.use(i);
  // A walk that called itself for each level would need 200000 nested calls to reach i at the
  // bottom.
  for (int n = 0; n < 200000; ++n) deep = node_make1(run.trees, 46, deep->type, deep);
  TreeNode* shared = b.num(1);
  for (int n = 0; n < 200; ++n) shared = node_make(run.trees, 36, shared->type, shared, shared);
  // One root joins both trees, so a single walk has to cope with the depth and the sharing
  // together.
  check_use_before_set(run, node_make(run.trees, 36, deep->type, deep, shared));
  // The only variable read is i, at the very bottom of the deep chain, so its message shows that
  // the walk got there.
  EXPECT_EQ(Body::count(b.fresh(), "W1131C"), 1);
  // mark_address_taken is given the same deep chain, so it too has to manage without a nested call
  // for each level.
  EXPECT_TRUE(mark_address_taken(run, deep));
}

}  // namespace
}  // namespace cc
