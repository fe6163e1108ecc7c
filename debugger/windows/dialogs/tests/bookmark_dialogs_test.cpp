// The bookmark sheet's pages and the add dialog over the set-up's store:
// positions that name a line or refuse, the pending position asked about
// on leaving, ranges of addresses and variables, renames.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "debugger/core/menu/edit_menu.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/windows/dialogs/bookmarks/bookmark_dialogs.h"
#include "debugger/windows/dialogs/tests/fixture.h"

namespace {

namespace fs = std::filesystem;

// Drives the bookmark sheet and the add dialog through their control models, with no window on
// screen. A test writes a control's text, calls the handler that a view would call, and reads the
// result from the store, the controls or the boxes the host recorded. The store belongs to the
// session's set-up, so what one dialog adds is seen by marks() and by a page opened later in the
// same test. Setting a text does not by itself run a handler, which is why type() calls
// OnEditChange after it.
class Bookmarks : public fixture::DialogsFixture {
 protected:
  CDebBookmarks& marks() { return core_->setup().bookmarks(); }
  // The source page of an open sheet with the position typed.
  void type(CEditBookMarkSheet& sheet, const std::string& position) {
    sheet.source.Controls().text[CEditBookMarkSrcPage::kPosition] = position;
    sheet.source.OnEditChange(CEditBookMarkSrcPage::kPosition);
  }
  // OnInitDialog has run on return, so a test can edit the controls at once. The range flag is set
  // even with a symbol; a caller naming one may pass 0 for both addresses, and the dialog then
  // opens in mode 1 instead of 0.
  std::unique_ptr<CEditBookMarkAddDlg> add_dialog(const std::string& symbol, uint32_t start, uint32_t end) {
    ide::DialogRequest r;
    r.texts = {"", symbol};
    r.values = {kBookmarkGivesRange | (symbol.empty() ? 0 : kBookmarkGivesSymbol), static_cast<int32_t>(start),
                static_cast<int32_t>(end), -1};
    auto d = DebBookmarkAddOf(r);
    d->OnInitDialog();
    return d;
  }
};

TEST_F(Bookmarks, APositionNamesAFileAndLineFoundThroughTheSourcePath) {
  CEditBookMarkSheet sheet(0);
  ASSERT_TRUE(sheet.Open());
  // Texts that are no address and no file and line.
  for (const char* bad : {"marks.c$", "$12", "marks.c"}) {
    // Emptied for each text, so that the 019 looked for below comes from this position and not
    // from the one before it.
    host_.boxes.clear();
    host_.lines.clear();
    type(sheet, bad);
    EXPECT_FALSE(sheet.source.AddFromPosition()) << bad;
    EXPECT_NE(shown().find("019"), std::string::npos) << bad << ": " << shown();
  }
  // The program's source is found in the folder of the source path.
  load_marks();
  // The position gives only the bare name. The file lies in a folder of its own, so the full path
  // checked below can come only from the lookup through the source path.
  fs::create_directories(dir_ + "src");
  std::ofstream(dir_ + "src/marks.c") << "int main(void) { return 0; }\n";
  src_path_set((dir_ + "src").c_str());
  type(sheet, "marks.c$12");
  EXPECT_TRUE(sheet.source.AddFromPosition());
  // A duplicate: adding it still reports success, while the store keeps the one entry.
  type(sheet, "marks.c$12");
  EXPECT_TRUE(sheet.source.AddFromPosition());
  const std::vector<SourceBookmark> all = marks().AllSource();
  ASSERT_EQ(all.size(), 1u) << "the same line keeps one bookmark";
  EXPECT_EQ(all[0].file, dir_ + "src/marks.c");
  EXPECT_EQ(all[0].line, 12u);
  ASSERT_EQ(sheet.source.list.GetItemCount(), 1);
  EXPECT_EQ(sheet.source.list.GetItemText(0, 2), "12");
  // Adding settles the typed position, so leaving the page now would have nothing to ask about.
  EXPECT_FALSE(sheet.source.pending.pending());
  EXPECT_EQ(err_count(), 0);
}

// The position the opening window offers can be added as it stands.
TEST_F(Bookmarks, TheOfferedPositionCanBeAddedAtOnce) {
  CEditBookMarkSheet sheet(0);
  // Set on the page before Open, not typed: it has to enable Add without counting as an edit.
  sheet.source.position = "x.c$3";
  ASSERT_TRUE(sheet.Open());
  EXPECT_EQ(sheet.source.Controls().disabled.count(CEditBookMarkSrcPage::kAdd), 0u);
  EXPECT_FALSE(sheet.source.pending.pending()) << "an offered position is no edit";
  CEditBookMarkSheet empty(0);
  ASSERT_TRUE(empty.Open());
  EXPECT_EQ(empty.source.Controls().disabled.count(CEditBookMarkSrcPage::kAdd), 1u);
}

TEST_F(Bookmarks, LeavingTheSourcePageWithAPositionTypedAsksFirst) {
  CEditBookMarkSheet sheet(0);
  ASSERT_TRUE(sheet.Open());
  type(sheet, "x.c$3");
  EXPECT_TRUE(sheet.source.pending.pending());
  // Focus changes normally come from a view. Here the test sends them, and the kill-focus at the
  // end hands the default back to the sheet's own button.
  sheet.source.OnSetFocus(CEditBookMarkSrcPage::kPosition);
  EXPECT_EQ(sheet.default_button(), CEditBookMarkSrcPage::kAdd) << "typing makes Add the default";
  // Cancel vetoes the change of page: SetActivePage returns false and page 0 stays active.
  host_.answers = {ide::kAnswerCancel};
  EXPECT_FALSE(sheet.SetActivePage(1));
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
  ASSERT_EQ(host_.boxes.size(), 1u);
  EXPECT_EQ(host_.boxes[0].style, ide::kBoxYesNoCancel);
  EXPECT_NE(host_.boxes[0].text.find("Apply"), std::string::npos) << host_.boxes[0].text;
  // No drops the position; the memory page shows.
  host_.answers = {ide::kAnswerNo};
  EXPECT_TRUE(sheet.SetActivePage(1));
  EXPECT_TRUE(marks().AllSource().empty());
  sheet.source.OnKillFocus(CEditBookMarkSrcPage::kPosition);
  EXPECT_EQ(sheet.default_button(), ui::kSheetCancelId);
}

// Start and end go in as 0, so the stored range has to come from the variable itself. The end is
// inclusive: a four-byte variable at A is kept as A to A + 3.
TEST_F(Bookmarks, AVariablesRangeIsItsStorageAndItsNameTheSymbol) {
  load_marks();
  auto d = add_dialog("wide", 0, 0);
  EXPECT_EQ(d->mode, 1);
  d->Controls().text[CEditBookMarkAddDlg::kNameEdit] = "the long";
  ASSERT_TRUE(d->OnOK()) << shown();
  EvalResult at;
  // The evaluator supplies the address, so the test holds wherever the program places the
  // variable.
  ASSERT_EQ(expr_parse("wide", &at), 0);
  const uint32_t wide = at.address.address;
  const MemoryBookmark* b = marks().MemoryAt(wide);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->start.address, wide);
  EXPECT_EQ(b->end, wide + 3) << "a long's four bytes";
  // The symbol and the typed name are kept apart, one as label and the other as text.
  EXPECT_EQ(b->label, "wide");
  EXPECT_EQ(b->text, "the long");
  // A new page fills its list from the store in OnInitDialog, so the row shows what was really
  // kept.
  CEditBookMarkMemPage page;
  page.OnInitDialog();
  ASSERT_EQ(page.list.GetItemCount(), 1);
  char range[32];
  std::snprintf(range, sizeof range, "%08X .. %08X", wide, wide + 3);
  EXPECT_EQ(page.list.GetItemText(0, 1), range);
}

TEST_F(Bookmarks, AnAddressRangeMustNotEndBeforeItStarts) {
  // The end is one below the start, the smallest reversed range.
  auto d = add_dialog("", 0x2000, 0x1FFF);
  EXPECT_EQ(d->mode, 0);
  d->Controls().text[CEditBookMarkAddDlg::kNameEdit] = "r";
  EXPECT_FALSE(d->OnOK());
  EXPECT_NE(shown().find("013"), std::string::npos) << shown();
  // The dialog sends the user to the start field, although the end could be corrected just as
  // well.
  EXPECT_EQ(d->Focus(), CEditBookMarkAddDlg::kStart);
  d->Controls().text[CEditBookMarkAddDlg::kNameEdit] = "a,b";
  EXPECT_FALSE(d->OnOK()) << "a comma in the name";
  d->Controls().text[CEditBookMarkAddDlg::kNameEdit] = "r";
  // The same dialog goes on after its refusals. The count of 1 below shows that neither of them
  // stored anything.
  d->Controls().text[CEditBookMarkAddDlg::kEnd] = "H'2003";
  EXPECT_TRUE(d->OnOK());
  EXPECT_EQ(marks().MemoryCount(), 1);
  EXPECT_EQ(marks().Memory(0)->end, 0x2003u);
  err_clear();
}

TEST_F(Bookmarks, TheStartFollowsIntoTheNameUntilTheNameIsTyped) {
  auto d = add_dialog("", 0x2000, 0x2003);
  DialogControls& c = d->Controls();
  c.text[CEditBookMarkAddDlg::kStart] = "H'2001";
  d->OnEditChange(CEditBookMarkAddDlg::kStart);
  EXPECT_EQ(c.text[CEditBookMarkAddDlg::kNameEdit], "H'2001");
  // No handler is called for the name, so the next edit of the start has to tell from the text
  // itself that the name is no longer the one it filled in.
  c.text[CEditBookMarkAddDlg::kNameEdit] = "mine";
  c.text[CEditBookMarkAddDlg::kStart] = "H'2002";
  d->OnEditChange(CEditBookMarkAddDlg::kStart);
  EXPECT_EQ(c.text[CEditBookMarkAddDlg::kNameEdit], "mine");
}

TEST_F(Bookmarks, ARenameWithACommaKeepsTheOldNameAndAChangeReplacesTheBookmark) {
  marks().AddMemoryBookmark({{0x2000, 0, 0}, {0x2003, 0, 0}}, "old", "", 0, true);
  CEditBookMarkMemPage page;
  page.OnInitDialog();
  // Three ways to refuse come first: a comma, only blanks, and a null text, which is an edit given
  // up. The last name is accepted with its outer blanks trimmed, " new " becoming "new".
  const std::string comma = "a,b", blank = "  ", good = " new ";
  EXPECT_FALSE(page.OnEndLabelEdit(CEditBookMarkMemPage::kList, 0, &comma));
  EXPECT_FALSE(page.OnEndLabelEdit(CEditBookMarkMemPage::kList, 0, &blank));
  EXPECT_FALSE(page.OnEndLabelEdit(CEditBookMarkMemPage::kList, 0, nullptr));
  EXPECT_EQ(marks().Memory(0)->text, "old");
  EXPECT_TRUE(page.OnEndLabelEdit(CEditBookMarkMemPage::kList, 0, &good));
  EXPECT_EQ(marks().Memory(0)->text, "new");
  // A change to another range: the old one goes.
  ide::DialogRequest r;
  r.texts = {"moved", ""};
  // With kBookmarkChanges the last value is 0, the first bookmark, where add_dialog passes -1. The
  // count must stay at 1 after OK: the new range takes the old one's place instead of joining it.
  r.values = {kBookmarkGivesRange | kBookmarkGivesName | kBookmarkChanges, 0x2000, 0x2003, 0};
  auto d = DebBookmarkAddOf(r);
  d->OnInitDialog();
  d->Controls().text[CEditBookMarkAddDlg::kStart] = "H'3000";
  d->Controls().text[CEditBookMarkAddDlg::kEnd] = "H'3001";
  EXPECT_TRUE(d->OnOK());
  ASSERT_EQ(marks().MemoryCount(), 1);
  EXPECT_EQ(marks().Memory(0)->start.address, 0x3000u);
  EXPECT_EQ(marks().Memory(0)->text, "moved");
}

}  // namespace
