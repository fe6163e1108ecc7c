/*
 * Checks when a category page lets the user leave an editor, using fake editors whose answers are
 * set by the test and whose calls are counted. The host's scripted answers stand in for the user,
 * and the number of boxes shows how often a question was asked. A sheet around the page supplies
 * the failed state and the way to leave the page.
 */
#include "ide/manager/project_settings/sheet/category_page.h"

#include <gtest/gtest.h>

#include "ide/manager/project_settings/sheet/tool_sheet.h"
#include "ide/manager/tests/manager_fixture.h"

namespace {

// A list editor whose entry is typed or not and whose add may refuse.
struct Editor : CManGuiToolListEditor {
  using CManGuiToolListEditor::CManGuiToolListEditor;
  bool EntryEmpty() const override { return text.empty(); }
  // Returns 1 for taken and 0 for refused; adds counts the refused tries too.
  int AddOrSetEntry() override {
    ++adds;
    return refuse ? 0 : 1;
  }
  int FindInvalidControl() override { return invalid; }
  void Refresh() override { ++refreshes; }
  std::string text;
  bool refuse = false;
  int adds = 0, invalid = 0, refreshes = 0;
};

struct Page : CManGuiToolCategoryPage {
  static inline const ui::DialogSpec spec{5219, 0, "Assembler", "MS Shell Dlg", 9, 210, 219, {}};
  // clear_at_once: the assembler's way with its first editor.
  explicit Page(bool clear_at_once) : CManGuiToolCategoryPage(spec, kManPageAssembler) {
    // The order of these calls gives the indices the tests use: 0 General, 1 Macro names, 2
    // Include paths.
    AddCategory("General", general, 5220);
    AddCategory("Macro names", macro, 5215);
    AddCategory("Include paths", include, 5217);
    // Macro is registered before include, and the tests' answers are queued in that order.
    AddPendingEntry(macro, clear_at_once);
    AddPendingEntry(include);
  }
  void UpdateOptionText() override { ++texts; }
  Editor general{*this}, macro{*this}, include{*this};
  int texts = 0;
};

struct Sheet : CManGuiTolOpt {
  explicit Sheet(bool clear_at_once) : page(clear_at_once) {
    AddPage(page);
    Open();
  }
  // One page serves in each role, so whichever page the sheet asks for, it gets the one under
  // test.
  CManGuiToolPage* GetGeneralPage() override { return &page; }
  CManGuiToolPage* GetMcuPage() override { return &page; }
  CManGuiToolPage* GetCompilerPage() override { return &page; }
  CManGuiToolPage* GetAssemblerPage() override { return &page; }
  CManGuiToolPage* GetLinkerPage() override { return &page; }
  CManGuiToolPage* GetLibrarianPage() override { return &page; }
  CManGuiToolPage* GetConverterPage() override { return &page; }
  CManGuiToolPage* GetDebugPage() override { return &page; }
  Page page;
};

class CategoryPageTest : public ManagerTest {};

TEST_F(CategoryPageTest, ATypedEntryIsAskedAboutAndCancelKeepsTheCategory) {
  Sheet s(false);
  Page& p = s.page;
  ASSERT_EQ(p.current_category(), 0);
  // Nothing has been typed yet, so this switch brings up no box; the single box counted below
  // belongs to the next one.
  p.OnCategorySelected(1);
  p.macro.text = "SYM";
  p.macro.entry_edited = 1;
  host.answer(kManAnswerCancel);
  p.OnCategorySelected(2);
  EXPECT_EQ(p.current_category(), 1);
  EXPECT_EQ(p.list_selection(), 1);  // the list goes back
  EXPECT_EQ(p.macro.entry_edited, 1);
  EXPECT_EQ(host.boxes.size(), 1u);
  // Yes with an entry the editor refuses: still there.
  p.macro.refuse = true;
  host.answer(kManAnswerYes);
  EXPECT_EQ(p.CommitPendingEntries(), 0);
  EXPECT_EQ(p.macro.adds, 1);
  // Yes taken: the page may be left, and the flags are clear.
  p.macro.refuse = false;
  host.answer(kManAnswerYes);
  EXPECT_TRUE(s.page.OnKillActive());
  EXPECT_EQ(p.macro.entry_edited, 0);
  // An edited but empty entry asks nothing.
  p.include.entry_edited = 1;
  EXPECT_EQ(p.CommitPendingEntries(), 1);
  // Cancel and the two Yes answers make three; the empty entry added none.
  EXPECT_EQ(host.boxes.size(), 3u);
}

TEST_F(CategoryPageTest, AStoppedSwitchAsksAgainUnlessTheEditorForgetsAtOnce) {
  struct Case {
    bool clear_at_once;
    size_t boxes_next_time;
  };
  // The first switch asks about both entries and stops at the Cancel. With clear_at_once the No
  // has already cleared macro's flag, so next time only include asks, 2 + 1 = 3 boxes; without it
  // both ask again, 2 + 2 = 4.
  for (const Case c : {Case{true, 1}, Case{false, 2}}) {
    host.clear();
    Sheet s(c.clear_at_once);
    Page& p = s.page;
    p.macro.text = "SYM";
    p.include.text = "inc";
    p.macro.entry_edited = p.include.entry_edited = 1;
    host.answer(kManAnswerNo);
    host.answer(kManAnswerCancel);
    p.OnCategorySelected(2);
    EXPECT_EQ(p.current_category(), 0);
    EXPECT_EQ(host.boxes.size(), 2u);
    host.answer(kManAnswerNo);
    // With clear_at_once this second answer is not needed.
    host.answer(kManAnswerNo);
    p.OnCategorySelected(2);
    EXPECT_EQ(p.current_category(), 2);
    EXPECT_EQ(host.boxes.size(), 2u + c.boxes_next_time) << c.clear_at_once;
  }
}

TEST_F(CategoryPageTest, AnInvalidValueHoldsItsCategoryAndAFailedSheetShowsNothing) {
  Sheet s(false);
  Page& p = s.page;
  // An invalid value stops the switch without a question, and its control number comes back as the
  // one to focus.
  p.general.invalid = 5571;
  p.OnCategorySelected(1);
  EXPECT_EQ(p.current_category(), 0);
  EXPECT_EQ(p.TakeFocus(), 5571);
  EXPECT_EQ(p.CheckValues(0), 5571);
  p.general.invalid = 0;
  p.include.invalid = 5573;
  EXPECT_EQ(p.CheckValues(0), 0);  // only the one the list selects
  // With 1 the categories that are not selected are checked too, so include's value is found.
  EXPECT_EQ(p.CheckValues(1), 5573);
  p.Refresh(kManLevelMembers);
  EXPECT_TRUE(p.member_mode());
  EXPECT_EQ(p.include.refreshes, 1);
  EXPECT_EQ(p.texts, 1);
  s.SetFailed();
  p.Refresh(kManLevelOneProject);
  EXPECT_EQ(p.include.refreshes, 1);
  // include.invalid is still 5573, so the 0 comes from the failed state and not from a valid
  // value.
  EXPECT_EQ(p.CheckValues(1), 0);
  p.OnCategorySelected(2);
  EXPECT_EQ(p.current_category(), 0);
}

}  // namespace
