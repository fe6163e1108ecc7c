// The last peephole stage's instruction lengths, the branch shortening
// with its reach bounds, the compare and decrement folds into BNE, and
// the 16FX nop look-ahead, on instruction lists built here.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "toolchain/cc/co/driver/be_option.h"
#include "toolchain/cc/co/selection/s_cgprts.h"
#include "toolchain/cc/co/selection/s_dmout.h"
#include "toolchain/cc/co/selection/s_insert_nop16fx.h"
#include "toolchain/cc/co/selection/s_output.h"
#include "toolchain/cc/co/peephole/t_codes.h"
#include "toolchain/cc/co/peephole/t_inst_size.h"
#include "toolchain/cc/co/peephole/t_main.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/run_state.h"

namespace cc {
namespace {

// Builds a procedure by hand and runs the sizing, branch and nop passes over it. SetUp opens block
// 1; new_block adds a block and makes it current, append puts a statement at the end of the
// current block, and the small helpers make the operand trees. A test then calls shorten or the
// nop look-ahead and checks the trees, which the passes change in place, or the lines that text
// writes.
class FinalStage : public ::testing::Test {
 public:
  void SetUp() override {
    // The order matters: ir_state_bind takes the pools, and the unit and the constants are made in
    // the bound state. The 3 below is the length of t.c without its terminating zero.
    pools_init(run.pools);
    ir_state_bind(run.ir, run.pools, run.phase, run.program);
    run.unit = make_unit(run.ir);
    consts_init(run.ir);
    run.unit->file_name = char_const(run.ir, "t.c", 3);
    run.co.unit = run.unit;
    run.co.line_file = "t.c";
    run.co.proc = &proc;
    // Takes label 1, so the first block a test adds is L_2 in the expected text.
    current = new_block();
  }

  // Blocks in list order, each generated and labelled.
  OudRec* new_block() {
    OudRec& b = blocks.emplace_back();
    b.h.kind = kKindOud;
    b.flags_b = kBlockGenerate;
    b.label_needed = 1;
    // Labels follow the count of blocks. A test that clears the list starts again at 1.
    b.label = static_cast<uint32_t>(blocks.size());
    // The first block becomes the procedure's head, also after blocks.clear(); a later one is
    // linked from the block before it.
    if (blocks.size() == 1) proc.first_block = &b.h;
    else blocks[blocks.size() - 2].h.link = &b.h;
    current = &b;
    // A source mark opens the block, so its list is never empty. It takes no bytes and gives no
    // output line. The nop look-ahead passes over a following block's first statement, and this
    // mark fills that place.
    append(md_node(run, kMdSid, kDkNone, kDkNone, nullptr, nullptr));
    return &b;
  }

  Mdt* r(int reg, int type = kDkU2) { return md_reg(run, reg, type); }
  Mdt* a() { return r(kRegA); }
  Mdt* num(int32_t v) { return s_number(run, v); }
  // The number sits in the right operand and the left stays null. The node is typed as a word even
  // for byte instructions such as MOV R0,#1.
  Mdt* imm(int32_t v) { return md_node(run, kMdImmediate, kDkU2, kDkU2, nullptr, num(v)); }
  // The flags are added to those s_name has set. kMdtDirectPage turns the operand into the S:
  // form, which has lengths of its own.
  Mdt* name(const char* text, uint32_t flags = 0) {
    Mdt* n = s_name(run, text);
    n->flags |= flags;
    return n;
  }
  Mdt* at(Mdt* address) { return md_node(run, kMdIndirect, kDkU2, kDkU2, nullptr, address); }
  // Base on the left, displacement on the right: at(plus(r(kRW3), num(4))) is @RW3+4.
  Mdt* plus(Mdt* base, Mdt* disp) { return md_node(run, kMdOffset, kDkU2, kDkU2, base, disp); }
  Mdt* bank(int reg, Mdt* address) { return md_node(run, kMdQualifier, kDkU2, kDkU2, r(reg), address); }
  Mdt* to(OudRec* b) { return s_MakeRirazLabel(run, &b->h); }
  // The node takes its two types from the operands, and kDkNone for an absent one. A forward
  // branch can therefore be made without a target and get it later.
  Mdt* ins(int code, Mdt* left = nullptr, Mdt* right = nullptr) {
    return md_node(run, code, left ? int{left->type} : int{kDkNone}, right ? int{right->type} : int{kDkNone}, left, right);
  }
  // Links the statement both ways at the end of the current block. The returned statement lets a
  // test read the op again after the passes have rewritten it.
  Mdtc* append(Mdt* root) {
    Mdtc* s = md_statement(run, root);
    s->prev = current->last_mdtc;
    if (current->last_mdtc) current->last_mdtc->next = s; else current->first_mdtc = s;
    current->last_mdtc = s;
    return s;
  }
  // A nop is one byte long, so the number of statements is the distance in bytes.
  void pad(int bytes) {
    for (int i = 0; i < bytes; ++i) append(ins(Ins::kNop));
  }
  // The statements of a block as the output writes them, one a line.
  std::string text(const OudRec* b) {
    // The instruction writer prints to a FILE pointer, so a temporary file collects the lines and
    // is read back from its start.
    std::FILE* out = std::tmpfile();
    run.co.asm_out = out;
    // Nops are padding and are left out, so the expected text shows just the instructions under
    // test.
    for (const Mdtc* s = b->first_mdtc; s; s = s->next)
      if (s->tree->op != Ins::kNop) s_insn_text(run, b, s);
    run.co.asm_out = nullptr;
    std::rewind(out);
    std::string t;
    for (int c; (c = std::fgetc(out)) != EOF;) t += static_cast<char>(c);
    std::fclose(out);
    return t;
  }
  // The size and branch passes until nothing changes, as the stage runs
  // them; the number of rounds.
  int shorten() {
    // The last round finds nothing to change and is counted too, so a single round with changes
    // gives 2. The limit of 100 ends a loop that would not settle.
    int rounds = 0;
    do {
      // Cleared before the pass, since a flag left from an earlier round would keep the loop
      // going.
      run.co.peep.changed = 0;
      t_size_and_branch_pass(run);
      ++rounds;
    } while (run.co.peep.changed && rounds < 100);
    return rounds;
  }
  // Trace lines go to run.out and not to asm_out, so this one redirects run.out while step runs
  // and then sets it to stdout.
  std::string printed(const std::function<void()>& step) {
    std::FILE* out = std::tmpfile();
    run.out = out;
    step();
    run.out = stdout;
    std::rewind(out);
    std::string t;
    for (int c; (c = std::fgetc(out)) != EOF;) t += static_cast<char>(c);
    std::fclose(out);
    return t;
  }
  // An internal error leaves the pass by throwing msg::RunEnd; its code is returned, or -1 when
  // step comes back normally. Stdout is captured so that the error's message stays out of the test
  // log.
  int stopped(const std::function<void()>& step) {
    testing::internal::CaptureStdout();
    int code = -1;
    try {
      step();
    } catch (const msg::RunEnd& end) {
      code = end.code;
    }
    testing::internal::GetCapturedStdout();
    return code;
  }

  CcRun run;
  PudRec proc{};
  // A deque leaves its elements in place when it grows at the end, so the links, the branch
  // targets and the pointers held by tests stay valid as blocks are added. A vector would move
  // them.
  std::deque<OudRec> blocks;
  OudRec* current = nullptr;
};

// ---- Lengths -------------------------------------------------------------

TEST_F(FinalStage, InstructionLengthsFollowTheOperandForms) {
  // Near neighbours in the table differ in one operand to show what the length depends on:
  // displacement 4 gives MOVW A,@RW3+4 two bytes and 200 gives four; MOVW RW0 takes two bytes with
  // @RW1 and three with @RW4; ADDSP grows from two to three between -4 and -400.
  const struct {
    const char* what;
    // Called in the loop, so the tree is made just before it is sized.
    std::function<Mdt*()> make;
    long size;
  } cases[] = {
      {"MOVW RW2,#1", [&] { return ins(Ins::kMovw, r(kRW2), imm(1)); }, 3},
      {"MOVW A,#1", [&] { return ins(Ins::kMovw, a(), imm(1)); }, 3},
      {"MOV A,RW2", [&] { return ins(Ins::kMov, a(), r(kRW2)); }, 1},
      {"MOV ADB,A", [&] { return ins(Ins::kMov, r(kRegADB), a()); }, 2},
      {"MOV A,DTB", [&] { return ins(Ins::kMov, a(), r(kRegDTB)); }, 2},
      {"MOV ADB,#1", [&] { return ins(Ins::kMov, r(kRegADB), imm(1)); }, 3},
      {"MOV R0,#1", [&] { return ins(Ins::kMov, r(kR0), imm(1)); }, 2},
      {"MOVW SP,#1", [&] { return ins(Ins::kMovw, r(kRegSP), imm(1)); }, 4},
      {"MOVW A,_x", [&] { return ins(Ins::kMovw, a(), name("_x")); }, 3},
      {"MOVW A,S:_x", [&] { return ins(Ins::kMovw, a(), name("_x", kMdtDirectPage)); }, 2},
      {"MOVW A,@RW3+4", [&] { return ins(Ins::kMovw, a(), at(plus(r(kRW3), num(4)))); }, 2},
      {"MOVW A,@RW3+200", [&] { return ins(Ins::kMovw, a(), at(plus(r(kRW3), num(200)))); }, 4},
      {"MOV A,@RW3+4", [&] { return ins(Ins::kMov, a(), at(plus(r(kRW3), num(4)))); }, 3},
      {"MOV A,@RW0", [&] { return ins(Ins::kMov, a(), at(r(kRW0))); }, 2},
      {"MOVW A,@A", [&] { return ins(Ins::kMovw, a(), at(a())); }, 2},
      {"MOVW A,DTB:_x", [&] { return ins(Ins::kMovw, a(), bank(kRegDTB, name("_x"))); }, 4},
      {"MOVW _x,#5", [&] { return ins(Ins::kMovw, name("_x"), imm(5)); }, 6},
      {"MOV S:_x,#5", [&] { return ins(Ins::kMov, name("_x", kMdtDirectPage), imm(5)); }, 3},
      {"MOVW RW0,_x", [&] { return ins(Ins::kMovw, r(kRW0), name("_x")); }, 4},
      {"MOVW RW0,@RW3-2", [&] { return ins(Ins::kMovw, r(kRW0), at(plus(r(kRW3), num(-2)))); }, 3},
      {"MOVW RW0,@RW1", [&] { return ins(Ins::kMovw, r(kRW0), at(r(kRW1))); }, 2},
      {"MOVW RW0,@RW4", [&] { return ins(Ins::kMovw, r(kRW0), at(r(kRW4))); }, 3},
      {"MOV A,@RW6", [&] { return ins(Ins::kMov, a(), at(r(kRW6))); }, 3},
      {"ADDW A", [&] { return ins(Ins::kAddw, a()); }, 1},
      {"ADDW A,#3", [&] { return ins(Ins::kAddw, a(), imm(3)); }, 3},
      {"ADD A,#3", [&] { return ins(Ins::kAdd, a(), imm(3)); }, 2},
      {"ADDW A,RW2", [&] { return ins(Ins::kAddw, a(), r(kRW2)); }, 2},
      {"SUBL A,#3", [&] { return ins(Ins::kSubl, a(), imm(3)); }, 5},
      {"MOVL A,#3", [&] { return ins(Ins::kMovl, a(), imm(3)); }, 5},
      {"MOVL @RW3+6,A", [&] { return ins(Ins::kMovl, at(plus(r(kRW3), num(6))), a()); }, 3},
      {"CMPW A,#300", [&] { return ins(Ins::kCmpw, a(), imm(300)); }, 3},
      {"CWBNE A,#300,_l",
       [&] { return ins(Ins::kCwbne, md_node(run, kMdPair, kDkU2, kDkU2, a(), imm(300)), name("_l")); }, 4},
      {"CBNE A,#3,_l", [&] { return ins(Ins::kCbne, md_node(run, kMdPair, kDkU2, kDkU2, a(), imm(3)), name("_l")); }, 3},
      {"DWBNZ RW2,_l", [&] { return ins(Ins::kDwbnz, r(kRW2), name("_l")); }, 3},
      {"DBNZ @RW3+4,_l", [&] { return ins(Ins::kDbnz, at(plus(r(kRW3), num(4))), name("_l")); }, 4},
      {"BNE _l", [&] { return ins(Ins::kBne, name("_l")); }, 2},
      {"BRA _l", [&] { return ins(Ins::kBra, name("_l")); }, 2},
      {"BNE16 _l", [&] { return ins(Ins::kBne16, name("_l")); }, 5},
      {"BRA16 _l", [&] { return ins(Ins::kBra16, name("_l")); }, 3},
      {"BBC16 S:_x:1,_l", [&] { return ins(Ins::kBbc16, name("_x", kMdtDirectPage), name("_l")); }, 7},
      {"BBC _x:1,_l", [&] { return ins(Ins::kBbc, name("_x"), name("_l")); }, 5},
      {"CALL _f", [&] { return ins(Ins::kCall, name("_f")); }, 3},
      {"CALLP _f", [&] { return ins(Ins::kCallp, name("_f")); }, 4},
      {"CALL @A", [&] { return ins(Ins::kCall, at(a())); }, 1},
      {"PUSHW (RW0)", [&] { return ins(Ins::kPushw, md_node(run, kMdPair, kDkU2, kDkU2, r(kRW0), nullptr)); }, 2},
      {"PUSHW A", [&] { return ins(Ins::kPushw, a()); }, 1},
      {"INCW _x", [&] { return ins(Ins::kIncw, name("_x")); }, 4},
      {"LINK #0", [&] { return ins(Ins::kLink, imm(0)); }, 2},
      {"ADDSP #-4", [&] { return ins(Ins::kAddsp, imm(-4)); }, 2},
      {"ADDSP #-400", [&] { return ins(Ins::kAddsp, imm(-400)); }, 3},
      {"MOVX A,R0", [&] { return ins(Ins::kMovx, a(), r(kR0)); }, 2},
      {"MOVX A,_c", [&] { return ins(Ins::kMovx, a(), name("_c")); }, 3},
      {"MOVX A,@RW3-1", [&] { return ins(Ins::kMovx, a(), at(plus(r(kRW3), num(-1)))); }, 2},
      {"MOVP A,_c", [&] { return ins(Ins::kMovp, a(), name("_c")); }, 5},
      {"RET", [&] { return ins(Ins::kRet); }, 1},
      {"SETB _c:1", [&] { return ins(Ins::kSetb, name("_c")); }, 4},
      {"NEGW A", [&] { return ins(Ins::kNegw, a()); }, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(t_get_inst_size(run, c.make()), c.size) << c.what;
}

TEST_F(FinalStage, SizingTheLongFormDropsTheShortMarks) {
  // ADDW gets no short length for a direct-page operand: the size is that of the long form, and
  // the mark is cleared in the tree. Sizing thus changes its input, which is why the flag is read
  // after it.
  Mdt* add = ins(Ins::kAddw, a(), name("_x", kMdtDirectPage));
  EXPECT_EQ(t_get_inst_size(run, add), 4);
  EXPECT_EQ(add->right->flags & kMdtDirectPage, 0u);
  // A load into A keeps its short form.
  Mdt* load = ins(Ins::kMovw, a(), name("_x", kMdtDirectPage));
  EXPECT_EQ(t_get_inst_size(run, load), 2);
  EXPECT_NE(load->right->flags & kMdtDirectPage, 0u);
}

TEST_F(FinalStage, InterruptTriggersCountTheirNopsOn16fx) {
  Mdt* enable = ins(Ins::kOr, r(kRegCCR), imm(0x40));
  Mdt* level = ins(Ins::kMov, r(kRegILM), imm(7));
  EXPECT_EQ(t_get_inst_size(run, enable), 2);
  EXPECT_EQ(t_get_inst_size(run, level), 2);
  // The same two trees are sized again. The target flag alone adds 3 bytes, 2 + 3 = 5, which
  // matches the 3 nops the look-ahead asks for when the undoing instruction follows at once.
  run.be.target_flags |= kTargetNop16fx;
  EXPECT_EQ(t_get_inst_size(run, enable), 5);
  EXPECT_EQ(t_get_inst_size(run, level), 5);
}

TEST_F(FinalStage, AnUnknownInstructionIsAnInternalError) {
  // MOVM with A on both sides has no length here, and the run ends with code 16 instead of
  // returning a size.
  EXPECT_EQ(stopped([&] { t_get_inst_size(run, ins(Ins::kMovm, a(), a())); }), 16);
}

// ---- Reach -------------------------------------------------------------

TEST_F(FinalStage, ConditionalBranchReachBounds) {
  const struct {
    int code;
    bool backward;
    int distance;  // from the branch's end to the target, in bytes
    const char* after;
  } cases[] = {
      {Ins::kBne16, true, 131, "BNE"}, {Ins::kBne16, true, 132, "BNE16"}, {Ins::kBne16, false, 127, "BNE"},
      {Ins::kBne16, false, 128, "BNE16"}, {Ins::kBra16, true, 129, "BRA"}, {Ins::kBra16, true, 130, "BRA16"},
      {Ins::kBra16, false, 127, "BRA"}, {Ins::kBra16, false, 128, "BRA16"}, {Ins::kBlt16, true, 131, "BLT"},
  };
  for (const auto& c : cases) {
    // The cases share one fixture, so the list starts anew. The new_block call in either branch
    // then sets current, which still points into the cleared blocks.
    blocks.clear();
    proc.first_block = nullptr;
    // Length of the long form, which a backward distance includes. For BNE16 at 131 the padding is
    // 131 - 5 = 126, and the 2-byte BNE then ends 126 + 2 = 128 past the target, the last distance
    // in reach; 132 would give 129. BRA16 loses one byte instead of three, so its bound is 129.
    // Ahead, the distance starts after the branch and is 127 for both.
    const int own = c.code == Ins::kBra16 ? 3 : 5;
    Mdtc* branch = nullptr;
    if (c.backward) {
      OudRec* target = new_block();
      new_block();
      pad(c.distance - own);
      branch = append(ins(c.code, to(target)));
    } else {
      new_block();
      // The target block comes after the branch and does not exist yet, so the operand is filled
      // in once new_block has made it.
      Mdtc* b = append(ins(c.code, nullptr));
      pad(c.distance);
      b->tree->left = to(new_block());
      branch = b;
    }
    shorten();
    EXPECT_STREQ(md_kind_name(branch->tree->op), c.after) << c.after << " " << c.distance << (c.backward ? " back" : " ahead");
  }
}

// A bit branch has its target on the right, since the left operand is the address of the tested
// bit. The first one stands at 124 + 7 = 131, the same last distance as for BNE16.
TEST_F(FinalStage, BitBranchesShortenWithTheirSecondOperand) {
  OudRec* target = new_block();
  new_block();
  pad(124);
  Mdtc* near = append(ins(Ins::kBbc16, name("_x", kMdtDirectPage), to(target)));  // 7 bytes: 131 back
  pad(1);
  // Whatever length the first branch shrinks to, this one is at least 124 + 1 + 7 = 132 bytes back
  // and stays long.
  Mdtc* far = append(ins(Ins::kBbs16, name("_x", kMdtDirectPage), to(target)));  // 132 back after the first shrinks
  shorten();
  EXPECT_EQ(near->tree->op, Ins::kBbc);
  EXPECT_EQ(far->tree->op, Ins::kBbs16);
}

TEST_F(FinalStage, NamedTargetsWithADigitThirdAreOutOfReach) {
  // A plain name has no block whose address could be measured, so its spelling decides. In L_5 the
  // third character is the digit 5 and the branch stays long; in _exit it is an x, and $ has no
  // third character, so both of these shorten.
  Mdtc* numbered = append(ins(Ins::kBne16, name("L_5")));
  Mdtc* at_end = append(ins(Ins::kBne16, name("_exit")));
  Mdtc* self = append(ins(Ins::kBra16, name("$")));
  shorten();
  EXPECT_EQ(numbered->tree->op, Ins::kBne16);
  EXPECT_EQ(at_end->tree->op, Ins::kBne);
  EXPECT_EQ(self->tree->op, Ins::kBra);
}

// Round one shortens the second branch, whose target follows at once. Round two finds the first at
// 125 + 2 = 127 and shortens it, and round three changes nothing, hence 3 rounds.
TEST_F(FinalStage, OneShorteningBringsAnotherIntoReach) {
  new_block();
  Mdtc* first = append(ins(Ins::kBne16, nullptr));
  pad(125);
  Mdtc* second = append(ins(Ins::kBeq16, nullptr));
  OudRec* target = new_block();
  first->tree->left = to(target);
  second->tree->left = to(target);
  // 130 ahead at first; 127 once the second has shrunk by 3.
  EXPECT_EQ(shorten(), 3);
  EXPECT_EQ(first->tree->op, Ins::kBne);
  EXPECT_EQ(second->tree->op, Ins::kBeq);
  // The end addresses and the block start are those of the short forms.
  EXPECT_EQ(target->address, 2u + 125u + 2u);
  // Two short branches and the padding; with the long forms it would be 5 + 125 + 5 = 135.
  EXPECT_EQ(run.co.peep.proc_size, 129);
}

// ---- Folds into BNE ---------------------------------------------------------

TEST_F(FinalStage, CompareWithAnImmediateFoldsIntoTheBranch) {
  // This block is L_2, the target of the branches below. It lies a few bytes back, so reach plays
  // no part.
  OudRec* target = new_block();
  OudRec* b = new_block();
  append(ins(Ins::kMovw, a(), name("_c")));
  append(ins(Ins::kCmpw, a(), imm(300)));
  append(ins(Ins::kBne16, to(target)));
  OudRec* b2 = new_block();
  append(ins(Ins::kMov, a(), name("_d")));
  append(ins(Ins::kCmp, a(), imm(7)));
  append(ins(Ins::kBne16, to(target)));
  // The compare has a register on the right and not an immediate, so it stays, and the branch is
  // merely shortened.
  OudRec* b3 = new_block();
  append(ins(Ins::kCmpw, a(), r(kRW2)));
  append(ins(Ins::kBne16, to(target)));
  const std::string trace = printed([&] {
    // Turns on the trace, which gives one line for a fold: two folds, two lines, and none for the
    // register compare.
    be_option(run.be, "be6=126");
    shorten();
  });
  EXPECT_EQ(text(b), "\tMOVW\tA, _c\n\tCWBNE\tA, #300, L_2\n");
  EXPECT_EQ(text(b2), "\tMOV\tA, _d\n\tCBNE\tA, #7, L_2\n");
  EXPECT_EQ(text(b3), "\tCMPW\tA, RW2\n\tBNE\tL_2\n");
  EXPECT_EQ(trace, "line 0\tt_opt_CBNE\nline 0\tt_opt_CBNE\n");
}

// The load reads back what was just decremented, so the count, the load and the test can become
// one DWBNZ or DBNZ. The operands are built as separate trees, so the match goes by content and
// not by address. Both the long BNE16 and the short BNE are accepted.
TEST_F(FinalStage, DecrementAndReloadFoldIntoTheBranch) {
  OudRec* target = new_block();
  OudRec* b = new_block();
  append(ins(Ins::kDecw, r(kRW2)));
  append(ins(Ins::kMovw, a(), r(kRW2)));
  append(ins(Ins::kBne16, to(target)));
  OudRec* b2 = new_block();
  append(ins(Ins::kDec, at(plus(r(kRW3), num(2)))));
  append(ins(Ins::kMovx, a(), at(plus(r(kRW3), num(2)))));
  append(ins(Ins::kBne, to(target)));
  shorten();
  EXPECT_EQ(text(b), "\tDWBNZ\tRW2, L_2\n");
  EXPECT_EQ(text(b2), "\tDBNZ\t@RW3+2, L_2\n");
}

// Each block breaks one condition: another register in the load, a byte decrement with a word
// load, a source mark between the two, a volatile load. All four keep their three instructions.
TEST_F(FinalStage, DecrementFoldNeedsTheSameOperandAndAPlainLoad) {
  OudRec* target = new_block();
  OudRec* other = new_block();
  append(ins(Ins::kDecw, r(kRW2)));
  append(ins(Ins::kMovw, a(), r(kRW4)));
  append(ins(Ins::kBne, to(target)));
  OudRec* wrong_width = new_block();
  append(ins(Ins::kDec, r(kRW2)));
  append(ins(Ins::kMovw, a(), r(kRW2)));
  append(ins(Ins::kBne, to(target)));
  OudRec* with_mark = new_block();
  append(ins(Ins::kDecw, r(kRW2)));
  append(md_node(run, kMdSid, kDkNone, kDkNone, nullptr, nullptr));
  append(ins(Ins::kMovw, a(), r(kRW2)));
  append(ins(Ins::kBne, to(target)));
  OudRec* volatile_load = new_block();
  append(ins(Ins::kDecw, name("_v")));
  Mdt* load = ins(Ins::kMovw, a(), name("_v"));
  // The mark sits on the load itself, not on its operand. A fold would drop a read of _v that
  // volatile asks for.
  load->flags |= kMdtVolatile;
  append(load);
  append(ins(Ins::kBne, to(target)));
  shorten();
  EXPECT_EQ(text(other), "\tDECW\tRW2\n\tMOVW\tA, RW4\n\tBNE\tL_2\n");
  EXPECT_EQ(text(wrong_width), "\tDEC\tRW2\n\tMOVW\tA, RW2\n\tBNE\tL_2\n");
  // Outside optimised procedures a source mark between them stops it.
  EXPECT_EQ(text(with_mark), "\tDECW\tRW2\n\tMOVW\tA, RW2\n\tBNE\tL_2\n");
  EXPECT_EQ(text(volatile_load), "\tDECW\t_v\n\tMOVW\tA, _v\n\tBNE\tL_2\n");
}

TEST_F(FinalStage, FoldRulesHaveTheirControlBits) {
  OudRec* target = new_block();
  OudRec* b = new_block();
  append(ins(Ins::kCmpw, a(), imm(300)));
  append(ins(Ins::kBne, to(target)));
  OudRec* b2 = new_block();
  append(ins(Ins::kDecw, r(kRW2)));
  append(ins(Ins::kMovw, a(), r(kRW2)));
  append(ins(Ins::kBne, to(target)));
  // These two control bits turn both kinds of fold off, so sequences that would otherwise become
  // CWBNE and DWBNZ stay as written.
  be_option(run.be, "be6=90,91");
  shorten();
  EXPECT_EQ(text(b), "\tCMPW\tA, #300\n\tBNE\tL_2\n");
  EXPECT_EQ(text(b2), "\tDECW\tRW2\n\tMOVW\tA, RW2\n\tBNE\tL_2\n");
}

// ---- 16FX nops -----------------------------------------------------------

TEST_F(FinalStage, NopsFillTheGapBeforeAnUndoingInstruction) {
  // The wanted gap is 3, and an instruction in between takes one off: with two between, 3 - 2 = 1
  // nop. A level move undoes the trigger when it sets a lower number than the trigger's 7, so 4
  // counts, while 7 and 9 give 0.
  const struct {
    int between;
    bool level;
    // Read just in the level cases.
    int undo_level;
    int nops;
  } cases[] = {
      {0, false, 0, 3}, {1, false, 0, 2}, {2, false, 0, 1}, {3, false, 0, 0},
      {0, true, 4, 3},  {2, true, 4, 1},  {0, true, 7, 0},  {0, true, 9, 0},
  };
  for (const auto& c : cases) {
    blocks.clear();
    new_block();
    // 0x40 sets one bit of CCR. The 0xBF in the AND further down is its complement and clears that
    // same bit.
    Mdtc* trigger = c.level ? append(ins(Ins::kMov, r(kRegILM), imm(7))) : append(ins(Ins::kOr, r(kRegCCR), imm(0x40)));
    // Source marks take no budget.
    append(md_node(run, kMdSid, kDkNone, kDkNone, nullptr, nullptr));
    for (int i = 0; i < c.between; ++i) append(ins(Ins::kMovw, a(), r(kRW2)));
    if (c.level) append(ins(Ins::kMov, r(kRegILM), imm(c.undo_level)));
    else append(ins(Ins::kAnd, r(kRegCCR), imm(0xBF)));
    EXPECT_EQ(s_analysis_for_insert_nop(run, trigger, current), c.nops) << c.between << " " << c.undo_level;
  }
}

TEST_F(FinalStage, NopLookAheadStopsAtControlTransfersAndCrossesBlocks) {
  Mdtc* trigger = append(ins(Ins::kOr, r(kRegCCR), imm(0x40)));
  // The call ends the look-ahead, so the AND behind it is not seen and no nops are asked for.
  append(ins(Ins::kCall, name("_f")));
  append(ins(Ins::kAnd, r(kRegCCR), imm(0xBF)));
  EXPECT_EQ(s_analysis_for_insert_nop(run, trigger, current), 0);
  // At the block's end the look-ahead goes on after the next block's first
  // statement.
  OudRec* first = new_block();
  Mdtc* t2 = append(ins(Ins::kOr, r(kRegCCR), imm(0x40)));
  append(md_node(run, kMdEfu, kDkNone, kDkNone, nullptr, nullptr));
  // The source mark that new_block adds is the statement passed over. The AND is the next thing
  // met, and the full 3 remain.
  new_block();
  append(ins(Ins::kAnd, r(kRegCCR), imm(0xBF)));
  EXPECT_EQ(s_analysis_for_insert_nop(run, t2, first), 3);
  // The last block ends it.
  Mdtc* t3 = append(ins(Ins::kOr, r(kRegCCR), imm(0x40)));
  append(md_node(run, kMdEfu, kDkNone, kDkNone, nullptr, nullptr));
  EXPECT_EQ(s_analysis_for_insert_nop(run, t3, current), 0);
  // A different mask is no undoing.
  new_block();
  // 0x9F clears 0x20 as well as 0x40, so it is not the exact complement of the trigger's mask.
  Mdtc* t4 = append(ins(Ins::kOr, r(kRegCCR), imm(0x40)));
  append(ins(Ins::kAnd, r(kRegCCR), imm(0x9F)));
  EXPECT_EQ(s_analysis_for_insert_nop(run, t4, current), 0);
}

TEST_F(FinalStage, APopOfPsInTheLookAheadIsAnInternalError) {
  Mdtc* trigger = append(ins(Ins::kOr, r(kRegCCR), imm(0x40)));
  append(ins(Ins::kPopw, r(kRegPS)));
  EXPECT_EQ(stopped([&] { s_analysis_for_insert_nop(run, trigger, current); }), 16);
  // Not a trigger: nothing is looked at.
  Mdtc* other = append(ins(Ins::kOr, a(), imm(0x40)));
  append(ins(Ins::kPopw, r(kRegPS)));
  EXPECT_EQ(s_analysis_for_insert_nop(run, other, current), 0);
}

}  // namespace
}  // namespace cc
