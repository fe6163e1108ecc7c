// The radix, tab-width and error-output pages, and what a session ended
// after them keeps for the next.
#include "debugger/engine/target/target_env.h"
#include "debugger/engine/text/numbers.h"
#include "debugger/windows/sheets/environment/tests/env_fixture.h"

namespace {

using envsheet::SheetFixture;
using DisplayPages = SheetFixture;
using Radix = CSetupEnvRadixPage;
using Err = CSetupEnvErrPage;

// The engine's radix and source mode are set before the sheet opens because the page takes its
// buttons from them then. OK writes the chosen ones back, where radix_get and src_mode_get read
// them.
TEST_F(DisplayPages, RadixPageSetsTheEngineRadixAndSourceLines) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  DebGetCore()->setup().set_radix(8);
  src_mode_set(1);
  auto s = open_on(35715);
  EXPECT_TRUE(checked(s->radix, Radix::kOctal));
  EXPECT_TRUE(checked(s->radix, Radix::kSourceShown));
  choose(s->radix, {Radix::kHex, Radix::kDecimal, Radix::kOctal, Radix::kBinary}, Radix::kDecimal);
  choose(s->radix, {Radix::kSourceShown, Radix::kSourceHidden}, Radix::kSourceHidden);
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(radix_get(), 10);
  EXPECT_EQ(src_mode_get(), 0);
}

// The combo has just D'4 and D'8, so a stored width of 6 matches neither and 8 is shown. Choosing
// entry 0 and pressing OK replaces the 6 with 4.
TEST_F(DisplayPages, TabPageShowsAnUnknownWidthAsEight) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  DebGetCore()->setup().environment().tab_size = 6;
  auto s = open_on(35721);
  ASSERT_EQ(s->tab.widths.GetCount(), 2);
  EXPECT_EQ(s->tab.widths.GetText(s->tab.widths.GetCurSel()), "D'8");
  s->tab.widths.Choose(0);
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(DebGetCore()->setup().environment().tab_size, 4);
}

// Each output setting is a pair of bits: 1 for the output window and 2 for the box. So 2 checks
// the box alone, 1 the output alone and 3 both.
TEST_F(DisplayPages, ErrorPageSplitsAndJoinsTheBits) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  SetupEnvironment& e = DebGetCore()->setup().environment();
  e.gui_error_output = 2, e.command_error_output = 1, e.batch_error_output = 3, e.error_output_level = 7;
  auto s = open_on(35722);
  EXPECT_TRUE(checked(s->error_output, Err::kGuiBox));
  EXPECT_FALSE(checked(s->error_output, Err::kGuiOutput));
  EXPECT_FALSE(checked(s->error_output, Err::kCommandBox));
  EXPECT_TRUE(checked(s->error_output, Err::kCommandOutput));
  EXPECT_TRUE(checked(s->error_output, Err::kBatchBox) && checked(s->error_output, Err::kBatchOutput));
  EXPECT_TRUE(checked(s->error_output, Err::kLevelAll)) << "a level past 2 shows all";
  set(s->error_output, Err::kGuiOutput, true);
  set(s->error_output, Err::kBatchBox, false);
  choose(s->error_output, {Err::kLevelAll, Err::kLevelErrors, Err::kLevelLast}, Err::kLevelLast);
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk);
  // Adding the output bit to 2 gives 3, and taking the box bit from 3 leaves 1. The command
  // setting was not touched and keeps its 1. The reference e sees these values because OK writes
  // to the same environment object.
  EXPECT_EQ(e.gui_error_output, 3);
  EXPECT_EQ(e.command_error_output, 1);
  EXPECT_EQ(e.batch_error_output, 1);
  EXPECT_EQ(e.error_output_level, 2);
}

// Choices made on three pages are stored by a single OK, written out when the session ends and
// read again by the restart. Each page is made active before its controls are used.
TEST_F(DisplayPages, TheNextSessionShowsWhatThePagesStored) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  {
    // The inner scope destroys the sheet before end_and_read ends the session it was opened on.
    auto s = open_on(35721);
    s->tab.widths.Choose(0);
    s->SetActivePage(s->PageIndexOf(35715));
    choose(s->radix, {Radix::kHex, Radix::kDecimal, Radix::kOctal, Radix::kBinary}, Radix::kBinary);
    s->SetActivePage(s->PageIndexOf(35722));
    choose(s->error_output, {Err::kLevelAll, Err::kLevelErrors, Err::kLevelLast}, Err::kLevelErrors);
    ASSERT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk);
  }
  const std::string text = end_and_read();
  EXPECT_EQ(value_of(text, "Tab Environment", "TabSize"), "4") << text;
  ASSERT_EQ(restart(), 0);
  auto s = open_on(35721);
  EXPECT_EQ(s->tab.widths.GetText(s->tab.widths.GetCurSel()), "D'4");
  s->SetActivePage(s->PageIndexOf(35715));
  EXPECT_TRUE(checked(s->radix, Radix::kBinary));
  s->SetActivePage(s->PageIndexOf(35722));
  EXPECT_TRUE(checked(s->error_output, Err::kLevelErrors));
}

}  // namespace
