// The linker page's general, register-bank, list-output and absolute-list
// categories over their record: what each shows, what an edit stores and
// renders, the checks on focus loss that keep the user in the field and in
// the category, and the linked file lists.
#include <gtest/gtest.h>

#include "common/ui/testing/text_audit.h"
#include "ide/manager/project_settings/pages/lnk/tests/lnk_fixture.h"

namespace {

namespace ids = man_lnk_ids;

// Index 0 to 6 covers the seven categories, and the list selection, the sub-dialogs and the
// templates share that numbering: 1 is placement, 3 the symbols, 4 the list output. A category
// moved in the page changes these numbers and the indexes the later tests pass to
// OnCategorySelected.
TEST_F(LnkPageTest, CategoriesInTheirOrder) {
  open();
  ASSERT_EQ(page.CategoryCount(), 7);
  EXPECT_EQ(page.CategoryCaption(0), "General");
  EXPECT_EQ(page.CategoryCaption(6), "Library control");
  EXPECT_EQ(&page.SubDialog(3), static_cast<CManGuiToolSubDialog*>(&page.sym));
  EXPECT_EQ(page.SubDialogTemplate(1), ids::kPlaceDialog);
  EXPECT_EQ(page.current_category(), 0);
  page.ShowCategoryByCaption("List output");
  EXPECT_EQ(page.current_category(), 4);
}

// The record is set and refreshed while the sheet is still closed, so the controls stay empty.
// Opening the sheet must then load the record without a second Refresh from the caller. The
// warning level was never set here, yet row 1 is selected.
TEST_F(LnkPageTest, ARefreshBeforeTheWindowLoadsWhenItIsMade) {
  CToolOptionLnkSeries o;
  o.SetEntryPoint("__start");
  o.SetOtherOptions("-rg 0");
  work.FillFrom(o);
  page.SetRecord(&work);
  sheet.SetOwner(&owner);
  page.Refresh(kManLevelOneProject);
  EXPECT_EQ(page.gen.entry.text, "");
  sheet.Open();
  EXPECT_EQ(page.gen.entry.text, "__start");
  EXPECT_EQ(page.gen.other.text, "-rg 0");
  EXPECT_EQ(page.gen.warning.sel, 1);
  EXPECT_TRUE(shows("-rg 0"));
}

TEST_F(LnkPageTest, JapaneseCaptions) {
  host.language = kManLanguageJapanese;
  // The page is constructed after the language is switched, and it needs no sheet or record: the
  // captions and the warning items are there as soon as it exists.
  CManGuiTolOptLnkSeries ja;
  EXPECT_EQ(ja.CategoryCaption(1), "配置/結合");
  EXPECT_EQ(ja.CategoryCaption(5), "絶対形式ｱｾﾝﾌﾞﾙﾘｽﾄ");
  EXPECT_EQ(ja.gen.warning.items[2], "ﾚﾍﾞﾙ2");
}

// The option text box has its label, as the other tool pages', between
// the tallest category and the box.
TEST_F(LnkPageTest, TheOptionTextHasItsLabelAboveIt) {
  ManRegisterLnkTexts();
  const ui::DialogSpec& spec = ManLnkTemplate(ids::kPage);
  const ui::ControlSpec* label = nullptr;
  const ui::ControlSpec* box = nullptr;
  for (const ui::ControlSpec& c : spec.controls) {
    if (c.id == ids::kOptionsLabel) label = &c;
    if (c.id == ids::kOptions) box = &c;
  }
  ASSERT_NE(label, nullptr);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(label->kind, ui::ControlKind::kLabel);
  EXPECT_EQ(label->x, box->x);
  // The label's bottom edge may touch the box but not overlap it.
  EXPECT_LE(label->y + label->cy, box->y);
  // The categories are shown 40 pixels down the page: the placement's,
  // the tallest, ends its last check box at 164 of its units.
  EXPECT_GE(label->y, 189) << "below the categories";
  const ui::testing::LanguageScope ja(ui::Language::kJapanese);
  EXPECT_EQ(ui::translated(label->text), "ｵﾌﾟｼｮﾝ(&O):");
}

// An edit is written to the record on each change, even when it is bad; the check waits for focus
// loss. A refusal is remembered in invalid_control, which blocks applying and category changes
// until a good text leaves the field.
TEST_F(LnkPageTest, EntryPointBeginningWithADigitKeepsTheCategory) {
  open();
  page.gen.OnEditChanged(ids::kEntry, "1start");
  EXPECT_TRUE(owner.apply_enabled);
  EXPECT_EQ(work.entry_point, "1start");
  page.gen.OnEditKillFocus(ids::kEntry);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4605W"});
  EXPECT_EQ(page.TakeFocus(), ids::kEntry);
  // The selection 0 to 1 marks the offending first character, the "1" of "1start".
  EXPECT_EQ(page.gen.select_from, 0);
  EXPECT_EQ(page.gen.select_to, 1);
  EXPECT_EQ(applied(), 0);
  // Another category is refused while the text stays bad.
  page.OnCategorySelected(4);
  EXPECT_EQ(page.current_category(), 0);
  EXPECT_EQ(page.list_selection(), 0);
  EXPECT_EQ(page.TakeFocus(), ids::kEntry);
  EXPECT_EQ(page.CheckValues(1), ids::kEntry);
  // A refusal pending in the entry leaves the option string unchecked.
  page.gen.OnEditChanged(ids::kOther, "-xyz");
  page.gen.OnEditKillFocus(ids::kOther);
  EXPECT_EQ(applied(), 0);
  page.gen.OnEditChanged(ids::kEntry, "_start");
  page.gen.OnEditKillFocus(ids::kEntry);
  // One apply carries both edits: the option string was stored when typed, but its own focus loss
  // was held back by the entry's refusal.
  EXPECT_EQ(applied(), 1);
  EXPECT_EQ(page.gen.invalid_control, 0);
  EXPECT_TRUE(shows("-e _start"));
  EXPECT_TRUE(shows("-xyz"));
  page.OnCategorySelected(4);
  EXPECT_EQ(page.current_category(), 4);
}

// CommitPendingEntries stands in for a focus loss that never came. It returns 0 after a refusal,
// with the focus sent to the bad field, and 1 when the page may be left, whether or not there was
// something to apply.
TEST_F(LnkPageTest, ATextStillBeingTypedIsAppliedOrKeepsThePage) {
  open();
  page.gen.OnEditChanged(ids::kEntry, "1go");
  EXPECT_EQ(page.CommitPendingEntries(), 0);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4605W"});
  EXPECT_EQ(page.TakeFocus(), ids::kEntry);
  EXPECT_EQ(applied(), 0);
  page.gen.OnEditChanged(ids::kEntry, "go");
  // The lines typed as well are checked before anything is applied, also
  // with every list off (the linker would get them all the same).
  for (int id : {ids::kMapList, ids::kCrossRef, ids::kLocalSymbols, ids::kSectionMap})
    page.list.OnBoxClicked(id, kLnkBoxOff);
  // The box clicks above apply by themselves, so the count is taken after them and the later
  // comparisons measure the commit alone.
  const int before = applied();
  page.list.OnEditChanged(ids::kLines, "5");
  EXPECT_EQ(page.CommitPendingEntries(), 0);
  EXPECT_EQ(host.box_codes().back(), "E4610W");
  EXPECT_EQ(page.TakeFocus(), ids::kLines);
  // The good entry "go" is held back too: one bad field stops the whole commit.
  EXPECT_EQ(applied(), before);
  page.list.OnEditChanged(ids::kLines, "60");
  EXPECT_EQ(page.CommitPendingEntries(), 1);
  // The entry and the lines go out in a single apply, not one for each field.
  EXPECT_EQ(applied(), before + 1);
  EXPECT_TRUE(shows("-e go"));
  // Nothing left: nothing applied again, nor for a change another page
  // made to the record.
  EXPECT_EQ(page.CommitPendingEntries(), 1);
  // The change is added straight to the record without an edit in the page, so the commit must not
  // take it for a pending text of its own.
  work.changes.Add(kLnkGroupPlacement, kLnkItemAreas);
  EXPECT_EQ(page.CommitPendingEntries(), 1);
  EXPECT_EQ(applied(), before + 1);
}

TEST_F(LnkPageTest, NothingIsCheckedTowardsTheDialogOrWithoutAnEdit) {
  open();
  page.gen.OnEditChanged(ids::kEntry, "9");
  // The second argument says that the focus goes to the dialog itself. The bad "9" then passes
  // without a message.
  page.gen.OnEditKillFocus(ids::kEntry, true);
  EXPECT_TRUE(host.boxes.empty());
  // The bad text is still in the field, but with the recorded changes cleared the focus loss
  // counts as one without an edit, and nothing is checked.
  work.ClearChanges();
  page.gen.OnEditKillFocus(ids::kEntry);
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(LnkPageTest, CheckBoxClicks) {
  struct Row {
    int id;
    // A pointer to member lets one loop set and read a different record flag for each box.
    uint8_t CLnkOptionWork::*field;
  };
  const Row rows[] = {{ids::kStartMessage, &CLnkOptionWork::start_message},
                      {ids::kDebug, &CLnkOptionWork::debug_info},
                      {ids::kNoDefaultOptions, &CLnkOptionWork::no_default_option_file}};
  open();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    work.*r.field = kManMixedFlag;
    // A mixed box clicked reaches the third state's successor: off; then on.
    page.gen.OnBoxClicked(r.id, kLnkBoxMixed);
    EXPECT_EQ(work.*r.field, 0);
    page.gen.OnBoxClicked(r.id, kLnkBoxOn);
    EXPECT_EQ(work.*r.field, 1);
  }
  // Three boxes with two clicks each: every click applies at once, without waiting for a focus
  // loss.
  EXPECT_EQ(applied(), 6);
  EXPECT_TRUE(page.modified);
  EXPECT_TRUE(shows("-g"));
  EXPECT_TRUE(shows("-V"));
}

// Unset and mixed look alike in the list, with nothing selected, but render differently: unset
// (-1) still gives the default "-w 1", while mixed leaves the option out because the selected
// items disagree.
TEST_F(LnkPageTest, WarningLevelUnsetAndMixed) {
  open();
  work.warning_level = -1;
  page.Refresh(kManLevelOneProject);
  EXPECT_EQ(page.gen.warning.sel, -1);
  EXPECT_TRUE(shows("-w 1"));
  work.warning_level = kManMixedNumber;
  page.Refresh(kManLevelOneProject);
  EXPECT_EQ(page.gen.warning.sel, -1);
  EXPECT_EQ(text().find("-w "), std::string::npos);
  page.gen.OnWarningChosen(2);
  EXPECT_TRUE(shows("-w 2"));
  // The two refreshes apply nothing; only the user's choice counts.
  EXPECT_EQ(applied(), 1);
}

TEST_F(LnkPageTest, EscapeInTheOptionStringClosesTheDialog) {
  open();
  EXPECT_TRUE(page.gen.OnEscape(ids::kOther));
  EXPECT_FALSE(page.gen.OnEscape(ids::kEntry));
}

// The edit limit must not cut a stored text: the entry's is at least the 5000 characters loaded.
// The 255 of the columns field limits its characters, not the column count.
TEST_F(LnkPageTest, LongStoredTextsAreKeptWhole) {
  const std::string entry(5000, 'e');
  open([&](CToolOptionLnk& o) { o.SetEntryPoint(entry); });
  EXPECT_EQ(page.gen.entry.text, entry);
  EXPECT_GE(page.gen.entry.limit, entry.size());
  EXPECT_EQ(page.list.columns.limit, 255u);
}

// ---- list output

class LnkListTest : public LnkPageTest {
 protected:
  void SetUp() override {
    LnkPageTest::SetUp();
    open();
  }
  // The state is the one the box has reached by the click, not the one it had before.
  void box(int id, int state) { page.list.OnBoxClicked(id, state); }
  void lines(const std::string& t) { page.list.OnEditChanged(ids::kLines, t); }
};

// Memory usage depends on the map list alone. Lines and columns need at least one list, so the
// cross reference is enough for them; suppressing page breaks then greys the lines but leaves the
// columns.
TEST_F(LnkListTest, EnableRules) {
  box(ids::kMapList, kLnkBoxOff);
  for (int id : {ids::kCrossRef, ids::kLocalSymbols, ids::kSectionMap}) box(id, kLnkBoxOff);
  EXPECT_FALSE(page.list.control(ids::kMemoryUsage).enabled);
  EXPECT_FALSE(page.list.control(ids::kNoPageBreak).enabled);
  EXPECT_FALSE(page.list.lines.enabled);
  EXPECT_FALSE(page.list.columns.enabled);
  box(ids::kCrossRef, kLnkBoxOn);
  EXPECT_FALSE(page.list.control(ids::kMemoryUsage).enabled);
  EXPECT_TRUE(page.list.lines.enabled);
  EXPECT_TRUE(page.list.columns.enabled);
  box(ids::kNoPageBreak, kLnkBoxOn);
  EXPECT_FALSE(page.list.lines.enabled);
  EXPECT_TRUE(page.list.columns.enabled);
  box(ids::kMapList, kLnkBoxOn);
  EXPECT_TRUE(page.list.control(ids::kMemoryUsage).enabled);
}

// Without page breaks the typed "5", otherwise below the minimum of 20, is neither checked nor
// rendered: the option becomes "-pl 0".
TEST_F(LnkListTest, NoPageBreaksPassAnyLines) {
  box(ids::kMapList, kLnkBoxOn);
  box(ids::kNoPageBreak, kLnkBoxOn);
  lines("5");
  EXPECT_EQ(page.list.FindInvalidControl(), 0);
  page.list.OnEditKillFocus(ids::kLines);
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_TRUE(shows("-pl 0"));
}

// The text is converted as it is typed, so "0040" is stored as "40" before the field loses the
// focus. Text that is no number clears the stored value instead of keeping the previous one.
TEST_F(LnkListTest, LinesAreStoredAsDecimal) {
  box(ids::kMapList, kLnkBoxOn);
  lines("0040");
  EXPECT_EQ(work.page_length, "40");
  page.list.OnEditKillFocus(ids::kLines);
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_TRUE(shows("-pl 40"));
  // Not a number: nothing stored while a list uses the lines.
  lines("4x");
  EXPECT_EQ(work.page_length, "");
}

// The two checks differ when the lists are off: FindInvalidControl then accepts "5" lines or "50"
// columns, but leaving the edited field still shows the message. The rows probe the limits from
// both sides, such as 19 and 20 or 255 and 256 for the lines.
TEST_F(LnkListTest, LinesAndColumnsRanges) {
  struct Row {
    bool lists_on;
    int id;
    const char* text;
    int invalid;  // what FindInvalidControl names
    const char* message;  // what leaving the edit shows ("" none)
  };
  const Row rows[] = {
      {true, ids::kLines, "19", ids::kLines, "E4610W"},     {true, ids::kLines, "20", 0, ""},
      {true, ids::kLines, "255", 0, ""},                     {true, ids::kLines, "256", ids::kLines, "E4610W"},
      {false, ids::kLines, "5", 0, "E4610W"},                {true, ids::kColumns, "69", ids::kColumns, "E4612W"},
      {true, ids::kColumns, "1023", 0, ""},                  {true, ids::kColumns, "1024", ids::kColumns, "E4612W"},
      {false, ids::kColumns, "50", 0, "E4612W"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.text) + (r.lists_on ? " on" : " off"));
    host.clear();
    // A refusal left by the previous row would suppress the check on focus loss, so it is cleared,
    // and both fields get good values before the row's own text goes in.
    page.list.invalid_control = 0;
    page.list.OnEditChanged(ids::kLines, "60");
    page.list.OnEditChanged(ids::kColumns, "132");
    for (int id : {ids::kMapList, ids::kCrossRef, ids::kLocalSymbols, ids::kSectionMap})
      box(id, r.lists_on && id == ids::kMapList ? kLnkBoxOn : kLnkBoxOff);
    page.list.OnEditChanged(r.id, r.text);
    EXPECT_EQ(page.list.FindInvalidControl(), r.invalid);
    page.list.OnEditKillFocus(r.id);
    EXPECT_EQ(host.box_codes(), r.message[0] ? std::vector<std::string>{r.message} : std::vector<std::string>{});
    if (r.message[0]) {
      EXPECT_EQ(page.TakeFocus(), r.id);
    }
  }
}

// The refusal is shared by the fields of the category: one message stays the only one until the
// lines are corrected.
TEST_F(LnkListTest, ARefusedLinesTextHoldsTheCategory) {
  page.OnCategorySelected(4);
  box(ids::kMapList, kLnkBoxOn);
  lines("5");
  page.list.OnEditKillFocus(ids::kLines);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4610W"});
  // The columns field is not checked while the lines' refusal is pending.
  page.list.OnEditChanged(ids::kColumns, "1");
  page.list.OnEditKillFocus(ids::kColumns);
  EXPECT_EQ(host.boxes.size(), 1u);
  page.OnCategorySelected(0);
  EXPECT_EQ(page.current_category(), 4);
  EXPECT_EQ(page.TakeFocus(), ids::kLines);
}

// ---- register banks

TEST_F(LnkPageTest, BanksTwoToFiveTakeTheClickedState) {
  open([](CToolOptionLnk& o) { o.SetRegisterBanks("0"); });
  CManGuiCheckListBox& b = page.bank.banks;
  ASSERT_EQ(b.GetCount(), 32);
  EXPECT_EQ(b.item(31).text, "Bank 31");
  EXPECT_EQ(b.GetCheck(0), 1);
  b.OnLButtonDown(0, true);  // bank 0 off again
  b.OnLButtonDown(2, false);
  // The last argument extends the selection from bank 2 to bank 5, which makes four selected rows.
  b.OnLButtonDown(5, false, false, true);
  EXPECT_EQ(b.GetSelCount(), 4);
  // The click lands on the check box of a selected row, so its new state goes to the whole
  // selection and not to bank 3 alone.
  b.OnLButtonDown(3, true);
  for (int n = 2; n <= 5; ++n) EXPECT_EQ(work.banks[static_cast<size_t>(n)], 1) << n;
  EXPECT_TRUE(shows("-rg 2,3,4,5"));
  // One apply for bank 0 and one for the four banks together; the two clicks that only select
  // apply nothing.
  EXPECT_EQ(applied(), 2);
}

// A check of 2 is the mixed state. When the record does not offer register banks the list is
// emptied, not greyed.
TEST_F(LnkPageTest, BanksShowMixedAndNothingWhenNotOffered) {
  open();
  work.banks[7] = kManMixedFlag;
  page.Refresh(kManLevelOneProject);
  EXPECT_EQ(page.bank.banks.GetCheck(7), 2);
  work.offered[kLnkOfferRegisterBanks] = 0;
  page.Refresh(kManLevelOneProject);
  EXPECT_EQ(page.bank.banks.GetCount(), 0);
}

// ---- absolute assembly list

class LnkAbsTest : public LnkPageTest {
 protected:
  // The modules are set before the page opens, and the absolute list is switched on so that the
  // file lists start enabled. The left-out "vectors" is there to show a greyed row.
  void SetUp() override {
    LnkPageTest::SetUp();
    modules = {{"main", 0}, {"sum", 0}, {"vectors", kLnkModuleLeftOut}};
    open([](CToolOptionLnk& o) { o.SetAbsList(1); });
  }
  int abs(int i) const { return page.abs.abs_files.GetCheck(i); }
  int array(int i) const { return page.abs.array_files.GetCheck(i); }
};

// An array list cannot exist without the output list of the same file. Checking the first
// therefore sets both flags, and unchecking the second clears both.
TEST_F(LnkAbsTest, TheTwoListsNameTheSameFiles) {
  ASSERT_EQ(page.abs.names, (std::vector<std::string>{"main", "sum", "vectors"}));
  EXPECT_FALSE(page.abs.abs_files.IsEnabled(2));
  EXPECT_EQ(page.abs.has_files, 1);
  EXPECT_TRUE(page.abs.control(ids::kAbsCheckAll).enabled);
  // Checking an array list checks the output list of the file.
  page.abs.array_files.OnLButtonDown(1, true);
  EXPECT_EQ(abs(1), 1);
  EXPECT_EQ(work.modules["sum"], kLnkModuleInAbsList | kLnkModuleInArrayList);
  EXPECT_TRUE(shows("-alsf \"sum.lst\""));
  EXPECT_TRUE(shows("-alrf \"sum.lst\""));
  // Unchecking the output list unchecks the array list.
  page.abs.abs_files.OnLButtonDown(1, true);
  EXPECT_EQ(array(1), 0);
  EXPECT_EQ(work.modules["sum"], 0);
  EXPECT_EQ(text().find("sum.lst"), std::string::npos);
  // Each click applies once, although it changes two lists.
  EXPECT_EQ(applied(), 2);
}

// The lists sort as list boxes do, without letter case: "Zeta" after
// "main", and a check goes to the file its line names.
TEST_F(LnkAbsTest, FilesAreSortedWithoutLetterCase) {
  // In plain byte order "Zeta" would come first and row 2 would be "main". Checking row 2
  // therefore shows that the flag is stored by the displayed name, not by a position in another
  // order.
  work.modules = {{"Zeta", 0}, {"alpha", 0}, {"main", 0}};
  page.abs.Refresh();
  ASSERT_EQ(page.abs.names, (std::vector<std::string>{"alpha", "main", "Zeta"}));
  EXPECT_EQ(page.abs.abs_files.item(2).text, "Zeta");
  page.abs.abs_files.SetSel(2, true);
  page.abs.abs_files.OnLButtonDown(2, true);
  EXPECT_EQ(work.modules["Zeta"], kLnkModuleInAbsList);
  EXPECT_EQ(work.modules["alpha"], 0);
}

TEST_F(LnkAbsTest, GreyedFilesAreSkippedByTheButtons) {
  page.abs.OnButton(ids::kArrayCheckAll);
  // Two usable files in two lists make four checks: the array button checks the output lists as
  // well.
  EXPECT_EQ(abs(0) + abs(1) + array(0) + array(1), 4);
  EXPECT_EQ(abs(2) + array(2), 0);
  EXPECT_EQ(work.modules["vectors"], kLnkModuleLeftOut);
  page.abs.OnButton(ids::kArrayClear);
  EXPECT_EQ(array(0) + array(1), 0);
  EXPECT_EQ(abs(0) + abs(1), 2);
  EXPECT_TRUE(shows("-alsf \"main.lst\""));
  EXPECT_EQ(text().find("-alrf"), std::string::npos);
  page.abs.OnButton(ids::kAbsClear);
  EXPECT_EQ(abs(0) + abs(1), 0);
  EXPECT_EQ(text().find("-alsf"), std::string::npos);
  page.abs.OnButton(ids::kAbsCheckAll);
  EXPECT_EQ(abs(0) + abs(1), 2);
  // The link works one way here: checking all output lists does not bring the array lists back.
  EXPECT_EQ(array(0) + array(1), 0);
  EXPECT_EQ(work.modules["vectors"], kLnkModuleLeftOut);
}

TEST_F(LnkAbsTest, TheCreateBoxEnablesTheFiles) {
  // A mixed state from the click is stored as off, as with the general check boxes.
  page.abs.OnCreateClicked(kLnkBoxMixed);
  EXPECT_EQ(work.abs_list, 0);
  EXPECT_FALSE(page.abs.control(ids::kAbsClear).enabled);
  EXPECT_FALSE(page.abs.order.enabled);
  EXPECT_TRUE(shows("-Xals"));
  // Enter on a greyed button is not handled; once the box is on, Enter on a button does the
  // button's work, and the first file gets checked.
  EXPECT_FALSE(page.abs.OnEnter(ids::kAbsClear));
  page.abs.OnCreateClicked(kLnkBoxOn);
  EXPECT_TRUE(page.abs.order.enabled);
  EXPECT_TRUE(page.abs.OnEnter(ids::kAbsCheckAll));
  EXPECT_EQ(abs(0), 1);
  page.abs.OnOrderChosen(1);
  EXPECT_EQ(work.symbol_position, 1);
}

// The symbol order depends on the create box alone, so it stays enabled without files, while the
// buttons need both.
TEST_F(LnkAbsTest, NoFilesLeaveOnlyTheOrder) {
  modules.clear();
  work.modules.clear();
  page.Refresh(kManLevelOneProject);
  EXPECT_EQ(page.abs.has_files, 0);
  EXPECT_FALSE(page.abs.control(ids::kAbsCheckAll).enabled);
  EXPECT_TRUE(page.abs.order.enabled);
}

// After a failed sheet the handlers of three categories must return before they touch the record;
// the empty change set shows that the edits were not even stored.
TEST_F(LnkPageTest, FailedSheetChangesNothing) {
  open();
  sheet.SetFailed();
  page.gen.OnBoxClicked(ids::kDebug, kLnkBoxOn);
  page.list.OnEditChanged(ids::kLines, "1");
  page.bank.OnBanksChanged();
  EXPECT_EQ(applied(), 0);
  EXPECT_TRUE(work.changes.Empty());
}

}  // namespace
