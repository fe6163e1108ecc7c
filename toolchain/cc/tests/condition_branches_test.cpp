// Conditions and switches lowered into a procedure of their own, read back
// as the stream of branch operations with a label at each block that a
// branch names (blocks split for other reasons do not show).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <sstream>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/parser/statements/switch_cases.h"
#include "toolchain/cc/tests/expression_fixture.h"

namespace cc {
namespace {

constexpr unsigned kOr = 20, kAnd = 21, kEq = 22, kNe = 23, kLt = 24, kGt = 26;

class Branches : public Exprs {
 public:
  explicit Branches(const std::vector<std::string>& args = {"-O", "-K2"}) : Exprs(args) {
    proc = reinterpret_cast<PudRec*>(ir_new_record(run_->ir, kKindPud, 0, sizeof(PudRec)));
    lowering_begin(*run_, proc);
    t = block_new(*run_);
    f = block_new(*run_);
  }
  ~Branches() { lowering_end(*run_); }

  TreeNode* make(unsigned kind, TypeRec* type, void* a, TreeNode* b = nullptr) {
    return node_make(run_->trees, kind, type, a, b);
  }
  TreeNode* cond(TreeNode* c) { return node_make1(run_->trees, kNodeCond, ts().t_boolean, c); }
  // A relation of two constants, told apart by the left one.
  TreeNode* rel(unsigned kind, int64_t tag) { return make(kind, ts().t_boolean, num(tag), num(0)); }
  TreeNode* logical(unsigned kind, TreeNode* a, TreeNode* b) { return make(kind, ts().t_boolean, cond(a), cond(b)); }

  // t and f placed after everything, so that they show as labels.
  std::string lowered() {
    block_start(*run_, t);
    block_start(*run_, f);
    return listing();
  }

  std::string listing() {
    std::map<const OudRec*, int> names;
    names[t] = -1;
    names[f] = -2;
    auto label = [&](const IrRecord* r) -> std::string {
      if (!r || r->kind != kKindOud) return "?";
      const auto* b = reinterpret_cast<const OudRec*>(r);
      auto [it, fresh] = names.emplace(b, static_cast<int>(names.size()) - 2);
      (void)fresh;
      if (it->second < 0) return it->second == -1 ? "T" : "F";
      std::string name = "L";
      name.append(std::to_string(it->second));
      return name;
    };
    // Targets first, so that a label is known before its block is reached.
    std::map<const OudRec*, bool> targets;
    auto each_op = [&](auto&& fn) {
      for (IrRecord* b = proc->first_block; b; b = b->link)
        for (IrRecord* op = reinterpret_cast<OudRec*>(b)->first_op; op; op = op->link) fn(reinterpret_cast<OudRec*>(b), op);
    };
    each_op([&](OudRec*, IrRecord* op) {
      const auto* g = reinterpret_cast<const GenRec*>(op);
      if (is_branch(op->code) && g->operands()[0] && g->operands()[0]->kind == kKindOud)
        targets[reinterpret_cast<const OudRec*>(g->operands()[0])] = true;
      if (op->code == 154) {
        const auto* table = reinterpret_cast<const BtlRec*>(g->operands()[0]);
        for (unsigned i = 0; i <= table->count; ++i) targets[table->targets()[i]] = true;
      }
    });
    targets[t] = targets[f] = true;
    std::string s;
    const OudRec* last = nullptr;
    each_op([&](OudRec* b, IrRecord* op) {
      if (b != last && targets.count(b)) s.append(label(&b->h)).append(": ");
      last = b;
      if (op->code == 176 || op->code == 177) return;
      s.append(kOperations[op->code].name);
      const auto* g = reinterpret_cast<const GenRec*>(op);
      if (is_branch(op->code)) s.append(" ").append(label(g->operands()[0]));
      if (op->code == 154)
        s.append("[").append(std::to_string(reinterpret_cast<const BtlRec*>(g->operands()[0])->count)).append("]");
      s.append("; ");
    });
    // Labels of blocks with no operation at the end.
    for (IrRecord* b = proc->first_block; b; b = b->link)
      if (!reinterpret_cast<OudRec*>(b)->first_op && targets.count(reinterpret_cast<OudRec*>(b)))
        s.append(label(b)).append(": ");
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  static bool is_branch(unsigned code) { return code == 152 || (code >= 160 && code <= 165) || code == 77 || code == 78; }

  PudRec* proc = nullptr;
  OudRec* t = nullptr;
  OudRec* f = nullptr;
};

TEST(ConditionBranches, ShortCircuits) {
  struct Case {
    const char* what;
    std::function<TreeNode*(Branches&)> tree;
    const char* code;
  } cases[] = {
      {"a < 0", [](Branches& b) { return b.cond(b.rel(kLt, 1)); }, "bge F; T: F:"},
      // a && b: to F as soon as a is false.
      {"a && b", [](Branches& b) { return b.cond(b.logical(kAnd, b.rel(kNe, 1), b.rel(kNe, 2))); },
       "beq F; beq F; T: F:"},
      // a || b: to T as soon as a is true.
      {"a || b", [](Branches& b) { return b.cond(b.logical(kOr, b.rel(kNe, 1), b.rel(kNe, 2))); },
       "bne T; beq F; T: F:"},
      // a || b || c leans left: each but the last goes to T when true.
      {"a || b || c",
       [](Branches& b) {
         return b.cond(b.logical(kOr, b.logical(kOr, b.rel(kEq, 1), b.rel(kGt, 2)), b.rel(kLt, 3)));
       },
       "beq T; bgt T; bge F; T: F:"},
      // (a && b) || c: b false goes on to c, b true to T.
      {"(a && b) || c",
       [](Branches& b) {
         return b.cond(b.logical(kOr, b.logical(kAnd, b.rel(kNe, 1), b.rel(kNe, 2)), b.rel(kNe, 3)));
       },
       "beq L0; beq L0; goto T; L0: beq F; T: F:"},
      {"(a || b) && c",
       [](Branches& b) {
         return b.cond(b.logical(kAnd, b.logical(kOr, b.rel(kNe, 1), b.rel(kNe, 2)), b.rel(kNe, 3)));
       },
       "bne L0; beq F; L0: beq F; T: F:"},
      {"1", [](Branches& b) { return b.cond(b.num(1)); }, "goto T; T: F:"},
      {"0", [](Branches& b) { return b.cond(b.num(0)); }, "goto F; T: F:"},
  };
  for (const Case& c : cases) {
    Branches b;
    lower_condition(b.run(), c.tree(b), b.t, b.f);
    EXPECT_EQ(b.lowered(), c.code) << c.what;
  }
}

TEST(ConditionBranches, ValuesOfConditions) {
  {
    // A relation as a value is one comparison into a temporary.
    Branches b;
    TreeNode* deb = node_make1(b.run().trees, kNodeDeb, b.ts().t_int, b.cond(b.rel(kLt, 1)));
    IrRecord* v = condition_value(b.run(), deb);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->kind, kKindStd);
    EXPECT_EQ(b.listing(), "lt;");
  }
  {
    // && as a value: 1, cleared where the condition fails.
    Branches b;
    TreeNode* deb =
        node_make1(b.run().trees, kNodeDeb, b.ts().t_int, b.cond(b.logical(kAnd, b.rel(kNe, 1), b.rel(kNe, 2))));
    IrRecord* v = condition_value(b.run(), deb);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->data_kind, b.ts().t_int->ir_kind);
    EXPECT_EQ(b.listing(), "move; beq L0; beq L0; goto L1; L0: move; L1:");
  }
  {
    Branches b({"-O", "-K2", "-zfe=Lchange-boolean"});
    TreeNode* deb =
        node_make1(b.run().trees, kNodeDeb, b.ts().t_int, b.cond(b.logical(kOr, b.rel(kNe, 1), b.rel(kNe, 2))));
    EXPECT_EQ(condition_value(b.run(), deb)->data_kind, b.ts().integer[kTyUChar]->ir_kind);
  }
}

TEST(ConditionBranches, IdentitiesDecideFirst) {
  Branches b;
  TreeNode* i = b.var("i", b.ts().t_int);
  lower_condition(b.run(), b.cond(b.make(kNe, b.ts().t_boolean, i, i)), b.t, b.f);
  EXPECT_EQ(b.lowered(), "goto F; T: F:");
}

// A switch over int with these case values and a default.
struct Switch {
  TreeNode* node;
  std::vector<TreeNode*> cases;
};
Switch make_switch(Branches& b, const std::vector<int64_t>& values, bool with_default = true, TypeRec* type = nullptr) {
  Switch s;
  if (!type) type = b.ts().t_int;
  s.node = node_make1(b.run().trees, kNodeSwitch, type, b.num(0, type));
  for (int64_t v : values) s.cases.push_back(node_make1(b.run().trees, kNodeCase, type, b.num(v, type)));
  switch_record_cases(s.node, s.cases, with_default ? node_make1(b.run().trees, 83, nullptr, nullptr) : nullptr);
  return s;
}

std::vector<int64_t> span(int64_t from, int64_t to) {
  std::vector<int64_t> v;
  for (int64_t i = from; i <= to; ++i) v.push_back(i);
  return v;
}

// What a dispatch emitted: "table N" (after "sub" when the smallest case
// is not 0), "tree", or "linear" when it declined.
std::string dispatched(Branches& b, const std::vector<int64_t>& values, unsigned kind = kTyLong) {
  TypeRec* type = b.basic(kind);
  Switch s = make_switch(b, values, true, type);
  OudRec* end = block_new(b.run());
  if (!switch_dispatch(b.run(), s.node, end, &new_temp(b.run(), type->ir_kind)->h)) return "linear";
  const std::string code = b.listing();
  if (code.find("gotbl") == std::string::npos) return code.find("bgt") != std::string::npos ? "tree" : code;
  const size_t open = code.find('['), close = code.find(']');
  std::string how = code.find("sub") == 0 ? "sub table " : "table ";
  how.append(code.substr(open + 1, close - open - 1));
  return how;
}

TEST(SwitchDispatch, TheDecision) {
  struct Case {
    std::vector<int64_t> values;
    std::vector<std::string> args;
    const char* how;
  } cases[] = {
      {span(0, 5), {"-O", "-K2"}, "table 6"},
      {span(10, 25), {"-O", "-K2"}, "sub table 16"},
      {{-3, -2, -1, 0, 1, 2}, {"-O", "-K2"}, "sub table 6"},
      {{1, 2, 3, 100, 200, 300}, {"-O", "-K2"}, "tree"},
      {span(1, 5), {"-O", "-K2"}, "linear"},
      {{0, 0xFFFD}, {"-O", "-K2"}, "linear"},
      {{0, 0xFFFE}, {"-O", "-K2"}, "tree"},
      {{0, 0x10000}, {"-O", "-K2"}, "tree"},
      {{0, 0x10000}, {"-O", "-K2", "-zfe=Fcase-if-branch"}, "linear"},
      // The C number weighs the table's size against the cases.
      {span(0, 5), {"-O", "-K2", "-zfe=C10"}, "tree"},
      {span(0, 5), {"-O", "-K2", "-zfe=C9"}, "table 6"},
      {span(0, 5), {"-O", "-K2", "-zfe=C1"}, "table 6"},
      // 16 cases over 300 values: a table only at level 3.
      {[] { std::vector<int64_t> v; for (int i = 0; i < 16; ++i) v.push_back(i * 20); return v; }(), {"-O", "-K2"}, "tree"},
      {[] { std::vector<int64_t> v; for (int i = 0; i < 16; ++i) v.push_back(i * 20); return v; }(), {"-O", "-K3"}, "table 301"},
      // Windows up to 8 with letter O: 41 cases below 512.
      {[] { std::vector<int64_t> v; for (int i = 0; i < 41; ++i) v.push_back(i * 12); return v; }(), {"-O", "-K2"}, "tree"},
      {[] { std::vector<int64_t> v; for (int i = 0; i < 41; ++i) v.push_back(i * 12); return v; }(), {"-O", "-K2", "-zfe=OO"}, "table 481"},
      {span(0, 5), {"-K0"}, "linear"},
  };
  for (const Case& c : cases) {
    Branches b(c.args);
    EXPECT_EQ(dispatched(b, c.values), c.how) << c.values.size() << " cases, " << c.args.back();
  }
}

TEST(SwitchDispatch, WindowOfUnsignedValuesStartsAtZero) {
  // Six cases from 0 over 51 values: dense for a signed type (the window
  // reaches down to -16), not for an unsigned one.
  const std::vector<int64_t> values{0, 10, 20, 30, 40, 50};
  Branches b;
  EXPECT_EQ(dispatched(b, values, kTyLong), "table 51");
  Branches u;
  EXPECT_EQ(dispatched(u, values, kTyULong), "tree");
}

TEST(SwitchDispatch, CompareTreeShape) {
  // 3 splits the six; 1 and 2 below it, the three above it one each.
  Branches b;
  Switch s = make_switch(b, {300, 1, 200, 2, 100, 3});
  OudRec* end = block_new(b.run());
  ASSERT_TRUE(switch_dispatch(b.run(), s.node, end, &new_temp(b.run(), b.ts().t_int->ir_kind)->h));
  std::string values;
  for (IrRecord* blk = b.proc->first_block; blk; blk = blk->link)
    for (IrRecord* op = reinterpret_cast<OudRec*>(blk)->first_op; op; op = op->link) {
      const auto* g = reinterpret_cast<const GenRec*>(op);
      if (op->code == 162 || op->code == 164)
        values.append(op->code == 162 ? "=" : ">")
            .append(std::to_string(const_int_value(reinterpret_cast<const CntRec*>(g->operands()[2]))))
            .append(" ");
      if (op->code == 152) values += "default ";
    }
  EXPECT_EQ(values, "=3 >3 =1 =2 default =100 =200 =300 default ");
}

TEST(SwitchDispatch, TableEntriesAndDefault) {
  Branches b;
  Switch s = make_switch(b, {10, 12, 13, 14, 15, 16, 20}, false);
  OudRec* end = block_new(b.run());
  ASSERT_TRUE(switch_dispatch(b.run(), s.node, end, &new_temp(b.run(), 2)->h));
  const GenRec* g = nullptr;
  for (IrRecord* op = reinterpret_cast<OudRec*>(b.proc->last_block)->first_op; op; op = op->link)
    if (op->code == 154) g = reinterpret_cast<const GenRec*>(op);
  ASSERT_NE(g, nullptr);
  const auto* table = reinterpret_cast<const BtlRec*>(g->operands()[0]);
  ASSERT_EQ(table->count, 11);
  EXPECT_EQ(table->targets()[0], label_block(b.run(), s.cases[0]));
  EXPECT_EQ(table->targets()[1], end);  // 11 has no case
  EXPECT_EQ(table->targets()[10], label_block(b.run(), s.cases[6]));
  EXPECT_EQ(table->targets()[11], end);  // the default without a default case
  // The index is the value less the smallest case.
  const auto* sub = reinterpret_cast<const GenRec*>(g->prev);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->h.code, 10);
  EXPECT_EQ(g->operands()[1], sub->operands()[0]);
  EXPECT_EQ(const_int_value(reinterpret_cast<const CntRec*>(sub->operands()[2])), 10);
}

TEST(SwitchDispatch, CompareTreeFindsEveryCase) {
  // Over 1000 sparse cases the tree has one beq per case, each case's
  // block named once, and no run of more than four compares without a
  // split.
  Branches b;
  std::vector<int64_t> values;
  for (int64_t i = 0; i < 1000; ++i) values.push_back((i * 7919) % 1000 * 1000);
  Switch s = make_switch(b, values);
  OudRec* end = block_new(b.run());
  ASSERT_TRUE(switch_dispatch(b.run(), s.node, end, &new_temp(b.run(), 3)->h));
  std::map<const IrRecord*, int> named;
  size_t equal = 0, greater = 0;
  for (IrRecord* blk = b.proc->first_block; blk; blk = blk->link)
    for (IrRecord* op = reinterpret_cast<OudRec*>(blk)->first_op; op; op = op->link) {
      const auto* g = reinterpret_cast<const GenRec*>(op);
      if (op->code == 162) {
        ++equal;
        ++named[g->operands()[0]];
      }
      if (op->code == 164) ++greater;
    }
  EXPECT_EQ(equal, 1000u);
  EXPECT_EQ(named.size(), 1000u);
  EXPECT_GT(greater, 100u);
  EXPECT_LT(greater, 400u);
}

TEST(SwitchDispatch, TenThousandCasesStayFast) {
  for (bool dense : {true, false}) {
    Branches b;
    std::vector<int64_t> values;
    for (int64_t i = 0; i < 10000; ++i) values.push_back(dense ? 9999 - i : i * 13);
    Switch s = make_switch(b, values);
    OudRec* end = block_new(b.run());
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(switch_dispatch(b.run(), s.node, end, &new_temp(b.run(), 2)->h));
    switch_linear(b.run(), s.node, end, &new_temp(b.run(), 2)->h);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 500);
  }
}

TEST(SwitchLinear, OneCompareEachInSourceOrder) {
  Branches b;
  Switch s = make_switch(b, {5, 1, 3});
  OudRec* end = block_new(b.run());
  switch_linear(b.run(), s.node, end, &new_temp(b.run(), 2)->h);
  std::vector<int64_t> seen;
  const GenRec* last = nullptr;
  for (IrRecord* blk = b.proc->first_block; blk; blk = blk->link)
    for (IrRecord* op = reinterpret_cast<OudRec*>(blk)->first_op; op; op = op->link) {
      const auto* g = reinterpret_cast<const GenRec*>(op);
      if (op->code == 162) seen.push_back(const_int_value(reinterpret_cast<const CntRec*>(g->operands()[2])));
      if (op->code != 176 && op->code != 177) last = g;
    }
  EXPECT_EQ(seen, (std::vector<int64_t>{5, 1, 3}));
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->h.code, 152);
  EXPECT_EQ(last->operands()[0], &label_block(b.run(), switch_default_case(s.node))->h);
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

// The branches of the function a source compiled into, counted by code.
std::map<unsigned, size_t> branch_counts(CcRun& run) {
  std::map<unsigned, size_t> counts;
  for (PudRec* p = run.unit->first_procedure; p; p = reinterpret_cast<PudRec*>(p->h.link))
    for (IrRecord* b = p->first_block; b; b = b->link)
      for (IrRecord* op = reinterpret_cast<OudRec*>(b)->first_op; op; op = op->link) ++counts[op->code];
  return counts;
}

TEST(ConditionBranches, NestingAsDeepAsTheParserTakes) {
  // ((a || b) && b) || b ... 60000 levels: every level one branch, no
  // recursion to run out of stack.
  std::string e(60000, '(');
  e += "a";
  for (int i = 0; i < 60000; ++i) e += i % 2 ? " && b)" : " || b)";
  CompiledSource c({"-O", "-K2"}, "int x;\nvoid f(int a, int b) {\n  if (" + e + ") x = 1;\n}\n");
  EXPECT_EQ(c.printed(), "");
  std::map<unsigned, size_t> counts = branch_counts(c.run());
  EXPECT_EQ(counts[162] + counts[165], 60001u);
}

TEST(SwitchDispatch, TenThousandCasesThroughTheCompiler) {
  std::string cases;
  for (int i = 0; i < 10000; ++i) cases += "case " + std::to_string(i * 3) + ": x = " + std::to_string(i) + "; break;\n";
  const auto start = std::chrono::steady_clock::now();
  CompiledSource c({"-O", "-K2"}, "int x;\nvoid f(int v) {\nswitch (v) {\n" + cases + "}\n}\n");
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(c.printed(), "");
  std::map<unsigned, size_t> counts = branch_counts(c.run());
  EXPECT_EQ(counts[162], 10000u);
  EXPECT_GT(counts[164], 1000u);
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 2000);
}

// A 32-bit controlling value takes a table or a tree by the same decision
// as a 16-bit one; its table index is bounded as a 32-bit value first, so
// that a value whose low word names a case still reaches the default.
TEST(SwitchDispatch, LongValuesThroughTheCompiler) {
  struct Case {
    const char* type;
    const char* values;
    std::vector<std::string> extra;
    size_t tables, guards, trees;
  } cases[] = {
      {"long", "10 11 12 13 14 15 16", {}, 1, 1, 0},
      {"unsigned long", "0 1 2 3 4 5", {}, 1, 1, 0},
      {"long", "-100000 2 3 70000 5 6 100", {}, 0, 0, 1},
      {"int", "0 1 2 3 4 5", {}, 1, 0, 0},
      {"long long", "0 1 2 3 4 5", {"-zfe=Llonglong"}, 0, 0, 0},
  };
  for (const Case& k : cases) {
    std::string body;
    std::istringstream in(k.values);
    for (std::string v; in >> v;) body += "case " + v + ": x = 1; break;\n";
    std::vector<std::string> args{"-O", "-K2"};
    args.insert(args.end(), k.extra.begin(), k.extra.end());
    CompiledSource c(args, std::string("int x;\nvoid f(") + k.type + " v) {\nswitch (v) {\n" + body + "}\n}\n");
    EXPECT_EQ(c.printed(), "") << k.type;
    std::map<unsigned, size_t> counts = branch_counts(c.run());
    EXPECT_EQ(counts[154], k.tables) << k.type << ": " << k.values;
    // The guard is the one branch-if-greater of a table.
    EXPECT_EQ(k.tables ? counts[164] : 0u, k.guards) << k.type << ": " << k.values;
    EXPECT_EQ(k.tables ? 0u : (counts[164] > 0 ? 1u : 0u), k.trees) << k.type << ": " << k.values;
  }
}

}  // namespace
}  // namespace cc
