// The sequencer's level, control, delay and latch dialogs on the scripted
// emulator (what the target answers, what the dialogs send) and on the
// simulators, which have no sequencer records.
#include <gtest/gtest.h>

#include <array>

#include "common/ui/model/prompts.h"
#include "debugger/windows/emulator/tests/dialog_fixture.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/emulator/sequencer/latch_dialogs.h"
#include "debugger/windows/emulator/sequencer/sequencer_dialogs.h"
#include "ide/shared/host_link.h"

namespace {

class SequencerDialogs : public emutest::DialogFixture {
 protected:
  void open(const std::string& script) { open_scripted("Wvdi16Seq Wvdi16EvtSetBreakMode", script); }
};

// A level's records as the script writes them: kind, event, timeout, next
// level, trace flag, pass count and three spare words each.
std::string level_records(std::initializer_list<std::array<int, 6>> records) {
  std::string words;
  for (const auto& r : records) {
    for (int w : r) words += std::to_string(w) + ",";
    words += "0,0,0,";
  }
  words.pop_back();
  return "Wvdi16SeqRead 0 1=" + std::to_string(records.size()) + " 2=" + words + "\n";
}

TEST_F(SequencerDialogs, OpeningShowsTheRecordOfTheChosenTransition) {
  struct Case {
    int level, event, timer;
    std::string records;
    bool timer_shown;
    std::string value;
    int jump;  // the jump box's position; 8 is END
    int trace_choice;
  };
  const Case cases[] = {
      // Event 8's record, next level 0 (END), trace off.
      {3, 8, 0, level_records({{0, 1, 0, 2, 1, 5}, {0, 8, 0, 0, 0, 77}}), false, "77", 8, 1},
      // The timer's record of the level fills the timeout.
      {2, 0, 1, level_records({{0, 1, 0, 4, 1, 9}, {1, 0, 500, 5, 1, 1}}), true, "500", 4, 0},
      // Level 8 without a record: the default next level 9 is END.
      {8, 1, 0, "Wvdi16SeqRead 0 1=0\n", false, "1", 8, 0},
  };
  for (const Case& c : cases) {
    open(c.records);
    CSeqLevelDlg d(c.level, c.event, c.timer);
    d.OnInitDialog();
    SCOPED_TRACE(c.level);
    EXPECT_EQ(d.levels.GetCurSel(), c.level - 1);
    EXPECT_EQ(d.events.GetCurSel(), c.timer ? 8 : c.event - 1);
    EXPECT_EQ(d.Controls().is_shown(CSeqLevelDlg::kTimeout), c.timer_shown);
    EXPECT_EQ(d.Controls().is_shown(CSeqLevelDlg::kPass), !c.timer_shown);
    EXPECT_EQ(text(d, c.timer_shown ? CSeqLevelDlg::kTimeout : CSeqLevelDlg::kPass), c.value);
    EXPECT_EQ(d.jump_levels.GetCurSel(), c.jump);
    EXPECT_EQ(d.jump_levels.GetText(8), "END");
    EXPECT_EQ(d.trace_choice, c.trace_choice);
    DebGetCore()->EndSession();
    take_log();
  }
}

TEST_F(SequencerDialogs, OkSendsTheTransitionAndRefusesAJumpToItsOwnLevel) {
  open("Wvdi16SeqRead 0 1=0\n");
  CSeqLevelDlg d(2, 0, 1);
  d.OnInitDialog();
  d.Controls().text[CSeqLevelDlg::kTimeout] = "300";
  d.jump_levels.Choose(1);  // level 2 itself
  EXPECT_FALSE(d.OnOK());
  EXPECT_EQ(d.Focus(), CSeqLevelDlg::kJump);
  EXPECT_TRUE(told_error(6)) << told();
  d.jump_levels.Choose(8);  // END
  d.Controls().text[CSeqLevelDlg::kTraceOff] = "1";
  d.Controls().text[CSeqLevelDlg::kTraceOn] = "0";
  EXPECT_TRUE(d.OnOK()) << told();
  const auto sent = calls_of(take_log(), "Wvdi16SeqSet");
  ASSERT_EQ(sent.size(), 1u);
  // The timer's record of level 2: timeout 300, END, trace off, pass 1.
  EXPECT_EQ(sent[0].rfind("Wvdi16SeqSet(0,2,{1,0,300,0", 0), 0u) << sent[0];
}

TEST_F(SequencerDialogs, SwitchingToTheTimerResetsAPassCountThatIsNoValue) {
  open("Wvdi16SeqRead 0 1=0\n");
  CSeqLevelDlg d(1, 1, 0);
  d.OnInitDialog();
  d.Controls().text[CSeqLevelDlg::kPass] = "no value";
  d.events.Choose(8);
  d.OnSelChange(CSeqLevelDlg::kEvent);
  EXPECT_EQ(text(d, CSeqLevelDlg::kPass), "1");
  EXPECT_TRUE(d.Controls().is_shown(CSeqLevelDlg::kTimeout));
  EXPECT_EQ(told(), "");
}

TEST_F(SequencerDialogs, ASimulatorShowsEveryLevelWithItsDefaults) {
  for (const char* module : {"Wv513f3", "Wd513s1"}) {
    ASSERT_EQ(start_simulator(module, ""), 0) << box_texts();
    CSeqLevelDlg d;
    d.OnInitDialog();
    for (int level : {1, 5, 7}) {
      d.levels.Choose(level - 1);
      d.OnSelChange(CSeqLevelDlg::kLevel);
      SCOPED_TRACE(std::string(module) + " level " + std::to_string(level));
      EXPECT_EQ(text(d, CSeqLevelDlg::kPass), "1");
      EXPECT_EQ(d.jump_levels.GetCurSel(), level);
      EXPECT_EQ(text(d, CSeqLevelDlg::kTraceOn), "1");
    }
    DebGetCore()->EndSession();
  }
}

TEST_F(SequencerDialogs, ControlShowsTheStatusAndDeletesAllQuietly) {
  // The session's own reset takes the first answers of the cancellations.
  open("Wvdi16SeqReadStatus 0 0=1\nWvdi16SeqCancel 0\nWvdi16SeqCancel 0\nWvdi16SeqCancel 5\n"
       "Wvdi16SeqCancelLatch 0\nWvdi16SeqCancelLatch 0\nWvdi16SeqCancelLatch 5\n");
  CSeqControlDlg d;
  d.OnInitDialog();
  EXPECT_EQ(text(d, CSeqControlDlg::kEnable), "1");
  EXPECT_TRUE(d.OnOK());
  // The target's refusals of the cancellations are no messages.
  d.OnDeleteAll();
  EXPECT_EQ(told(), "");
  const std::string log = take_log();
  EXPECT_EQ(calls_of(log, "Wvdi16SeqSetStatus"), std::vector<std::string>{"Wvdi16SeqSetStatus(1)"});
  EXPECT_EQ(calls_of(log, "Wvdi16SeqCancel").size(), 2u) << log;
  EXPECT_EQ(calls_of(log, "Wvdi16SeqCancelLatch").size(), 1u) << log;
}

TEST_F(SequencerDialogs, DelayRefusesACountPast65535AndLeavesAnUnknownBreakModeUnchecked) {
  open("Wvdi16SeqGetDelay 0 0=40\nWvdi16EvtReadBreakMode 0 0=2\n");
  CSeqDelayDlg d;
  d.OnInitDialog();
  EXPECT_EQ(text(d, CSeqDelayDlg::kDelay), "40");
  EXPECT_EQ(text(d, CSeqDelayDlg::kBreak), "0");
  EXPECT_EQ(text(d, CSeqDelayDlg::kNoBreak), "0");
  d.Controls().text[CSeqDelayDlg::kDelay] = "65536";
  EXPECT_FALSE(d.OnOK());
  EXPECT_EQ(d.Focus(), CSeqDelayDlg::kDelay);
  EXPECT_TRUE(told_error(6)) << told();
  d.Controls().text[CSeqDelayDlg::kDelay] = "65535";
  d.Controls().text[CSeqDelayDlg::kBreak] = "1";
  EXPECT_TRUE(d.OnOK());
  const std::string log = take_log();
  EXPECT_EQ(calls_of(log, "Wvdi16SeqSetDelay"), std::vector<std::string>{"Wvdi16SeqSetDelay(65535)"});
  EXPECT_EQ(calls_of(log, "Wvdi16EvtSetBreakMode"), std::vector<std::string>{"Wvdi16EvtSetBreakMode(1)"});
}

TEST_F(SequencerDialogs, LatchSetUpLoadsSetsAndAsksBeforeClosing) {
  // Latch 1 has no branch; latch 2 goes from level 3 to END.
  open("Wvdi16SeqReadLatch 3\nWvdi16SeqReadLatch 0 1=3,0\n");
  CSeqLatchDlg d;
  d.OnInitDialog();
  EXPECT_EQ(d.sources.GetCurSel(), -1);
  EXPECT_EQ(d.destinations.GetCurSel(), -1);
  // Set with empty boxes sets nothing and only reloads.
  d.changed = 1;
  d.OnCommand(CSeqLatchDlg::kSet);
  EXPECT_EQ(d.changed, 0);
  d.latches.Choose(1);
  d.OnSelChange(CSeqLatchDlg::kLatch);
  EXPECT_EQ(d.sources.GetCurSel(), 2);
  EXPECT_EQ(d.destinations.GetCurSel(), 8);
  EXPECT_EQ(d.changed, 1);
  // Closing asks; Cancel stays, Yes sets latch 2's branch and closes.
  host_.answers = {ide::kAnswerCancel, ide::kAnswerYes};
  d.OnCommand(CSeqLatchDlg::kClose);
  EXPECT_EQ(d.end_with, 0);
  EXPECT_EQ(host_.boxes.size(), 1u);
  d.OnCommand(CSeqLatchDlg::kClose);
  EXPECT_EQ(d.end_with, ui::kCancel);
  EXPECT_EQ(calls_of(take_log(), "Wvdi16SeqSetLatch"), std::vector<std::string>{"Wvdi16SeqSetLatch(2,{3,0})"});
}

TEST_F(SequencerDialogs, LatchViewListsEachLatchAndTheSpanOfTwoValidOnes) {
  struct Case {
    std::string script, text;
  };
  const Case cases[] = {
      // Both latched: the span between them follows an empty line.
      {"Wvdi16SeqReadLatch 0 1=1,2\nWvdi16SeqReadLatchTime 0 1=0,1500\nWvdi16SeqReadLatchTime 0 1=0,4000\n",
       "Latch 1 (1->2)       = 0h00m00s001ms500.0us\r\n"
       "Latch 2 (1->2)       = 0h00m00s004ms000.0us\r\n\r\n"
       "|Latch 1 - Latch 2|  = 0h00m00s002ms500.0us\r\n"},
      // An overflowed latch and one without a branch: no span.
      {"Wvdi16SeqReadLatch 0 1=4,0\nWvdi16SeqReadLatch 3\nWvdi16SeqReadLatchTime 0 1=65535,0\n",
       "Latch 1 (4->0)       = ** overflow **\r\nLatch 2 : Not define\r\n\r\n"},
      // An overflowed latch beside a latched one: their span is no time.
      {"Wvdi16SeqReadLatch 0 1=1,2\nWvdi16SeqReadLatchTime 0 1=65535,7\nWvdi16SeqReadLatchTime 0 1=0,99\n",
       "Latch 1 (1->2)       = ** overflow **\r\n"
       "Latch 2 (1->2)       = 0h00m00s000ms099.0us\r\n\r\n"
       "|Latch 1 - Latch 2|  = ** overflow **\r\n"},
      // Only latch 2 valid; latch 1's branch has no latch event.
      {"Wvdi16SeqReadLatch 0 1=2,5\nWvdi16SeqReadLatchTime 4\nWvdi16SeqReadLatchTime 0 1=0,7\n",
       "Latch 1 (2->5) : Not event define\r\nLatch 2 (2->5)       = 0h00m00s000ms007.0us\r\n\r\n"},
  };
  for (const Case& c : cases) {
    open(c.script);
    CSeqLatchViewDlg d;
    d.OnInitDialog();
    EXPECT_EQ(text(d, CSeqLatchViewDlg::kText), c.text);
    DebGetCore()->EndSession();
    take_log();
  }
}

}  // namespace
