// The break-point sheet's plain pages on the simulator: breaks set,
// replaced, enabled, disabled and deleted through the page and read back
// from the engine; the pass count's range; the command list through the
// detail dialog; the attribute boxes; Close's questions; Jump.
#include <gtest/gtest.h>

#include "common/ui/model/dialog_registry.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/bases/kinds/holder.h"
#include "debugger/windows/dialogs/memory/memory_dialogs.h"
#include "debugger/windows/dialogs/tests/fixture.h"
#include "debugger/windows/main/memory/memory_doc.h"
#include "debugger/windows/main/memory/memory_view.h"
#include "debugger/windows/sheets/breaks/break_sheet.h"

namespace {

using Result = ui::PropertySheet::Result;

// The fixture drives the sheet as a user would, but through its model: text is put into
// Controls(), then the page's handler is called, because assigning to the text map runs no handler
// by itself. What a page did is read back from the engine's break list.
class BreakSheet : public fixture::DialogsFixture {
 protected:
  void SetUp() override {
    DialogsFixture::SetUp();
    load_marks();
  }
  void TearDown() override {
    ui::unregister_dialog(CRunBrkDetailDlg::kName);
    DialogsFixture::TearDown();
  }
  // The page for the command is chosen before Open(), so the sheet comes up on it; command 0 gives
  // the default page. The checks are EXPECT because ASSERT cannot be used in a function that
  // returns a value, so a sheet that failed to open is still handed back.
  std::unique_ptr<CRunBrkSheet> open(int command = 0) {
    auto s = std::make_unique<CRunBrkSheet>();
    EXPECT_TRUE(s->NextPage(command));
    EXPECT_TRUE(s->Open());
    return s;
  }
  // Types an address (and a pass count) and presses Set.
  static void set(CRunBrkListPage& page, int address_id, const char* address, int pass_id = 0,
                  const char* pass = nullptr) {
    page.Controls().text[address_id] = address;
    page.OnEditChange(address_id);
    // A null pass leaves the field as the page last had it, and the change of the pass count is
    // not announced with OnEditChange.
    if (pass) page.Controls().text[pass_id] = pass;
    // The Set button differs by page: the code page's address field 3171 goes with 3174, and the
    // other address field in use, 3183 of the data page, with 3189.
    page.OnCommand(address_id == 3171 ? 3174 : 3189);
  }
  // The given rows replace the selection instead of adding to it, and an empty list clears it. The
  // page is told once, after the last row, so it works out its buttons from the final selection.
  static void select(CRunBrkListPage& page, std::initializer_list<int> rows) {
    page.list.ctrl.ClearSelection();
    for (int r : rows) page.list.ctrl.SetSelected(r, true);
    page.OnSelChange(page.template_id() == kTemplateCodeBreakPage ? 3177 : 3192);
  }
  // When the index holds no break the expectation fails and the zeroed record comes back, so the
  // caller's own comparisons still run on defined values.
  static BreakRecord code_break(int index) {
    BreakRecord r{};
    EXPECT_EQ(brk_get(index, &r), 0);
    return r;
  }
};

TEST_F(BreakSheet, TheSimulatorGetsThePlainPagesAndACommandChoosesItsPage) {
  auto s = open(kCommandDataBreaks);
  ASSERT_EQ(s->GetPageCount(), 2);
  // The data page is the second of the two, so finding it active shows that the command was
  // followed and not the default page.
  EXPECT_EQ(s->GetActivePage(), &s->data);
  // The layout: only Jump and Close shown.
  EXPECT_FALSE(s->button(ui::kSheetOkId)->shown);
  EXPECT_FALSE(s->button(ui::kSheetApplyId)->shown);
  EXPECT_TRUE(s->button(kJumpButton)->shown);
  EXPECT_EQ(s->button(ui::kSheetCancelId)->caption, "Close");
}

// The second Set uses the address of the first with another pass count. The break count stays at 1
// while the stored count goes from 3 to 7, so the old break was replaced and no second one added.
TEST_F(BreakSheet, SetReplacesTheBreakAtAnAddressAndTheListShowsTheEngine) {
  auto s = open();
  set(s->code, 3171, "H'FF9010", 3173, "3");
  ASSERT_EQ(brk_code_count(), 1) << shown();
  EXPECT_EQ(code_break(0).count, 3);
  set(s->code, 3171, "H'FF9010", 3173, "7");
  ASSERT_EQ(brk_code_count(), 1);
  EXPECT_EQ(code_break(0).count, 7);
  ASSERT_EQ(s->code.list.ctrl.GetItemCount(), 1);
  EXPECT_EQ(s->code.list.ctrl.GetItemText(0, 0), "enable");
  // The column pads both numbers to five places: 7 becomes four blanks and the digit, followed by
  // the 0 in parentheses padded the same way.
  EXPECT_EQ(s->code.list.ctrl.GetItemText(0, s->code.list.columns.pass), "    7(    0)");
  // A successful Set clears the edit mark, so Close would have nothing to ask about on this page.
  EXPECT_FALSE(s->code.modified);
}

TEST_F(BreakSheet, APassCountOutsideOneTo65535IsRefusedWith6) {
  struct Case {
    const char* pass;
    bool taken;
  };
  // The values stand on both sides of both limits: 0 and 65536 are just outside, 1 and 65535 are
  // the first and last that are accepted.
  const Case cases[] = {{"0", false}, {"65536", false}, {"1", true}, {"65535", true}};
  auto s = open();
  for (const Case& c : cases) {
    // Each round starts without breaks, so the count afterwards is 1 for a value that was taken
    // and 0 for a refused one.
    DebCmdDeleteAllBreaks(nullptr);
    host_.boxes.clear();
    set(s->code, 3171, "H'FF9008", 3173, c.pass);
    EXPECT_EQ(brk_code_count(), c.taken ? 1 : 0) << c.pass << box_texts();
    if (!c.taken) {
      EXPECT_NE(box_texts().find("006"), std::string::npos) << c.pass << box_texts();
      // After a refusal the page asks for the focus to go back to the pass count field, the one
      // with the bad value.
      EXPECT_EQ(s->code.TakeFocus(), 3173);
    }
    // A refused Set leaves its error in the engine's error list; dropping it keeps it out of the
    // next round.
    err_clear();
  }
}

TEST_F(BreakSheet, EnableDisableAndDeleteActOnEverySelectedRow) {
  auto s = open();
  // The breaks take indexes 0 to 3 in the order typed, which is also the address order, so rows
  // and engine indexes agree in the checks below.
  for (const char* a : {"H'FF9000", "H'FF9004", "H'FF9008", "H'FF900C"}) set(s->code, 3171, a);
  ASSERT_EQ(s->code.list.ctrl.GetItemCount(), 4);
  select(s->code, {0, 2});
  s->code.OnCommand(3179);
  EXPECT_EQ(code_break(0).enabled, 0);
  EXPECT_EQ(code_break(1).enabled, 1);
  EXPECT_EQ(code_break(2).enabled, 0);
  EXPECT_EQ(s->code.list.ctrl.GetItemText(2, 0), "disable");
  // Deleting several rows must allow for the list closing up. Removing index 0, then 1, then 2
  // from four breaks one after another would take FF9000 and FF9008 and find nothing at 2; the
  // check that FF900C alone is left catches that.
  select(s->code, {0, 1, 2});
  s->code.OnCommand(3180);
  ASSERT_EQ(brk_code_count(), 1);
  EXPECT_EQ(code_break(0).address.address, 0xFF900Cu);
  EXPECT_EQ(s->code.list.ctrl.GetItemCount(), 1);
  // Nothing selected after the reload: the row buttons and Jump are off.
  EXPECT_TRUE(s->code.Controls().disabled.count(3180));
  EXPECT_FALSE(s->button(kJumpButton)->enabled);
}

TEST_F(BreakSheet, TheDetailDialogSplitsAndJoinsTheCommandList) {
  core_->setup().options().command_list = 1;
  std::string seen;
  // The registered function stands in for the modal loop: it receives the dialog object the page
  // made, runs its real OnInitDialog and OnOK around the edits, and turns OnOK's result into the
  // answer the page sees.
  DebRegisterDialog<CRunBrkDetailDlg>(CRunBrkDetailDlg::kName,
                                      std::function<int(CRunBrkDetailDlg&, ide::DialogRequest&)>(
                                          [&](CRunBrkDetailDlg& d, ide::DialogRequest&) {
                                            d.OnInitDialog();
                                            seen = d.Controls().text[CRunBrkDetailDlg::kCodeCommands];
                                            // The text ends with a line break on purpose, since a
                                            // plain replacement of line breaks would leave a ';'
                                            // at the end of the joined list.
                                            d.Controls().text[CRunBrkDetailDlg::kCodeCommands] = "go\r\nstep\r\n";
                                            // Check boxes are kept as the texts "1" and "0". The
                                            // two boxes are alternatives, so both are written; the
                                            // choice arrives in the engine as stop 0.
                                            d.Controls().text[CRunBrkDetailDlg::kCodeNoBreak] = "1";
                                            d.Controls().text[CRunBrkDetailDlg::kCodeBreak] = "0";
                                            return d.OnOK() ? ide::kAnswerOk : ide::kAnswerCancel;
                                          }));
  auto s = open();
  s->code.command = "reg;mem";
  // The address is written without OnEditChange, so the modified mark seen after the dialog comes
  // from the detail command and not from typing.
  s->code.Controls().text[3171] = "H'FF9004";
  s->code.OnCommand(3175);
  EXPECT_EQ(seen, "reg\r\nmem");
  EXPECT_EQ(s->code.command, "go;step") << "no trailing ';'";
  EXPECT_TRUE(s->code.modified);
  // Up to here the new commands are held by the page; it is Set that carries them into the
  // engine's record.
  s->code.OnCommand(3174);
  BreakRecord r{};
  ASSERT_EQ(brk_find_at(&s->code.address.address(), &r), 1);
  ASSERT_NE(r.command, nullptr);
  EXPECT_STREQ(r.command, "go;step");
  EXPECT_EQ(r.stop, 0);
}

// These conversions are free functions, so the test needs no fixture and no session.
TEST(BreakCommands, TheTwoFormsOfTheCommandList) {
  EXPECT_EQ(BrkCommandLines("a;b"), "a\r\nb");
  EXPECT_EQ(BrkCommandJoined("a\r\nb"), "a;b");
  EXPECT_EQ(BrkCommandJoined("a\r\nb\r\n"), "a;b");
  EXPECT_EQ(BrkCommandJoined("a\nb"), "a;b");
  EXPECT_EQ(BrkCommandJoined(""), "");
  // The joined list is cut at 2048 characters: of the 3000 given, the last 952 are dropped.
  EXPECT_EQ(BrkCommandJoined(std::string(3000, 'x')).size(), 2048u);
}

// Both boxes start checked. Clearing Write leaves Read, which is a valid break; clearing Read as
// well would leave a break on no access, so the page checks the box again and keeps its value.
TEST_F(BreakSheet, TheLastAttributeStaysCheckedWithoutMarkingThePage) {
  auto s = open(kCommandDataBreaks);
  CRunBrkDataPage& d = s->data;
  d.Controls().text[CRunBrkDataPage::kWrite] = "0";
  d.OnCommand(CRunBrkDataPage::kWrite);
  EXPECT_TRUE(d.modified) << "unchecking Write is an edit";
  // Resetting the mark lets the last check see what the refused click did, without the earlier
  // edit in it.
  d.modified = false;
  d.Controls().text[CRunBrkDataPage::kRead] = "0";
  d.OnCommand(CRunBrkDataPage::kRead);
  EXPECT_EQ(d.Controls().text[CRunBrkDataPage::kRead], "1");
  EXPECT_EQ(d.read, 1);
  EXPECT_FALSE(d.modified);
}

TEST_F(BreakSheet, DataBreaksCarryTheirAttributesAndDeleteAllLeavesCodeBreaks) {
  auto s = open(kCommandDataBreaks);
  set(s->code, 3171, "H'FF9000");
  s->data.Controls().text[CRunBrkDataPage::kRead] = "0";
  s->data.OnCommand(CRunBrkDataPage::kRead);
  set(s->data, 3183, "H'1000");
  ASSERT_EQ(brk_data_count(), 1) << shown();
  BreakRecord r{};
  ASSERT_EQ(brk_get_data(0, &r), 0);
  // With Read cleared the access is 2, write alone; reading and writing together is 3.
  EXPECT_EQ(r.access, 2);
  // The four blanks hold the place of the word "read", so the slash lines up from row to row.
  EXPECT_EQ(s->data.list.ctrl.GetItemText(0, s->data.list.columns.attributes), "    /write");
  // Delete all on the data page must clear that kind alone; the code break set at the start is
  // there to prove it.
  s->data.OnCommand(3196);
  EXPECT_EQ(brk_data_count(), 0);
  EXPECT_EQ(brk_code_count(), 1);
  EXPECT_EQ(s->data.list.ctrl.GetItemCount(), 0);
}

TEST_F(BreakSheet, CloseAsksForEachEditedPageInOrderAndCancelKeepsBoth) {
  auto s = open(kCommandDataBreaks);
  s->SetActivePage(0);
  s->code.Controls().text[3171] = "H'FF9000";
  s->code.OnEditChange(3171);
  s->data.Controls().text[3183] = "H'1000";
  s->data.OnEditChange(3183);
  host_.boxes.clear();
  host_.answers = {ide::kAnswerCancel};
  EXPECT_EQ(s->PressCancel(), Result::kStay);
  // One box means the first Cancel ended the round: the data page was not asked about, and both
  // edits are still marked.
  EXPECT_EQ(host_.boxes.size(), 1u);
  EXPECT_TRUE(s->code.modified);
  EXPECT_TRUE(s->data.modified);
  // Yes sets the code page's break, No drops the data page's edit.
  host_.answers = {ide::kAnswerYes, ide::kAnswerNo};
  EXPECT_EQ(s->PressCancel(), Result::kCancel);
  EXPECT_EQ(brk_code_count(), 1);
  EXPECT_EQ(brk_data_count(), 0);
  EXPECT_FALSE(s->code.modified || s->data.modified);
}

TEST_F(BreakSheet, JumpClosesOnlyWithOneRowSelected) {
  auto s = open();
  set(s->code, 3171, "H'FF9000");
  set(s->code, 3171, "H'FF9004");
  select(s->code, {});
  // PressOther is called although the button is disabled, so this checks that the sheet itself
  // refuses Jump and does not rely on the button's state.
  EXPECT_EQ(s->PressOther(kJumpButton), Result::kStay);
  select(s->code, {0, 1});
  EXPECT_FALSE(s->button(kJumpButton)->enabled);
  EXPECT_EQ(s->PressOther(kJumpButton), Result::kStay);
  select(s->code, {1});
  EXPECT_TRUE(s->button(kJumpButton)->enabled);
  // Selecting a single row also loads that break's address into the edit field, here the second
  // break's.
  EXPECT_EQ(s->code.Controls().text[3171].find("FF9004") != std::string::npos, true) << s->code.Controls().text[3171];
  // A Jump that works closes the sheet with the same result as Close.
  EXPECT_EQ(s->PressOther(kJumpButton), Result::kCancel);
}

TEST_F(BreakSheet, TheDataPagesJumpScrollsTheMemoryWindowToTheBreak) {
  map(0x1000, 0x2FFF);
  map(0xE000, 0xEFFF);
  DebWindowRequest at;
  at.kind = kSelectionAddress;
  // The window opens in the second mapped range, far from the break at 0x1804, so the break cannot
  // be in view unless Jump scrolls there.
  at.value = 0xE000;
  ASSERT_EQ(DebKindHolder(kKindMemory)->OpenWindow({}, &at), 1);
  CMemDoc* doc = DebMemoryDocument();
  ASSERT_NE(doc, nullptr);
  CMemView& view = *doc->GetViewAt(-1);
  // Fixed character sizes of 8 by 16 pixels make the layout independent of fonts: the area below
  // is 80 characters wide and 6 lines high.
  view.SetMetrics(8, 16);
  view.RecalcLayout(80 * 8, 6 * 16);
  view.Refresh();
  ASSERT_EQ(view.top(), 0xE000u);
  auto s = open(kCommandDataBreaks);
  set(s->data, 3183, "H'1804");
  select(s->data, {0});
  EXPECT_EQ(s->PressOther(kJumpButton), Result::kCancel);
  // The break's line is one the window shows, not only where its caret is.
  EXPECT_LE(view.top(), 0x1804u);
  // Together with the check above, the top line must lie between 0x17C5 and 0x1804, which puts the
  // break less than 0x40 bytes below it.
  EXPECT_GT(view.top() + 0x40, 0x1804u) << std::hex << view.top();
  EXPECT_EQ(view.caret().address, 0x1804u);
}

}  // namespace
