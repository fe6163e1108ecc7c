// The probe emulators' sequencer page on model 328 (Wd513e2 over the
// stand-in emulator): a set of three levels and RESTART, the questions and
// refusals before anything changes (8311, 297, 295), a disabled sequence,
// Delete taking the levels after the deleted one, and a detail dialog that
// moves its values to another level.
#include <gtest/gtest.h>

#include "common/ui/model/dialog_registry.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/engine/analysis/event_slots.h"
#include "debugger/engine/analysis/sequencer_events.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/analysis_setup/conditions/condition_dialogs.h"
#include "debugger/windows/analysis_setup/sequencer/probe_page.h"
#include "ide/shared/host_link.h"

namespace {

using P = CAnlSeqKIVEP2Page;

class ProbeSequencer : public envtest::EnvFixture {
 protected:
  void SetUp() override {
    EnvFixture::SetUp();
    ide_->mcu_type = "KQ51339";
    ASSERT_TRUE(start_stand_in("e2"));
    ASSERT_EQ(start_over_stand_in("Wd513e2", ""), 0) << box_texts();
    err_clear();
    host_.boxes.clear();
  }
  void TearDown() override {
    // One test registers a handler under this name. Taking it off here covers that test's early
    // returns too, so that the handler does not answer in a later test.
    ui::unregister_dialog(CAnlSeqDetailDlg::kName);
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
  std::unique_ptr<CAnlSeqSheet> open() {
    auto s = std::make_unique<CAnlSeqSheet>();
    EXPECT_EQ(s->GetPageCount(), 1);
    EXPECT_TRUE(s->Open()) << box_texts();
    return s;
  }
  // The addresses of RESTART, LEVEL1, LEVEL2 and LEVEL3 ("" for none).
  static void fill(P& p, std::initializer_list<const char*> addresses) {
    // Index 0 is RESTART and 1 to 3 are the levels. An empty string clears a field; a list shorter
    // than four would leave the last fields as they were.
    int l = 0;
    for (const char* a : addresses) {
      p.Controls().text[P::kAddress[l]] = a;
      p.OnEditChange(P::kAddress[l]);
      ++l;
    }
  }
  static std::vector<std::string> rows(P& p, int column) {
    std::vector<std::string> out;
    // column is the page's own column constant; p.columns turns it into the position in the list.
    // A column the page leaves out has -1 there, as kFunction does without the FPGA feature.
    for (int r = 0; r < p.list.GetItemCount(); ++r) out.push_back(p.list.GetItemText(r, p.columns[column]));
    return out;
  }
  // What the page told: its message boxes and the output window's lines.
  std::string told() const {
    std::string out = box_texts();
    for (const std::string& l : host_.lines) out += "\n" + l;
    return out;
  }
  static int levels_set() {
    int n = 0;
    for (int l = 0; l <= 3; ++l) {
      seqevt_record r{};
      int state = 0;
      // A read that returns 0 counts as one level. The levels that are not set leave errors
      // behind, which are cleared so that the count does not disturb a later check.
      n += seqlvl_read(l, &r, &state) == 0;
    }
    err_clear();
    return n;
  }
  using Rows = std::vector<std::string>;
};

TEST_F(ProbeSequencer, ThreeLevelsAndRestartAreProgrammedAndListedInLevelOrder) {
  auto s = open();
  P& p = s->probe;
  EXPECT_FALSE(p.Controls().is_shown(P::kEndAction)) << "no FPGA feature on this emulator";
  EXPECT_EQ(p.columns[P::kFunction], -1);
  fill(p, {"H'F100", "H'F000", "H'F010", "H'F020"});
  EXPECT_EQ(p.default_button, P::kSet);
  p.OnCommand(P::kSet);
  EXPECT_TRUE(host_.boxes.empty()) << box_texts();
  // RESTART is field 0 but the last row: the list goes by level.
  EXPECT_EQ(rows(p, P::kCondition), (Rows{"LEVEL1", "LEVEL2", "LEVEL3", "RESTART"}));
  EXPECT_EQ(rows(p, P::kState), (Rows{"enable", "enable", "enable", "enable"}));
  EXPECT_EQ(rows(p, P::kPass), (Rows{"1", "1", "1", ""})) << "RESTART has no pass count";
  EXPECT_EQ(seqevt_count(), 4);
  EXPECT_FALSE(p.modified);

  // A fresh page starts from what the emulator holds.
  auto again = open();
  EXPECT_EQ(again->probe.Controls().text[P::kAddress[2]], p.Controls().text[P::kAddress[2]]);
  EXPECT_FALSE(again->probe.addresses[0].empty);

  // An all-empty page deletes every sequencer event without a question.
  fill(p, {"", "", "", ""});
  p.OnCommand(P::kSet);
  EXPECT_TRUE(host_.boxes.empty()) << box_texts();
  EXPECT_EQ(seqevt_count(), 0);
  EXPECT_EQ(p.list.GetItemCount(), 0);
}

TEST_F(ProbeSequencer, AGapInTheLevelsAsksBeforeDroppingWhatFollows) {
  auto s = open();
  P& p = s->probe;
  // LEVEL1 and LEVEL3 filled: OK sets LEVEL1 alone and blanks LEVEL3.
  fill(p, {"", "H'F000", "", "H'F020"});
  // The run of levels ends at the first empty one: with LEVEL2 blank, LEVEL3 cannot be reached and
  // is dropped on OK.
  host_.answers = {ide::kAnswerOk};
  p.OnCommand(P::kSet);
  ASSERT_EQ(host_.boxes.size(), 1u);
  EXPECT_EQ(rows(p, P::kCondition), Rows{"LEVEL1"});
  EXPECT_EQ(p.Controls().text[P::kAddress[3]], "");

  // LEVEL1 empty with LEVEL2 filled: Cancel changes nothing.
  fill(p, {"", "", "H'F010", ""});
  host_.answers = {ide::kAnswerCancel};
  p.OnCommand(P::kSet);
  // The boxes add up over the test: one from the first question, one from this. The row is still
  // the LEVEL1 of the first Set.
  EXPECT_EQ(host_.boxes.size(), 2u);
  EXPECT_EQ(rows(p, P::kCondition), Rows{"LEVEL1"});
  EXPECT_TRUE(p.modified);
}

TEST_F(ProbeSequencer, TheSameAddressTwiceOrTooFewSlotsIsRefusedBeforeAnythingChanges) {
  auto s = open();
  P& p = s->probe;
  fill(p, {"", "H'F000", "H'F010", ""});
  p.OnCommand(P::kSet);
  ASSERT_EQ(levels_set(), 2);

  // RESTART and LEVEL2 share H'F010. The two levels set above serve as the state that a refusal
  // must leave alone.
  fill(p, {"H'F010", "H'F000", "H'F010", ""});
  p.OnCommand(P::kSet);
  EXPECT_NE(told().find("[40297]"), std::string::npos) << told();
  EXPECT_EQ(levels_set(), 2);
  EXPECT_EQ(seqevt_count(), 2);

  // Trace triggers take the slots until three are left for the sequencer.
  int address = 0xFF9000;
  // The sequencer's own events count as available, since a Set replaces them. With two of them
  // held the loop stops at one free slot: 1 + 2 = 3, one short of the four the next Set needs.
  // Addresses go up by 0x10 from 0xFF9010, so no trigger repeats one.
  while (seqevt_free_count() + seqevt_count() > 3) {
    trtrg_record t{};
    t.part = 1;
    t.trig_valid = 1;
    t.address = {static_cast<uint32_t>(address += 0x10), 0, 0};
    ASSERT_EQ(trtrg_set(&t), 0) << err_number_at(0);
  }
  host_.boxes.clear();
  fill(p, {"H'F100", "H'F000", "H'F010", "H'F020"});
  p.OnCommand(P::kSet);
  EXPECT_NE(told().find("[40295]"), std::string::npos) << told();
  EXPECT_EQ(seqevt_count(), 2) << "nothing deleted";
  EXPECT_EQ(levels_set(), 2);
}

TEST_F(ProbeSequencer, ADisabledSequenceIsProgrammedThenSwitchedOff) {
  auto s = open();
  P& p = s->probe;
  fill(p, {"", "H'F000", "H'F010", ""});
  p.Controls().text[P::kEnabled] = "0";
  p.Controls().text[P::kDisabled] = "1";
  p.OnCommand(P::kDisabled);
  EXPECT_TRUE(p.modified);
  p.OnCommand(P::kSet);
  EXPECT_EQ(rows(p, P::kState), (Rows{"disable", "disable"})) << box_texts();
  // Switched off is not removed: both levels still hold their events.
  EXPECT_EQ(seqevt_count(), 2);
}

TEST_F(ProbeSequencer, DeletingALevelDeletesTheLevelsAfterIt) {
  auto s = open();
  P& p = s->probe;
  fill(p, {"H'F100", "H'F000", "H'F010", "H'F020"});
  p.OnCommand(P::kSet);
  ASSERT_EQ(p.list.GetItemCount(), 4);
  EXPECT_TRUE(p.Controls().disabled.count(P::kDelete));
  // The rows are LEVEL1, LEVEL2, LEVEL3, RESTART, so deleting row 1 takes LEVEL3 with it and
  // leaves RESTART, which goes when LEVEL1 does.
  p.list.SetSelected(1, true);  // LEVEL2
  p.OnSelChange(P::kList);
  EXPECT_FALSE(p.Controls().disabled.count(P::kDelete));
  p.OnCommand(P::kDelete);
  EXPECT_EQ(rows(p, P::kCondition), (Rows{"LEVEL1", "RESTART"})) << box_texts();
  EXPECT_EQ(seqevt_count(), 2);

  p.list.SetSelected(0, true);  // LEVEL1 takes RESTART too
  p.OnCommand(P::kDelete);
  EXPECT_EQ(p.list.GetItemCount(), 0);
  EXPECT_EQ(seqevt_count(), 0);
}

TEST_F(ProbeSequencer, ADetailDialogMovedToAnotherLevelGivesItItsValuesAndKind) {
  // The handler plays the user: it checks that the dialog came up for LEVEL2 as a data event, then
  // moves it to LEVEL3 with new values. They land in p.levels[3] as pass count 7, access 2 (read
  // off, write left) and negate 1 from compare 2.
  DebRegisterDialog<CAnlSeqDetailDlg>(
      CAnlSeqDetailDlg::kName, std::function<int(CAnlSeqDetailDlg&, ide::DialogRequest&)>(
                                   [](CAnlSeqDetailDlg& d, ide::DialogRequest&) {
                                     EXPECT_EQ(d.level, 2);
                                     EXPECT_EQ(d.data_event, 1);
                                     d.level = 3;
                                     d.pass_count.SetInt(7);
                                     d.read = 0;
                                     d.compare = 2;
                                     return ide::kAnswerOk;
                                   }));
  auto s = open();
  P& p = s->probe;
  fill(p, {"", "H'F000", "H'F010", ""});
  p.kind_combos[2].Choose(1);
  p.OnSelChange(P::kKind[2]);
  p.OnCommand(P::kDetail[2]);
  EXPECT_EQ(p.kinds[3], 1) << "LEVEL3 takes LEVEL2's kind";
  EXPECT_EQ(p.Controls().text[P::kAddress[3]], p.Controls().text[P::kAddress[2]]);
  EXPECT_EQ(p.levels[3].pass_count, 7);
  EXPECT_EQ(p.levels[3].access, 2);
  EXPECT_EQ(p.levels[3].data_cond, 1);
  EXPECT_EQ(p.levels[3].negate, 1);
  EXPECT_EQ(p.levels[2].pass_count, 1) << "LEVEL2 is left as it was";
}

TEST_F(ProbeSequencer, ClosingAsksOnlyWithLevel1AndAnUnsetEdit) {
  auto s = open();
  // RESTART alone makes no sequence, so the close asks nothing even though a field was edited.
  fill(s->probe, {"H'F100", "", "", ""});
  EXPECT_TRUE(s->OnClose()) << "no LEVEL1: nothing to set";
  EXPECT_TRUE(host_.boxes.empty());
  fill(s->probe, {"", "H'F000", "", ""});
  host_.answers = {ide::kAnswerYes};
  EXPECT_TRUE(s->OnClose());
  ASSERT_EQ(host_.boxes.size(), 1u);
  EXPECT_EQ(levels_set(), 1) << "Yes set it";
}

TEST_F(ProbeSequencer, TheCloseQuestionAsksToSetTheChangesInJapanese) {
  // The language is switched before the sheet is made, so that the page and its question take the
  // Japanese texts.
  DebGetCore()->SetEnglishResources(0);
  auto s = open();
  fill(s->probe, {"", "H'F000", "", ""});
  host_.answers = {ide::kAnswerCancel};
  EXPECT_FALSE(s->OnClose()) << "Cancel stays open";
  ASSERT_EQ(host_.boxes.size(), 1u);
  EXPECT_EQ(host_.boxes[0].style, ide::kBoxYesNoCancel);
  EXPECT_EQ(host_.boxes[0].text, "変更された個所があります。設定しますか？");
}

}  // namespace
