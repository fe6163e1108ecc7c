// The go, step and break pages on each model: what they show and what OK
// stores or sends.
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/commands/run_settings.h"
#include "debugger/engine/target/menu_availability.h"
#include "debugger/windows/sheets/environment/tests/env_fixture.h"

namespace {

using envsheet::SheetFixture;
using RunPages = SheetFixture;
using Go = CSetupEnvGoPage;
using Step = CSetupEnvStepPage;

// Ahead of the sessions on model 336: one of those leaves a later 328
// session in the same process without the event-mode command.
TEST_F(RunPages, EventPageLeavesMultiTraceAtOnceWithoutItsHardware) {
  // The log line in the script makes every Wvdi16EvtSetMode call appear in the captured text,
  // where calls_of() picks it out by name.
  ASSERT_EQ(start_scripted(328, "", "Wvdi16EvtReadMode 0 0=1\nlog Wvdi16EvtSetMode\n"), 0);
  // Calls logged while the session started are dropped here, so the expectation below counts only
  // what opening the page sends.
  take_log();
  ::testing::internal::CaptureStderr();
  // The test begins a new capture itself after take_log(), and sets capturing_ to match.
  capturing_ = true;
  auto s = open_on(35710);
  EXPECT_TRUE(checked(s->event, CSetupEnvEvtPage::kSingle));
  EXPECT_TRUE(s->event.Controls().disabled.count(CSetupEnvEvtPage::kMulti));
  EXPECT_EQ(calls_of(take_log(), "Wvdi16EvtSetMode"), std::vector<std::string>{"Wvdi16EvtSetMode(0)"})
      << "switched on opening";
  ::testing::internal::CaptureStderr();
  capturing_ = true;
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk);
  // Opening has already sent mode 0, so OK finds the choice unchanged and sends nothing more.
  EXPECT_TRUE(calls_of(take_log(), "Wvdi16EvtSetMode").empty()) << "an unchanged choice sends no mode";
}

// The extra 1 passed to start_scripted() is what makes the multi-trace choice available here.
TEST_F(RunPages, EventPageOffersMultiTraceWithItsHardwareAndSendsTheChoice) {
  ASSERT_EQ(start_scripted(328, "", "Wvdi16EvtReadMode 0 0=0\nlog Wvdi16EvtSetMode\n", 1), 0);
  auto s = open_on(35710);
  EXPECT_FALSE(s->event.Controls().disabled.count(CSetupEnvEvtPage::kMulti));
  // choose() takes the whole radio group and the button to check. Performance is the third button,
  // which goes out as mode 2.
  choose(s->event, {CSetupEnvEvtPage::kSingle, CSetupEnvEvtPage::kMulti, CSetupEnvEvtPage::kPerformance},
         CSetupEnvEvtPage::kPerformance);
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk);
  // The log was not emptied after opening, so earlier mode calls may still be in it. Only the last
  // one has to be the choice made above.
  const std::vector<std::string> sent = calls_of(take_log(), "Wvdi16EvtSetMode");
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), "Wvdi16EvtSetMode(2)");
}

// Three groups vary by model: 328 shows all of them, 320 only the mask and 336 only the break
// while running.
TEST_F(RunPages, GoPageGroupsByModel) {
  struct Case {
    int32_t model;
    bool mask, trace, live_break;
  } cases[] = {{328, true, true, true}, {320, true, false, false}, {336, false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    ASSERT_EQ(start_model(c.model), 0) << c.model;
    auto s = open_on(35711);
    EXPECT_EQ(shown(s->go, Go::kMaskEnabled), c.mask) << c.model;
    EXPECT_EQ(shown(s->go, Go::kTraceOn), c.trace) << c.model;
    EXPECT_EQ(shown(s->go, Go::kBreakOn), c.live_break) << c.model;
    // Each round cancels, empties the log and ends its session, so the next model starts with
    // nothing left over.
    s->PressCancel();
    take_log();
    DebGetCore()->EndSession();
  }
}

TEST_F(RunPages, GoPageStoresTheMaskWordButNotOn336) {
  ASSERT_EQ(start_scripted(328, ""), 0);
  // A stored 0 shows as mask disabled and 1 as enabled, so choosing enabled must turn this 0 into
  // 1.
  DebGetCore()->setup().environment().go_int_mask = 0;
  auto s = open_on(35711);
  EXPECT_TRUE(checked(s->go, Go::kMaskDisabled));
  choose(s->go, {Go::kMaskEnabled, Go::kMaskDisabled}, Go::kMaskEnabled);
  choose(s->go, {Go::kBreakOn, Go::kBreakOff}, Go::kBreakOn);
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(DebGetCore()->setup().environment().go_int_mask, 1);
  // OK has to reach both the set-up word and the value DebGetGoMask() reports.
  EXPECT_EQ(DebGetGoMask(), kMaskOn);
  EXPECT_EQ(DebGetCore()->emulator_environment().on_the_fly_break(), 1);
  EXPECT_EQ(menu_word(35562) & kMenuEmulatorStopped, 0u) << "a code break may be set while the emulator runs";
  take_log();
  DebGetCore()->EndSession();

  ASSERT_EQ(start_336(), 0);
  // The word is set to 0 first, so a 0 after OK shows that the enabled choice was not written on
  // this model.
  DebGetCore()->setup().environment().go_int_mask = 0;
  auto t = open_on(35711);
  choose(t->go, {Go::kMaskEnabled, Go::kMaskDisabled}, Go::kMaskEnabled);
  EXPECT_EQ(t->PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(DebGetCore()->setup().environment().go_int_mask, 0) << "336 has no mask while running";
}

TEST_F(RunPages, StepPageKeepsAutomaticAsThree) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  // This is a reference into the live set-up, so the checks after each OK read the stored values
  // without fetching them again.
  SetupEnvironment& e = DebGetCore()->setup().environment();
  e.step_unit = 0;
  auto s = open_on(35713);
  EXPECT_TRUE(checked(s->step, Step::kUnitAuto)) << "a stored 0 shows as automatic";
  choose(s->step, {Step::kCallOn, Step::kCallOff}, Step::kCallOff);
  choose(s->step, {Step::kMaskEnabled, Step::kMaskDisabled}, Step::kMaskEnabled);
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk);
  // The unit buttons were not touched, yet OK replaces the stored 0 with the explicit automatic
  // value.
  EXPECT_EQ(e.step_unit, kStepAutomatic);
  EXPECT_EQ(e.step_intp_ctrl, kIntSkipOff);
  EXPECT_EQ(e.step_int_mask, 1);
  EXPECT_EQ(DebGetStepMode(), kStepAutomatic);

  // A second sheet in the same session starts from what the first one stored, and moves the unit
  // from automatic to instruction.
  auto t = open_on(35713);
  choose(t->step, {Step::kUnitAuto, Step::kUnitLine, Step::kUnitInstruction}, Step::kUnitInstruction);
  EXPECT_EQ(t->PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(e.step_unit, kStepInstruction);
}

TEST_F(RunPages, StepPageOn336HasOnlyTheUnit) {
  ASSERT_EQ(start_336(), 0);
  auto s = open_on(35713);
  // The mask and call groups must be hidden altogether, not merely disabled.
  for (int id : {Step::kMaskEnabled, Step::kMaskDisabled, Step::kCallOn, Step::kCallOff}) EXPECT_FALSE(shown(s->step, id)) << id;
  EXPECT_TRUE(shown(s->step, Step::kUnitLine));
}

TEST_F(RunPages, BreakPageSendsTheKind) {
  ASSERT_EQ(start_336(), 0);
  // The numbers run against the name: soft mode 0 shows as the software button, and choosing
  // hardware stores 1.
  brk_set_soft_mode(0);
  auto s = open_on(35717);
  EXPECT_TRUE(checked(s->break_kind, CSetupEnvBreakPage::kSoftware));
  choose(s->break_kind, {CSetupEnvBreakPage::kSoftware, CSetupEnvBreakPage::kHardware},
         CSetupEnvBreakPage::kHardware);
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(brk_get_soft_mode(), 1);
}

}  // namespace
