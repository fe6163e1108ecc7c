// The coverage, performance and execution-timer dialogs on the scripted
// emulator (a model without a boot ROM of its own) and on the simulators,
// and the coverage and timer dialogs against Wd513e2 over the stand-in
// emulator.
#include <gtest/gtest.h>

#include "debugger/core/tests/exec_fixture.h"
#include "debugger/windows/emulator/tests/dialog_fixture.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/commands/run_operations.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/emulator/coverage/coverage_dialogs.h"
#include "debugger/windows/emulator/performance/performance_dialogs.h"
#include "debugger/windows/emulator/timer/time_measure_dialog.h"
#include "ide/shared/host_link.h"

namespace {

// Fixture for the scripted tests: each test states what the target answers, drives a dialog's
// handlers directly and checks its controls, the messages told and the calls logged.
class MeasurementDialogs : public emutest::DialogFixture {
 protected:
  void open(const std::string& script) { open_scripted("Wvdi16Cov Wvdi16Pfm WvdiEnvClearTimer", script); }
  // Writing a control's text does not notify the dialog, so each edit is followed by the
  // OnEditChange that typing would raise; the pending range and the default button depend on it.
  static void set_range(CCovSetDlg& d, const char* start, const char* end) {
    d.Controls().text[CCovSetDlg::kStart] = start;
    d.OnEditChange(CCovSetDlg::kStart);
    d.Controls().text[CCovSetDlg::kEnd] = end;
    d.OnEditChange(CCovSetDlg::kEnd);
  }
  // One column from top to bottom, so a single comparison checks both the texts and the order of
  // the rows.
  static std::vector<std::string> rows(const CReportListCtrl& l, int column) {
    std::vector<std::string> out;
    for (int r = 0; r < l.GetItemCount(); ++r) out.push_back(l.GetItemText(r, column));
    return out;
  }
};

TEST_F(MeasurementDialogs, CoverageAreasAreSetFromTheRangeAndDeletedBySelection) {
  open("Wvdi16CovCheckArea 1\nWvdi16CovReadStatus 0 0=1\nWvdi16CovReadMapAttr 0 0=6\n");
  CCovSetDlg d;
  d.OnInitDialog();
  EXPECT_EQ(text(d, CCovSetDlg::kFree), "32");
  EXPECT_EQ(text(d, CCovSetDlg::kEnable), "1");
  // Entering a range makes Set the button Enter presses.
  set_range(d, "200", "2FF");
  EXPECT_EQ(d.default_button, CCovSetDlg::kSet);
  EXPECT_EQ(d.changed, 1);
  d.OnCommand(CCovSetDlg::kSet);
  set_range(d, "1000", "10FF");
  d.OnCommand(CCovSetDlg::kSet);
  // The lowest range is entered last, yet it is listed first: the list goes by address, not by
  // order of entry. Three areas of 32 leave 29 free.
  set_range(d, "100", "17F");
  d.OnCommand(CCovSetDlg::kSet);
  EXPECT_EQ(rows(d.list, 0), (std::vector<std::string>{"000100..00017F", "000200..0002FF", "001000..0010FF"}));
  EXPECT_EQ(text(d, CCovSetDlg::kFree), "29");
  // A successful Set clears the mark that set_range left, so closing now would have no range to
  // ask about.
  EXPECT_EQ(d.changed, 0);
  // An end below the start is refused before the engine is asked.
  set_range(d, "500", "4FF");
  d.OnCommand(CCovSetDlg::kSet);
  EXPECT_EQ(d.Focus(), CCovSetDlg::kStart);
  EXPECT_TRUE(told_error(13)) << told();
  EXPECT_EQ(d.list.GetItemCount(), 3);
  // The Delete key takes every selected row.
  d.list.SetSelected(0, true);
  // Rows 0 and 2 are chosen with row 1 between them, because removing one row shifts those below
  // it. Only the middle area may remain, and the free count goes from 29 back to 31.
  d.list.SetSelected(2, true);
  d.OnListKeyDown(kKeyDelete);
  EXPECT_EQ(rows(d.list, 0), std::vector<std::string>{"000200..0002FF"});
  EXPECT_EQ(text(d, CCovSetDlg::kFree), "31");
}

TEST_F(MeasurementDialogs, ThirtyTwoAreasLeaveNoneFreeAndAutoNeedsAProgram) {
  open("Wvdi16CovCheckArea 1\n");
  // The areas go straight to the engine before the dialog exists, so the dialog has to find them
  // by reading. Area i covers 0x1000 * i to 0x1000 * i + 0xFF, so none overlap and the last ends
  // at 0x1F0FF.
  for (uint32_t i = 0; i < 32; ++i) {
    cov_area a{{0x1000 * i, 0, 0}, 0x1000 * i + 0xFF};
    ASSERT_EQ(cov_set_area(&a), 0);
  }
  CCovSetDlg d;
  d.OnInitDialog();
  EXPECT_EQ(text(d, CCovSetDlg::kFree), "0");
  // A 33rd area is refused and the list shows what the engine kept.
  set_range(d, "40000", "400FF");
  d.OnCommand(CCovSetDlg::kSet);
  EXPECT_TRUE(told_error(279)) << told();
  EXPECT_EQ(d.list.GetItemCount(), 32);
  // Without a program the automatic setting has no ranges: 283, no areas.
  settle();
  d.OnCommand(CCovSetDlg::kAutoSet);
  EXPECT_TRUE(told_error(283)) << told();
  // The failed automatic setting has still dropped the old areas: the free count goes from 0 to
  // 32.
  EXPECT_EQ(text(d, CCovSetDlg::kFree), "32");
}

TEST_F(MeasurementDialogs, TheLastAccessKindStaysTickedWithABeep) {
  open("Wvdi16CovReadMapAttr 0 0=2\n");
  CCovSetDlg d;
  int beeps = 0;
  // The dialog's beep is a replaceable callback, so the test can count the beeps.
  d.beep = [&] { ++beeps; };
  d.OnInitDialog();
  ASSERT_TRUE(d.Controls().is_shown(CCovSetDlg::kWrite));
  ASSERT_EQ(text(d, CCovSetDlg::kWrite), "1");
  // As with a click, the box is already unticked when the command arrives; the handler has to tick
  // it again, and the refused click must not count as a change.
  d.Controls().text[CCovSetDlg::kWrite] = "0";
  d.OnCommand(CCovSetDlg::kWrite);
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(text(d, CCovSetDlg::kWrite), "1");
  EXPECT_EQ(d.changed, 0);
  // Adding a second kind is allowed: the beep count stays at 1 and the dialog now has a change to
  // send.
  d.Controls().text[CCovSetDlg::kCode] = "1";
  d.OnCommand(CCovSetDlg::kCode);
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(d.changed, 1);
}

TEST_F(MeasurementDialogs, ClosingWithARangeNotSetAsksAndNoStillSendsStateAndAccessKinds) {
  open("Wvdi16CovCheckArea 1\nWvdi16CovReadMapAttr 0 0=4\n");
  CCovSetDlg d;
  d.OnInitDialog();
  // This range is entered but never Set, which is what makes the close ask its question.
  set_range(d, "100", "1FF");
  // The target reported access kinds 4; ticking Read adds 1, which gives the 5 expected in
  // Wvdi16CovSetMapAttr.
  d.Controls().text[CCovSetDlg::kRead] = "1";
  d.OnCommand(CCovSetDlg::kRead);
  // One answer for the one box expected. No drops only the range: no Wvdi16CovSetArea is sent,
  // while the state and the access kinds still go out.
  host_.answers = {ide::kAnswerNo};
  d.OnCancel();
  EXPECT_FALSE(d.cancel_refused);
  EXPECT_EQ(host_.boxes.size(), 1u);
  const std::string log = take_log();
  EXPECT_EQ(calls_of(log, "Wvdi16CovSetArea").size(), 0u) << log;
  EXPECT_EQ(calls_of(log, "Wvdi16CovDisable").size(), 1u) << log;
  EXPECT_EQ(calls_of(log, "Wvdi16CovSetMapAttr"), std::vector<std::string>{"Wvdi16CovSetMapAttr(5)"});
}

// Closing sends the state and then the access kinds, each whatever the
// other answered; a refusal keeps the dialog open.
TEST_F(MeasurementDialogs, ARefusedStateStillSendsTheAccessKindsAndKeepsTheDialog) {
  // In a script line the first number is the call's result and push names the error it leaves, so
  // here Wvdi16CovEnable fails with error 1.
  open("Wvdi16CovReadStatus 0 0=1\nWvdi16CovReadMapAttr 0 0=4\nWvdi16CovEnable -1 push=1\n");
  CCovSetDlg d;
  d.OnInitDialog();
  settle();
  d.OnCancel();
  EXPECT_TRUE(d.cancel_refused);
  const std::string log = take_log();
  EXPECT_EQ(calls_of(log, "Wvdi16CovEnable").size(), 1u) << log;
  // The access kinds are sent back as read, although nobody changed them.
  EXPECT_EQ(calls_of(log, "Wvdi16CovSetMapAttr"), std::vector<std::string>{"Wvdi16CovSetMapAttr(4)"}) << log;
}

TEST_F(MeasurementDialogs, OnASimulatorCoverageCannotBeSwitchedOff) {
  ASSERT_EQ(start_simulator("Wv513f3", ""), 0) << box_texts();
  settle();
  CCovSetDlg d;
  d.OnInitDialog();
  EXPECT_TRUE(d.Controls().disabled.count(CCovSetDlg::kDisable));
  EXPECT_EQ(text(d, CCovSetDlg::kEnable), "1");
  d.OnCancel();
  EXPECT_FALSE(d.cancel_refused) << told();
  // Starts at 0 so that the 1 checked below must come from the read, after the close has sent its
  // state.
  int32_t status = 0;
  ASSERT_EQ(cov_read_status(&status), 0);
  EXPECT_EQ(status, 1);
}

TEST_F(MeasurementDialogs, RatiosAreListedPerAreaWithTheTotal) {
  // 0x100-0x103: 0x100, 0x101 and 0x103 hit; 0x200-0x201: not hit.
  open("Wvdi16CovCheckArea 1\nWvdi16CovReadData 0 1=5,1\nWvdi16CovReadData 0 1=0\n");
  for (const auto& [start, end] : {std::pair<uint32_t, uint32_t>{0x100, 0x103}, {0x200, 0x201}}) {
    cov_area a{{start, 0, 0}, end};
    ASSERT_EQ(cov_set_area(&a), 0);
  }
  CCovRatioDlg d;
  d.OnInitDialog();
  EXPECT_EQ(rows(d.list, 0), (std::vector<std::string>{"000100..000103", "000200..000201"}));
  EXPECT_EQ(rows(d.list, 1), (std::vector<std::string>{" 75.0%", "  0.0%"}));
  // The total weighs the areas by size: 3 of 4 and 0 of 2 addresses make 3 of 6, or 50.0%. The
  // mean of the two ratios would be 37.5%.
  EXPECT_EQ(text(d, CCovRatioDlg::kTotal), "total coverage:  50.0%");
}

TEST_F(MeasurementDialogs, BufferFullChoiceFollowsTheModeAndIsUnsetOutsideEventMode2) {
  // Event mode 2 (the performance measurement's) from the first read on.
  open("Wvdi16EvtReadMode 0 0=2\nWvdi16PfmReadMode 0 0=2\n");
  CPfmControlDlg d;
  d.OnInitDialog();
  EXPECT_EQ(text(d, CPfmControlDlg::kBreak), "1");
  // The radios are separate texts and nothing here unticks one for the other, so a choice means
  // writing both.
  d.Controls().text[CPfmControlDlg::kBreak] = "0";
  d.Controls().text[CPfmControlDlg::kNoBreak] = "1";
  EXPECT_TRUE(d.OnOK()) << told();
  EXPECT_EQ(calls_of(take_log(), "Wvdi16PfmSetMode"), std::vector<std::string>{"Wvdi16PfmSetMode(1)"});
  // The second half needs other answers from the target, so it runs in a session of its own.
  DebGetCore()->EndSession();
  // Another event mode: neither radio, and OK refused with 1034.
  open("Wvdi16EvtReadMode 0 0=1\n");
  CPfmControlDlg s;
  s.OnInitDialog();
  EXPECT_EQ(text(s, CPfmControlDlg::kBreak), "0");
  EXPECT_EQ(text(s, CPfmControlDlg::kNoBreak), "0");
  s.Controls().text[CPfmControlDlg::kBreak] = "1";
  settle();
  // Break is ticked, so the refusal is due to the event mode and not to a missing choice.
  EXPECT_FALSE(s.OnOK());
  EXPECT_TRUE(told_error(1034)) << told();
}

TEST_F(MeasurementDialogs, DisplayRangeIsCheckedAndStored) {
  open("WvdiEnvReadTimerScale 0 0=2\n");
  // An error of 0 means OK accepts the range; focus is the control a refusal moves to, or 0 if the
  // focus is left alone.
  struct Case {
    const char *lower, *interval;
    int error, focus;
  };
  using P = CPfmDisplayDlg;
  // The lower bound may be 0 but the interval may not. The lower bound ends at 2^48 - 1 =
  // 281474976710655, and one more is refused. Text such as "abc" counts as 0, so it passes as a
  // lower bound and fails as an interval, while an empty lower bound is refused outright.
  const Case cases[] = {
      {"0", "1", 0, 0},
      {"0", "0", 6, P::kInterval},
      {"1.5", "1", 7, P::kLower},
      {"281474976710656", "1", 6, P::kLower},
      {"281474976710655", "1", 0, 0},
      {"abc", "1", 0, 0},
      {"0", "abc", 6, P::kInterval},
      {"", "1", 6, P::kLower},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lower) + " / " + c.interval);
    settle();
    P d;
    d.OnInitDialog();
    EXPECT_EQ(text(d, P::kUnit), "1ns");
    d.Controls().text[P::kAuto] = "0";
    d.Controls().text[P::kManual] = "1";
    d.OnCommand(P::kManual);
    d.Controls().text[P::kLower] = c.lower;
    d.Controls().text[P::kInterval] = c.interval;
    // Cleared after the set-up, so that a focus found afterwards was moved by OnOK.
    d.Focus() = 0;
    EXPECT_EQ(d.OnOK(), c.error == 0);
    EXPECT_EQ(d.Focus(), c.focus);
    if (c.error) {
      EXPECT_TRUE(told_error(c.error)) << told();
    }
  }
  // The last accepted range opens manual; automatic stores 0 and 0.
  P d;
  d.OnInitDialog();
  EXPECT_EQ(text(d, P::kManual), "1");
  // The last accepted case was "abc" with interval 1, and it comes back as the 0 that was stored.
  EXPECT_EQ(text(d, P::kLower), "0");
  EXPECT_FALSE(d.Controls().disabled.count(P::kLower));
  d.Controls().text[P::kAuto] = "1";
  d.Controls().text[P::kManual] = "0";
  d.OnCommand(P::kAuto);
  EXPECT_TRUE(d.Controls().disabled.count(P::kInterval));
  EXPECT_TRUE(d.OnOK());
  int mode = 0, automatic = 0, scale = 0;
  // Started at -1 so that the zeros checked below are known to be the stored values.
  double low = -1, width = -1;
  DebGetCore()->target_info().performance.GetAll(&mode, &automatic, &scale, &low, &width);
  EXPECT_EQ(automatic, 1);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(width, 0);
}

TEST_F(MeasurementDialogs, DisplayUnitIsNoneWhenTheScaleCannotBeRead) {
  open("WvdiEnvReadTimerScale -1 push=1284\n");
  CPfmDisplayDlg d;
  d.OnInitDialog();
  EXPECT_EQ(text(d, CPfmDisplayDlg::kUnit), "NONE");
  // The failed read's error 1284 is taken off the error list as well, so it cannot turn up later
  // as some other action's message.
  EXPECT_EQ(err_number_at(0), 0u);
}

// A timer record: the three presence flags, the time since the
// initialisation and of the last run (overflow, high, low), the cycles
// likewise, the steps (overflow, count).
std::string timer_record(int time, int cycles, int steps) {
  // After the flags come time 0,0,5000 and 0,0,2000, cycles 0,0,900 and 0,0,300, then steps 0,42
  // and 0,7, the total before the last run in each pair.
  return "WvdiEnvReadTimer 0 0=" + std::to_string(time) + "," + std::to_string(cycles) + "," +
         std::to_string(steps) + ",0,0,5000,0,0,2000,0,0,900,0,0,300,0,42,0,7\n";
}

TEST_F(MeasurementDialogs, TimerLinesTakeTheirPlacesByTheKindsPresent) {
  struct Case {
    int time, cycles, steps;
    // Each line's counter ('I' since the initialisation, 'L' the last
    // run) and kind, "" for an empty line.
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {1, 0, 0, {"I[Time]", "", "", "L[Time]", "", ""}},
      {1, 0, 1, {"I[Time]", "L[Time]", "", "", "I[Step]", "L[Step]"}},
      {1, 1, 1, {"I[Time]", "L[Time]", "I[Cycle]", "L[Cycle]", "I[Step]", "L[Step]"}},
  };
  for (const Case& c : cases) {
    open(timer_record(c.time, c.cycles, c.steps));
    CTimeMeasureDlg d;
    d.OnInitDialog();
    for (int n = 0; n < 6; ++n) {
      SCOPED_TRACE(n);
      const std::string line = text(d, CTimeMeasureDlg::kLines[n]);
      const std::string& want = c.lines[static_cast<size_t>(n)];
      if (want.empty()) {
        EXPECT_EQ(line, "");
        continue;
      }
      // The first letter of the expected text picks the prefix the line must start with; the rest
      // is the kind's label, which may stand anywhere in the line.
      EXPECT_EQ(line.rfind(want[0] == 'I' ? "From Initialize:    " : "From Last Executed: ", 0), 0u) << line;
      EXPECT_NE(line.find(want.substr(1)), std::string::npos) << line;
    }
    DebGetCore()->EndSession();
    take_log();
  }
}

TEST_F(MeasurementDialogs, ClearIsOffFromARunsStartToItsStopAndAFailedClearKeepsTheLines) {
  // The session's start clears the timer once.
  open(timer_record(1, 0, 0) + "WvdiEnvClearTimer 0\nWvdiEnvClearTimer -1 push=1283\n");
  CTimeMeasureDlg d;
  d.OnInitDialog();
  EXPECT_FALSE(d.Controls().disabled.count(CTimeMeasureDlg::kClear));
  EXPECT_FALSE(d.Controls().is_shown(CTimeMeasureDlg::kComment));
  // kChangeTime stands for a run's start and kChangePc for its stop. A memory change is none of
  // this dialog's business, so OnChange answers false to it.
  EXPECT_TRUE(d.OnChange(kChangeTime));
  EXPECT_TRUE(d.Controls().disabled.count(CTimeMeasureDlg::kClear));
  EXPECT_TRUE(d.OnChange(kChangePc));
  EXPECT_FALSE(d.Controls().disabled.count(CTimeMeasureDlg::kClear));
  EXPECT_FALSE(d.OnChange(kChangeMemory));
  const std::string before = text(d, CTimeMeasureDlg::kLines[0]);
  d.OnCommand(CTimeMeasureDlg::kClear);
  EXPECT_TRUE(told_error(1283)) << told();
  EXPECT_EQ(text(d, CTimeMeasureDlg::kLines[0]), before);
}

}  // namespace

namespace {

// The main window as the run tests play it, on the simulator.
class TimerRun : public fixture::ExecFixture {
 protected:
  void SetUp() override {
    ExecFixture::SetUp();
    // The dialog's maker has to be registered before Show can build its model; repeated calls from
    // later tests do nothing.
    DebRegisterTimeMeasureDialog();
    const std::string path =
        write_setup("sim.sup", "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3\r\nMonitor Load=0\r\n");
    ASSERT_EQ(DebGetCore()->StartSession(0, path.c_str()), 0) << box_texts();
    err_clear();
    window_->pump();
  }
  void TearDown() override {
    // The test's host callback holds references to the test's local variables, so it is removed
    // before ending the session can call it.
    DebDialogSet().set_host({});
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    ExecFixture::TearDown();
  }
};

TEST_F(TimerRun, ARunTurnsClearOffAtItsStartAndOnAtItsStop) {
  CDebDialogSet& set = DebDialogSet();
  set.Show(CDebDialogSet::kTimeMeasurement, false);
  auto* d = set.model<CTimeMeasureDlg>(CDebDialogSet::kTimeMeasurement);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->open, 1);
  // Whether Clear was on each time the window was to show the dialog again.
  std::vector<bool> clear_on;
  // Only refreshes of this dialog are recorded. One is expected at the start with Clear off and
  // one after the stop with Clear on.
  set.set_host([&](const char* name, CDebDialogSet::Showing how, bool) {
    if (how == CDebDialogSet::Showing::kRefresh && std::string(name) == CTimeMeasureDlg::kName)
      clear_on.push_back(!d->Controls().disabled.count(CTimeMeasureDlg::kClear));
  });
  {
    // The guard lives in its own block so that it is gone before the windows are refreshed below.
    CDebStateGuard guard;
    EXPECT_EQ(DebStepInto(2, 1), 0) << err_number_at(0);
    wait_for_stop();
  }
  // The main program refreshes the windows after the stop with what the
  // step changed.
  DebGetCore()->window_list().RefreshAll(0);
  EXPECT_EQ(clear_on, (std::vector<bool>{false, true}));
  EXPECT_NE(d->Controls().text[CTimeMeasureDlg::kLines[4]].find("[Step]"), std::string::npos);
}

}  // namespace

namespace {

// Wd513e2 over the stand-in emulator playing model 328 over the fast
// simulator: the dialogs against a target that keeps what it is sent.
class StandInDialogs : public emutest::DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    ide_->mcu_type = "KQ51339";
    ASSERT_TRUE(start_stand_in("e2"));
    ASSERT_EQ(start_over_stand_in("Wd513e2", ""), 0) << box_texts();
    // Messages and boxes from the start-up are dropped, so the check for no boxes at the end of
    // the test speaks for the dialogs alone.
    err_clear();
    host_.boxes.clear();
  }
};

TEST_F(StandInDialogs, CoverageSetUpRatiosAndTimerAgainstTheEmulator) {
  CCovSetDlg set;
  set.OnInitDialog();
  // Model 328 counts every access: no access kinds to choose.
  EXPECT_FALSE(set.Controls().is_shown(CCovSetDlg::kCode));
  for (const auto& [start, end] : {std::pair<const char*, const char*>{"F000", "F0FF"}, {"F200", "F2FF"}}) {
    set.Controls().text[CCovSetDlg::kStart] = start;
    set.Controls().text[CCovSetDlg::kEnd] = end;
    // OnSet is called directly, so no edit notification is needed here.
    set.OnSet();
  }
  EXPECT_EQ(set.list.GetItemCount(), 2) << box_texts();
  set.Controls().text[CCovSetDlg::kEnable] = "0";
  set.Controls().text[CCovSetDlg::kDisable] = "1";
  set.OnCancel();
  EXPECT_FALSE(set.cancel_refused) << box_texts();
  // Starts at 1, so the 0 below shows that closing really switched coverage off in the target.
  int32_t status = 1;
  ASSERT_EQ(cov_read_status(&status), 0);
  EXPECT_EQ(status, 0);

  // A new dialog reads the areas back from the target. No program has run, so the first one's
  // ratio is 0.0%.
  CCovRatioDlg ratio;
  ratio.OnInitDialog();
  ASSERT_EQ(ratio.list.GetItemCount(), 2);
  EXPECT_EQ(ratio.list.GetItemText(0, 0), "00F000..00F0FF");
  EXPECT_EQ(ratio.list.GetItemText(0, 1), "  0.0%");

  CTimeMeasureDlg timer;
  timer.OnInitDialog();
  EXPECT_TRUE(host_.boxes.empty()) << box_texts();
  EXPECT_EQ(text(timer, CTimeMeasureDlg::kLines[0]).rfind("From Initialize:", 0), 0u);
}

}  // namespace
