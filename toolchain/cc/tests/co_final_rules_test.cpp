// The spill clean-up after the simple allocation and the final stage's
// exit rules, on statement lists built here.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "toolchain/cc/co/be_option.h"
#include "toolchain/cc/co/co_state.h"
#include "toolchain/cc/co/p_frame.h"
#include "toolchain/cc/co/s_cgprts.h"
#include "toolchain/cc/co/t_codes.h"
#include "toolchain/cc/co/t_final_exits.h"
#include "toolchain/cc/co/t_main.h"
#include "toolchain/cc/co/t_spill_cleanup.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/run_state.h"

namespace cc {
namespace {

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
    current = new_block();
  }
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
  Mdtc* store(int reg, SpillSlot* s, int type = kDkI2) { return append(md_node(run, kMdMove, type, type, slot(s, true, type), r(reg, type))); }
  Mdtc* reload(int reg, SpillSlot* s, int type = kDkI2) { return append(md_node(run, kMdMove, type, type, r(reg, type), slot(s, false, type))); }
  Mdt* ins(int code, Mdt* left = nullptr, Mdt* right = nullptr) {
    return md_node(run, code, left ? int{left->type} : int{kDkNone}, right ? int{right->type} : int{kDkNone}, left, right);
  }
  Mdt* name(const char* text) { return s_name(run, text); }
  Mdtc* append(Mdt* root) {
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

  CcRun run;
  PudRec proc{};
  std::deque<OudRec> blocks;
  OudRec* current = nullptr;
};

// ---- Spill clean-up -------------------------------------------------------

TEST_F(FinalRules, AStoreRightAfterItsReloadGoes) {
  SpillSlot* s = new_slot();
  reload(kRW2, s);
  append(ins(Ins::kAddw, r(kRegA), r(kRW2)));
  store(kRW2, s);
  const std::string trace = [&] {
    testing::internal::CaptureStdout();
    be_option(run.be, "be6=126");
    run.out = stdout;
    t_spill_cleanup(run);
    return testing::internal::GetCapturedStdout();
  }();
  EXPECT_EQ(list(current), "ld2 ADDW");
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
  t_spill_cleanup(run);
  EXPECT_EQ(list(current), "ld2 ld4 st2");
}

TEST_F(FinalRules, APairRegisterWriteCountsForBothHalves) {
  SpillSlot* s = spill_slot_request(run, 5, 4, 2);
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
  reload(kRW2, s);
  append(ins(Ins::kAddw, r(kRegA), r(kRW2)));
  append(ins(Ins::kMovw, r(kRW2), name("_z")));
  be_option(run.be, "be6=85");
  t_spill_cleanup(run);
  EXPECT_EQ(list(current), "MOVW MOVW ADDW MOVW");
  // A call between keeps both: the register may not survive it.
  new_block();
  append(ins(Ins::kMovw, r(kRW2), name("_x")));
  store(kRW2, s);
  append(ins(Ins::kCall, name("_f")));
  reload(kRW2, s);
  append(ins(Ins::kAddw, r(kRegA), r(kRW2)));
  t_spill_cleanup(run);
  EXPECT_EQ(list(current), "MOVW st2 CALL ld2 ADDW");
}

TEST_F(FinalRules, AReloadFoldsIntoTheOneInstructionThatReadsIt) {
  SpillSlot* s = new_slot();
  reload(kRW2, s);
  reload(kRW2, s);  // the same reload twice: the second goes
  append(ins(Ins::kAddw, r(kRegA), r(kRW2)));
  append(ins(Ins::kMovw, r(kRW2), name("_z")));
  be_option(run.be, "be6=82,83");
  t_spill_cleanup(run);
  EXPECT_EQ(list(current), "ld2 ADDW MOVW");
  t_spill_cleanup(run);
  EXPECT_EQ(list(current), "ADDW<S MOVW");
  // Read again later: the reload stays.
  new_block();
  reload(kRW2, s);
  append(ins(Ins::kAddw, r(kRegA), r(kRW2)));
  append(ins(Ins::kSubw, r(kRegA), r(kRW2)));
  t_spill_cleanup(run);
  EXPECT_EQ(list(current), "ld2 ADDW SUBW");
}

TEST_F(FinalRules, AStoreFoldsIntoTheMoveThatSetTheRegister) {
  SpillSlot* s = new_slot();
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
  run.opt.level = 1;
  proc.co_flags3 = kPudCoFrameFree;
  Mdtc* branch = append(ins(Ins::kBra16, nullptr));
  OudRec* exit = new_block();
  append(md_node(run, kMdSid, kDkNone, kDkNone, nullptr, nullptr));
  proc.end_block = &exit->h;
  branch->tree->left = s_MakeRirazLabel(run, &exit->h);
  proc.reg_usage[0] = 1u << (31 - kRW6);  // RW6 saved: the epilogue must run
  t_opt_BRAtoRET(run, branch);
  EXPECT_EQ(branch->tree->op, Ins::kBra16);
  proc.reg_usage[0] = 0;
  proc.call_kind = 2;
  t_opt_BRAtoRET(run, branch);
  EXPECT_EQ(branch->tree->op, Ins::kRetp);
  EXPECT_EQ(branch->tree->left, nullptr);
}

TEST_F(FinalRules, BelowOptimisationEveryProcedureNeedsItsEpilogue) {
  proc.co_flags3 = kPudCoFrameFree;
  EXPECT_TRUE(t_needs_epilogue(run, &proc));
  run.opt.level = 1;
  EXPECT_FALSE(t_needs_epilogue(run, &proc));
  proc.co_flags2 = kPudCoInterrupt;
  EXPECT_TRUE(t_needs_epilogue(run, &proc));
}

TEST_F(FinalRules, ACallBeforeTheReturnBecomesAJump) {
  run.co.peep.block = current;
  Mdtc* call = append(ins(Ins::kCall, name("_f")));
  append(ins(Ins::kRet));
  t_opt_CALLtoJMP(run, call);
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
  proc.co_flags3 = kPudCoFrameFree;
  proc.end_block = &current->h;
  run.co.peep.block = current;
  Mdtc* call = append(ins(Ins::kCall, name("_f")));
  append(md_node(run, kMdEfu, kDkNone, kDkNone, nullptr, nullptr));
  t_opt_CALLtoJMP(run, call);
  EXPECT_EQ(call->tree->op, Ins::kBra16);
  EXPECT_EQ(call->tree->value, -1);
  // A far call in a near procedure stays.
  Mdtc* far = append(ins(Ins::kCallp, name("_g")));
  t_opt_CALLtoJMP(run, far);
  EXPECT_EQ(far->tree->op, Ins::kCallp);
}

}  // namespace
}  // namespace cc
