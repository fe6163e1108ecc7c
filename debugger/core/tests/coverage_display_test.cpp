// The coverage-display command: the load-module page's rates when a page
// has the focus, else the active source or disassembly windows' coverage.
#include <gtest/gtest.h>

#include <string>

#include "debugger/core/menu/cmd_request.h"
#include "debugger/core/menu/view_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/core/pages/abs_tree_page.h"
#include "debugger/core/tests/exec_fixture.h"
#include "debugger/core/tests/test_kinds.h"
#include "debugger/engine/errors.h"

namespace {

// Runs the coverage-display command in a simulator session opened on page.abs and checks which of
// three display flags moves: the page's, the source windows' or the disassembly windows'. SetUp
// opens the session, zeroes the flags and hands the page a new-module event so that it has a node
// to show. The tests pick the receiver by page focus or by activating a window, call the command,
// and read the flags, the node text and the events that the test windows recorded.
const char kSimulator[] =
    "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n[Target]\r\nAutoLoad=Enable\r\n";

class CoverageDisplay : public fixture::ExecFixture {
 protected:
  void SetUp() override {
    ExecFixture::SetUp();
    ide_->target_file = std::string(M513_CORE_PROGRAMS) + "/page.abs";
    ASSERT_EQ(DebGetCore()->StartSession(0, write_setup("cover.sup", kSimulator).c_str()), 0) << box_texts();
    err_clear();
    // The display block belongs to the core, not to the fixture, so the flags are zeroed here for
    // each test to count from a known state.
    display().module_coverage = display().source_coverage = display().assembly_coverage = 0;
    const PageEvent built{kPageNewModule};
    page().OnPageEvent(&built);
  }
  void TearDown() override {
    // The page is the core's too; a focus left on it would outlast this test and draw later
    // commands to the page.
    page().set_focus(false);
    ExecFixture::TearDown();
  }
  CAbsTreePage& page() { return DebGetCore()->page_list().abs_page(); }
  WindowDisplay& display() { return DebGetCore()->setup().display(); }
  static size_t events_of(const fixture::TestKind& k, int32_t event) {
    size_t n = 0;
    // A match adds 1 and a mismatch 0, so events {35, 7, 35} give 2 for event 35.
    for (int32_t e : k.events) n += e == event;
    return n;
  }
  fixture::TestKinds kinds_;
};

TEST_F(CoverageDisplay, ThePageWithTheFocusShowsOrHidesItsRates) {
  fixture::TestKind& source = kinds_.open(kKindSource, "page_a.c");
  DebGetCore()->window_list().Activate(kKindSource, "page_a.c");
  page().set_focus(true);
  ASSERT_EQ(DebCmdCoverageDisplay(nullptr), 0);
  EXPECT_EQ(display().module_coverage, 1);
  EXPECT_NE(page().node(0).text, "page.abs") << "the rate follows the name";
  EXPECT_EQ(display().source_coverage, 0) << "the source window is not the one asked";
  EXPECT_EQ(events_of(source, 35), 0u);
  // The page's own menu entry is the same command.
  ASSERT_EQ(page().OnCommand(kAbsShowRates), 1);
  EXPECT_EQ(display().module_coverage, 0);
  EXPECT_EQ(page().node(0).text, "page.abs");
  // The flag is already 0 here, so a command that switched would leave 1.
  DebCmdRequest off;
  off.flags = kRequestValue;
  off.value = 0;
  ASSERT_EQ(DebCmdCoverageDisplay(&off), 0);
  EXPECT_EQ(display().module_coverage, 0) << "word 2 sets, it does not switch";
}

TEST_F(CoverageDisplay, WithoutAPageTheActiveCodeWindowSwitchesItsOwn) {
  fixture::TestKind& source = kinds_.open(kKindSource, "page_a.c");
  fixture::TestKind& assembly = kinds_.open(kKindAssembly);
  fixture::TestKind& memory = kinds_.open(kKindMemory);
  CDebWindowList& list = DebGetCore()->window_list();
  list.Activate(kKindSource, "page_a.c");
  ASSERT_EQ(DebCmdCoverageDisplay(nullptr), 0);
  EXPECT_EQ(display().source_coverage, 1);
  EXPECT_EQ(events_of(source, 35), 1u);
  list.Activate(kKindAssembly, "");
  DebCmdRequest on;
  on.flags = kRequestValue;
  // The flag must read 1 after a value of 5: the word is taken as on or off, not stored as it is.
  on.value = 5;
  ASSERT_EQ(DebCmdCoverageDisplay(&on), 0);
  EXPECT_EQ(display().assembly_coverage, 1);
  EXPECT_EQ(events_of(assembly, 35), 1u);
  EXPECT_EQ(display().source_coverage, 1);
  list.Activate(kKindMemory, "");
  // The command still returns 0 for a window it has nothing to do for.
  ASSERT_EQ(DebCmdCoverageDisplay(nullptr), 0);
  EXPECT_TRUE(memory.events.empty()) << "a memory window has no coverage to show";
  EXPECT_EQ(display().module_coverage, 0);
  EXPECT_EQ(display().assembly_coverage, 1);
}

}  // namespace
