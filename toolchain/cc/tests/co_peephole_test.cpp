// The peephole framework on instructions built here: the instruction
// codes against their mnemonics, the register overlap, the predicates the
// rules share, the branch rewrites after a removed compare, and the walk
// with its chains, deletion, trace and stage bits.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "toolchain/cc/co/driver/be_option.h"
#include "toolchain/cc/co/regalloc/r_table.h"
#include "toolchain/cc/co/selection/s_cgprts.h"
#include "toolchain/cc/co/peephole/t_codes.h"
#include "toolchain/cc/co/peephole/t_common.h"
#include "toolchain/cc/co/peephole/t_main.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/run_state.h"

namespace cc {
namespace {

// Builds small instruction trees by hand and checks what the peephole functions answer about them
// or do to them. The short helpers make operand and instruction nodes. append() links statements
// into the one block, which the walk, t_main and t_bopt then process, while one() leaves a
// statement unlinked for predicates that look at a single instruction. Results are read back as
// mnemonic strings, captured output or a log that the test's own rules write. State that rules
// share, such as the current line, the deleted list and the register table, lives in run.co.
class Peephole : public ::testing::Test {
 public:
  // The pools and the IR state come first because the unit, the constants and later nodes are all
  // made through run.ir. The file name "t.c" reappears in the expected internal error texts.
  // t_main and t_bopt receive only run, so the procedure and its block have to be reachable
  // through run.co.
  void SetUp() override {
    pools_init(run.pools);
    ir_state_bind(run.ir, run.pools, run.phase, run.program);
    run.unit = make_unit(run.ir);
    consts_init(run.ir);
    run.unit->file_name = char_const(run.ir, "t.c", 3);
    run.co.unit = run.unit;
    run.co.line_file = "t.c";
    proc.first_block = &block.h;
    block.flags_b = kBlockGenerate;
    run.co.proc = &proc;
    run.co.peep.block = &block;
  }

  Mdt* r(int reg, int type = kDkU2) { return md_reg(run, reg, type); }
  Mdt* a() { return r(kRegA); }
  Mdt* num(int32_t v) { return s_number(run, v); }
  // The value hangs on the right child and the left stays null. at() uses the same shape for its
  // address, so #1 and a memory operand at address 1 differ only in the node's code.
  Mdt* imm(int32_t v) { return md_node(run, kMdImmediate, kDkU2, kDkU2, nullptr, num(v)); }
  Mdt* name(const char* text, uint32_t flags = 0) {
    Mdt* n = s_name(run, text);
    n->flags |= flags;
    return n;
  }
  Mdt* at(Mdt* address) { return md_node(run, kMdIndirect, kDkU2, kDkU2, nullptr, address); }
  Mdt* plus(Mdt* base, Mdt* disp) { return md_node(run, kMdOffset, kDkU2, kDkU2, base, disp); }
  Mdt* bank(int reg, Mdt* address) { return md_node(run, kMdQualifier, kDkU2, kDkU2, r(reg), address); }
  // The operand types are taken from the children, with kDkNone for an absent one. A one-operand
  // form such as CMPW A is therefore built by leaving out the right side, and the predicates treat
  // it differently from CMPW A,#0.
  Mdt* ins(int code, Mdt* left = nullptr, Mdt* right = nullptr) {
    return md_node(run, code, left ? int{left->type} : int{kDkNone}, right ? int{right->type} : int{kDkNone}, left, right);
  }
  // Makes a source line marker: the line number sits in a Sib record, reached through the symbol
  // of the mark on the left. The walk reads it into run.co.line, which is why a MOVW behind sid(3)
  // is logged as "MOVW@3".
  Mdt* sid(uint32_t line) {
    auto* sib = reinterpret_cast<SibRec*>(ir_new_record(run.ir, kKindSib, 0, sizeof(SibRec)));
    sib->line = line;
    Mdt* mark = md_node(run, kMdRiraz, kDkNone, kDkNone, nullptr, nullptr);
    mark->sym = &sib->h;
    return md_node(run, kMdSid, kDkNone, kDkNone, mark, nullptr);
  }
  // Links the statement at the tail in both directions. An empty block needs first_mdtc set as
  // well, otherwise a walk from the front would see nothing.
  Mdtc* append(Mdt* root) {
    Mdtc* s = md_statement(run, root);
    s->prev = block.last_mdtc;
    if (block.last_mdtc) block.last_mdtc->next = s; else block.first_mdtc = s;
    block.last_mdtc = s;
    return s;
  }
  // A lone statement, in no list.
  Mdtc* one(Mdt* root) { return md_statement(run, root); }
  std::string codes() {
    std::string s;
    for (const Mdtc* t = block.first_mdtc; t; t = t->next) s += std::string(s.empty() ? "" : " ") + md_kind_name(t->tree->op);
    return s;
  }
  // The code stays -1 when the step returns normally, so a missing internal error gives a string
  // starting with "-1" and cannot match an expectation that starts with "16".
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
  // Captures what is written to run.out, whereas stopped() captures the process's stdout. The
  // stream is rewound before reading because writing leaves its position at the end.
  std::string printed(const std::function<void()>& step) {
    std::FILE* out = std::tmpfile();
    run.out = out;
    step();
    run.out = stdout;
    std::rewind(out);
    std::string text;
    // c is an int so that EOF stays distinct from every byte value; it is narrowed only after the
    // test.
    for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
    std::fclose(out);
    return text;
  }

  CcRun run;
  PudRec proc{};
  // Tests empty the block by assigning a fresh OudRec to it. The object stays in place, so
  // proc.first_block and run.co.peep.block remain valid, but the generate flag is cleared by the
  // assignment.
  OudRec block{};
};

// ---- Codes and mnemonics -----------------------------------------------

TEST_F(Peephole, InstructionCodesNameTheirMnemonics) {
  const struct {
    int32_t code;
    const char* mnemonic;
  } cases[] = {
      {Ins::kDataH, ".DATA.H"}, {Ins::kAddsp, "ADDSP"}, {Ins::kBbc16, "BBC16"}, {Ins::kBc, "BC"},
      {Ins::kBv16, "BV16"},     {Ins::kCallp, "CALLP"}, {Ins::kCwbne, "CWBNE"}, {Ins::kInt9, "INT9"},
      {Ins::kMovea, "MOVEA"},   {Ins::kMovw, "MOVW"},   {Ins::kNop, "NOP"},     {Ins::kZextw, "ZEXTW"},
      {Ins::kAbs, "ABS"},       {Ins::kMovpx, "MOVPX"}, {Ins::kRetiq, "RETIQ"}, {Ins::kModuw, "MODUW"},
  };
  for (const auto& c : cases) EXPECT_STREQ(md_kind_name(c.code), c.mnemonic) << c.code;
  // Every branch with a long form: the long form's name is the short one's
  // with "16".
  for (int32_t code = Ins::kBbc; code <= Ins::kBv; ++code) {
    // These two long forms have codes inside the range from kBbc to kBv. They already end in "16",
    // so they have no further long form to compare with.
    if (code == Ins::kBbc16 || code == Ins::kBbs16) continue;
    EXPECT_EQ(std::string(md_kind_name(t_long_branch(code))), std::string(md_kind_name(code)) + "16");
    EXPECT_EQ(t_short_branch(t_long_branch(code)), code);
  }
}

// ---- Register overlap --------------------------------------------------

TEST_F(Peephole, RegistersOverlapWhereTheyShareStorage) {
  // Lists every register number from 0 to 23 that overlaps reg, each followed by a space. For kRL2
  // that is RW4 and RW5 (4, 5), their bytes R0 to R3 (10 to 13) and RL2 itself (20).
  auto row = [](int32_t reg) {
    std::string s;
    for (int32_t other = 0; other < 24; ++other)
      if (t_registers_overlap(reg, other)) s += std::to_string(other) + " ";
    return s;
  };
  EXPECT_EQ(row(kRL2), "4 5 10 11 12 13 20 ");
  EXPECT_EQ(row(kRW6), "6 14 15 21 ");
  EXPECT_EQ(row(kR3), "5 13 20 ");
  EXPECT_EQ(row(kRL0), "0 1 18 ");
  EXPECT_EQ(row(kRegA), "8 22 23 ");
  EXPECT_EQ(row(kRegSP), "9 ");
  EXPECT_EQ(row(kRW2), "2 19 ");
  int count = 0;
  for (int32_t x = 0; x < 24; ++x)
    for (int32_t y = 0; y < 24; ++y) {
      count += t_registers_overlap(x, y);
      EXPECT_EQ(t_registers_overlap(x, y), t_registers_overlap(y, x)) << x << " " << y;
    }
  // The sum over all ordered pairs, self pairs included: RW0 to RW3 have two each (8), RW4 to RW7
  // four each (16), A three, SP one, the eight byte registers three each (24), RL0 and RL1 three
  // each (6), RL2 and RL3 seven each (14), and 22 and 23 two each (4). An overlap added or lost
  // anywhere moves the total.
  EXPECT_EQ(count, 76);
  // A bank register does not overlap even itself, so an overlap test cannot stand in for an
  // equality test there. The -1 in the next check is what t_operand_register returns for no
  // register, and it may be passed on without a test first.
  EXPECT_FALSE(t_registers_overlap(kRegDTB, kRegDTB));
  EXPECT_FALSE(t_registers_overlap(-1, kRW0));
}

// ---- Operands -----------------------------------------------------------

TEST_F(Peephole, OperandRegisterLooksUnderIndirectForms) {
  EXPECT_EQ(t_operand_register(r(kRW5)), kRW5);
  EXPECT_EQ(t_operand_register(at(r(kRW2))), kRW2);
  EXPECT_EQ(t_operand_register(at(plus(r(kRW3), num(4)))), kRW3);
  EXPECT_EQ(t_operand_register(bank(kRegDTB, at(r(kRW1)))), kRW1);
  // The bank register in front of an address is not reported as the operand's register. With a
  // plain name behind it the answer is -1, not kRegDTB.
  EXPECT_EQ(t_operand_register(bank(kRegDTB, name("_x"))), -1);
  EXPECT_EQ(t_operand_register(name("_x")), -1);
  EXPECT_EQ(t_operand_register(imm(3)), -1);
  EXPECT_EQ(t_operand_register(nullptr), -1);
  EXPECT_EQ(t_operand_register(at(nullptr)), -1);
}

TEST_F(Peephole, SameOperandComparesFormsAndLeaves) {
  EXPECT_TRUE(t_same_operand(nullptr, nullptr));
  EXPECT_FALSE(t_same_operand(r(kRW0), nullptr));
  EXPECT_TRUE(t_same_operand(r(kRW0), r(kRW0)));
  EXPECT_FALSE(t_same_operand(r(kRW0), r(kRW1)));
  Mdt* low = r(kRW0, kDkU4);
  // The register and the type are equal here; part alone makes the two operands differ.
  low->part = 1;
  EXPECT_FALSE(t_same_operand(low, r(kRW0, kDkU4)));
  EXPECT_TRUE(t_same_operand(name("_x"), name("_x")));
  EXPECT_FALSE(t_same_operand(name("_x"), name("_y")));
  EXPECT_TRUE(t_same_operand(at(plus(r(kRW3), num(-4))), at(plus(r(kRW3), num(-4)))));
  EXPECT_FALSE(t_same_operand(at(plus(r(kRW3), num(-4))), at(plus(r(kRW3), num(-6)))));
  EXPECT_FALSE(t_same_operand(at(plus(r(kRW3), num(-4))), at(plus(r(kRW2), num(-4)))));
  EXPECT_TRUE(t_same_operand(bank(kRegDTB, at(r(kRW1))), bank(kRegDTB, at(r(kRW1)))));
  EXPECT_FALSE(t_same_operand(bank(kRegDTB, at(r(kRW1))), bank(kRegADB, at(r(kRW1)))));
  // Both hold the number 1, but one is the constant and the other the memory at address 1.
  EXPECT_FALSE(t_same_operand(imm(1), at(num(1))));
}

TEST_F(Peephole, IndirectFormsAndDirectPage) {
  EXPECT_TRUE(t_indirect_long_register(at(r(kRW0, kDkU4))));
  EXPECT_FALSE(t_indirect_long_register(at(r(kRW0, kDkU2))));
  Mdt* displaced = r(kRW0, kDkI4);
  displaced->value = 2;
  EXPECT_FALSE(t_indirect_long_register(at(displaced)));
  EXPECT_TRUE(t_indirect_through_a(at(a())));
  EXPECT_TRUE(t_indirect_through_a(bank(kRegDTB, at(a()))));
  EXPECT_FALSE(t_indirect_through_a(a()));

  // The symbol is found beneath the bank prefix and the displacement. Its flag is not enough by
  // itself: model 'S' refuses the operand and model 'L' accepts it.
  Mdt* direct = bank(kRegDTB, plus(name("_d", kMdtDirectPage), num(2)));
  run.opt.model = 'S';
  EXPECT_FALSE(t_direct_page_symbol(run, direct));
  run.opt.model = 'L';
  EXPECT_TRUE(t_direct_page_symbol(run, direct));
  EXPECT_FALSE(t_direct_page_symbol(run, name("_n")));
  // The chip flag overrules both the model and the symbol's flag. It stays set in run, so this
  // check comes last.
  run.be.chip_flags |= kChipDtb0;
  EXPECT_FALSE(t_direct_page_symbol(run, direct));
}

// ---- What an instruction does with A and the registers ------------------

TEST_F(Peephole, AccumulatorPredicates) {
  // The reads column covers reads beyond a plain A operand: MOVW RW0,A has false although A is its
  // source, while AH, an address in A and the one-operand CMPW A and ADDW A have true. The loads
  // column is narrower than sets: ADDW A,#1 changes A without counting as a load. Inline text is
  // taken to both set and read A, as its content is not examined for the answer.
  const struct {
    const char* what;
    Mdt* root;
    bool sets, loads, reads;
  } cases[] = {
      {"MOVW A,RW0", ins(Ins::kMovw, a(), r(kRW0)), true, true, false},
      {"MOVW RW0,A", ins(Ins::kMovw, r(kRW0), a()), false, false, false},
      {"MOVL @RW2,A", ins(Ins::kMovl, at(r(kRW2)), a()), false, false, true},
      {"MOVW RW0,AH", ins(Ins::kMovw, r(kRW0), r(kRegAH)), false, false, true},
      {"CMPW A,#0", ins(Ins::kCmpw, a(), imm(0)), false, false, false},
      {"CMPW A", ins(Ins::kCmpw, a()), false, false, true},
      {"ADDW A", ins(Ins::kAddw, a()), true, false, true},
      {"ADDW A,#1", ins(Ins::kAddw, a(), imm(1)), true, false, false},
      {"MULW A,RW1", ins(Ins::kMulw, a(), r(kRW1)), true, true, false},
      {"PUSHW A", ins(Ins::kPushw, a()), false, false, false},
      {"PUSHW AH", ins(Ins::kPushw, r(kRegAH)), false, false, true},
      {"POPW AH", ins(Ins::kPopw, r(kRegAH)), true, true, false},
      {"MOVSI", ins(Ins::kMovsi, r(kRegDTB), r(kRegDTB)), true, false, true},
      {"SWAPW", ins(Ins::kSwapw), true, false, true},
      {"ZEXTW", ins(Ins::kZextw), true, true, false},
      {"MOVW RW1,@A", ins(Ins::kMovw, r(kRW1), at(a())), false, false, true},
      {"CALL DIVW", ins(Ins::kCall, name("DIVW")), true, false, true},
      {"CALL _f", ins(Ins::kCall, name("_f")), true, false, false},
      {"call", ins(kMdCall), true, false, false},
      {"label", ins(kMdQualifier), true, false, false},
      {"text", ins(kMdInlineText), true, false, true},
  };
  for (const auto& c : cases) {
    // The statement is in no list, so the three answers depend on the instruction alone and not on
    // its neighbours.
    const Mdtc* s = one(c.root);
    EXPECT_EQ(t_sets_a(s), c.sets) << c.what;
    EXPECT_EQ(t_loads_a(s), c.loads) << c.what;
    EXPECT_EQ(t_reads_a_implicitly(s), c.reads) << c.what;
  }
}

TEST_F(Peephole, KillsAndUsesByOverlap) {
  // A kill means that some part of the register is written, not that all of it is replaced: MOVW
  // RW4,#1 kills RL2 although RW5 keeps its value. A register inside a memory destination is used,
  // not killed, since it only forms the address. XCHW, INCW and the divisor of DIVU are both.
  // Inline text is assumed to do both to RW7.
  const struct {
    const char* what;
    Mdt* root;
    int32_t reg;
    bool kills, uses;
  } cases[] = {
      {"MOVW RW4,#1 / R0", ins(Ins::kMovw, r(kRW4), imm(1)), kR0, true, false},
      {"MOVW RW4,#1 / RL2", ins(Ins::kMovw, r(kRW4), imm(1)), kRL2, true, false},
      {"MOVW RW4,#1 / RW5", ins(Ins::kMovw, r(kRW4), imm(1)), kRW5, false, false},
      {"MOVL RL0,A / RW1", ins(Ins::kMovl, r(kRL0, kDkU4), a()), kRW1, true, false},
      {"MOVW A,RW1 / RW1", ins(Ins::kMovw, a(), r(kRW1)), kRW1, false, true},
      {"XCHW A,RW1 / RW1", ins(Ins::kXchw, a(), r(kRW1)), kRW1, true, true},
      {"DIVU A,R0 / RW4", ins(Ins::kDivu, a(), r(kR0, kDkU1)), kRW4, true, true},
      {"CMPW RW2,#0 / RW2", ins(Ins::kCmpw, r(kRW2), imm(0)), kRW2, false, true},
      {"MOVW RW2,@RW3+4 / RW3", ins(Ins::kMovw, r(kRW2), at(plus(r(kRW3), num(4)))), kRW3, false, true},
      {"MOVW @RW3,RW2 / RW3", ins(Ins::kMovw, at(r(kRW3)), r(kRW2)), kRW3, false, true},
      {"MOVW DTB:@RW1,A / RW1", ins(Ins::kMovw, bank(kRegDTB, at(r(kRW1))), a()), kRW1, false, true},
      {"INCW RW6 / R5", ins(Ins::kIncw, r(kRW6)), kR5, true, true},
      {"MOVW RW6,A / RW6", ins(Ins::kMovw, r(kRW6), a()), kRW6, true, false},
      {"MOVSI / RW0", ins(Ins::kMovsi, r(kRegDTB), r(kRegDTB)), kRW0, true, true},
      {"MOVSI / RW1", ins(Ins::kMovsi, r(kRegDTB), r(kRegDTB)), kRW1, false, false},
      {"CALL _f / RW4", ins(Ins::kCall, name("_f")), kRW4, false, true},
      {"CALL _f / R2", ins(Ins::kCall, name("_f")), kR2, false, true},
      {"CALL _f / RW0", ins(Ins::kCall, name("_f")), kRW0, false, false},
      {"text / RW7", ins(kMdInlineText), kRW7, true, true},
      {"MOVW p40,#1 / p40", ins(Ins::kMovw, r(40), imm(1)), 40, true, false},
      {"MOVW p40,#1 / p41", ins(Ins::kMovw, r(40), imm(1)), 41, false, false},
  };
  for (const auto& c : cases) {
    const Mdtc* s = one(c.root);
    EXPECT_EQ(t_kills_register(s, c.reg), c.kills) << c.what;
    EXPECT_EQ(t_uses_register(run, s, c.reg), c.uses) << c.what;
  }
  // Register arguments: calls use RW0 and RW1 too.
  run.be.target_flags |= kTargetNewabi;
  // RL0 covers RW0 and RW1. The convention is switched on after the table because the row for CALL
  // _f with RW0 expects no use without it.
  EXPECT_TRUE(t_uses_register(run, one(ins(Ins::kCall, name("_f"))), kRL0));
}

// ---- Between two statements ---------------------------------------------

TEST_F(Peephole, SourceUnchangedStopsAtWhatMayChangeIt) {
  // A list: the operand's reader, the candidate statement, then the end.
  auto unchanged = [&](Mdt* operand, Mdt* between) {
    // Each call starts from an empty list, so statements from the previous check cannot stand
    // between the two NOPs.
    block = OudRec{};
    block.flags_b = kBlockGenerate;
    Mdtc* first = append(ins(Ins::kNop));
    append(between);
    Mdtc* second = append(ins(Ins::kNop));
    return t_source_unchanged(operand, first, second);
  };
  EXPECT_TRUE(unchanged(r(kRW1), ins(Ins::kMovw, r(kRW2), imm(0))));
  EXPECT_TRUE(unchanged(r(kRW1), sid(7)));
  EXPECT_FALSE(unchanged(r(kRW1), ins(Ins::kMovw, r(kRW1), imm(0))));
  EXPECT_FALSE(unchanged(r(kRW1), ins(Ins::kMovl, r(kRW0, kDkU4), a())));  // the pair RW0:RW1
  // The operand is the pair RW0:RW1, so a write to one half is enough to change it.
  EXPECT_FALSE(unchanged(r(kRW0, kDkU4), ins(Ins::kMovw, r(kRW1), imm(0))));
  // A store to memory stops the search even for a register operand, although RW1 is not written.
  // An immediate passes the same store further down.
  EXPECT_FALSE(unchanged(r(kRW1), ins(Ins::kMovw, name("_x"), a())));  // a store
  EXPECT_FALSE(unchanged(r(kRW1), ins(kMdCall)));
  EXPECT_FALSE(unchanged(r(kRW1), ins(Ins::kCall, name("_f"))));
  EXPECT_FALSE(unchanged(r(kRW1), ins(Ins::kXchw, a(), r(kRW1))));
  EXPECT_FALSE(unchanged(name("_x"), ins(Ins::kXchw, a(), name("_x"))));
  // The operand's address depends on DTB, so loading DTB makes it name another place even though
  // RW2 and the memory are untouched.
  EXPECT_FALSE(unchanged(bank(kRegDTB, at(r(kRW2))), ins(Ins::kMov, r(kRegDTB), a())));
  // A is refused as an operand even across a NOP. Questions about A go to the two functions tested
  // next.
  EXPECT_FALSE(unchanged(a(), ins(Ins::kNop)));
  // A volatile statement stops the search whatever the operand is. With a constant operand and an
  // unrelated destination, the flag is the one thing left that can cause the refusal.
  Mdt* volatile_move = ins(Ins::kMovw, r(kRW2), imm(0));
  volatile_move->flags |= kMdtVolatile;
  EXPECT_FALSE(unchanged(imm(5), volatile_move));
  EXPECT_TRUE(unchanged(imm(5), ins(Ins::kMovw, name("_x"), a())));
  // The second statement must come.
  block = OudRec{};
  Mdtc* first = append(ins(Ins::kNop));
  // The second statement here is in no list, so the search runs off the end of the block. That
  // answers false, since nothing is proved about the way to a statement that is not reached.
  EXPECT_FALSE(t_source_unchanged(r(kRW1), first, one(ins(Ins::kNop))));
}

TEST_F(Peephole, AccumulatorChangedAndTouchedBetween) {
  auto between = [&](Mdt* middle) {
    block = OudRec{};
    Mdtc* first = append(ins(Ins::kMovw, a(), r(kRW0)));
    append(middle);
    Mdtc* second = append(ins(Ins::kMovw, r(kRW1), a()));
    // The first digit is changed, the second touched. "01" means that A keeps its value but the
    // instruction between still involves it, so a rule that needs A left alone must ask for
    // touched.
    return std::to_string(t_a_changed_between(first, second)) + std::to_string(t_a_touched_between(first, second));
  };
  EXPECT_EQ(between(ins(Ins::kMovw, r(kRW2), imm(1))), "00");
  EXPECT_EQ(between(ins(Ins::kMovw, a(), imm(1))), "11");
  EXPECT_EQ(between(ins(Ins::kExtw)), "11");
  // Counts as touching A although neither operand names it.
  EXPECT_EQ(between(ins(Ins::kCmpw, r(kRW2), imm(0))), "01");
  EXPECT_EQ(between(ins(Ins::kMovw, r(kRW2), a())), "01");
  EXPECT_EQ(between(ins(Ins::kMovw, r(kRW2), at(a()))), "01");
  EXPECT_EQ(between(ins(kMdCall)), "11");
  EXPECT_EQ(between(ins(Ins::kCallp, name("_g"))), "11");
  // The two statements themselves do not count.
  block = OudRec{};
  Mdtc* first = append(ins(Ins::kMovw, a(), r(kRW0)));
  Mdtc* second = append(ins(Ins::kMovw, a(), r(kRW1)));
  // Both statements load A, yet the answer is false because nothing lies between them.
  EXPECT_FALSE(t_a_changed_between(first, second));
}

// ---- Branches -------------------------------------------------------------

TEST_F(Peephole, BranchGroupsAndConditionSwap) {
  EXPECT_TRUE(t_is_short_list_branch(Ins::kBc));
  EXPECT_TRUE(t_is_short_list_branch(Ins::kBp16));
  EXPECT_FALSE(t_is_short_list_branch(Ins::kBra));
  EXPECT_FALSE(t_is_short_list_branch(Ins::kBv));
  EXPECT_FALSE(t_is_short_list_branch(Ins::kBnt16));
  EXPECT_TRUE(t_is_move(Ins::kMovpw));
  EXPECT_FALSE(t_is_move(Ins::kMovea));
  // The swapped branch is the one that gives the same decision once the compare's operands are
  // exchanged. Comparing 1 with 2, BC is taken because 1 is below 2 unsigned; comparing 2 with 1,
  // BHI is taken instead. Equality needs no change. BN and BP16 have no counterpart and give -1,
  // as do codes that are not conditional branches.
  const int32_t pairs[][2] = {{Ins::kBc, Ins::kBhi},     {Ins::kBge, Ins::kBle},     {Ins::kBgt, Ins::kBlt},
                              {Ins::kBls, Ins::kBnc},    {Ins::kBeq, Ins::kBeq},     {Ins::kBne, Ins::kBne},
                              {Ins::kBlt16, Ins::kBgt16}, {Ins::kBnc16, Ins::kBls16}, {Ins::kBn, -1},
                              {Ins::kBp16, -1},          {Ins::kBra, -1},            {Ins::kMovw, -1}};
  for (const auto& p : pairs) {
    EXPECT_EQ(t_condition_swap(p[0]), p[1]) << md_kind_name(p[0]);
    // Swapping twice must lead back to the start. The -1 rows are left out because -1 is not an
    // instruction code.
    if (p[1] >= 0) {
      EXPECT_EQ(t_condition_swap(p[1]), p[0]);
    }
  }
}

TEST_F(Peephole, BranchAfterARemovedCompareWithZero) {
  // Each row gives the branch, the kind of flags left by the instruction before the compare, and
  // the replacement, with -1 where there is none. No unsigned value is below zero, so BC becomes
  // NOP and BNC becomes BRA whatever the flags are. After an unsigned load the value cannot be
  // negative, so BGT means not zero and becomes BNE, and BLE becomes BEQ. Long branches get long
  // replacements, except that a branch never taken becomes the plain NOP.
  const struct {
    int32_t branch;
    int cls;
    int32_t to;
  } cases[] = {
      {Ins::kBc, kFlagsOther, Ins::kNop},        {Ins::kBeq, kFlagsWordArith, Ins::kBeq},
      {Ins::kBeq, kFlagsOther, -1},              {Ins::kBge, kFlagsWordArith, Ins::kBp},
      {Ins::kBge, kFlagsUnsignedLoad, Ins::kBra}, {Ins::kBgt, kFlagsWordArith, -1},
      {Ins::kBgt, kFlagsUnsignedLoad, Ins::kBne}, {Ins::kBle, kFlagsUnsignedLoad, Ins::kBeq},
      {Ins::kBlt, kFlagsWordArith, Ins::kBn},    {Ins::kBlt, kFlagsUnsignedLoad, Ins::kNop},
      {Ins::kBnc, kFlagsOther, Ins::kBra},       {Ins::kBp, kFlagsWordLogic, Ins::kBp},
      {Ins::kBhi, kFlagsWordLogic, Ins::kBne},   {Ins::kBls, kFlagsUnsignedLoad, Ins::kBeq},
      {Ins::kBge16, kFlagsWordArith, Ins::kBp16}, {Ins::kBnc16, kFlagsOther, Ins::kBra16},
      {Ins::kBc16, kFlagsWordArith, Ins::kNop},  {Ins::kBgt16, kFlagsWordArith, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(t_ChangeBcc_for_Del0CMP(run, c.branch, c.cls), c.to) << md_kind_name(c.branch) << " " << c.cls;
  // The leading 16 is the exit code added by stopped(), and the line is 0 because no line marker
  // has been walked. The same stop is expected for an unconditional branch, for BV and for a flag
  // class of 4, even with BEQ, which is otherwise accepted.
  const std::string error = "16 Internal Error at BE6@t_common@t_ChangeBcc_for_Del0CMP()@970\n               in t.c@0\n";
  EXPECT_EQ(stopped([&] { t_ChangeBcc_for_Del0CMP(run, Ins::kBra, kFlagsWordArith); }), error);
  EXPECT_EQ(stopped([&] { t_ChangeBcc_for_Del0CMP(run, Ins::kBv, kFlagsOther); }), error);
  EXPECT_EQ(stopped([&] { t_ChangeBcc_for_Del0CMP(run, Ins::kBeq, 4); }), error);
}

// ---- The walk ----------------------------------------------------------

// Rules of the test's own: they log what they see; one deletes MOVW
// statements, one rewrites NOP into RET.
std::vector<std::string>* g_log;
// A rule receives just the run and the statement, so it logs through g_log. The test has to point
// that at its own vector before it starts the walk.
void log_rule(CcRun& run, Mdtc* s) {
  g_log->push_back(std::string(md_kind_name(s->tree->op)) + "@" + std::to_string(run.co.line));
}
// The firing is reported before the deletion, while the statement is still whole. Deletion sets
// the root's code to 0, which ends the chain for this statement.
void delete_rule(CcRun& run, Mdtc* s) {
  t_rule_fired(run, "t_opt_Test");
  t_delete_instruction(run, s);
}
// Changes the root's code without reporting a firing, so the chain must end because the code
// differs and not because a rule announced itself.
void rewrite_rule(CcRun&, Mdtc* s) { s->tree->op = Ins::kRet; }

TEST_F(Peephole, ChainsEndWhenTheRootChanges) {
  std::vector<std::string> log;
  g_log = &log;
  // The second log_rule shows whether the chain ended: had it gone on after the deletion, the log
  // would have an extra entry for each MOVW. Likewise, the log_rule behind rewrite_rule would add
  // "RET@3". Its absence also shows that the rewritten statement is not sent through the chain of
  // its new code.
  const PeepholeRule movw[] = {log_rule, delete_rule, log_rule};
  const PeepholeRule nop[] = {rewrite_rule, log_rule};
  const PeepholeRule ret[] = {log_rule};
  const ChainEntry entries[] = {{Ins::kMovw, movw}, {Ins::kNop, nop}, {Ins::kRet, ret}};
  const RuleChains chains = t_make_chains(entries);
  append(sid(3));
  append(ins(Ins::kMovw, r(kRW0), imm(1)));
  append(ins(Ins::kNop));
  append(sid(9));
  append(ins(Ins::kMovw, r(kRW1), imm(2)));
  append(ins(Ins::kRet));
  // Bit 126 turns on the trace line that t_rule_fired writes to run.out.
  be_option(run.be, "be6=126");
  const std::string trace = printed([&] { t_walk_block(run, &block, chains); });
  // Each MOVW is seen once, then deleted; the NOP became RET and its chain
  // ended; the walk went on behind every deleted statement.
  EXPECT_EQ(log, (std::vector<std::string>{"MOVW@3", "MOVW@9", "RET@9"}));
  EXPECT_EQ(trace, "line 3\tt_opt_Test\nline 9\tt_opt_Test\n");
  EXPECT_EQ(codes(), "sid RET sid RET");
  EXPECT_EQ(block.last_mdtc->tree->op, Ins::kRet);
  // Two rules fired and the value is still 1, so this is a flag and not a counter.
  EXPECT_EQ(run.co.peep.changed, 1u);
  // Deleted statements leave the block at once but stay readable in this list until
  // t_release_deleted, so the walk and the rules may still hold pointers to them.
  ASSERT_EQ(run.co.peep.deleted.size(), 2u);
  EXPECT_EQ(run.co.peep.deleted[0]->tree->op, 0);
  t_release_deleted(run);
  EXPECT_TRUE(run.co.peep.deleted.empty());
}

TEST_F(Peephole, DeletingTheLastStatementsEmptiesTheBlock) {
  Mdtc* only = append(ins(Ins::kMovw, r(kRW0), imm(1)));
  t_delete_instruction(run, only);
  EXPECT_EQ(block.first_mdtc, nullptr);
  EXPECT_EQ(block.last_mdtc, nullptr);
  t_release_deleted(run);
}

TEST_F(Peephole, TableChangeFollowsTheMovedOperand) {
  // The source sets p40 and the target stores p40 through p41. The table is filled by hand with
  // one record under each of the two registers, both pointing at the source.
  Mdtc* source = append(ins(Ins::kMovw, r(40), imm(1)));
  Mdtc* target = append(ins(Ins::kMovw, at(r(41)), r(40)));
  AllocState& alloc = run.co.alloc;
  // 42 entries make the indexes 40 and 41 valid.
  alloc.table.assign(42, nullptr);
  RegNodeEntry def{}, ref{};
  Occurrence def_at{nullptr, source, source->tree->left};
  Occurrence ref_at{nullptr, source, nullptr};
  def.definitions = &def_at;
  ref.references = &ref_at;
  alloc.table[41] = &def;
  alloc.table[40] = &ref;
  // Both records must now name the target. Afterwards none is left for the source, so repeating
  // the call ends in the internal error checked below.
  t_table_change(run, source, target);
  EXPECT_EQ(def_at.statement, target);
  EXPECT_EQ(ref_at.statement, target);
  // No reference record points at the source any more.
  EXPECT_EQ(stopped([&] { t_table_change(run, source, target); }),
            "16 Internal Error at BE6@t_main@t_table_change()@398\n               in t.c@0\n");
  // The table holds pointers to def and ref, which are locals of this test, while run belongs to
  // the fixture and outlives them.
  alloc.table.clear();
}

// Pass 2 sweeps until a sweep fires no rule, each over a table of its
// own; passes 1 and 3 sweep once.
int g_fires_left;
void pass1_rule(CcRun& run, Mdtc* s) { log_rule(run, s); }
// Logs how often p40 occurs according to the current table, or -1 when no table is built. The
// expected 2 comes from its definition in the MOVW and its read in the MOV.
void pass2_rule(CcRun& run, Mdtc* s) {
  const RegNodeEntry* p40 = run.co.alloc.block ? run.co.alloc.table[40] : nullptr;
  g_log->push_back("p2 uses " + std::to_string(p40 ? p40->use_count : -1));
  // The countdown is what ends the repetition: a rule that fired in every sweep would keep the
  // second pass going for ever.
  if (g_fires_left > 0) {
    --g_fires_left;
    t_rule_fired(run, "t_opt_Test");
  }
  (void)s;
}
// Logs the stage as the rule sees it during the pass, which cannot be told from the value after
// t_main has returned.
void pass3_rule(CcRun& run, Mdtc* s) {
  g_log->push_back(std::string("p3 ") + (run.co.peep.final_stage ? "final" : "main"));
  (void)s;
}

TEST_F(Peephole, MainPassesRepeatTheSecondUntilNothingFires) {
  std::vector<std::string> log;
  g_log = &log;
  const PeepholeRule p1[] = {pass1_rule};
  const PeepholeRule p2[] = {pass2_rule};
  const PeepholeRule p3[] = {pass3_rule};
  const ChainEntry e1[] = {{Ins::kClrb, p1}};
  const ChainEntry e2[] = {{Ins::kMovw, p2}};
  const ChainEntry e3[] = {{Ins::kRet, p3}};
  const RuleChains c1 = t_make_chains(e1), c2 = t_make_chains(e2), c3 = t_make_chains(e3);
  run.co.peep.main_chains = {&c1, &c2, &c3};
  // Raised so that pseudo register 40 is within the limit when the tables are built.
  run.co.pseudo_counter = 41;
  append(ins(Ins::kClrb, name("_flag")));
  append(ins(Ins::kMovw, r(40), imm(1)));
  append(ins(Ins::kMov, a(), r(40)));
  append(ins(Ins::kRet));
  // Two firings make three sweeps: the first two fire and ask for another, and the third is quiet.
  // The block has one MOVW, so each sweep adds one "p2" line to the log.
  g_fires_left = 2;
  // Set wrongly on purpose: the expected "p3 main" shows that t_main clears it before its passes.
  run.co.peep.final_stage = true;
  t_main(run);
  EXPECT_EQ(log, (std::vector<std::string>{"CLRB@0", "p2 uses 2", "p2 uses 2", "p2 uses 2", "p3 main"}));
  EXPECT_EQ(run.co.alloc.block, nullptr);  // freed after the last pass
  // Skipped: no pass runs.
  log.clear();
  be_option(run.be, "be6=127");
  t_main(run);
  EXPECT_TRUE(log.empty());
  // The chains are locals of this test, so the pointers to them are dropped before they go out of
  // scope.
  run.co.peep.main_chains = {};
}

TEST_F(Peephole, StageBitsDumpAndSkip) {
  // The 7 is a marker: t_bopt sets a call's value to 0, so a value still at 7 shows that the stage
  // did not run.
  append(ins(Ins::kCall, name("_f")))->tree->value = 7;
  append(ins(Ins::kRet));
  // t_main's dump before comes even when the stage is skipped.
  be_option(run.be, "be6=124,125,127");
  const std::string main_dump = printed([&] { t_main(run); });
  EXPECT_EQ(main_dump.substr(0, 4), "PUD(");
  // A second "PUD(" would be the dump after the stage. Bit 125 asks for it, but the skip bit
  // suppresses it.
  EXPECT_EQ(main_dump.find("PUD(", 1), std::string::npos);
  // t_bopt skipped leaves the call as it is; run, it clears the call's
  // value and dumps before and after.
  be_option(run.be, "be6=121,123");
  EXPECT_EQ(printed([&] { t_bopt(run); }).substr(0, 4), "PUD(");
  EXPECT_EQ(block.first_mdtc->tree->value, 7);
  // The options add to the bits already set. Without clearing the be6 bits here, the skip bit 123
  // from the previous call would still be on and t_bopt would be skipped again.
  run.be.control[5] = {};
  be_option(run.be, "be6=121,122");
  const std::string bopt_dump = printed([&] { t_bopt(run); });
  EXPECT_NE(bopt_dump.find("PUD(", 1), std::string::npos);
  EXPECT_EQ(block.first_mdtc->tree->value, 0);
  // t_bopt leaves the final stage marked, the opposite of what the passes of t_main see.
  EXPECT_TRUE(run.co.peep.final_stage);
}

}  // namespace
}  // namespace cc
