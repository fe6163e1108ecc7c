// The watch, directory, load and monitoring pages: what they show of the
// set-up and what OK stores, by target.
#include "debugger/core/bindings/binding.h"
#include "debugger/windows/sheets/environment/tests/env_fixture.h"

namespace {

using envsheet::SheetFixture;
using SetupPages = SheetFixture;
using Watch = CSetupEnvWatchPage;
using Dir = CSetupEnvDirPage;
using Load = CSetupEnvLoadPage;
using Mon = CSetupEnvMonPage;

TEST_F(SetupPages, WatchSizeOfADoubleWordOnANarrowCpuShowsAndStoresByte) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  ASSERT_LE(ArchInfoGetCpuLevel(), 32) << "the 16-bit target has no double word";
  SetupEnvironment& e = DebGetCore()->setup().environment();
  // Size 3 is not offered on this CPU, so the page falls back to the first entry, and OK then
  // overwrites the 3 with 0.
  e.watch_size = 3;
  auto s = open_on(35714);
  EXPECT_EQ(s->watch.sizes.GetCount(), 5);
  EXPECT_EQ(s->watch.sizes.GetCurSel(), 0);
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk) << box_texts();
  EXPECT_EQ(e.watch_size, 0);

  // The stored number is not the list position: 6 selects entry 4, and OK must turn entry 4 back
  // into 6.
  e.watch_size = 6;
  auto t = open_on(35714);
  EXPECT_EQ(t->watch.sizes.GetCurSel(), 4) << "double precision, the last of five";
  EXPECT_EQ(t->PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(e.watch_size, 6);
}

TEST_F(SetupPages, WatchLimitOfZeroIsRefusedOnlyWhileItsCheckIsOn) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  SetupEnvironment& e = DebGetCore()->setup().environment();
  auto s = open_on(35714);
  // The text goes straight into the control, as if typed. The refusal returns kStay, so the same
  // sheet can be corrected and confirmed again.
  s->watch.Controls().text[Watch::kLimit] = "0";
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kStay);
  // The D' prefix marks a decimal number, so this stores 40.
  s->watch.Controls().text[Watch::kLimit] = "D'40";
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(e.watch_check_size, 40);

  auto t = open_on(35714);
  set(t->watch, Watch::kLimitCheck, false);
  // set() changes only the check box. The command delivers the click, and that is what disables
  // the limit box.
  t->watch.OnCommand(Watch::kLimitCheck);
  EXPECT_TRUE(t->watch.Controls().disabled.count(Watch::kLimit));
  // With the check off the same 0 is neither refused nor stored: the limit keeps the 40 from the
  // first half.
  t->watch.Controls().text[Watch::kLimit] = "0";
  EXPECT_EQ(t->PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(e.watch_check, 0);
  EXPECT_EQ(e.watch_check_size, 40);
}

TEST_F(SetupPages, DirectoriesDropEmptyPartsAndTellLetterCaseApart) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  // The doubled semicolon makes an empty part, which must not become a row in the list.
  DebGetCore()->setup().set_source_path("/src/a;;/src/Foo");
  auto s = open_on(35720);
  ASSERT_EQ(s->directories.list.lines(), (std::vector<std::string>{"/src/a", "/src/Foo"}));
  // Two rows are there already. The lower-case name is added as a third, and the second name is a
  // duplicate that adds nothing.
  for (const char* d : {"/src/foo", "/src/Foo"}) {
    s->directories.Controls().text[Dir::kPath] = d;
    s->directories.OnEditChange(Dir::kPath);
    s->directories.OnCommand(Dir::kAdd);
  }
  EXPECT_EQ(s->directories.list.GetCount(), 3) << "/src/foo is another directory; /src/Foo is there";
  // Deleting /src/a leaves the other two in list order, and the stored path ends each with a
  // semicolon, the last one included.
  s->directories.list.SetSel(0, true);
  s->directories.OnSelChange(Dir::kList);
  s->directories.OnCommand(Dir::kDelete);
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(DebGetCore()->setup().source_path(), "/src/Foo;/src/foo;");
}

TEST_F(SetupPages, APendingDirectoryIsAskedAboutOnLeaving) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  DebGetCore()->setup().set_source_path("");
  auto s = open_on(35720);
  s->directories.Controls().text[Dir::kPath] = "/src/new";
  s->directories.OnEditChange(Dir::kPath);
  // Typing a path makes Add the default button, which marks the entry as not yet added.
  EXPECT_EQ(s->default_button(), Dir::kAdd);
  // The queued answer goes to the question asked on leaving the page. Cancel keeps the page active
  // and the typed text pending.
  host_.answers = {ide::kAnswerCancel};
  EXPECT_FALSE(s->SetActivePage(0)) << "Cancel stays";
  host_.answers = {ide::kAnswerYes};
  EXPECT_TRUE(s->SetActivePage(0));
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk);
  // Add was never pressed, so the path can only have come from answering Yes.
  EXPECT_EQ(DebGetCore()->setup().source_path(), "/src/new;");
}

TEST_F(SetupPages, TheAutomaticMapIsTheSimulatorsOnly) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  SetupTarget& t = DebGetCore()->setup().target();
  // The flag is the reverse of the check box: 1 shows as unchecked, and checking the box stores 0.
  t.non_automap = 1;
  auto s = open_on(35726);
  EXPECT_FALSE(checked(s->load, Load::kAutomaticMap));
  EXPECT_FALSE(shown(s->load, Load::kOnDemand));
  set(s->load, Load::kAutomaticMap, true);
  s->load.Controls().text[Load::kBefore] = "/work/before.bat";
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(t.non_automap, 0);
  EXPECT_EQ(t.before_batch, "/work/before.bat");
  DebGetCore()->EndSession();

  ASSERT_EQ(start_scripted(328, ""), 0);
  SetupTarget& u = DebGetCore()->setup().target();
  // The box is hidden on the emulator, so OK must not write a value for it over this 1.
  u.non_automap = 1;
  auto e = open_on(35726);
  EXPECT_FALSE(shown(e->load, Load::kAutomaticMap));
  EXPECT_EQ(e->PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(u.non_automap, 1) << "left as it was";
}

// A time below the floor is raised, not refused: 50 becomes 100 on 328 and 320, and 1000 on the
// simulator.
TEST_F(SetupPages, SamplingTimeHasAFloorByTarget) {
  struct Case {
    int32_t model;  // 0: the simulator
    int32_t stored;
    bool realtime;
  } cases[] = {{328, 100, true}, {320, 100, false}, {0, 1000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    ASSERT_EQ(c.model ? start_model(c.model) : start_simulator("Wd513s1", ""), 0);
    auto s = open_on(35719);
    EXPECT_EQ(shown(s->monitoring, Mon::kRealtime), c.realtime);
    s->monitoring.Controls().text[Mon::kSampling] = "D'50";
    EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk);
    EXPECT_EQ(DebGetCore()->setup().environment().elapse_time, c.stored);
    // The real-time button was not chosen, so the mode stays off even on 328, where it is shown.
    EXPECT_EQ(DebGetCore()->emulator_environment().realtime_monitor(), 0);
    if (c.model) take_log();
    DebGetCore()->EndSession();
  }
}

TEST_F(SetupPages, RealtimeMonitoringOn328KeepsTheDisabledChecks) {
  ASSERT_EQ(start_scripted(328, "", "log Wvdi16MemSetRealtimeMonFlag\n"), 0);
  // Memory monitoring is on beforehand, so the test can tell a disabled box that keeps its value
  // from one that is cleared.
  DebGetCore()->setup().environment().monitor_memory = 1;
  auto s = open_on(35719);
  choose(s->monitoring, {Mon::kMonitoring, Mon::kRealtime}, Mon::kRealtime);
  // The command delivers the click on the real-time button, which disables the two window boxes.
  s->monitoring.OnCommand(Mon::kRealtime);
  EXPECT_TRUE(s->monitoring.Controls().disabled.count(Mon::kMemoryWindow));
  EXPECT_TRUE(s->monitoring.Controls().disabled.count(Mon::kObjectWindow));
  // Zero is refused outright, unlike a small value such as 50, which is accepted and raised.
  s->monitoring.Controls().text[Mon::kSampling] = "0";
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kStay) << "0 is out of the range";
  // 200 lies above the floor of 100 for this model, so it is stored unchanged.
  s->monitoring.Controls().text[Mon::kSampling] = "D'200";
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(DebGetCore()->emulator_environment().realtime_monitor(), 1);
  EXPECT_EQ(DebGetCore()->setup().environment().monitor_memory, 1);
  EXPECT_EQ(DebGetCore()->setup().environment().elapse_time, 200);
  EXPECT_FALSE(calls_of(take_log(), "Wvdi16MemSetRealtimeMonFlag").empty());
}

}  // namespace
