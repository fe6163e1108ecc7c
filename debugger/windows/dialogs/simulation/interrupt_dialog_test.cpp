// The interrupt dialog over a simulator session: the lines it lists, Add
// replacing an entry of the same number, the refusals, Delete and the
// question Close asks about an edit not added.
#include "common/ui/model/prompts.h"
#include "debugger/core/bindings/binding.h"
#include "debugger/windows/dialogs/simulation/interrupt_dialog.h"
#include "debugger/windows/sheets/environment/tests/env_fixture.h"

namespace {

using Interrupts = envsheet::SheetFixture;
using Ext = CDebExtIntDlg;

// Fills the fields directly and does not call OnEditChange; a test that needs the modified flag
// raises it itself.
void type(Ext& d, int32_t number, int timing, const std::string& cycles) {
  d.Controls().text[Ext::kNumber] = std::to_string(number);
  d.timing.Choose(timing);
  d.Controls().text[Ext::kCycles] = cycles;
}

TEST_F(Interrupts, AnAddedEntryIsListedAndAddingItsNumberAgainReplacesIt) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  Ext d;
  d.OnInitDialog();
  const int32_t base = ArchInfoGetFirstExtInt();
  EXPECT_EQ(d.count, DebGetCore()->io_port().ext_int_count());
  // The test uses entry 2, so the table needs at least three entries.
  EXPECT_GT(d.count, 2);
  EXPECT_EQ(d.timing.entries(), (std::vector<std::string>{"one time", "interval"}));
  // Timing index 1 is "interval", stored as kind 2.
  type(d, base + 2, 1, "1000");
  ASSERT_TRUE(d.Add()) << box_texts();
  ASSERT_EQ(d.list.GetCount(), 1);
  EXPECT_EQ(d.list.GetText(0), DebExtIntLine(base + 2, Ext::kInterval, 1000));
  // One entry a line, its padded columns in the fixed-pitch font.
  EXPECT_TRUE(d.list.one_column);
  // OnInitDialog asks for this font through DebUseFixedFont.
  EXPECT_EQ(d.Controls().fonts.count(Ext::kList), 1u);
  EXPECT_NE(d.list.GetText(0).find("interval"), std::string::npos);
  type(d, base + 2, 0, "50");
  ASSERT_TRUE(d.Add());
  ASSERT_EQ(d.list.GetCount(), 1) << "the same number is replaced";
  uint32_t kind = 0, period = 0;
  // Entry 2 belongs to number base + 2; reading the port itself shows that the replacement was
  // stored and not just listed.
  ASSERT_EQ(DebGetCore()->io_port().GetExtInt(2, kind, period), 0);
  EXPECT_EQ(kind, Ext::kOnce);
  EXPECT_EQ(period, 50u);

  // A selected line fills the fields; Delete takes the entry.
  d.Controls().text[Ext::kCycles] = "";
  d.list.SetSel(0, true);
  // The handler is called by hand after SetSel, as a view would. The cycles text was emptied
  // above, so a match below proves that the selection refilled it.
  d.OnSelChange(Ext::kList);
  EXPECT_EQ(d.Controls().text[Ext::kCycles], d.cycles.Format());
  EXPECT_EQ(d.cycles.GetInt(), 50u);
  EXPECT_FALSE(d.Controls().disabled.count(Ext::kDelete));
  d.OnCommand(Ext::kDelete);
  EXPECT_EQ(d.list.GetCount(), 0);
  // Reading a cleared entry still succeeds; kind 0 is what tells it is unused, and what fill()
  // skips.
  ASSERT_EQ(DebGetCore()->io_port().GetExtInt(2, kind, period), 0);
  EXPECT_EQ(kind, 0u);
}

TEST_F(Interrupts, AZeroCountAndANumberOutsideTheTableAreRefused) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  Ext d;
  d.OnInitDialog();
  const int32_t base = ArchInfoGetFirstExtInt();
  // One reason for refusal per case: zero cycles, a number one past the last entry (valid entries
  // run from 0 to count - 1), and an empty cycles field.
  struct Case {
    int32_t number;
    const char* cycles;
    const char* message;
  } cases[] = {{base, "0", "[40021]"}, {base + d.count, "10", "[40769]"}, {base, "", "[40005]"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Emptied for each case, so that a message found below comes from this Add and not from an
    // earlier one.
    host_.boxes.clear();
    type(d, c.number, 0, c.cycles);
    EXPECT_FALSE(d.Add());
    EXPECT_NE(box_texts().find(c.message), std::string::npos) << box_texts();
    EXPECT_EQ(d.list.GetCount(), 0);
  }
}

TEST_F(Interrupts, CloseAsksAboutAnEditNotAdded) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  Ext d;
  d.OnInitDialog();
  EXPECT_EQ(d.default_button, Ext::kAdd);
  d.OnCommand(Ext::kClose);
  EXPECT_EQ(d.end_with, ui::kCancel) << "nothing edited: closed without a question";
  EXPECT_TRUE(host_.boxes.empty());
  d.end_with = 0;
  type(d, ArchInfoGetFirstExtInt() + 1, 1, "300");
  // Sets modified, without which Close would end the dialog unasked.
  d.OnEditChange(Ext::kCycles);
  // One answer for each of the two Close commands below, in order.
  host_.answers = {ide::kAnswerCancel, ide::kAnswerYes};
  d.OnCommand(Ext::kClose);
  EXPECT_EQ(d.end_with, 0) << "Cancel stays";
  // Cancel left modified set, so this Close asks again and gets Yes.
  d.OnCommand(Ext::kClose);
  EXPECT_EQ(d.end_with, ui::kCancel);
  EXPECT_EQ(d.list.GetCount(), 1) << "Yes added it";
}

}  // namespace
