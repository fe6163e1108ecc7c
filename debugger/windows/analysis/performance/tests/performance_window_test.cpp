// The performance window on the scripted emulator as model 328 in its
// performance event mode: the opening refused outside it, a section's
// times and histogram, the caches, the count display, the copy and the
// display kept between openings.
#include <gtest/gtest.h>

#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/core/menu/analysis_menu.h"
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/analysis/performance/performance_doc.h"
#include "debugger/windows/bases/services/clipboard.h"
#include "debugger/windows/main/tests/windows_fixture.h"

namespace {

// Section 1 (events 1 and 2) passed 10 times between 100 and 900 timer
// units, 5000 in all; every range found 4 times; every event passed 7.
const std::string kMeasured =
    "Wvdi16EvtReadMode 0 0=2\nWvdi16EvtGetCodeMaxNumber 8\nWvdi16PfmReadTime 0 1=0,900,0,100,0,5000,10,0\n"
    "Wvdi16PfmSearchTime 0 3=4\nWvdi16PfmReadCount 0 1=7\n";

// Runs each test on a scripted emulator, with frames that are recorded and not shown. A test calls
// start with its script before it opens a window; TearDown closes whatever the test left open.
class PerformanceWindow : public envtest::EnvFixture {
 protected:
  void SetUp() override {
    EnvFixture::SetUp();
    DebRegisterWindowHolders();
    // The host is held by pointer to a member of this fixture, so TearDown has to reset it before
    // the fixture goes.
    DebSetWindowFrameHost(&frames_);
  }
  void TearDown() override {
    // Windows close while the session and the frame host still exist. A test whose start failed
    // may have no session to end.
    if (DebGetCore()->IsSessionOpen()) {
      DebGetCore()->window_list().CloseAll(0);
      DebGetCore()->EndSession();
    }
    DebSetWindowFrameHost(nullptr);
    EnvFixture::TearDown();
  }
  void start(const std::string& script) {
    // A failed ASSERT here leaves only start, not the calling test, which runs on.
    ASSERT_EQ(start_scripted(328, "", script), 0) << box_texts();
    // Errors and boxes from the start-up are dropped, so a test sees only those it causes.
    err_clear();
    host_.boxes.clear();
  }
  CDebKindHolder& holder() { return *DebKindHolder(kPerformanceKind); }
  // Null when no window is open, which the tests use to check that an opening was refused or a
  // window closed.
  CPfmDoc* doc() { return dynamic_cast<CPfmDoc*>(holder().FindDocument(nullptr)); }
  fixture::RecordingFrames frames_;
};

TEST_F(PerformanceWindow, OutsideThePerformanceModeTheWindowDoesNotOpen) {
  // The mode reads 0 here, where kMeasured gives 2 and the window opens.
  start("Wvdi16EvtReadMode 0 0=0\n");
  EXPECT_EQ(DebCmdOpenPerformanceWindow(nullptr), 0);
  EXPECT_EQ(doc(), nullptr);
  EXPECT_NE(box_texts().find("1034"), std::string::npos) << box_texts();
}

TEST_F(PerformanceWindow, ASectionShowsItsTimesAndTwelveRanges) {
  start(kMeasured);
  ASSERT_EQ(DebCmdOpenPerformanceWindow(nullptr), 0);
  ASSERT_NE(doc(), nullptr);
  CPfmView& v = doc()->view();
  ASSERT_EQ(v.section_items.size(), 4u);
  ASSERT_EQ(v.display_type, kPfmTimeDisplay);
  EXPECT_TRUE(v.time_controls_shown());
  ASSERT_EQ(v.summary.rows.size(), 1u);
  // The average is the total over the passes: 5000 / 10 = 500.0.
  EXPECT_EQ(v.summary.rows[0], (std::vector<std::string>{"100.0", "900.0", "500.0"}));
  ASSERT_EQ(v.main.rows.size(), 12u);
  // The first range ends at 449.0 and the last starts at 550.0, so the ten rows between them
  // divide the stretch around the average of 500.
  EXPECT_EQ(v.main.rows[0], (std::vector<std::string>{"          0.0 -        449.0", "     4"}));
  EXPECT_EQ(v.main.rows[11][0], "        550.0 - ") << "the open range shows its start alone";
  // The same section again reads nothing; another reads once.
  const int reads = v.reads;
  v.SelectSection(0);
  EXPECT_EQ(v.reads, reads);
  v.SelectSection(2);
  EXPECT_EQ(v.reads, reads + 1);
  // This update empties the caches, so section 2 is read again although it is already shown: one
  // read for selecting it and one now make two.
  doc()->Update({0, 0});
  EXPECT_EQ(v.reads, reads + 2);
}

TEST_F(PerformanceWindow, TheCountDisplayListsEveryEvent) {
  start(kMeasured);
  ASSERT_EQ(DebCmdOpenPerformanceWindow(nullptr), 0);
  CPfmView& v = doc()->view();
  v.SelectDisplay(kPfmCountDisplay);
  EXPECT_FALSE(v.time_controls_shown());
  EXPECT_FALSE(doc()->IsCommandEnabled(kCmdPfmRange));
  // One row for each of the 8 code events the script reports, numbered from 1, so row 7 is event
  // 8.
  ASSERT_EQ(v.main.rows.size(), 8u);
  EXPECT_EQ(v.main.columns[0], "Event No");
  EXPECT_EQ(v.main.rows[7], (std::vector<std::string>{"8", "7"}));
}

TEST_F(PerformanceWindow, TheCountCopyListsTheEventsOfTheEnginesTable) {
  // The emulator gives no code event back: on model 328 the copy goes by
  // the performance events the engine holds, here 1 and 2.
  start(kMeasured + "Wvdi16EvtRead 3\n");
  for (int32_t n : {1, 2}) {
    evt_record e{};
    e.number = n;
    e.addr_valid = 1;
    // Gives the two events different addresses, 0xF001 and 0xF002.
    e.address.address = 0xF000 + static_cast<uint32_t>(n);
    ASSERT_EQ(pfmevt_set(&e, nullptr), 0) << n;
  }
  ASSERT_EQ(DebCmdOpenPerformanceWindow(nullptr), 0);
  CPfmView& v = doc()->view();
  v.SelectDisplay(kPfmCountDisplay);
  // The copy has two lines where the list on screen would have a row for each possible event
  // number.
  EXPECT_EQ(v.CopyText(), "no.   count\r\n1         7\r\n2         7\r\n");
  EXPECT_EQ(err_count(), 0);
}

TEST_F(PerformanceWindow, NothingMeasuredIsOneOpenRangeFromZero) {
  start("Wvdi16EvtReadMode 0 0=2\nWvdi16PfmReadTime 0 1=0,0,0,0,0,0,0,0\nWvdi16PfmSearchTime 0 3=0\n");
  ASSERT_EQ(DebCmdOpenPerformanceWindow(nullptr), 0);
  const CPfmView& v = doc()->view();
  // With all times zero there is nothing to divide, so the closed ranges drop out and only the
  // open one remains.
  ASSERT_EQ(v.main.rows.size(), 1u);
  EXPECT_EQ(v.main.rows[0][0], "          0.0 - ");
}

TEST_F(PerformanceWindow, TheCopyTakesTheSectionsEventPairAndRefusesAZeroWidth) {
  start(kMeasured);
  ASSERT_EQ(DebCmdOpenPerformanceWindow(nullptr), 0);
  CPfmView& v = doc()->view();
  // Sections count from 0 and take the events in pairs: index 0 is 1 and 2, index 1 is 3 and 4.
  v.SelectSection(1);
  const std::string text = v.CopyText();
  EXPECT_EQ(text.substr(0, text.find("\r\n")), "event    = 3 -> 4         ");
  EXPECT_NE(text.find("\r\nmin time = 100.0\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n        550.0 -    ") , std::string::npos) << text;
  EXPECT_NE(text.find("            total            |      10 \r\n"), std::string::npos) << text;
  // Through the module's export, onto the clipboard.
  EXPECT_EQ(DebPerformanceCopy(), 1);
  // Manual ranges of width 0: nothing, error 6 left for the next output.
  v.range_mode = 0;
  // The automatic ranges never use this field; it matters only with range_mode 0, set just above.
  v.width = 0;
  err_clear();
  EXPECT_EQ(v.CopyText(), "");
  EXPECT_EQ(err_number_at(0), 6u);
  err_clear();
}

TEST_F(PerformanceWindow, ManualRangesEndElevenWidthsAboveZeroElseTen) {
  start(kMeasured);
  ASSERT_EQ(DebCmdOpenPerformanceWindow(nullptr), 0);
  CPfmView& v = doc()->view();
  v.range_mode = 0;
  v.width = 100;
  v.lower = 0;
  // The last closed range ends at the upper bound.
  auto last_end = [&v] {
    // The last row is the open range, so the one before it holds the last end, in its final 12
    // characters.
    const std::string& r = v.main.rows[v.main.rows.size() - 2][0];
    return r.substr(r.size() - 12);
  };
  // Setting the fields does not refill the lists; the update does.
  doc()->Update({0, 0});
  // From a lower bound of 0 the end is 11 * 100 = 1100.
  EXPECT_EQ(last_end(), "      1100.0");
  v.lower = 1000;
  doc()->Update({0, 0});
  // From any other lower bound it is 10 widths up: 1000 + 10 * 100 = 2000.
  EXPECT_EQ(last_end(), "      2000.0");
  // Row 0 covers what lies below the lower bound, so row 1 is the first to start at it.
  EXPECT_EQ(v.main.rows[1][0].substr(0, 13), "       1000.0");
}

TEST_F(PerformanceWindow, ReopensWithItsDisplayAndSection) {
  start(kMeasured);
  ASSERT_EQ(DebCmdOpenPerformanceWindow(nullptr), 0);
  doc()->view().SelectDisplay(kPfmCountDisplay);
  // The section can be set while the count display hides its list, and is kept all the same.
  doc()->view().SelectSection(3);
  holder().CloseWindow({});
  ASSERT_EQ(DebCmdOpenPerformanceWindow(nullptr), 0);
  // Closing drops the old document, so it is looked up again and no earlier reference is used.
  ASSERT_NE(doc(), nullptr);
  EXPECT_EQ(doc()->view().display_type, kPfmCountDisplay);
  EXPECT_EQ(doc()->view().section, 3);
  // The expected value comes from the window list, so the test holds whichever window the recorded
  // frames leave active.
  EXPECT_EQ(DebIsPerformanceWindowActive(), DebGetCore()->window_list().GetActiveKind() == kPerformanceKind ? 1 : 0);
}

// The coverage window on the same emulator: without coverage memory any
// update closes it.
using EmulatorCoverage = PerformanceWindow;

TEST_F(EmulatorCoverage, WithoutCoverageMemoryAnyUpdateClosesTheWindow) {
  // Two replies to the same query, used in turn: the first update finds coverage memory and
  // returns 0, the second finds none, closes the window and returns 1.
  start("Wvdi16EnvReadCovMemMode 1\nWvdi16EnvReadCovMemMode 0\n");
  CDebKindHolder& coverage = *DebKindHolder(kKindCoverage);
  ASSERT_EQ(coverage.OpenWindow({}, nullptr), 1);
  ASSERT_NE(coverage.FindDocument(nullptr), nullptr);
  EXPECT_EQ(coverage.FindDocument(nullptr)->Update({kEventMemory, 0}), 0) << "with coverage memory it stays";
  ASSERT_NE(coverage.FindDocument(nullptr), nullptr);
  // The document is fetched afresh for each call, because this update destroys it.
  EXPECT_EQ(coverage.FindDocument(nullptr)->Update({kEventMemory, 0}), 1);
  EXPECT_EQ(coverage.FindDocument(nullptr), nullptr);
}

}  // namespace
