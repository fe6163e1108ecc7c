// The spill clean-up after the simple allocation and the final stage's
// exit rules, on statement lists built here.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "toolchain/cc/co/driver/be_option.h"
#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/frame/p_frame.h"
#include "toolchain/cc/co/selection/s_cgprts.h"
#include "toolchain/cc/co/peephole/t_codes.h"
#include "toolchain/cc/co/selection/s_dmout.h"
#include "toolchain/cc/co/peephole/t_final_blocks.h"
#include "toolchain/cc/co/peephole/t_final_exits.h"
#include "toolchain/cc/co/peephole/t_final_moves.h"
#include "toolchain/cc/co/peephole/t_final_window.h"
#include "toolchain/cc/co/peephole/t_main.h"
#include "toolchain/cc/co/peephole/t_preopt3.h"
#include "toolchain/cc/co/peephole/t_spill_cleanup.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/run_state.h"

namespace cc {
namespace {

// Tests the peephole rules on short statement lists: a test appends instructions to the current
// block, runs a rule or a whole pass, and compares the block with an expected string. Blocks are
// chained in creation order under one procedure, and control flow exists only where edge adds it.
// The string comes either from list, which shows spill traffic in short form, or from text, which
// uses the real instruction printer. Options, the optimisation level and the procedure flags live
// in the shared run and proc, so a setting made midway through a test holds for its later steps.
class FinalRules : public ::testing::Test {
 public:
  void SetUp() override {
    pools_init(run.pools);
    ir_state_bind(run.ir, run.pools, run.phase, run.program);
    run.unit = make_unit(run.ir);
    consts_init(run.ir);
    run.unit->file_name = char_const(run.ir, "t.c", 3);
    run.co.unit = run.unit;
    run.co.line_file = "t.c";
    run.co.proc = &proc;
    proc.call_kind = 1;
    registers_setup(run);
    current = new_block();
  }
  // Appends a block and makes it current. The first becomes the procedure's first block, later
  // ones are linked both ways to their neighbour. Labels are the running count, so the third block
  // made prints as L_3.
  OudRec* new_block() {
    OudRec& b = blocks.emplace_back();
    b.h.kind = kKindOud;
    b.flags_b = kBlockGenerate;
    b.label = static_cast<uint32_t>(blocks.size());
    if (blocks.size() == 1) {
      proc.first_block = &b.h;
    } else {
      blocks[blocks.size() - 2].h.link = &b.h;
      b.prev = &blocks[blocks.size() - 2];
    }
    current = &b;
    return &b;
  }
  Mdt* r(int reg, int type = kDkI2) { return md_reg(run, reg, type); }
  Mdt* slot(SpillSlot* s, bool dest, int type = kDkI2) { return md_slot_address(run, s, dest ? 1 : 0, kModeContent, type); }
  // A spill store is a kMdMove with the slot on the left, and a reload has it on the right. The
  // list method tells the two apart by that side alone.
  Mdtc* store(int reg, SpillSlot* s, int type = kDkI2) { return append(md_node(run, kMdMove, type, type, slot(s, true, type), r(reg, type))); }
  Mdtc* reload(int reg, SpillSlot* s, int type = kDkI2) { return append(md_node(run, kMdMove, type, type, r(reg, type), slot(s, false, type))); }
  Mdt* ins(int code, Mdt* left = nullptr, Mdt* right = nullptr) {
    // The node takes its types from its operands, and an absent operand gives kDkNone, so one
    // helper serves instructions with none, one or two operands.
    return md_node(run, code, left ? int{left->type} : int{kDkNone}, right ? int{right->type} : int{kDkNone}, left, right);
  }
  Mdt* name(const char* text) { return s_name(run, text); }
  Mdtc* append(Mdt* root) {
    // Goes to the end of whatever block current names. A test can therefore return to an earlier
    // block by assigning current.
    Mdtc* s = md_statement(run, root);
    s->prev = current->last_mdtc;
    if (current->last_mdtc) current->last_mdtc->next = s; else current->first_mdtc = s;
    current->last_mdtc = s;
    return s;
  }
  // The block's statements: "st" a spill store, "ld" a reload, else the
  // mnemonic (with "<S" when its source is a slot, ">S" when its
  // destination is).
  std::string list(const OudRec* b) {
    std::string out;
    for (const Mdtc* s = b->first_mdtc; s; s = s->next) {
      const Mdt* t = s->tree;
      std::string item;
      if (t->op == kMdMove) item = t->left->op == kMdCont ? "st" + std::to_string(t->right->reg) : "ld" + std::to_string(t->left->reg);
      else item = md_kind_name(t->op);
      if (t->op != kMdMove && t->right && t->right->op == kMdCont) item += "<S";
      if (t->op != kMdMove && t->left && t->left->op == kMdCont) item += ">S";
      out += (out.empty() ? "" : " ") + item;
    }
    return out;
  }
  SpillSlot* new_slot() { return spill_slot_request(run, 5, 2, 2); }
  Mdt* imm(int32_t v) { return md_node(run, kMdImmediate, kDkU2, kDkU2, nullptr, s_number(run, v)); }
  Mdt* a() { return r(kRegA, kDkU2); }
  Mdt* sid() { return md_node(run, kMdSid, kDkNone, kDkNone, nullptr, nullptr); }
  // The instructions of a block as the output writes them, "; " between.
  std::string text(const OudRec* b) {
    std::FILE* out = std::tmpfile();
    run.co.asm_out = out;
    // The printer writes to a temporary file, which is then flattened: a leading tab is dropped,
    // an inner tab becomes a space and a newline becomes "; ", with the last separator cut off.
    // Statements that print nothing, such as a kMdSid, leave no trace, so "\tMOVW\tA, RW2\n" comes
    // out as "MOVW A, RW2".
    for (const Mdtc* s = b->first_mdtc; s; s = s->next) s_insn_text(run, b, s);
    run.co.asm_out = nullptr;
    std::rewind(out);
    std::string t;
    bool line_start = true;
    for (int c; (c = std::fgetc(out)) != EOF;) {
      if (c == '\n') {
        t += "; ";
        line_start = true;
      } else if (c == '\t') {
        if (!line_start) t += ' ';
        line_start = false;
      } else {
        t += static_cast<char>(c);
        line_start = false;
      }
    }
    std::fclose(out);
    if (t.size() >= 2) t.resize(t.size() - 2);
    return t;
  }
  // A whole sweep of one rule over the current block.
  void sweep(void (*rule)(CcRun&, Mdtc*), int code) {
    // The rules take their block from here, not from an argument, so it must be set before the
    // first call. Deleted statements are released only after the loop, because the loop still
    // follows s->next from them.
    run.co.peep.block = current;
    for (Mdtc* s = current->first_mdtc; s; s = s->next)
      if (s->tree && s->tree->op == code) rule(run, s);
    t_release_deleted(run);
  }
  // Control flow between two blocks, both ways.
  void edge(OudRec* from, OudRec* to) {
    // New records go to the front of both lists, so the edge added last is found first.
    auto* sd = reinterpret_cast<IsdRec*>(ir_new_record(run.ir, kKindIsd, 0, sizeof(IsdRec)));
    sd->block = to;
    sd->h.link = from->successors ? &from->successors->h : nullptr;
    from->successors = sd;
    auto* pd = reinterpret_cast<IpdRec*>(ir_new_record(run.ir, kKindIpd, 0, sizeof(IpdRec)));
    pd->block = from;
    pd->h.link = to->predecessors ? &to->predecessors->h : nullptr;
    to->predecessors = pd;
  }

  CcRun run;
  PudRec proc{};
  // Blocks point at each other and are held by raw pointers in the tests. A deque keeps the
  // addresses of its elements when it grows at the end; a vector could move them and break the
  // links.
  std::deque<OudRec> blocks;
  OudRec* current = nullptr;
};

// ---- Spill clean-up -------------------------------------------------------

TEST_F(FinalRules, AStoreRightAfterItsReloadGoes) {
  SpillSlot* s = new_slot();
  reload(kRW2, s);
  append(ins(Ins::kAddw, r(kRegA), r(kRW2)));
  // ADDW only reads RW2, so the slot already holds this value and the store adds nothing.
  store(kRW2, s);
  append(ins(Ins::kSubw, r(kRegA), r(kRW2)));  // keeps the reload
  const std::string trace = [&] {
    testing::internal::CaptureStdout();
    be_option(run.be, "be6=126");
    // The trace goes to run.out, which must be stdout for the capture to see it.
    run.out = stdout;
    t_spill_cleanup(run);
    return testing::internal::GetCapturedStdout();
  }();
  EXPECT_EQ(list(current), "ld2 ADDW SUBW");
  EXPECT_EQ(trace, "line 0\tt_opt_DelSameAreaSpillStore 2\n");
}

TEST_F(FinalRules, AStoreStaysWhenTheRegisterWasLoadedFromElsewhere) {
  SpillSlot* s = new_slot();
  SpillSlot* other = new_slot();
  reload(kRW2, s);
  reload(kRW2, other);  // RW2 now holds the other slot's value
  store(kRW2, s);
  append(ins(Ins::kMovw, r(kRegA), r(kRW2)));
  append(ins(Ins::kMovw, r(kRW2), name("_x")));
  be_option(run.be, "be6=83,84,85");
  t_spill_cleanup(run);
  EXPECT_EQ(list(current), "ld2 ld2 st2 MOVW MOVW");
  // A reload of the slot into RW4 in between ends the walk: the store stays.
  new_block();
  SpillSlot* t = new_slot();
  reload(kRW2, t);
  reload(kRW4, t);
  store(kRW2, t);
  // The pass walks the whole procedure, so the first block is processed again here; only the new
  // one is checked.
  t_spill_cleanup(run);
  EXPECT_EQ(list(current), "ld2 ld4 st2");
}

TEST_F(FinalRules, APairRegisterWriteCountsForBothHalves) {
  SpillSlot* s = spill_slot_request(run, 5, 4, 2);
  // As a four-byte value RW4 stands for the pair RW4 and RW5. The write to RW5 below changes half
  // of it, so slot and pair differ and the store back must stay.
  reload(kRW4, s, kDkI4);
  append(ins(Ins::kMovw, r(kRW5), name("_x")));  // writes the pair's high half
  store(kRW4, s, kDkI4);
  be_option(run.be, "be6=83,84,85");
  t_spill_cleanup(run);
  EXPECT_EQ(list(current), "ld4 MOVW st4");
}

TEST_F(FinalRules, AReloadOfAValueStillInItsRegisterGoesWithItsStore) {
  SpillSlot* s = new_slot();
  append(ins(Ins::kMovw, r(kRW2), name("_x")));
  store(kRW2, s);
  append(ins(Ins::kMovw, r(kRegA), name("_y")));
  // Between the store and this reload only A is written, so RW2 still has the value. Once the
  // reload is gone nothing reads the slot, and the store goes too.
  reload(kRW2, s);
  append(ins(Ins::kAddw, r(kRegA), r(kRW2)));
  append(ins(Ins::kMovw, r(kRW2), name("_z")));
  be_option(run.be, "be6=85");
  t_spill_cleanup(run);
  EXPECT_EQ(list(current), "MOVW MOVW ADDW MOVW");
  // Across a call: a register the callee saves still holds the value; a
  // scratch register does not, so its store and reload stay.
  for (const int reg : {kRW2, kRW4}) {
    new_block();
    append(ins(Ins::kMovw, r(reg), name("_x")));
    store(reg, s);
    append(ins(Ins::kCall, name("_f")));
    reload(reg, s);
    append(ins(Ins::kAddw, r(kRegA), r(reg)));
    // A second reader after the reload prevents a fold into ADDW, so the result shows only whether
    // the store and reload were deleted.
    append(ins(Ins::kSubw, r(kRegA), r(reg)));
    t_spill_cleanup(run);
    EXPECT_EQ(list(current), reg == kRW2 ? "MOVW CALL ADDW SUBW" : "MOVW st4 CALL ld4 ADDW SUBW");
  }
}

TEST_F(FinalRules, AReloadFoldsIntoTheOneInstructionThatReadsIt) {
  SpillSlot* s = new_slot();
  reload(kRW2, s);
  reload(kRW2, s);  // the same reload twice: the second goes
  append(ins(Ins::kAddw, r(kRegA), r(kRW2)));
  // Overwriting RW2 here makes ADDW the last reader of the reloaded value, which is what allows
  // the fold to drop the register.
  append(ins(Ins::kMovw, r(kRW2), name("_z")));
  be_option(run.be, "be6=82,83");
  t_spill_cleanup(run);
  EXPECT_EQ(list(current), "ld2 ADDW MOVW");
  // The first run removed only the duplicate. With a single reload left, the second run can fold
  // it into ADDW.
  t_spill_cleanup(run);
  EXPECT_EQ(list(current), "ADDW<S MOVW");
  // Read again later: the reload stays.
  new_block();
  reload(kRW2, s);
  append(ins(Ins::kAddw, r(kRegA), r(kRW2)));
  append(ins(Ins::kSubw, r(kRegA), r(kRW2)));
  t_spill_cleanup(run);
  EXPECT_EQ(list(current), "ld2 ADDW SUBW");
  // The high word of a 32-bit reload is read two bytes into the slot.
  SpillSlot* wide = spill_slot_request(run, 5, 4, 2);
  new_block();
  reload(kRW4, wide, kDkI4);
  Mdt* high = r(kRW4, kDkU2);
  // An operand value of 2 picks the upper word of the pair. The fold has to carry that offset into
  // the slot address, or MOVW would read the low word.
  high->value = 2;
  Mdtc* user = append(ins(Ins::kMovw, a(), high));
  t_spill_cleanup(run);
  EXPECT_EQ(list(current), "MOVW<S");
  // From the folded instruction: its source is the slot's content, the left of that is the
  // address, and the right of the address is the displacement, which must name the slot and hold
  // 2.
  const Mdt* disp = user->tree->right->left->right;
  ASSERT_TRUE(disp && disp->op == kMdDisp);
  EXPECT_EQ(disp->slot, wide);
  EXPECT_EQ(disp->value, 2);
}

// What counts as a later use of the register: one that stops both the
// reload's fold into the next instruction and the store's fold into the
// move before it.
TEST_F(FinalRules, LaterUsesKeepASpillReloadOrStore) {
  using After = void (*)(FinalRules&, int);
  // Each case supplies a register and the statements that follow the fold. The used field says
  // whether these still need the register, which must block both kinds of fold.
  struct Case {
    const char* what;
    int reg;
    After after;       // the statements after the fold's window
    const char* tail;  // ... as the list shows them
    bool used;
  };
  const Case cases[] = {
      {"nothing up to the block's end", kRW2, [](FinalRules&, int) {}, "", false},
      {"a plain move into it", kRW2, [](FinalRules& t, int g) { t.append(t.ins(Ins::kMovw, t.r(g), t.name("_z"))); },
       " MOVW", false},
      {"an operation on it", kRW2, [](FinalRules& t, int g) { t.append(t.ins(Ins::kAddw, t.r(g), t.a())); }, " ADDW",
       true},
      {"an address through it", kRW2,
       [](FinalRules& t, int g) {
         // Here RW2 sits inside the destination operand, yet it is read to form the address.
         // Treating it as overwritten would leave the address undefined.
         t.append(t.ins(Ins::kMovw, md_node(t.run, kMdIndirect, kDkU2, kDkU2, nullptr, t.r(g, kDkU2)), t.a()));
       },
       " MOVW", true},
      {"a call, which reads RW4 when it is a library routine", kRW4,
       [](FinalRules& t, int) { t.append(t.ins(Ins::kCall, t.name("_f"))); }, " CALL", true},
      {"a call that RW2 survives, then a move into it", kRW2,
       [](FinalRules& t, int g) {
         // The search has to go on past the call to find the move that overwrites RW2; stopping at
         // the call would keep a reload nobody needs.
         t.append(t.ins(Ins::kCall, t.name("_f")));
         t.append(t.ins(Ins::kMovw, t.r(g), t.name("_z")));
       },
       " CALL MOVW", false},
  };
  // Every case runs twice over one slot: a reload followed by its reader, and a move followed by
  // its store. For ADDW on RW2 the lists stay "ld2 MOVW ADDW" and "MOVW st2 ADDW"; for a plain
  // move they become "MOVW<S MOVW" and "MOVW>S MOVW".
  for (const Case& c : cases) {
    SpillSlot* s = new_slot();
    const std::string n = std::to_string(c.reg);
    OudRec* loads = new_block();
    reload(c.reg, s);
    append(ins(Ins::kMovw, a(), r(c.reg)));
    c.after(*this, c.reg);
    OudRec* stores = new_block();
    append(ins(Ins::kMovw, r(c.reg), a()));
    store(c.reg, s);
    c.after(*this, c.reg);
    t_spill_cleanup(run);
    EXPECT_EQ(list(loads), (c.used ? "ld" + n + " MOVW" : std::string("MOVW<S")) + c.tail) << c.what;
    EXPECT_EQ(list(stores), (c.used ? "MOVW st" + n : std::string("MOVW>S")) + c.tail) << c.what;
  }
}

TEST_F(FinalRules, AStoreFoldsIntoTheMoveThatSetTheRegister) {
  SpillSlot* s = new_slot();
  // MOVW RW2, A with its store can become one move from A to the slot, because the move after the
  // store overwrites RW2 before anything reads it.
  append(ins(Ins::kMovw, r(kRW2), r(kRegA)));
  store(kRW2, s);
  append(ins(Ins::kMovw, r(kRW2), name("_z")));
  // An operation on the register reads it: no fold.
  new_block();
  append(ins(Ins::kIncw, r(kRW4)));
  store(kRW4, s);
  append(ins(Ins::kMovw, r(kRW4), name("_z")));
  t_spill_cleanup(run);
  EXPECT_EQ(list(&blocks[0]), "MOVW>S MOVW");
  EXPECT_EQ(list(&blocks[1]), "INCW st4 MOVW");
}

TEST_F(FinalRules, OnlyNamedSpillSlotsKeepTheirUsedMark) {
  SpillSlot* kept = new_slot();
  SpillSlot* dropped = new_slot();
  SpillSlot* temporary = spill_slot_request(run, 1, 2, 2);
  // Two readers keep this reload in place, so kept is still referenced when the used marks are
  // refreshed, whereas dropped never occurs in a statement.
  reload(kRW2, kept);
  append(ins(Ins::kAddw, r(kRegA), r(kRW2)));
  append(ins(Ins::kAddw, r(kRegA), r(kRW2)));
  t_spill_cleanup(run);
  EXPECT_TRUE(kept->flags & kSlotRequested);
  EXPECT_FALSE(dropped->flags & kSlotRequested);
  EXPECT_TRUE(temporary->flags & kSlotRequested);  // another class
  // Bit 120: no clean-up and no refresh.
  SpillSlot* again = new_slot();
  new_block();
  reload(kRW2, kept);
  store(kRW2, kept);
  be_option(run.be, "be6=120");
  t_spill_cleanup(run);
  EXPECT_EQ(list(current), "ld2 st2");
  EXPECT_TRUE(again->flags & kSlotRequested);
}

// ---- Exits ------------------------------------------------------------------

TEST_F(FinalRules, ABranchToAnEmptyExitBecomesTheReturnUnlessSomethingIsSaved) {
  // The level, omit_frames and the frame-free flag together allow the procedure to do without an
  // epilogue, which leaves saved registers as the remaining obstacle.
  run.opt.level = 1;
  run.co.text.omit_frames = true;
  proc.co_flags3 = kPudCoFrameFree;
  Mdtc* branch = append(ins(Ins::kBra16, nullptr));
  OudRec* exit = new_block();
  append(md_node(run, kMdSid, kDkNone, kDkNone, nullptr, nullptr));
  proc.end_block = &exit->h;
  // The branch was built without an operand because its target block did not exist yet.
  branch->tree->left = s_MakeRirazLabel(run, &exit->h);
  // Register n has bit 31 - n, so register 0 is the top bit. A direct return would skip restoring
  // RW6, hence the branch must survive the first call.
  proc.reg_usage[0] = 1u << (31 - kRW6);  // RW6 saved: the epilogue must run
  t_opt_BRAtoRET(run, branch);
  EXPECT_EQ(branch->tree->op, Ins::kBra16);
  proc.reg_usage[0] = 0;
  // With no register saved and call_kind at 2 the branch turns into RETP, and its label operand
  // has to go with it.
  proc.call_kind = 2;
  t_opt_BRAtoRET(run, branch);
  EXPECT_EQ(branch->tree->op, Ins::kRetp);
  EXPECT_EQ(branch->tree->left, nullptr);
}

TEST_F(FinalRules, BelowOptimisationEveryProcedureNeedsItsEpilogue) {
  run.co.text.omit_frames = true;
  proc.co_flags3 = kPudCoFrameFree;
  // The frame settings are the same for this check and the next; only the level differs, and at
  // level 0 that alone demands an epilogue.
  EXPECT_TRUE(t_needs_epilogue(run, &proc));
  run.opt.level = 1;
  EXPECT_FALSE(t_needs_epilogue(run, &proc));
  // A frame the prologue makes (LINK) is undone by the epilogue alone.
  run.co.text.omit_frames = false;
  EXPECT_TRUE(t_needs_epilogue(run, &proc));
  run.co.text.omit_frames = true;
  // All the other conditions for leaving out the epilogue hold again here, so the interrupt flag
  // by itself must bring it back.
  proc.co_flags2 = kPudCoInterrupt;
  EXPECT_TRUE(t_needs_epilogue(run, &proc));
}

TEST_F(FinalRules, ACallBeforeTheReturnBecomesAJump) {
  // The rule is called directly and not through sweep, so the test has to set the block itself.
  run.co.peep.block = current;
  Mdtc* call = append(ins(Ins::kCall, name("_f")));
  append(ins(Ins::kRet));
  t_opt_CALLtoJMP(run, call);
  // One jump replaces both statements: the return of _f now goes straight to this procedure's
  // caller, so the RET is removed along with the call.
  EXPECT_EQ(list(current), "BRA16");
  EXPECT_EQ(call->tree->value, 0);
  // Through a register: the jump keeps its operand.
  Mdtc* indirect = append(ins(Ins::kCallp, md_node(run, kMdIndirect, kDkU4, kDkU4, nullptr, r(kRL2, kDkU4))));
  append(ins(Ins::kRetp));
  t_opt_CALLtoJMP(run, indirect);
  EXPECT_EQ(list(current), "BRA16 JMPP");
  // A library routine's name has no underscore: never a jump.
  Mdtc* lib = append(ins(Ins::kCall, name("MULW")));
  append(ins(Ins::kRet));
  t_opt_CALLtoJMP(run, lib);
  EXPECT_EQ(list(current), "BRA16 JMPP CALL RET");
  // Bit 106 keeps the JMP.
  be_option(run.be, "be6=106");
  Mdtc* kept = append(ins(Ins::kCall, name("_g")));
  append(ins(Ins::kRet));
  t_opt_CALLtoJMP(run, kept);
  EXPECT_EQ(list(current), "BRA16 JMPP CALL RET JMP");
}

TEST_F(FinalRules, AFinalCallInTheExitBlockIsATailJump) {
  run.opt.level = 1;
  run.co.text.omit_frames = true;
  proc.co_flags3 = kPudCoFrameFree;
  // No return instruction follows the call. Being the end block of a procedure that needs no
  // epilogue is what makes the call the last action.
  proc.end_block = &current->h;
  run.co.peep.block = current;
  Mdtc* call = append(ins(Ins::kCall, name("_f")));
  // This closing statement stands between the call and the block's end and must not hide that the
  // call is last.
  append(md_node(run, kMdEfu, kDkNone, kDkNone, nullptr, nullptr));
  t_opt_CALLtoJMP(run, call);
  EXPECT_EQ(call->tree->op, Ins::kBra16);
  EXPECT_EQ(call->tree->value, -1);
  // A far call in a near procedure stays.
  Mdtc* far = append(ins(Ins::kCallp, name("_g")));
  t_opt_CALLtoJMP(run, far);
  EXPECT_EQ(far->tree->op, Ins::kCallp);
}

// ---- Window rules ------------------------------------------------------------

TEST_F(FinalRules, WindowRulesOfTheSweeps) {
  // Each case builds a block, sweeps one rule over one opcode and compares the text. The long adds
  // load the constant into A and add memory to it: 5 fits MOVN, 200 takes MOVW, -3 is
  // sign-extended with EXTW, and 70000 exceeds 16 bits and stays. A compare is not symmetric, so
  // swapping its operands also turns BLT into BGT, and a BN after it prevents the swap.
  const struct {
    const char* what;
    std::function<void()> build;
    void (*rule)(CcRun&, Mdtc*);
    int code;
    const char* after;
  } cases[] = {
      {"exchange twice", [&] { append(ins(Ins::kXchw, a(), r(kRW2))); append(sid()); append(ins(Ins::kXchw, r(kRW2), a())); },
       t_opt_DoubleXCHW, Ins::kXchw, ""},
      {"exchange other", [&] { append(ins(Ins::kXchw, a(), r(kRW2))); append(ins(Ins::kXchw, a(), r(kRW4))); },
       t_opt_DoubleXCHW, Ins::kXchw, "XCHW A, RW2; XCHW A, RW4"},
      {"change reg", [&] { append(ins(Ins::kMovw, r(kRW2), name("_x"))); append(ins(Ins::kMovw, a(), r(kRW2))); },
       t_opt_ChangeReg, Ins::kMovw, "MOVW A, _x; MOVW RW2, A"},
      {"change reg from A", [&] { append(ins(Ins::kMovw, r(kRW2), a())); append(ins(Ins::kMovw, a(), r(kRW2))); },
       t_opt_ChangeReg, Ins::kMovw, "MOVW RW2, A; MOVW A, RW2"},
      {"byte mask", [&] { append(ins(Ins::kMov, a(), name("_c"))); append(ins(Ins::kAndw, a(), imm(0x0F))); },
       t_opt_ANDWtoAND, Ins::kAndw, "MOV A, _c; AND A, #15"},
      {"sign mask before a signed branch",
       [&] { append(ins(Ins::kMov, a(), name("_c"))); append(ins(Ins::kAndw, a(), imm(0x180))); append(ins(Ins::kBlt, name("_l"))); },
       t_opt_ANDWtoAND, Ins::kAndw, "MOV A, _c; ANDW A, #384; BLT _l"},
      {"sign mask before a compare",
       [&] {
         // The byte load leaves the upper byte of A zero, so bit 8 of 0x180 has no effect and
         // 0x80, or 128, gives the same value. The sign flag would differ, since bit 7 is the sign
         // of a byte but not of a word; CMPW sets the flags anew, which makes the narrow form
         // valid here but not directly before BLT.
         append(ins(Ins::kMov, a(), name("_c")));
         append(ins(Ins::kAndw, a(), imm(0x180)));
         append(ins(Ins::kCmpw, a(), imm(1)));
         append(ins(Ins::kBlt, name("_l")));
       },
       t_opt_ANDWtoAND, Ins::kAndw, "MOV A, _c; AND A, #128; CMPW A, #1; BLT _l"},
      {"long add 5", [&] { append(ins(Ins::kMovl, a(), name("_y"))); append(ins(Ins::kAddl, a(), imm(5))); },
       t_opt_ADDLconst, Ins::kAddl, "MOVN A, #5; ZEXTW; ADDL A, _y"},
      {"long add 200", [&] { append(ins(Ins::kMovl, a(), name("_y"))); append(ins(Ins::kAddl, a(), imm(200))); },
       t_opt_ADDLconst, Ins::kAddl, "MOVW A, #200; ZEXTW; ADDL A, _y"},
      {"long add -3", [&] { append(ins(Ins::kMovl, a(), name("_y"))); append(ins(Ins::kAddl, a(), imm(-3))); },
       t_opt_ADDLconst, Ins::kAddl, "MOVX A, #-3; EXTW; ADDL A, _y"},
      {"long add 70000", [&] { append(ins(Ins::kMovl, a(), name("_y"))); append(ins(Ins::kAddl, a(), imm(70000))); },
       t_opt_ADDLconst, Ins::kAddl, "MOVL A, _y; ADDL A, #70000"},
      {"long compare",
       [&] { append(ins(Ins::kMovl, a(), name("_y"))); append(ins(Ins::kCmpl, a(), imm(20))); append(ins(Ins::kBlt, name("_l"))); },
       t_opt_CMPLconst, Ins::kCmpl, "MOV A, #20; ZEXTW; CMPL A, _y; BGT _l"},
      {"long compare without swap",
       [&] { append(ins(Ins::kMovl, a(), name("_y"))); append(ins(Ins::kCmpl, a(), imm(20))); append(ins(Ins::kBn, name("_l"))); },
       t_opt_CMPLconst, Ins::kCmpl, "MOVL A, _y; CMPL A, #20; BN _l"},
      {"reload at -K0", [&] { append(ins(Ins::kMovw, name("_x"), a())); append(ins(Ins::kMovw, a(), name("_x"))); },
       t_opt_DelSameMOV, Ins::kMovw, "MOVW _x, A; MOVW A, _x"},
  };
  for (const auto& c : cases) {
    // Must come before build, because the lambdas append to current; a fresh block also keeps
    // earlier cases out of the text.
    new_block();
    c.build();
    sweep(c.rule, c.code);
    EXPECT_EQ(text(current), c.after) << c.what;
  }
}

TEST_F(FinalRules, ReloadsOfAStoredValueGoInOptimisedProcedures) {
  // The same store and reload stayed untouched in the table above at -K0; the raised level is what
  // lets the reload go.
  run.opt.level = 1;
  append(ins(Ins::kMovw, name("_x"), a()));
  // This statement prints nothing and must not hide the store from the reload behind it.
  append(sid());
  append(ins(Ins::kMovw, a(), name("_x")));
  sweep(t_opt_DelSameMOV, Ins::kMovw);
  EXPECT_EQ(text(current), "MOVW _x, A");
  new_block();
  append(ins(Ins::kMov, name("_c"), a()));
  // A byte reload also clears the upper byte of A. Dropping it would lose that effect, so ZEXT
  // takes its place.
  append(ins(Ins::kMov, a(), name("_c")));
  append(ins(Ins::kMovx, a(), name("_d")));
  sweep(t_opt_DelSameMOV, Ins::kMov);
  EXPECT_EQ(text(current), "MOV _c, A; ZEXT; MOVX A, _d");
  new_block();
  append(ins(Ins::kMovw, name("_x"), a()));
  append(ins(Ins::kMovw, a(), name("_x")));
  // A library routine called right after the reload keeps it, although A already holds the value.
  append(ins(Ins::kCallp, name("FADD")));
  sweep(t_opt_DelSameMOV, Ins::kMovw);
  EXPECT_EQ(text(current), "MOVW _x, A; MOVW A, _x; CALLP FADD");
}

TEST_F(FinalRules, BankLoadsBecomeMovpOnSeries0) {
  run.be.chip_series = 0;
  Mdt* bank = ins(Ins::kMov, r(kRegADB, kDkU1), imm(3));
  // The value on the ADB operand counts the accesses that rely on this bank load. With 1,
  // rewriting the single access as MOVPW leaves the load without a user, so both statements become
  // one.
  bank->left->value = 1;
  append(bank);
  append(ins(Ins::kMovw, a(), md_node(run, kMdQualifier, kDkU2, kDkU2, r(kRegADB, kDkU1), name("_far"))));
  sweep(t_opt_LoadMOVP, Ins::kMov);
  EXPECT_EQ(text(current), "MOVPW A, _far");
  // Two accesses rely on the load: a store keeps it.
  new_block();
  Mdt* shared = ins(Ins::kMov, r(kRegADB, kDkU1), imm(3));
  shared->left->value = 2;
  append(shared);
  append(ins(Ins::kMovw, md_node(run, kMdQualifier, kDkU2, kDkU2, r(kRegADB, kDkU1), name("_far")), a()));
  append(ins(Ins::kMovw, md_node(run, kMdQualifier, kDkU2, kDkU2, r(kRegADB, kDkU1), name("_far2")), a()));
  sweep(t_opt_StoreMOVP, Ins::kMovw);
  EXPECT_EQ(text(current), "MOV ADB, #3; MOVW ADB:_far, A; MOVW ADB:_far2, A");
  // Not on the other series.
  run.be.chip_series = 2;
  new_block();
  Mdt* one = ins(Ins::kMov, r(kRegADB, kDkU1), imm(3));
  one->left->value = 1;
  append(one);
  append(ins(Ins::kMovw, a(), md_node(run, kMdQualifier, kDkU2, kDkU2, r(kRegADB, kDkU1), name("_far"))));
  sweep(t_opt_LoadMOVP, Ins::kMov);
  EXPECT_EQ(text(current), "MOV ADB, #3; MOVW A, ADB:_far");
}

TEST_F(FinalRules, AStoreIntoARegisterNothingReadsGoes) {
  const struct {
    const char* what;
    std::function<void()> build;
    const char* after;
  } cases[] = {
      {"killed", [&] { append(ins(Ins::kMovw, r(kRW2), a())); append(ins(Ins::kMovw, r(kRW2), name("_x"))); },
       "MOVW RW2, _x"},
      {"read", [&] { append(ins(Ins::kMovw, r(kRW2), a())); append(ins(Ins::kAddw, a(), r(kRW2))); },
       "MOVW RW2, A; ADDW A, RW2"},
      {"flags tested", [&] { append(ins(Ins::kMovw, r(kRW2), a())); append(ins(Ins::kBeq, name("_l"))); },
       "MOVW RW2, A; BEQ _l"},
      {"long pair killed", [&] { append(ins(Ins::kMovl, r(kRL1, kDkU4), a())); append(ins(Ins::kMovl, r(kRL1, kDkU4), name("_y"))); },
       "MOVL RL1, _y"},
  };
  for (const auto& c : cases) {
    new_block();
    c.build();
    // A sweep visits one opcode only, so word and long moves need a sweep each.
    sweep(t_opt_DelMoveforNoUseReg, Ins::kMovw);
    sweep(t_opt_DelMoveforNoUseReg, Ins::kMovl);
    EXPECT_EQ(text(current), c.after) << c.what;
  }
  // Read in the block that follows.
  OudRec* b = new_block();
  append(ins(Ins::kMovw, r(kRW2), a()));
  new_block();
  append(ins(Ins::kAddw, a(), r(kRW2)));
  // Sweep works on current, which new_block moved on to the reader. Going back to b tests that the
  // search for a reader continues past the end of the block.
  current = b;
  sweep(t_opt_DelMoveforNoUseReg, Ins::kMovw);
  EXPECT_EQ(text(b), "MOVW RW2, A");
  // Bit 103, always set at -K0, keeps it.
  be_option(run.be, "be6=103");
  new_block();
  append(ins(Ins::kMovw, r(kRW2), a()));
  append(ins(Ins::kMovw, r(kRW2), name("_x")));
  sweep(t_opt_DelMoveforNoUseReg, Ins::kMovw);
  EXPECT_EQ(text(current), "MOVW RW2, A; MOVW RW2, _x");
}

TEST_F(FinalRules, TheMostUsedFarSymbolIsReachedThroughAPair) {
  run.opt.level = 1;
  auto far = [&](int32_t d) {
    // A zero displacement is built as the bare name and any other as an offset node. The rule has
    // to count both as the same symbol for the accesses at 0, 2 and 4 to share one pair.
    Mdt* address = d ? md_node(run, kMdOffset, kDkU2, kDkU2, name("_far"), s_number(run, d)) : name("_far");
    return md_node(run, kMdQualifier, kDkU2, kDkU2, r(kRegADB, kDkU1), address);
  };
  // Emits a bank load for _far whose ADB operand records how many accesses rely on it.
  auto bank = [&](int uses) {
    Mdt* m = ins(Ins::kMov, r(kRegADB, kDkU1), md_node(run, kMdImmediate, kDkU1, kDkU1, nullptr, name("bnksym _far")));
    m->left->value = uses;
    append(m);
  };
  append(sid());
  bank(1);
  append(ins(Ins::kMovw, a(), far(0)));
  bank(1);
  append(ins(Ins::kMovw, far(2), a()));
  bank(1);
  append(ins(Ins::kMov, a(), far(4)));
  // Three accesses with a bank load of their own score 5 each, so 15 passes the limit of 12. The
  // address is loaded once into RL0 ahead of the first access, and all three bank loads disappear.
  t_preopt3(run);
  EXPECT_EQ(text(current),
            "MOVL A, #_far; MOVL RL0, A; MOVW A, @RL0+0; MOVW @RL0+2, A; MOV A, @RL0+4");
  // The pass now occupies RL0, so it must mark both halves as used: by the 31 - n layout,
  // registers 0 and 1 are bits 31 and 30.
  EXPECT_TRUE(proc.reg_usage[0] & (1u << 31));
  EXPECT_TRUE(proc.reg_usage[0] & (1u << 30));
}

TEST_F(FinalRules, AFarSymbolScoringBelowTwelveStaysBanked) {
  run.opt.level = 1;
  auto far = [&] { return md_node(run, kMdQualifier, kDkU2, kDkU2, r(kRegADB, kDkU1), name("_far")); };
  append(sid());
  for (int i = 0; i < 2; ++i) {
    Mdt* m = ins(Ins::kMov, r(kRegADB, kDkU1), imm(1));
    m->left->value = 1;
    append(m);
    append(ins(Ins::kMovw, a(), far()));
  }
  Mdt* shared = ins(Ins::kMov, r(kRegADB, kDkU1), imm(1));
  // An access behind a load shared by two counts 1 instead of 5, because removing that access
  // alone would not free the load. That keeps the total just under the limit.
  shared->left->value = 2;
  append(shared);
  append(ins(Ins::kMovw, a(), far()));  // 5 + 5 + 1 = 11
  const std::string before = text(current);
  t_preopt3(run);
  EXPECT_EQ(text(current), before);
  // Not optimised: nothing either, whatever the score.
  run.opt.level = 0;
  // Adds the second access that the count of 2 on the shared load stands for. At level 0 the text
  // must still come out unchanged.
  append(ins(Ins::kMovw, a(), far()));
  const std::string again = text(current);
  t_preopt3(run);
  EXPECT_EQ(text(current), again);
}

TEST_F(FinalRules, AReloadOfWhatAHoldsGoesUnderBit102) {
  // This flag does not switch the rule on by itself: the first sweep leaves the second MOVW A, RW2
  // alone, and it goes only after bit 102 is set.
  run.be.target_flags |= kTargetEnh0013;
  auto build = [&] {
    new_block();
    append(ins(Ins::kMovw, a(), r(kRW2)));
    append(ins(Ins::kMovw, name("_x"), a()));
    append(ins(Ins::kMovw, a(), r(kRW2)));
    append(ins(Ins::kMovw, name("_y"), a()));
  };
  build();
  sweep(t_opt_DelMovetoAcc, Ins::kMovw);
  EXPECT_EQ(text(current), "MOVW A, RW2; MOVW _x, A; MOVW A, RW2; MOVW _y, A");  // off by default
  be_option(run.be, "be6=102");
  build();
  sweep(t_opt_DelMovetoAcc, Ins::kMovw);
  EXPECT_EQ(text(current), "MOVW A, RW2; MOVW _x, A; MOVW _y, A");
  // The register changed in between: the reload stays.
  new_block();
  append(ins(Ins::kMovw, a(), r(kRW2)));
  // RW2 gets a new value while A keeps the old one, so the next load is no repetition even though
  // its text is the same.
  append(ins(Ins::kMovw, r(kRW2), name("_z")));
  append(ins(Ins::kMovw, a(), r(kRW2)));
  append(ins(Ins::kMovw, name("_y"), a()));
  sweep(t_opt_DelMovetoAcc, Ins::kMovw);
  EXPECT_EQ(text(current), "MOVW A, RW2; MOVW RW2, _z; MOVW A, RW2; MOVW _y, A");
  // Its flags are tested: the reload stays (the store between sets none).
  new_block();
  append(ins(Ins::kMovw, a(), name("_x")));
  append(ins(Ins::kMovw, name("_y"), a()));
  append(ins(Ins::kMovw, a(), name("_x")));
  append(ins(Ins::kBeq, name("_l")));
  sweep(t_opt_DelMovetoAcc, Ins::kMovw);
  EXPECT_EQ(text(current), "MOVW A, _x; MOVW _y, A; MOVW A, _x; BEQ _l");
}

// ---- Across blocks -------------------------------------------------------------

TEST_F(FinalRules, ACommonTailMovesIntoTheJoin) {
  OudRec* p1 = current;
  append(sid());
  append(ins(Ins::kMovw, name("_x"), a()));
  Mdtc* jump = append(ins(Ins::kBra16, nullptr));
  OudRec* p2 = new_block();
  append(sid());
  append(ins(Ins::kMovw, name("_x"), a()));
  OudRec* join = new_block();
  append(sid());
  append(ins(Ins::kRet));
  // p1 reaches the join by this jump and p2 by falling through. The label can be made only now
  // that the join exists.
  jump->tree->left = s_MakeRirazLabel(run, &join->h);
  // Both edges are needed for the join to list its two predecessors; the jump operand does not
  // record them.
  edge(p1, join);
  edge(p2, join);
  t_hoist_common_tails(run);
  // The shared store now stands once in the join, ahead of RET. In p1 it was taken from in front
  // of the jump, which itself has to stay.
  EXPECT_EQ(text(p1), "BRA16 L_3");
  EXPECT_EQ(text(p2), "");
  EXPECT_EQ(text(join), "MOVW _x, A; RET");
  // Different tails stay.
  run.co.peep.changed = 0;
  t_hoist_common_tails(run);
  EXPECT_EQ(run.co.peep.changed, 0u);
}

TEST_F(FinalRules, ATailThatACompareFollowsStays) {
  // Both end with MOVW A, _x before a compare: moved behind the compare,
  // the load would change what it compares.
  OudRec* p1 = current;
  append(ins(Ins::kMovw, a(), name("_x")));
  append(ins(Ins::kCmpw, a(), imm(1)));
  Mdtc* jump = append(ins(Ins::kBra16, nullptr));
  OudRec* p2 = new_block();
  append(ins(Ins::kMovw, a(), name("_x")));
  append(ins(Ins::kCmpw, a(), imm(1)));
  OudRec* join = new_block();
  append(sid());
  jump->tree->left = s_MakeRirazLabel(run, &join->h);
  edge(p1, join);
  edge(p2, join);
  t_hoist_common_tails(run);
  EXPECT_EQ(text(p1), "MOVW A, _x; CMPW A, #1; BRA16 L_3");
  // The identical CMPW is not moved either, so the join receives nothing.
  EXPECT_EQ(text(join), "");
}

TEST_F(FinalRules, AMoveItsOnlyPredecessorJustDidGoes) {
  OudRec* p = current;
  append(ins(Ins::kMovw, name("_x"), a()));
  OudRec* s = new_block();
  append(sid());
  append(ins(Ins::kMovw, a(), name("_x")));
  append(ins(Ins::kRet));
  // p is the sole way into s, so A and _x are known to be equal on entry and the load can go. With
  // another predecessor that would not be certain.
  edge(p, s);
  proc.end_block = &s->h;
  t_remove_branch_moves(run);
  EXPECT_EQ(text(s), "RET");
  // Before a flag consumer the reload stays.
  OudRec* p2 = new_block();
  append(ins(Ins::kMovw, name("_y"), a()));
  OudRec* s2 = new_block();
  append(ins(Ins::kMovw, a(), name("_y")));
  // BEQ tests the flags the reload sets. Without the reload it would see those of an earlier
  // instruction, so equal values are not reason enough to delete it.
  append(ins(Ins::kBeq, name("_l")));
  edge(p2, s2);
  proc.end_block = &s2->h;
  t_remove_branch_moves(run);
  EXPECT_EQ(text(s2), "MOVW A, _y; BEQ _l");
}

}  // namespace
}  // namespace cc
