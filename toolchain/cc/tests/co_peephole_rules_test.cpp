// The rules of t_main's passes on instruction lists built here: each case
// is a block before t_main and the block after it, written one
// instruction a line as "MNEMONIC first,second" with p40... for pseudo
// registers.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "toolchain/cc/co/driver/be_option.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/regalloc/r_table.h"
#include "toolchain/cc/co/selection/s_cgprts.h"
#include "toolchain/cc/co/peephole/t_codes.h"
#include "toolchain/cc/co/peephole/t_common.h"
#include "toolchain/cc/co/peephole/t_main.h"
#include "toolchain/cc/co/peephole/t_rules.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/run_state.h"

namespace cc {
namespace {

// Fixture for driving t_main without a front end: a run state set up by hand and one procedure
// whose first block is the member block. A test appends instructions with add(), built from the
// operand helpers, runs the passes, and compares listing() with the expected text. googletest
// makes a new fixture for each test, so options and registers do not leak between tests, but they
// do persist between the rows of one test's loop.
class Rules : public ::testing::Test {
 public:
  void SetUp() override {
    // The order matters: the IR state is bound to the pools, so they are set up first, and the
    // unit and the constants are then made through that IR state.
    pools_init(run.pools);
    ir_state_bind(run.ir, run.pools, run.phase, run.program);
    run.unit = make_unit(run.ir);
    consts_init(run.ir);
    run.unit->file_name = char_const(run.ir, "t.c", 3);
    run.co.unit = run.unit;
    run.co.line_file = "t.c";
    run.opt.model = 'S';
    proc.first_block = &block.h;
    block.flags_b = kBlockGenerate;
    block.h.kind = kKindOud;
    run.co.proc = &proc;
    // Starts above p40 and p41, the numbers that the cases give to their pseudo registers by hand.
    run.co.pseudo_counter = 60;
  }

  // Operands.
  Mdt* r(int reg, int type = kDkU2) { return md_reg(run, reg, type); }
  // Builds the same node as r(); the number alone makes the difference, since text() prints
  // numbers from kRegisterCount up as p40, p41.
  Mdt* p(int n, int type = kDkU2) { return md_reg(run, n, type); }  // pseudo registers: 40 up
  // A is typed as a long even in word and byte moves, so a root that add() builds with A on the
  // left gets kDkU4 as its left type.
  Mdt* a() { return r(kRegA, kDkU4); }
  Mdt* imm(int32_t v) { return md_node(run, kMdImmediate, kDkU2, kDkU2, nullptr, s_number(run, v)); }
  Mdt* name(const char* text, int type = kDkU2) {
    // s_name() chooses a type of its own; it is overwritten here so that a case can make a byte
    // name such as _c or a long one such as _l.
    Mdt* n = s_name(run, text);
    n->type = static_cast<uint8_t>(type);
    return n;
  }
  Mdt* imm_name(const char* text) { return md_node(run, kMdImmediate, kDkU2, kDkU2, nullptr, name(text)); }
  // The address hangs on the right and the left stays null, the shape that text() expects for both
  // @ and # nodes.
  Mdt* at(Mdt* address) { return md_node(run, kMdIndirect, kDkU2, kDkU2, nullptr, address); }
  // The displacement is printed with its sign after the plus, so plus(r(kRW3), -4) reads RW3+-4 in
  // the expected text.
  Mdt* plus(Mdt* base, int32_t d) { return md_node(run, kMdOffset, kDkU2, kDkU2, base, s_number(run, d)); }
  // A bit operand: the byte's name on the left, the bit number on the right, printed as _f:1.
  Mdt* bit(const char* address, int b) {
    return md_node(run, kMdQualifier, kDkU1, kDkU1, name(address, kDkU1), s_number(run, b));
  }
  // The destination is held in sym and text() prints a plain L for it, so a listing cannot show
  // which block a branch goes to. A test that cares must compare sym itself.
  Mdt* label(OudRec* target) {
    Mdt* n = md_node(run, kMdBlockRef, kDkNone, kDkNone, nullptr, nullptr);
    n->sym = &target->h;
    return n;
  }
  // Appends one instruction to the end of a block, the fixture's own unless another is passed in
  // to. Instructions therefore run in the order of the add() calls, and both directions of the
  // list are kept linked.
  Mdtc* add(int code, Mdt* left = nullptr, Mdt* right = nullptr, OudRec* to = nullptr) {
    OudRec& b = to ? *to : block;
    // The root takes its two types from its operands, kDkNone where one is missing, so the types
    // given to name(), r() and p() carry on into the instruction.
    Mdt* root = md_node(run, code, left ? int{left->type} : int{kDkNone}, right ? int{right->type} : int{kDkNone},
                        left, right);
    Mdtc* s = md_statement(run, root);
    s->prev = b.last_mdtc;
    if (b.last_mdtc) b.last_mdtc->next = s; else b.first_mdtc = s;
    b.last_mdtc = s;
    return s;
  }
  // Appends a mark that sets the source line for the instructions after it. listing() skips it,
  // but it still stands between instructions in the list, and the rule trace reports its line.
  Mdtc* sid(uint32_t line) {
    auto* sib = reinterpret_cast<SibRec*>(ir_new_record(run.ir, kKindSib, 0, sizeof(SibRec)));
    sib->line = line;
    Mdt* mark = md_node(run, kMdRiraz, kDkNone, kDkNone, nullptr, nullptr);
    mark->sym = &sib->h;
    return add(kMdSid, mark);
  }

  // Appends one operand tree to out, recursing into its parts; a null node adds nothing. Kinds
  // without a case print their own name, or ? when they have none, so an unexpected node shows up
  // in the failed comparison.
  static void text(CcRun& run, const Mdt* n, std::string& out) {
    if (!n) return;
    switch (n->op) {
      case kMdReg:
        if (n->reg >= kRegisterCount) out += "p" + std::to_string(n->reg);
        else out += register_name(run, n->reg) ? register_name(run, n->reg) : "?";
        return;
      case kMdNumber: out += std::to_string(n->value); return;
      case kMdName: out += s_name_text(n); return;
      case kMdBlockRef: out += "L"; return;
      case kMdImmediate: out += "#"; text(run, n->right, out); return;
      case kMdIndirect: out += "@"; text(run, n->right, out); return;
      case kMdOffset: text(run, n->left, out); out += "+"; text(run, n->right, out); return;
      case kMdQualifier: text(run, n->left, out); out += ":"; text(run, n->right, out); return;
      default: out += md_kind_name(n->op) ? md_kind_name(n->op) : "?"; return;
    }
  }
  // Writes a block in the form the expectations use: instructions joined by " ; ", statement marks
  // left out, and an empty string when nothing remains.
  std::string listing(const OudRec& b) {
    std::string out;
    for (const Mdtc* s = b.first_mdtc; s; s = s->next) {
      const Mdt* t = s->tree;
      if (t->op == kMdSid) continue;
      if (!out.empty()) out += " ; ";
      out += md_kind_name(t->op) ? md_kind_name(t->op) : "?";
      // The space needs at least one operand and the comma needs both, which gives RET, ADDW A and
      // ADDW A,#1.
      if (t->left || t->right) out += " ";
      text(run, t->left, out);
      if (t->left && t->right) out += ",";
      text(run, t->right, out);
    }
    return out;
  }
  std::string listing() { return listing(block); }
  // Runs t_main over the whole procedure but lists the fixture's block alone. The lists are
  // changed in place, so a second call works on the result of the first unless the block is
  // rebuilt.
  std::string main_after() {
    t_main(run);
    return listing();
  }
  // Sets the be6 control bits that the tests use for -K0. The setting lasts for the rest of the
  // test unless the controls are cleared.
  void k0() { be_option(run.be, "be6=59,103"); }

  CcRun run;
  PudRec proc{};
  // Tests empty it by assigning OudRec{}, which keeps its address, so proc.first_block stays
  // valid. The assignment also clears flags_b, which is why kBlockGenerate is set again after it.
  OudRec block{};
};

// ---- Moves ----------------------------------------------------------------

TEST_F(Rules, DelPseudoRegChainEndsInTheRegister) {
  // The chain p40 to p41 to RW2 collapses into its first instruction, and that one's operation
  // must survive: MOVEA takes the address of _x, where a MOVW would load its contents.
  add(Ins::kMovea, p(40), name("_x"));
  add(Ins::kMovw, p(41), p(40));
  add(Ins::kMovw, r(kRW2), p(41));
  EXPECT_EQ(main_after(), "MOVEA RW2,_x");
}

// The move between the two touches RW0 and RW1 but not A, so A still holds the value of p40 at the
// store and can replace it.
TEST_F(Rules, DelPseudoMovNeedsAUnchangedBetween) {
  add(Ins::kMovw, p(40), a());
  add(Ins::kMovw, r(kRW0), r(kRW1));
  add(Ins::kMovw, name("_y"), p(40));
  EXPECT_EQ(main_after(), "MOVW RW0,RW1 ; MOVW _y,A");

  block = OudRec{};
  block.flags_b = kBlockGenerate;
  add(Ins::kMovw, p(40), a());
  // SWAPW changes A between the save and the use, so p40 is now the one place that holds the old
  // value and its move must stay.
  add(Ins::kSwapw);
  add(Ins::kMovw, name("_y"), p(40));
  EXPECT_EQ(main_after(), "MOVW p40,A ; SWAPW ; MOVW _y,p40");
}

// A row is named after the rule it aims at, yet its block goes through the whole of t_main, so the
// expected text is the combined result of the passes that fire. In the MOVLtoMOVW row, for
// example, a long load whose value is read as one word shrinks to a word load placed in the
// reader's register.
TEST_F(Rules, MoveRulesTable) {
  const struct {
    const char* what;
    std::function<void()> build;
    const char* after;
  } cases[] = {
      {"ChangeAtA through A", [&] { add(Ins::kMovw, p(40), a()), add(Ins::kMovw, a(), at(p(40))); },
       "MOVW A,@A"},
      {"ChangeAtA from memory",
       [&] { add(Ins::kMovw, p(40), name("_p")), add(Ins::kMov, a(), at(p(40))); }, "MOVW A,_p ; MOV A,@A"},
      {"ChangeAtA2", [&] { add(Ins::kMovw, p(40), a()), add(Ins::kMovw, r(kRW0), at(p(40))); },
       "MOVW A,@A ; MOVW RW0,A"},
      {"SetAMOV: the load moves to the reference",
       [&] {
         // The store to RW0 needs the old A, so the load of _x cannot go into A at its first
         // place; it sinks to the point where p40 is read.
         add(Ins::kMovw, p(40), name("_x"));
         add(Ins::kMovw, r(kRW0), a());
         add(Ins::kMovw, a(), p(40));
       },
       "MOVW RW0,A ; MOVW A,_x"},
      {"SetAMOV stops at a store that may change the source; SetAMOV2 then fails on A",
       [&] {
         // Neither way out is open here: the load cannot sink past a store to _x, and it cannot go
         // into A early because that store reads the old A. The block stays as it was.
         add(Ins::kMovw, p(40), name("_x"));
         add(Ins::kMovw, name("_x"), a());
         add(Ins::kMovw, a(), p(40));
       },
       "MOVW p40,_x ; MOVW _x,A ; MOVW A,p40"},
      {"SetAMOV2 when only A is left alone",
       [&] {
         // The store now comes from RW1, so A is free from the load to the use. It takes the old
         // value of _x before the store overwrites it.
         add(Ins::kMovw, p(40), name("_x"));
         add(Ins::kMovw, name("_x"), r(kRW1));
         add(Ins::kMovw, a(), p(40));
       },
       "MOVW A,_x ; MOVW _x,RW1"},
      {"MovePseudo: a word register loaded from a byte keeps the byte load",
       [&] {
         // p40 is a word register, but its value came from a byte load. The moved load must remain
         // MOV, since MOVW would also read the byte after _c.
         add(Ins::kMov, a(), name("_c", kDkU1));
         add(Ins::kMovw, p(40), a());
         add(Ins::kMovn, a(), imm(1));
         add(Ins::kMovw, r(kRW0), a());
         add(Ins::kMovw, a(), p(40));
       },
       "MOVN A,#1 ; MOVW RW0,A ; MOV A,_c"},
      {"DelNoRefMOV removes the unread chain",
       [&] {
         // p41 is not read, so its move goes, and this leaves p40 unread in turn, so the load of
         // _x goes too.
         add(Ins::kMovw, p(40), name("_x"));
         add(Ins::kMovw, name("_z"), a());
         add(Ins::kMovw, p(41), p(40));
       },
       "MOVW _z,A"},
      {"ChangeALAH", [&] { add(Ins::kMovw, p(40), name("_q")), add(Ins::kMovw, r(kRW0), imm(3)),
                           add(Ins::kMovw, at(p(40)), a()); },
       "MOVW RW0,#3 ; MOVW A,_q ; MOVW @AL,AH"},
      {"PseudoMOVEA", [&] { add(Ins::kMovea, p(40), at(plus(r(kRW3), -4))), add(Ins::kMovw, a(), at(p(40))); },
       "MOVW A,@RW3+-4"},
      {"MOVLtoMOVW", [&] { add(Ins::kMovl, p(40, kDkU4), name("_l", kDkU4)), add(Ins::kMovw, r(kRW1), name("_k")),
                           add(Ins::kMovw, r(kRW2), p(40)); },
       "MOVW RW2,_l ; MOVW RW1,_k"},
      {"DelPseudoMOV of a long into a word",
       [&] { add(Ins::kMovl, p(40, kDkU4), a()), add(Ins::kMovw, r(kRW1), name("_k")),
             add(Ins::kMovw, r(kRW2), p(40)); },
       "MOVW RW1,_k ; MOVW RW2,A"},
      {"RegPlusAddr takes RW0-RW2 only",
       [&] { add(Ins::kMovw, a(), imm_name("_tab")), add(Ins::kAddw, a(), r(kRW3)),
             add(Ins::kMovw, a(), at(a())); },
       "MOVW A,#_tab ; ADDW A,RW3 ; MOVW A,@A"},
      {"RegPlusAddr load",
       [&] { add(Ins::kMovw, a(), imm_name("_tab")), add(Ins::kAddw, a(), r(kRW1)),
             add(Ins::kMovw, a(), at(a())); },
       "MOVW A,@RW1+_tab"},
      {"RegPlusAddr address into a register",
       [&] { add(Ins::kMovw, a(), r(kRW2)), add(Ins::kAddw, a(), imm_name("_tab")),
             add(Ins::kMovw, r(kRW4), a()); },
       "MOVEA RW4,@RW2+_tab"},
  };
  // The build function runs inside the loop, after the reset, because the operands and
  // instructions have to be made for the emptied block.
  for (const auto& c : cases) {
    block = OudRec{};
    block.flags_b = kBlockGenerate;
    c.build();
    EXPECT_EQ(main_after(), c.after) << c.what;
  }
}

// Both registers load _x with no store between, so one load is enough. The load of p41 is the one
// kept, and the two readers of p40 are renamed to p41.
TEST_F(Rules, SameLoadRegRenamesTheReaders) {
  add(Ins::kMovw, p(40), name("_x"));
  add(Ins::kMovw, p(41), name("_x"));
  add(Ins::kAddw, a(), p(40));
  add(Ins::kSubw, a(), p(40));
  add(Ins::kMovw, name("_y"), p(41));
  add(Ins::kMovw, name("_z"), p(41));
  be_option(run.be, "be6=8");  // keep the operations on the registers
  EXPECT_EQ(main_after(), "MOVW p41,_x ; ADDW A,p41 ; SUBW A,p41 ; MOVW _y,p41 ; MOVW _z,p41");
}

// ---- Operations -------------------------------------------------------

TEST_F(Rules, IncrementForms) {
  // The MOVN form, the only one at -K0 (bit 59 set).
  k0();
  // MOVN loads 1 into AL and pushes _x up into AH, and ADDW without a second operand adds the two
  // halves. The four instructions up to the store thus add 1 to _x.
  add(Ins::kMovw, a(), name("_x"));
  add(Ins::kMovn, a(), imm(1));
  add(Ins::kAddw, a());
  add(Ins::kMovw, name("_x"), a());
  add(Ins::kCmpw, a(), imm(5));
  // What follows reads the sum in A: A is loaded again.
  EXPECT_EQ(main_after(), "INCW _x ; MOVW A,_x ; CMPW A,#5");
  block = OudRec{};
  block.flags_b = kBlockGenerate;
  add(Ins::kMovw, a(), name("_x"));
  add(Ins::kMovn, a(), imm(1));
  add(Ins::kSubw, a());
  add(Ins::kMovw, name("_x"), a());
  // RET does not read A, so the difference is not loaded again after DECW, unlike the sum before
  // the compare above.
  add(Ins::kRet);
  EXPECT_EQ(main_after(), "DECW _x ; RET");

  // Here the 1 is an immediate operand of the operation. With bit 103 alone this form folds as
  // well; with bit 59 also set the load, the ADDW and the store stay.
  const struct {
    const char* controls;
    int code;
    bool compare;
    const char* after;
  } cases[] = {
      {"be6=103", Ins::kAddw, true, "INCW _x ; MOVW A,_x ; CMPW A,#5"},
      {"be6=103", Ins::kSubw, false, "DECW _x ; MOVW A,_y"},
      {"be6=59,103", Ins::kAddw, true, "MOVW A,_x ; ADDW A,#1 ; MOVW _x,A ; CMPW A,#5"},
  };
  for (const auto& c : cases) {
    block = OudRec{};
    block.flags_b = kBlockGenerate;
    // Drops the bits set by k0() above or by the previous row. Without this, bit 59 would still be
    // set when a row asks for be6=103 alone.
    run.be.control[5] = {};
    be_option(run.be, c.controls);
    add(Ins::kMovw, a(), name("_x"));
    add(c.code, a(), imm(1));
    add(Ins::kMovw, name("_x"), a());
    // The two endings decide whether A is reloaded: CMPW reads the sum, while a load of _y
    // replaces it and makes the reload needless.
    if (c.compare) add(Ins::kCmpw, a(), imm(5));
    else add(Ins::kMovw, a(), name("_y"));
    EXPECT_EQ(main_after(), c.after) << c.controls << " " << md_kind_name(c.code);
  }
}

// Many rows rest on which bits or halves the result really needs. A byte store keeps the low 8
// bits of a sum, and these depend on the low bytes of the operands alone, so 0x1ff shrinks to
// 0x1ff & 0xff = 255. A word store reads the low word, which EXTW leaves unchanged, so the
// extension before it can go.
TEST_F(Rules, OperationRulesTable) {
  // Operating on memory directly leaves the result out of A, so the load, operation and store are
  // kept where a later instruction still stores A. Subtracting from zero, 0 - _x, is the same as
  // loading _x and negating it.
  const struct {
    const char* what;
    std::function<void()> build;
    // The complete block after t_main; an empty string means that nothing is left, as with two
    // SWAPW in a row.
    const char* after;
  } cases[] = {
      {"SameNodeOP byte form", [&] { add(Ins::kMovx, a(), name("_c", kDkI1)), add(Ins::kAddw, a(), imm(0x1ff)),
                                     add(Ins::kMov, name("_c", kDkI1), a()); },
       "MOV A,#255 ; ADD _c,A"},
      {"SameNodeOP keeps the store when A is stored again",
       [&] { add(Ins::kMovw, a(), name("_x")), add(Ins::kOrw, a(), name("_y")), add(Ins::kMovw, name("_x"), a()),
             add(Ins::kMovw, name("_z"), a()); },
       "MOVW A,_x ; ORW A,_y ; MOVW _x,A ; MOVW _z,A"},
      {"SameNodeOP2", [&] { add(Ins::kMovw, a(), r(kRW1)), add(Ins::kXorw, a(), name("_m")),
                            add(Ins::kMovw, name("_m"), a()); },
       "MOVW A,RW1 ; XORW _m,A"},
      {"SameNode1OP", [&] { add(Ins::kMovw, a(), name("_x")), add(Ins::kNotw, a()), add(Ins::kMovw, name("_x"), a()); },
       "NOTW _x"},
      {"DelPseudoOP takes the word operand",
       [&] { add(Ins::kMovw, p(40), a()), add(Ins::kMovw, a(), name("_y")), add(Ins::kAndw, a(), p(40)); },
       "ANDW A,_y"},
      {"DelPseudoOP with a byte operand uses AH",
       [&] { add(Ins::kMovw, p(40), a()), add(Ins::kMov, a(), name("_c", kDkU1)), add(Ins::kAddw, a(), p(40)); },
       "MOV A,_c ; ADDW A"},
      {"MovePseudoOP", [&] { add(Ins::kMovw, p(40), name("_y")), add(Ins::kMovw, a(), name("_x")),
                             add(Ins::kSubw, a(), p(40)); },
       "MOVW A,_x ; SUBW A,_y"},
      {"MovePseudoOP on a multiply", [&] { add(Ins::kMovw, p(40), name("_y")), add(Ins::kMovw, a(), r(kRW1)),
                                           add(Ins::kMulw, a(), p(40)); },
       "MOVW A,RW1 ; MULW A,_y"},
      {"ChangeMUL", [&] { add(Ins::kMovw, p(40), r(kRegAH)), add(Ins::kMovw, a(), r(kRW1)),
                          add(Ins::kMulw, a(), p(40)); },
       "MOVW A,AH ; MULW A,RW1"},
      {"0SUBWtoNEGW", [&] { add(Ins::kMovn, a(), imm(0)), add(Ins::kSubw, a(), name("_x")); }, "MOVW A,_x ; NEGW A"},
      {"DoubleADD", [&] { add(Ins::kAddw, a(), imm(4)), add(Ins::kAddw, a(), imm_name("_t")); }, "ADDW A,#_t+4"},
      {"CharOP", [&] { add(Ins::kMov, a(), name("_c", kDkU1)), add(Ins::kAddw, a()), add(Ins::kZext); }, "ADD A,_c"},
      {"INCL", [&] { add(Ins::kMovl, a(), name("_l", kDkI4)), add(Ins::kAddl, a(), imm(1)),
                     add(Ins::kMovl, name("_l", kDkI4), a()); },
       "INCL _l"},
      {"DelPseudoOPL exchanges, then drops the moves",
       [&] { add(Ins::kMovl, p(40, kDkI4), a()), add(Ins::kMovl, a(), name("_l", kDkI4)),
             add(Ins::kOrl, a(), p(40, kDkI4)); },
       "ORL A,_l"},
      {"ChangeEXT narrows a name once",
       [&] { add(Ins::kMovw, a(), imm_name("(_s & 255)")), add(Ins::kZext); }, "MOV A,#(_s & 255)"},
      {"ChangeEXT narrows a name", [&] { add(Ins::kMovw, a(), imm_name("_s")), add(Ins::kExt); },
       "MOVX A,#(_s & 255)"},
      {"DelStoreEXT", [&] { add(Ins::kMovw, a(), name("_i")), add(Ins::kExtw), add(Ins::kMovw, name("_j"), a()); },
       "MOVW A,_i ; MOVW _j,A"},
      {"DelDoubleSWAP", [&] { add(Ins::kSwapw), add(Ins::kSwapw); }, ""},
  };
  for (const auto& c : cases) {
    block = OudRec{};
    block.flags_b = kBlockGenerate;
    c.build();
    EXPECT_EQ(main_after(), c.after) << c.what;
  }
}

// Swapping the operands of a compare mirrors the branch: _y < old A becomes old A > _y, so BLT
// turns into BGT. BN tests the sign of the difference and is left with its compare. A byte compare
// needs a constant that fits, so 300 keeps the word form. 200 fits after a zero-extending MOV, but
// as a signed byte it would be -56, so BLE16 must become the unsigned BLS16.
TEST_F(Rules, ComparesSwapOrLeaveTheBranch) {
  // The target serves as a branch destination and is not linked into the procedure, so t_main does
  // not reach it through the block chain.
  OudRec target{};
  target.h.kind = kKindOud;
  const struct {
    const char* what;
    std::function<void()> build;
    const char* after;
  } cases[] = {
      {"DelPseudoCMP swaps", [&] { add(Ins::kMovw, p(40), a()), add(Ins::kMovw, a(), name("_y")),
                                   add(Ins::kCmpw, a(), p(40)), add(Ins::kBlt, label(&target)); },
       "CMPW A,_y ; BGT L"},
      {"no swap for BN", [&] { add(Ins::kMovw, p(40), a()), add(Ins::kMovw, a(), name("_y")),
                               add(Ins::kCmpw, a(), p(40)), add(Ins::kBn, label(&target)); },
       "MOVW p40,A ; MOVW A,_y ; CMPW A,p40 ; BN L"},
      {"CharCMP word constant out of byte range",
       [&] { add(Ins::kMov, a(), name("_c", kDkU1)), add(Ins::kCmpw, a(), imm(300)), add(Ins::kBlt, label(&target)); },
       "MOV A,_c ; CMPW A,#300 ; BLT L"},
      {"CharCMP after MOV turns the branch unsigned",
       [&] { add(Ins::kMov, a(), name("_c", kDkU1)), add(Ins::kCmpw, a(), imm(200)),
             add(Ins::kBle16, label(&target)); },
       "MOV A,_c ; CMP A,#200 ; BLS16 L"},
      {"CharCMP after MOVX keeps it signed",
       [&] { add(Ins::kMovx, a(), name("_c", kDkI1)), add(Ins::kCmpw, a(), imm(-1)), add(Ins::kBlt, label(&target)); },
       "MOVX A,_c ; CMP A,#-1 ; BLT L"},
  };
  for (const auto& c : cases) {
    block = OudRec{};
    block.flags_b = kBlockGenerate;
    c.build();
    EXPECT_EQ(main_after(), c.after) << c.what;
  }
}

// The loop count of `while (--n)` in RW2: the main stage drops the
// compare with zero that the reload already set the flags for, and the
// final stage folds the decrement, the reload and the branch into one
// decrement-and-branch; the reload must survive the main stage for that.
TEST_F(Rules, DecrementReloadAndZeroTestEndAsOneDecrementAndBranch) {
  OudRec target{};
  target.h.kind = kKindOud;
  target.flags_b = kBlockGenerate;
  target.label = 1;
  target.label_needed = 1;
  block.label = 2;
  // The target is put in front of the fixture's block, which makes the branch a backward one, as
  // at the end of a loop.
  proc.first_block = &target.h;
  target.h.link = &block.h;
  add(kMdSid, nullptr, nullptr, &target);  // the block's address
  k0();
  add(Ins::kDecw, r(kRW2));
  add(Ins::kMovw, a(), r(kRW2));
  add(Ins::kMovn, a(), imm(0));
  add(Ins::kCmpw, a());
  add(Ins::kBne16, s_MakeRirazLabel(run, &target.h));
  // The stages are run one by one, so that the list handed from t_main to t_bopt can be checked as
  // well as the final result.
  t_main(run);
  EXPECT_EQ(listing(), "DECW RW2 ; MOVW A,RW2 ; BNE16 L");
  t_bopt(run);
  EXPECT_EQ(listing(), "DWBNZ RW2,L");
}

// ---- Bits -------------------------------------------------------------------

TEST_F(Rules, BitPackingOnlyWhenOptimised) {
  // These strings are both the input and the expected text at level 0, where the block must come
  // out unchanged.
  const std::string runs[] = {"SETB _f:1", "SETB _f:1 ; SETB _f:3", "SETB _f:0 ; SETB _f:1 ; SETB _f:2 ; SETB _f:7",
                              "CLRB _f:1 ; CLRB _f:3"};
  // The masks are sums of bit values: bits 1 and 3 give 2 + 8 = 10, and bits 0, 1, 2 and 7 give 1
  // + 2 + 4 + 128 = 135. Clearing uses the complement, 255 - 10 = 245. A single bit is not packed,
  // since one SETB is already shorter than a load and an OR.
  const char* optimised[] = {"SETB _f:1", "MOV A,#10 ; OR _f,A", "MOV A,#135 ; OR _f,A", "MOV A,#245 ; AND _f,A"};
  for (int level : {0, 1})
    for (size_t i = 0; i < std::size(runs); ++i) {
      block = OudRec{};
      block.flags_b = kBlockGenerate;
      run.opt.level = level;
      const bool clear = runs[i][0] == 'C';
      // Finds the colons one after another; the digit behind a colon is the bit number. "SETB _f:1
      // ; SETB _f:3" has them at 7 and 19 and so yields bits 1 and 3.
      for (size_t at = 0; (at = runs[i].find(':', at)) != std::string::npos; ++at) {
        // The position serves as a line number that differs for each instruction, so packing has
        // to work across statement marks.
        sid(static_cast<uint32_t>(at));
        add(clear ? Ins::kClrb : Ins::kSetb, bit("_f", runs[i][at + 1] - '0'));
      }
      EXPECT_EQ(main_after(), level ? optimised[i] : runs[i]) << level << " " << runs[i];
    }
}

TEST_F(Rules, OneBitMoves) {
  // The bit, as 0 or 1 after NEG, is shifted left by 15 and right by e, so it ends at position 15
  // - e. For e = 7 that is bit 8, reached by keeping bit 0 and swapping the bytes; for e = 8 it is
  // bit 7, which AND A,#128 picks out directly.
  for (int e : {7, 8}) {
    block = OudRec{};
    block.flags_b = kBlockGenerate;
    add(Ins::kMovb, a(), bit("_f", 2));
    add(Ins::kNeg, a());
    add(Ins::kMov, r(kR0, kDkU1), imm(15));
    add(Ins::kLslw, a(), r(kR0, kDkU1));
    add(Ins::kMov, r(kR0, kDkU1), imm(e));
    add(Ins::kLsrw, a(), r(kR0, kDkU1));
    EXPECT_EQ(main_after(), e == 7 ? "MOVB A,_f:2 ; AND A,#1 ; SWAP" : "MOVB A,_f:2 ; AND A,#128");
  }
  block = OudRec{};
  block.flags_b = kBlockGenerate;
  // Shifting left by 9 and right by 15 brings bit 6 down to bit 0. The bit store needs to know
  // just whether the value is zero, so testing 64 in place does the same work as moving it down to
  // 1.
  add(Ins::kLslw, a(), imm(9));
  add(Ins::kLsrw, a(), imm(15));
  add(Ins::kAnd, a(), imm(1));
  add(Ins::kMovb, bit("_g", 5), a());
  EXPECT_EQ(main_after(), "AND A,#64 ; MOVB _g:5,A");
}

// ---- Pass 3 -------------------------------------------------------------------

TEST_F(Rules, CompareWithZeroRemoval) {
  // DECW and INCW set the flags themselves, so the compare of the reloaded value with zero can go.
  // An unsigned value is not below zero, so BC16 disappears with it. BGE16 must become BP16,
  // because the decrement can overflow where the compare cannot: 0x8000 becomes 0x7FFF, which is
  // not negative, yet the signed branch would be misled by the overflow flag.
  OudRec target{};
  target.h.kind = kKindOud;
  const struct {
    int first;
    Mdt* (Rules::*operand)();
    int branch;
    const char* after;
  } cases[] = {
      {Ins::kDecw, nullptr, Ins::kBne16, "DECW RW2 ; MOVW A,RW2 ; BNE16 L"},
      {Ins::kDecw, nullptr, Ins::kBeq16, "DECW RW2 ; BEQ16 L"},
      {Ins::kIncw, nullptr, Ins::kBne16, "INCW RW2 ; BNE16 L"},
      {Ins::kDecw, nullptr, Ins::kBc16, "DECW RW2"},
      {Ins::kDecw, nullptr, Ins::kBge16, "DECW RW2 ; BP16 L"},
  };
  for (const auto& c : cases) {
    block = OudRec{};
    block.flags_b = kBlockGenerate;
    add(c.first, r(kRW2));
    add(Ins::kMovw, a(), r(kRW2));
    add(Ins::kMovn, a(), imm(0));
    add(Ins::kCmpw, a());
    add(c.branch, label(&target));
    EXPECT_EQ(main_after(), c.after) << md_kind_name(c.branch);
  }
  // A byte load is never negative.
  const struct {
    int branch;
    const char* after;
  } byte_cases[] = {{Ins::kBlt16, "MOV A,_c"}, {Ins::kBge16, "MOV A,_c ; BRA16 L"}, {Ins::kBgt, "MOV A,_c ; BNE L"}};
  // MOV zero-extends _c to 0..255. Less than zero cannot happen, so that branch goes; at least
  // zero must hold, so it becomes BRA16; above zero is the same as not zero, so it becomes BNE.
  for (const auto& c : byte_cases) {
    block = OudRec{};
    block.flags_b = kBlockGenerate;
    add(Ins::kMov, a(), name("_c", kDkU1));
    add(Ins::kMovn, a(), imm(0));
    add(Ins::kCmpw, a());
    add(c.branch, label(&target));
    EXPECT_EQ(main_after(), c.after) << md_kind_name(c.branch);
  }
  // Flags of a call tell nothing: the long compare-with-zero form stays
  // a test of A.
  block = OudRec{};
  block.flags_b = kBlockGenerate;
  add(kMdCall, name("_f"));
  add(Ins::kMovn, a(), imm(0));
  add(Ins::kCmpw, a());
  // NEGW gives zero exactly when A is zero, so it sets the flag that BEQ16 reads without loading a
  // zero to compare with.
  add(Ins::kBeq16, label(&target));
  EXPECT_EQ(main_after(), "call _f ; NEGW A ; BEQ16 L");
}

// A compare with zero cannot overflow but ADDL can, and BGT16 depends on the overflow flag. 124 is
// binary 1111100, so the AND clears the two lowest bits of CCR before the branch. BNE16 looks at
// the zero flag alone and needs no such step.
TEST_F(Rules, LongCompareWithZero) {
  OudRec target{};
  target.h.kind = kKindOud;
  const struct {
    int branch;
    const char* after;
  } cases[] = {
      {Ins::kBgt16, "ADDL A,_l ; AND CCR,#124 ; BGT16 L"},
      {Ins::kBne16, "ADDL A,_l ; BNE16 L"},
  };
  for (const auto& c : cases) {
    block = OudRec{};
    block.flags_b = kBlockGenerate;
    add(Ins::kAddl, a(), name("_l", kDkI4));
    add(Ins::kCmpl, a(), imm(0));
    add(c.branch, label(&target));
    EXPECT_EQ(main_after(), c.after) << md_kind_name(c.branch);
  }
  block = OudRec{};
  block.flags_b = kBlockGenerate;
  // After a plain load, less than zero is just the sign of the value, so BN replaces BLT and the
  // compare goes.
  add(Ins::kMovl, a(), name("_l", kDkI4));
  add(Ins::kCmpl, a(), imm(0));
  add(Ins::kBlt, label(&target));
  EXPECT_EQ(main_after(), "MOVL A,_l ; BN L");
}

// Several rows avoid a pseudo register by reordering the arithmetic. In ChangeNEGW, _y - old A is
// computed as -(old A - _y), so the old A need not be saved.
TEST_F(Rules, Pass3Table) {
  const struct {
    const char* what;
    std::function<void()> build;
    const char* after;
  } cases[] = {
      {"ADDSP #0 goes", [&] { add(Ins::kAddsp, imm(0)), add(Ins::kRet); }, "RET"},
      {"ADDSP stays apart at -K0", [&] { add(Ins::kAddsp, imm(4)), sid(2), add(Ins::kAddsp, imm(2)); },
       "ADDSP #4 ; ADDSP #2"},
      {"PseudoDIVUW", [&] { add(Ins::kMovw, p(40), name("_d")), add(Ins::kMovw, name("_e"), a()),
                            add(Ins::kMovw, r(kRW4), p(40)), add(Ins::kDivuw, a(), r(kRW4)); },
       "MOVW p40,_d ; MOVW _e,A ; DIVUW A,p40"},
      {"LSLLtoW", [&] { add(Ins::kExtw), add(Ins::kMov, r(kR0, kDkU1), imm(1)), add(Ins::kLsll, a(), r(kR0, kDkU1)); },
       "EXTW ; LSLW A"},
      {"ChangeNEGW", [&] { add(Ins::kMovw, p(40), a()), add(Ins::kMovw, a(), name("_y")), add(Ins::kSubw, a(), p(40)); },
       "SUBW A,_y ; NEGW A"},
      {"TwiceRefReg", [&] { add(Ins::kMovw, p(40), a()), add(Ins::kMovw, name("_u"), p(40)),
                            add(Ins::kMovw, a(), p(40)), add(Ins::kRet); },
       "MOVW _u,A ; RET"},
      {"ChangeLib", [&] {
         // The call multiplies old A, saved in p40, by _m. Since the order of factors does not
         // matter, old A can go to RL2 and _m to A, and the save is no longer needed.
         add(Ins::kMovl, p(40, kDkU4), a());
         add(Ins::kMovl, a(), name("_m", kDkU4));
         add(Ins::kMovl, r(kRL2, kDkU4), a());
         add(Ins::kMovl, a(), p(40, kDkU4));
         add(kMdCall, name("MULL"));
       },
       "MOVL RL2,A ; MOVL A,_m ; call MULL"},
      {"LoadAtAMOVP", [&] { add(Ins::kMovl, a(), r(kRL0, kDkU4)), add(Ins::kMovpw, a(), at(a())); },
       "MOVW A,@RL0+0"},
      {"StoreAtAMOVPW", [&] { add(Ins::kMovw, p(40), a()), add(Ins::kMovl, a(), r(kRL1, kDkU4)),
                              add(Ins::kMovpw, at(a()), p(40)); },
       "MOVW @RL1+0,A"},
      {"ADB_SWAPW", [&] { add(Ins::kMovw, p(40), a()), add(Ins::kMovw, a(), name("_b")),
                          add(Ins::kMov, r(kRegADB, kDkU1), a()), add(Ins::kMovw, a(), p(40)); },
       "MOVW A,_b ; MOV ADB,A ; SWAPW"},
      {"ToConstMOVPW is for series 0 only",
       [&] { add(Ins::kMovl, p(40, kDkU4), a()), add(Ins::kMovn, a(), imm(5)), add(Ins::kMovw, at(p(40, kDkU4)), a()); },
       "MOVL p40,A ; MOVN A,#5 ; MOVW @p40,A"},
  };
  for (const auto& c : cases) {
    block = OudRec{};
    block.flags_b = kBlockGenerate;
    c.build();
    EXPECT_EQ(main_after(), c.after) << c.what;
  }
}

TEST_F(Rules, SeriesZeroStoresAConstantThroughAFarAddress) {
  // The same three instructions stay unchanged in the last row of the table above, which runs with
  // the series that the run starts with.
  run.be.chip_series = 0;
  add(Ins::kMovl, p(40, kDkU4), a());
  add(Ins::kMovn, a(), imm(5));
  add(Ins::kMovw, at(p(40, kDkU4)), a());
  // The address stays in A, so p40 is free to hold the constant 5 instead.
  EXPECT_EQ(main_after(), "MOVW p40,#5 ; MOVPW @A,p40");
  // A listing does not show types. p40 was a long when it held the address and must now be typed
  // as the word it carries.
  EXPECT_EQ(block.first_mdtc->tree->left->type, kDkI2);
}

TEST_F(Rules, LongMovesThroughPseudoRegisters) {
  const struct {
    const char* what;
    std::function<void()> build;
    const char* after;
  } cases[] = {
      {"DelNoRefMOVL when A is loaded again",
       [&] { add(Ins::kMovl, a(), name("_l", kDkU4)), add(Ins::kMovl, p(40, kDkU4), a()),
             add(Ins::kMovl, a(), name("_m", kDkU4)), add(Ins::kRet); },
       "MOVL A,_m ; RET"},
      {"DelNoRefMOVL keeps a value A still gives",
       [&] { add(Ins::kMovl, a(), name("_l", kDkU4)), add(Ins::kMovl, p(40, kDkU4), a()),
             add(Ins::kMovl, name("_k", kDkU4), a()); },
       "MOVL A,_l ; MOVL p40,A ; MOVL _k,A"},
      {"MovePseudoConv moves the load and extension to the use",
       [&] {
         // Nothing between the save and the use stores to _i or reads the extended value, so both
         // the load and EXTW can move to the use and p40 is dropped.
         add(Ins::kMovw, a(), name("_i"));
         add(Ins::kExtw);
         add(Ins::kMovl, p(40, kDkI4), a());
         add(Ins::kMovw, a(), name("_j"));
         add(Ins::kMovw, r(kRW0), a());
         add(Ins::kMovl, a(), p(40, kDkI4));
       },
       "MOVW A,_j ; MOVW RW0,A ; MOVW A,_i ; EXTW"},
      {"MovePseudoConv leaves A when it is read at the old place",
       [&] {
         // RW0 takes the extended value from A at the old place, so the load and extension must
         // stay there, and p40 has to carry the value past the load of _j.
         add(Ins::kMovw, a(), name("_i"));
         add(Ins::kExtw);
         add(Ins::kMovl, p(40, kDkI4), a());
         add(Ins::kMovw, r(kRW0), a());
         add(Ins::kMovw, a(), name("_j"));
         add(Ins::kMovl, a(), p(40, kDkI4));
       },
       "MOVW A,_i ; EXTW ; MOVL p40,A ; MOVW RW0,A ; MOVW A,_j ; MOVL A,p40"},
      {"DelDoubleEXT", [&] { add(Ins::kMovw, a(), name("_i")), add(Ins::kExtw), add(Ins::kExtw),
                             add(Ins::kMovl, name("_l", kDkI4), a()); },
       "MOVW A,_i ; EXTW ; MOVL _l,A"},
  };
  for (const auto& c : cases) {
    block = OudRec{};
    block.flags_b = kBlockGenerate;
    c.build();
    EXPECT_EQ(main_after(), c.after) << c.what;
  }
}

TEST_F(Rules, BranchThreadingWhenOptimised) {
  OudRec p1{}, q{};
  p1.h.kind = q.h.kind = kKindOud;
  block.h.link = &p1.h;
  p1.flags_b = kBlockGenerate;
  // p1 records the fixture's block as its one predecessor. These records are filled in by hand
  // because no flow analysis runs here.
  IpdRec from{};
  from.block = &block;
  p1.predecessors = &from;
  p1.predecessor_count = 1;
  p1.label_needed = 1;
  add(Ins::kBeq16, label(&p1));
  add(Ins::kBra16, label(&q), nullptr, &p1);
  run.opt.level = 0;
  t_main(run);
  EXPECT_EQ(listing(p1), "BRA16 L");
  run.opt.level = 1;
  // Runs on the same lists again, which is possible because level 0 left them as they were built.
  t_main(run);
  EXPECT_EQ(listing(p1), "");
  // Once the branch goes straight to q, nothing refers to p1 by name, so its label is dropped as
  // well.
  EXPECT_EQ(p1.label_needed, 0);
  EXPECT_EQ(block.first_mdtc->tree->left->sym, &q.h);

  // A later branch of the block still goes to P: P keeps its jump.
  block = OudRec{};
  block.flags_b = kBlockGenerate;
  // The reset cleared the link to p1, so it must be restored. The predecessor record needs no
  // change, as the block's address is the same.
  block.h.link = &p1.h;
  // p1 is emptied by clearing its list alone, which keeps its flags and its predecessor.
  p1.first_mdtc = p1.last_mdtc = nullptr;
  p1.label_needed = 1;
  add(Ins::kBeq16, label(&p1));
  add(Ins::kBne16, label(&p1));
  add(Ins::kBra16, label(&q), nullptr, &p1);
  t_main(run);
  EXPECT_EQ(listing(p1), "BRA16 L");
  EXPECT_EQ(p1.label_needed, 1);
}

// Narrowing the compare to a byte depends on the branch after it, which decides between a signed
// and an unsigned test. With RET there instead, the run ends through RunEnd with code 16.
TEST_F(Rules, CharCompareWithoutABranchStops) {
  add(Ins::kMov, a(), name("_c", kDkU1));
  add(Ins::kCmpw, a(), imm(4));
  add(Ins::kRet);
  testing::internal::CaptureStdout();
  // A code of -1 after the call would mean that t_main returned without ending the run.
  int code = -1;
  try {
    t_main(run);
  } catch (const msg::RunEnd& end) {
    code = end.code;
  }
  // The code and the printed text are joined so that one comparison checks both. The line is given
  // as 0 because the block holds no statement mark.
  EXPECT_EQ(std::to_string(code) + " " + testing::internal::GetCapturedStdout(),
            "16 Internal Error at BE6@t_main@t_opt_CharCMP()@4744\n               in t.c@0\n");
}

// Pass 3 deletes a load of A that A already holds only when control bit
// 62 asks (it is off by default).
TEST_F(Rules, AReloadOfWhatAHoldsGoesInPassThreeUnderBit62) {
  run.be.target_flags |= kTargetEnh0013;
  // The block is built twice, since t_main changes it in place and the second run needs the same
  // input as the first.
  auto build = [&] {
    block = OudRec{};
    block.flags_b = kBlockGenerate;
    block.h.kind = kKindOud;
    add(Ins::kMovw, a(), name("_x"));
    add(Ins::kMovw, name("_y"), a());
    // Storing A into _y leaves A unchanged, so this load brings back the value that A already has.
    add(Ins::kMovw, a(), name("_x"));
    add(Ins::kMovw, name("_z"), a());
    add(Ins::kRet);
  };
  build();
  EXPECT_EQ(main_after(), "MOVW A,_x ; MOVW _y,A ; MOVW A,_x ; MOVW _z,A ; RET");
  // The option stays set once given, so the default behaviour has to be checked before this point.
  be_option(run.be, "be6=62");
  build();
  EXPECT_EQ(main_after(), "MOVW A,_x ; MOVW _y,A ; MOVW _z,A ; RET");
}

// ---- Trace -------------------------------------------------------------------

TEST_F(Rules, TraceNamesEachFiringRule) {
  k0();
  // Bit 126 turns on the trace, which writes the names of the rules that fire to run.out.
  be_option(run.be, "be6=126");
  sid(12);
  add(Ins::kMovw, a(), name("_x"));
  add(Ins::kMovn, a(), imm(1));
  add(Ins::kAddw, a());
  add(Ins::kMovw, name("_x"), a());
  sid(13);
  add(Ins::kAddsp, imm(0));
  std::FILE* out = std::tmpfile();
  run.out = out;
  t_main(run);
  // The stream is put back before the temporary file is closed, so the run does not keep a pointer
  // to a closed file.
  run.out = stdout;
  // The file was written through the same stream, so it must be repositioned before it can be
  // read.
  std::rewind(out);
  std::string text;
  // c is an int so that EOF stays distinct from every character value.
  for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
  std::fclose(out);
  // Each rule is reported with the line of the mark before its instructions: the increment under
  // 12, the empty stack adjustment under 13.
  EXPECT_EQ(text, "line 12\tt_opt_INCW_DECW\nline 13\tt_opt_DelADDSP0\n");
  EXPECT_EQ(listing(), "INCW _x");
}

}  // namespace
}  // namespace cc
