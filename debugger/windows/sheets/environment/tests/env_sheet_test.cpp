// Which pages the sheet has on each target and which it opens on.
#include "debugger/windows/sheets/environment/tests/env_fixture.h"

namespace {

using envsheet::SheetFixture;
using EnvSheet = SheetFixture;

// Starting from -1 forces the first page present to index 0, and each later one must follow
// without a gap. The page count then proves that the sheet has no page outside kEnvPages.
TEST_F(EnvSheet, PagesFollowTheCommandsAvailableInTheirOrder) {
  ASSERT_EQ(start_scripted(328, ""), 0);
  CSetupEnvSheet s;
  int last = -1;
  for (int32_t command : kEnvPages) {
    const int at = s.PageIndexOf(command);
    if (at < 0) continue;
    EXPECT_EQ(at, last + 1) << command;
    last = at;
  }
  EXPECT_EQ(s.GetPageCount(), last + 1);
  EXPECT_GE(s.PageIndexOf(35715), 0) << "the radix page is there on every target";
}

// A command with a page opens on that page. Those without one on the simulator, and command 0,
// fall back to index 0.
TEST_F(EnvSheet, OpensOnTheCommandsPageAndOtherwiseOnTheFirst) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  struct Case {
    int32_t command;
    bool first;
  } cases[] = {{35721, false}, {35715, false}, {35745, true}, {35744, true}, {0, true}};
  for (const Case& c : cases) {
    ide::DialogRequest r;
    r.page = c.command;
    auto s = DebEnvSheetOf(r);
    ASSERT_TRUE(s->Open()) << c.command;
    const int expect = c.first ? 0 : s->PageIndexOf(c.command);
    EXPECT_EQ(s->GetActiveIndex(), expect) << c.command;
  }
}

// The sheet is built with no session started, and must cope with that by having no pages.
TEST_F(EnvSheet, NoSessionNoPages) {
  CSetupEnvSheet s;
  EXPECT_EQ(s.GetPageCount(), 0);
}

// The choice changes the page's combo alone; the stored width changes on OK.
TEST_F(EnvSheet, CancelChangesNothing) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  const int32_t before = DebGetCore()->setup().environment().tab_size;
  auto s = open_on(35721);
  s->tab.widths.Choose(0);
  EXPECT_EQ(s->PressCancel(), ui::PropertySheet::Result::kCancel);
  EXPECT_EQ(DebGetCore()->setup().environment().tab_size, before);
}

}  // namespace
