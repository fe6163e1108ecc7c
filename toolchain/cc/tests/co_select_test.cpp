// The code selection on trees built here: the rule chosen for each node,
// where trees are cut into pseudo registers and in what order, the checks
// and their paths, the statement walk with its numbering, and the code
// walk with generators of the test's own.
#include <gtest/gtest.h>

#include <pthread.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolchain/cc/co/selection/s_dpmain.h"
#include "toolchain/cc/co/selection/s_dpptck.h"
#include "toolchain/cc/co/selection/s_dprules.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/run_state.h"

namespace cc {
namespace {

const char* kind_name(int op) {
  switch (op) {
    case kMdMove: return "move";
    case kMdAdd: return "add";
    case kMdConv: return "conv";
    case kMdCont: return "cont";
    case kMdBreg: return "breg";
    case kMdDisp: return "disp";
    case kMdConst: return "const";
    case kMdRiraz: return "riraz";
    case kMdCmp: return "cmp";
    case kMdBcc: return "bcc";
    case kMdGoto: return "goto";
    case kMdInline: return "inline";
    case kMdIlarg: return "ilarg";
    case kMdSid: return "sid";
    case kMdEfu: return "efu";
    case kMdPrg: return "prg";
    case kMdUmin: return "umin";
    case kMdRule: return "rule";
    case kMdEmp: return "emp";
    case kMdReg: return "reg";
    case kMdHparam: return "hparam";
    case kMdPush: return "push";
    case kMdCall: return "call";
    default: return "?";
  }
}

// r<n> a machine register, p<n> a pseudo register, #v a constant; other
// nodes by kind with their operands; an absent left operand is "none".
std::string tree_text(const Mdt* n) {
  if (!n) return "none";
  if (n->op == kMdReg) return (n->reg >= kFirstPseudo ? "p" : "r") + std::to_string(n->reg);
  if (n->op == kMdConst) return "#" + std::to_string(n->value);
  std::string s = kind_name(n->op);
  if (n->left || n->right) {
    s += "(" + tree_text(n->left);
    if (n->right) s += ", " + tree_text(n->right);
    s += ")";
  }
  return s;
}

std::string pattern_text(int i) {
  const PatternNode& p = pattern_node(i);
  if (p.op == kMdRule) return "rule " + std::to_string(p.value);
  std::string s = kind_name(p.op);
  if (p.left >= 0 || p.right >= 0) {
    s += "(" + (p.left >= 0 ? pattern_text(p.left) : std::string("none"));
    if (p.right >= 0) s += ", " + pattern_text(p.right);
    s += ")";
  }
  return s;
}

class Select : public ::testing::Test {
 public:
  void SetUp() override {
    pools_init(run.pools);
    ir_state_bind(run.ir, run.pools, run.phase, run.program);
    run.unit = make_unit(run.ir);
    consts_init(run.ir);
    run.unit->file_name = char_const(run.ir, "t.c", 3);
    run.co.unit = run.unit;
    run.co.line_file = "t.c";  // as the driver sets it from the unit
    build_rule_index(run);
    proc.first_block = &blocks[0].h;
    blocks[0].h.link = &blocks[1].h;
    for (OudRec& b : blocks) b.flags_b = kBlockGenerate;
    run.co.proc = &proc;
  }

  Mdt* n(int op, Mdt* left = nullptr, Mdt* right = nullptr, int type = kDkI2) {
    return md_node(run, op, type, type, left, right);
  }
  Mdt* r(int reg, int type = kDkI2) { return md_reg(run, reg, type); }
  Mdt* c(int32_t value, int type = kDkI2) { return md_const(run, value, type); }
  Mdt* disp() { return md_disp(run, 0, kDkU2); }
  Mdt* breg() { return md_breg(run, 3); }
  Mdt* riraz() { return n(kMdRiraz, nullptr, nullptr, kDkU2); }
  Mdt* frame_var(int type = kDkI2) { return n(kMdCont, n(kMdAdd, breg(), disp(), kDkU2), nullptr, type); }

  Mdtc* append(Mdt* root, int b = 0) {
    Mdtc* s = md_statement(run, root);
    OudRec& block = blocks[b];
    s->prev = block.last_mdtc;
    if (block.last_mdtc) block.last_mdtc->next = s; else block.first_mdtc = s;
    block.last_mdtc = s;
    return s;
  }
  Mdt* sid(uint32_t line) {
    auto* sib = reinterpret_cast<SibRec*>(ir_new_record(run.ir, kKindSib, 0, sizeof(SibRec)));
    sib->line = line;
    Mdt* mark = n(kMdRiraz);
    mark->sym = &sib->h;
    return n(kMdSid, mark);
  }

  // The block's statements as "rule tree", one after the other.
  std::string block_text(int b = 0) {
    std::string s;
    for (const Mdtc* t = blocks[b].first_mdtc; t; t = t->next) {
      if (!s.empty()) s += "; ";
      s += std::to_string(t->tree->rule) + " " + tree_text(t->tree);
    }
    return s;
  }
  // The matcher and the cutting on one statement.
  std::string selected(Mdt* root) {
    Mdtc* s = append(root);
    s_match_tree(run, root);
    s_reduce_statement(run, &blocks[0], s);
    return block_text();
  }
  // The run stopped by an internal error: its exit code and what it printed.
  std::string stopped(const std::function<void()>& step) {
    testing::internal::CaptureStdout();
    int code = -1;
    try {
      step();
    } catch (const msg::RunEnd& end) {
      code = end.code;
    }
    return std::to_string(code) + " " + testing::internal::GetCapturedStdout();
  }

  CcRun run;
  PudRec proc{};
  OudRec blocks[2]{};
};

TEST_F(Select, PatternsReadAsTheirRowsAreWritten) {
  EXPECT_EQ(pattern_text(rule_by_number(13).rule_pattern), "move(rule 7, reg)");
  EXPECT_EQ(pattern_text(rule_by_number(7).rule_pattern), "cont(add(breg, rule 2))");
  EXPECT_EQ(pattern_text(rule_by_number(69).rule_pattern), "move(none, rule 67)");
  EXPECT_EQ(pattern_text(rule_by_number(59).rule_pattern), "cmp");
  EXPECT_EQ(pattern_text(rule_by_number(90).rule_pattern), "inline(ilarg(reg))");
  EXPECT_EQ(pattern_text(rule_by_number(125).rule_pattern), "move(none, inline(ilarg(rule 76, reg), rule 3))");
  EXPECT_EQ(rule_by_number(105).rule_cost, 2);
  EXPECT_EQ(rule_by_number(77).rule_result, kMdStmt);
  EXPECT_STREQ(rule_by_number(18).rule_path, "R");
}

// Each root kind's chain holds its rules in table order and nothing else.
TEST_F(Select, RuleIndexChainsFollowTheTable) {
  const SelectState& sel = run.co.select;
  std::vector<int> seen(kRuleCount, 0);
  for (int kind = 0; kind < kMdKinds; ++kind) {
    int last = -1;
    for (int r = sel.rule_first[static_cast<size_t>(kind)]; r >= 0; r = sel.rule_next[static_cast<size_t>(r)]) {
      EXPECT_GT(r, last);
      EXPECT_EQ(pattern_node(kRules[static_cast<size_t>(r)].rule_pattern).op, kind) << "rule " << r + 1;
      ++seen[static_cast<size_t>(r)];
      last = r;
    }
  }
  for (int r = 0; r < kRuleCount; ++r) EXPECT_EQ(seen[static_cast<size_t>(r)], 1) << "rule " << r + 1;
  EXPECT_EQ(sel.rule_first[kMdMove], 0);
  EXPECT_EQ(sel.rule_next[0], 11);
  EXPECT_EQ(sel.rule_first[kMdCmp], 55);
  EXPECT_EQ(sel.rule_first[kMdReg], -1);
  EXPECT_EQ(sel.rule_next[134], -1);
}

struct SelectCase {
  const char* name;
  std::function<Mdt*(Select&)> tree;
  const char* statements;  // the block after matching and cutting
};

void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.name; }

class SelectTable : public Select, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(SelectTable, RulesAndCuts) { EXPECT_EQ(selected(GetParam().tree(*this)), GetParam().statements); }

const SelectCase kCases[] = {
    // A frame variable's store is one statement: rule 13 on rule 7.
    {"frame_store", [](Select& t) { return t.n(kMdMove, t.frame_var(), t.r(1)); }, "13 move(cont(add(breg, disp)), r1)"},
    // The inner add is cut; as a move's source the outer one too, and
    // the statement cut last is the one that runs first.
    {"nested_add", [](Select& t) { return t.n(kMdAdd, t.r(1), t.n(kMdAdd, t.r(2), t.r(3))); },
     "28 move(p39, add(r2, r3)); 28 add(r1, p39)"},
    {"nested_add_source",
     [](Select& t) { return t.n(kMdMove, t.r(1), t.n(kMdAdd, t.r(2), t.n(kMdAdd, t.r(3), t.r(4)))); },
     "28 move(p40, add(r3, r4)); 28 move(p39, add(r2, p40)); 1 move(r1, p39)"},
    // Rule 30 (total 1) over rule 28 (2, with the constant cut).
    {"add_const", [](Select& t) { return t.n(kMdAdd, t.r(1), t.c(5)); }, "30 add(r1, #5)"},
    // Equal totals keep the earlier rule: a double constant stored through
    // the hidden result address ties rule 19 (memory, constant) with rule
    // 124 (one statement), and 19 stays, with the address in a register.
    {"tie_keeps_lower_rule",
     [](Select& t) {
       return t.n(kMdMove, t.n(kMdCont, t.n(kMdHparam, nullptr, nullptr, kDkU2), nullptr, kDkR8), t.c(0, kDkR8), kDkR8);
     },
     "76 move(p39, hparam); 19 move(cont(p39), #0)"},
    {"cmp_flags", [](Select& t) { return t.n(kMdCmp); }, "59 cmp"},
    {"branch_flags", [](Select& t) { return t.n(kMdGoto, t.riraz(), t.n(kMdBcc)); }, "63 goto(riraz, bcc)"},
    // A pseudo register of the IR, an argument and the result are
    // registers to the patterns.
    {"prg_operand",
     [](Select& t) { return t.n(kMdMove, t.frame_var(), t.n(kMdAdd, t.n(kMdPrg), t.c(1))); },
     "30 move(p39, add(prg, #1)); 13 move(cont(add(breg, disp)), p39)"},
    // A memory operand stays in its instruction: rule 31 with emp.
    {"memory_operand", [](Select& t) { return t.n(kMdAdd, t.r(1), t.frame_var()); }, "31 add(r1, cont(add(breg, disp)))"},
    {"memory_to_register", [](Select& t) { return t.n(kMdMove, t.r(1), t.frame_var()); },
     "7 move(p39, cont(add(breg, disp))); 1 move(r1, p39)"},
    // Checks: r8 at the left of a memory-to-memory move.
    {"r8_copy", [](Select& t) { return t.n(kMdMove, t.n(kMdCont, t.r(1), nullptr, kDkR8), t.n(kMdCont, t.r(2), nullptr, kDkR8), kDkR8); },
     "12 move(cont(r1), cont(r2))"},
    {"word_copy", [](Select& t) { return t.n(kMdMove, t.n(kMdCont, t.r(1)), t.n(kMdCont, t.r(2))); },
     "9 move(p39, cont(r2)); 15 move(cont(r1), p39)"},
    // A byte conversion stored straight to memory (the check at the right).
    {"byte_store", [](Select& t) { return t.n(kMdMove, t.frame_var(kDkU1), t.n(kMdConv, t.r(1), t.riraz(), kDkU1), kDkU1); },
     "18 move(cont(add(breg, disp)), conv(r1, riraz))"},
    {"word_conversion_store",
     [](Select& t) { return t.n(kMdMove, t.frame_var(), t.n(kMdConv, t.r(1, kDkI1), t.n(kMdRiraz, nullptr, nullptr, kDkI2))); },
     "5 move(p39, conv(r1, riraz)); 13 move(cont(add(breg, disp)), p39)"},
    // The inline-number check at the right: the multiply routines (5-10)
    // take their constant in a register.
    {"inline_number_kept",
     [](Select& t) {
       Mdt* call = t.n(kMdInline, t.n(kMdIlarg, t.c(2), t.r(1)));
       call->value = 3;
       return t.n(kMdMove, nullptr, call);
     },
     "99 move(none, inline(ilarg(#2, r1)))"},
    {"inline_number_excluded",
     [](Select& t) {
       Mdt* call = t.n(kMdInline, t.n(kMdIlarg, t.c(2), t.r(1)));
       call->value = 5;
       return t.n(kMdMove, nullptr, call);
     },
     "3 move(p39, #2); 96 move(none, inline(ilarg(p39, r1)))"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SelectTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SelectCase>& i) { return std::string(i.param.name); });

TEST_F(Select, NoPseudoRegisterForOneStatement) {
  Mdt* store = n(kMdMove, frame_var(), r(1));
  selected(store);
  EXPECT_EQ(store->left->rule, 7);
  EXPECT_EQ(store->left->left->right->rule, 2);
  EXPECT_EQ(store->cost, 1);
  EXPECT_EQ(run.co.pseudo_counter, kFirstPseudo - 1);
}

// The cut statement: the move takes the subtree's rule, its register is
// the destination, and the use in the parent is a copy without /d.
TEST_F(Select, CutStatementAndItsRegister) {
  run.co.pseudo_counter = 44;
  Mdt* sum = n(kMdAdd, r(2), r(3), kDkU2);
  Mdt* root = n(kMdMove, r(1, kDkU2), sum, kDkU2);
  Mdtc* s = append(root);
  s->addreg = md_addreg(run, 4, kDkI2);
  s->addreg->next = md_addreg(run, 5, kDkU2);
  s_match_tree(run, root);
  s_reduce_statement(run, &blocks[0], s);
  Mdtc* cut = blocks[0].first_mdtc;
  ASSERT_NE(cut, s);
  EXPECT_EQ(cut->next, s);
  EXPECT_EQ(s->prev, cut);
  const Mdt* move = cut->tree;
  EXPECT_EQ(move->rule, 28);
  EXPECT_EQ(move->owner, cut);
  EXPECT_EQ(move->right, sum);
  EXPECT_EQ(sum->owner, move);
  EXPECT_EQ(move->left->reg, 45);
  EXPECT_EQ(move->left->type, kDkU2);
  EXPECT_TRUE(move->left->flags & kMdtDest);
  EXPECT_TRUE(move->flags & kMdtRoot);
  const Mdt* use = root->right;
  EXPECT_EQ(use->op, kMdReg);
  EXPECT_EQ(use->reg, 45);
  EXPECT_EQ(use->owner, root);
  EXPECT_FALSE(use->flags & kMdtDest);
  EXPECT_EQ(run.co.pseudo_counter, 45);
  // The added registers are copied, not shared.
  ASSERT_NE(cut->addreg, nullptr);
  EXPECT_NE(cut->addreg, s->addreg);
  EXPECT_EQ(cut->addreg->reg, 4);
  ASSERT_NE(cut->addreg->next, nullptr);
  EXPECT_EQ(cut->addreg->next->reg, 5);
  EXPECT_EQ(cut->addreg->next->type, kDkU2);
  EXPECT_EQ(cut->addreg->next->next, nullptr);
}

TEST_F(Select, VolatileSubtreeMarksItsMove) {
  Mdt* load = frame_var();
  load->flags |= kMdtVolatile;
  selected(n(kMdMove, r(1), load));
  EXPECT_TRUE(blocks[0].first_mdtc->tree->flags & kMdtVolatile);
}

// With costnode the dearer right operand is cut first; without it the
// left operand's statements always come first.
TEST_F(Select, CostnodeOrdersTheCuts) {
  auto tree = [this] { return n(kMdAdd, n(kMdAdd, r(1), r(2)), n(kMdAdd, n(kMdAdd, r(3), r(4)), r(5))); };
  EXPECT_EQ(selected(tree()),
            "28 move(p40, add(r3, r4)); 28 move(p39, add(p40, r5)); 28 move(p41, add(r1, r2)); 28 add(p41, p39)");
  blocks[0].first_mdtc = blocks[0].last_mdtc = nullptr;
  run.co.pseudo_counter = kFirstPseudo - 1;
  be_option(run.be, "xcostnode");
  EXPECT_EQ(selected(tree()),
            "28 move(p39, add(r1, r2)); 28 move(p41, add(r3, r4)); 28 move(p40, add(p41, r5)); 28 add(p39, p40)");
}

TEST_F(Select, ByteStoreCheckFollowsControlSet5Bit5) {
  be_option(run.be, "be5=5");
  EXPECT_EQ(selected(n(kMdMove, frame_var(kDkU1), n(kMdConv, r(1), riraz(), kDkU1), kDkU1)),
            "5 move(p39, conv(r1, riraz)); 13 move(cont(add(breg, disp)), p39)");
}

// A check whose path steps off the tree stops the run: L and R each with
// their own module and line.
TEST_F(Select, CheckPathToAnAbsentOperandStops) {
  Rule left = rule_by_number(12), right = rule_by_number(18);
  left.rule_path = "LLL";
  right.rule_path = "RRR";
  Mdt* move = n(kMdMove, n(kMdCont, r(1)), n(kMdConv, r(2), riraz()));
  run.co.line = 7;
  run.co.line_file = "t.c";
  EXPECT_EQ(stopped([&] { sdp_MatchCompCheck(run, move, left); }),
            "16 Internal Error at BE5a@s_dpmach@sdp_MatchCompCheck()@524\n               in t.c@7\n");
  EXPECT_EQ(stopped([&] { sdp_MatchCompCheck(run, move, right); }),
            "16 Internal Error at BE5a@s_dpptck@sdp_MatchCompCheck()@519\n               in t.c@7\n");
  right.rule_path = "R";
  EXPECT_FALSE(sdp_MatchCompCheck(run, move, right));  // the conv is i2, not a byte
}

// The statement walk: sid sets the line, efu is left alone, numbers run
// on across the blocks, every move marks its destination.
TEST_F(Select, StatementWalkNumbersAcrossBlocks) {
  append(sid(3));
  Mdtc* store = append(n(kMdMove, frame_var(), n(kMdAdd, r(1), r(2))));
  Mdtc* end = append(n(kMdEfu));
  append(sid(9), 1);
  Mdt* dest = r(1);
  Mdtc* move = append(n(kMdMove, dest, r(2)), 1);
  dest->flags &= ~kMdtDest;
  Mdtc* branch = append(n(kMdGoto, riraz()), 1);
  s_dpmain(run);
  EXPECT_EQ(block_text(0), "0 sid(riraz); 28 move(p39, add(r1, r2)); 13 move(cont(add(breg, disp)), p39); 0 efu");
  EXPECT_EQ(blocks[0].first_mdtc->next->seq, 0);
  EXPECT_EQ(store->seq, 1);
  EXPECT_EQ(end->seq, 0);
  EXPECT_EQ(end->tree->rule, 0);
  EXPECT_EQ(move->seq, 2);
  EXPECT_EQ(branch->seq, 3);
  EXPECT_EQ(branch->tree->rule, 65);
  EXPECT_TRUE(dest->flags & kMdtDest);
  EXPECT_EQ(run.co.line, 9);
  EXPECT_EQ(run.co.line_file, "t.c");
}

// The lowering numbers per block and leaves the counter at the last
// block's: a cut register comes after the procedure's highest.
TEST_F(Select, CutRegistersFollowTheProceduresHighest) {
  run.co.lower.max_pseudo = 50;
  run.co.pseudo_counter = kFirstPseudo - 1;
  append(n(kMdMove, r(1), n(kMdAdd, n(kMdReg, nullptr, nullptr), r(2))));
  s_dpmain(run);
  EXPECT_EQ(blocks[0].first_mdtc->tree->left->reg, 51);
  EXPECT_EQ(run.co.lower.max_pseudo, 51);
}

// The code walk with generators of this test: each writes one
// instruction naming its rule after the statement and the statement goes.
constexpr int kTestInstruction = 300;
void test_generator(CcRun& run, Mdt* root) {
  Mdt* insn = md_node(run, kTestInstruction, 0, 0, nullptr, nullptr);
  insn->value = root->rule;
  Mdtc* s = md_statement(run, insn);
  SelectState& sel = run.co.select;
  md_splice(s, s, sel.code_at, false);
  if (sel.code_block->last_mdtc == sel.code_at) sel.code_block->last_mdtc = s;
  sel.code_at = s;
}
int bank_clears = 0;
void count_bank_clear(CcRun&) { ++bank_clears; }

// Control set 5: compact (bit 0) and full (bit 2) dumps before the
// matching, compact (1) and full (3) after it, compact (4) at the code walk.
TEST_F(Select, DumpsAroundTheMatcher) {
  append(n(kMdAdd, r(1), n(kMdAdd, r(2), r(3))));
  be_option(run.be, "be5=0,1,2,3");
  testing::internal::CaptureStdout();
  s_dpmain(run);
  const std::string printed = testing::internal::GetCapturedStdout();
  std::vector<std::string> dumps;
  for (size_t at = printed.find("PUD("); at != std::string::npos;) {
    const size_t next = printed.find("PUD(", at + 1);
    dumps.push_back(printed.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next;
  }
  ASSERT_EQ(dumps.size(), 4u) << printed;
  EXPECT_EQ(dumps[0].find("MDT("), std::string::npos);
  EXPECT_EQ(dumps[0].find(":rule"), std::string::npos);
  EXPECT_NE(dumps[1].find("MDT("), std::string::npos);
  EXPECT_EQ(dumps[2].find("MDT("), std::string::npos);
  EXPECT_NE(dumps[2].find(":rule028"), std::string::npos);
  EXPECT_NE(dumps[3].find("MDT("), std::string::npos);

  GeneratorTable generators{};
  generators.fill(test_generator);
  run.co.select.generators = &generators;
  run.be.control[4] = {};
  be_option(run.be, "be5=4");
  testing::internal::CaptureStdout();
  s_code_mdt(run);
  const std::string at_code = testing::internal::GetCapturedStdout();
  EXPECT_EQ(at_code.find("PUD("), 0u);
  EXPECT_EQ(at_code.find("PUD(", 1), std::string::npos);
}

TEST_F(Select, BlockWithoutGenerateBitIsLeftAlone) {
  blocks[1].flags_b = 0;
  Mdtc* s = append(n(kMdAdd, r(1), r(2)), 1);
  s_dpmain(run);
  EXPECT_EQ(s->tree->rule, 0);
}

// A tree no rule covers (no rule has a shftal root) stops with the line
// of the last source mark.
TEST_F(Select, TreeWithoutRuleStops) {
  append(sid(12));
  append(n(kMdMove, frame_var(), n(kMdShftal, r(1), r(2))));
  EXPECT_EQ(stopped([&] { s_dpmain(run); }),
            "16 Internal Error at BE5a@s_dpmain@s_dpmain()@206\n               in t.c@12\n");
}

// Conversions to and from floating types are library calls from the
// lowering on: one that still reaches the matcher is an inconsistency.
TEST_F(Select, FloatingConversionStops) {
  append(sid(9));
  append(n(kMdMove, frame_var(kDkR8), n(kMdConv, frame_var(kDkR4), riraz(), kDkR8), kDkR8));
  EXPECT_EQ(stopped([&] { s_dpmain(run); }),
            "16 Internal Error at BE5a@s_dpmain@s_dpmain()@206\n               in t.c@9\n");
}

// Trees as deep as a nested expression makes, matched and cut on a
// stack far smaller than one frame per level would need.
void* select_deep_trees(void* fixture) {
  s_dpmain(static_cast<Select*>(fixture)->run);
  return nullptr;
}

TEST_F(Select, DeepTreesNeedNoDeepStack) {
  constexpr int kDepth = 30000;
  Mdt* right_deep = r(1);
  for (int i = 0; i < kDepth; ++i) right_deep = n(kMdAdd, r(2), right_deep);
  Mdt* left_deep = r(1);
  for (int i = 0; i < kDepth; ++i) left_deep = n(kMdAdd, left_deep, c(i));
  append(n(kMdMove, r(3), right_deep));
  append(n(kMdMove, r(4), left_deep));
  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attr, 512 * 1024), 0);
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &attr, select_deep_trees, this), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  int count = 0;
  for (const Mdtc* t = blocks[0].first_mdtc; t; t = t->next) ++count;
  // Every add becomes a statement of its own.
  EXPECT_EQ(count, 2 * kDepth + 2);
  EXPECT_EQ(blocks[0].last_mdtc->tree->rule, 1);
  EXPECT_EQ(blocks[0].last_mdtc->prev->tree->rule, 30);
  EXPECT_EQ(blocks[0].last_mdtc->seq, 2 * kDepth + 1);
}

TEST_F(Select, CodeWalkCallsEachStatementsGenerator) {
  GeneratorTable generators{};
  generators.fill(test_generator);
  run.co.select.generators = &generators;
  run.co.select.clear_bank_cache = count_bank_clear;
  append(sid(4));
  append(n(kMdMove, frame_var(), n(kMdAdd, r(1), r(2))));
  append(n(kMdEfu));
  Mdt* label = n(kMdGoto, riraz());
  append(label, 1);
  blocks[1].label_needed = 1;
  s_dpmain(run);
  label->rule = -1;  // generates nothing and stays
  bank_clears = 0;
  s_code_mdt(run);
  std::string text;
  for (int b = 0; b < 2; ++b)
    for (const Mdtc* t = blocks[b].first_mdtc; t; t = t->next)
      text += (t->tree->op == kTestInstruction ? "insn" + std::to_string(t->tree->value) : tree_text(t->tree)) + " ";
  EXPECT_EQ(text, "sid(riraz) insn28 insn13 efu goto(riraz) ");
  EXPECT_EQ(blocks[0].first_mdtc->tree->sym->kind, kKindSib);
  EXPECT_EQ(blocks[0].last_mdtc->tree->op, kMdEfu);
  EXPECT_EQ(bank_clears, 1);
  EXPECT_EQ(run.co.line, 4);
}

TEST_F(Select, CodeWalkStopsAtAStatementWithoutRule) {
  GeneratorTable generators{};
  generators.fill(test_generator);
  run.co.select.generators = &generators;
  append(sid(5));
  append(n(kMdReturn));
  EXPECT_EQ(stopped([&] { s_code_mdt(run); }),
            "16 Internal Error at BE5b@s_cgmain@s_code_mdt()@148\n               in t.c@5\n");
}

// Until the generators are built the rule table names them and has none:
// the code walk stops naming the one it missed.
TEST_F(Select, CodeWalkStopsWhereTheTableHasNoGenerator) {
  append(sid(6));
  append(n(kMdAdd, r(1), r(2)));
  s_dpmain(run);
  const GeneratorTable none{};
  run.co.select.generators = &none;
  EXPECT_EQ(stopped([&] { s_code_mdt(run); }),
            "16 Internal Error at BE5b@s_cgmain@s_code_mdt()@150/*s_binop_reg*/\n               in t.c@6\n");
}

}  // namespace
}  // namespace cc
