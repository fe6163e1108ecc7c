/*
 * Drives the editor settings sheet, its pages and the keyword dialog through their model classes,
 * setting public fields and calling methods where a user would click. A sheet or page is built
 * over a settings record, and the sheet tests read that same record back after PressOk and
 * take_switches. Messages and colour choices are answered from a ui::TestAnswers queue, filled
 * before the call that asks. The file tests work in scratch folders of their own and remove them
 * at the end.
 */
#include "common/srcgui/editor/editor_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/srcgui/editor/keyword_files.h"
#include "common/ui/model/answers.h"
#include "tests/scratch.h"

namespace {

namespace id = srcgui::editor_sheet_ids;
constexpr const char* kHeader = "; user functions, one name a line";

srcgui::EditorDisplaySettings record() {
  srcgui::EditorDisplaySettings r;
  r.line = {1, 0x000080};
  r.comment = {1, 0x008000};
  r.tab_number = 8;
  r.c_key = {1, 0xFF0000};
  return r;
}

// Pages count from 0, so index 1 brings up page2 and page1 is never shown. OK must turn c_key from
// 1 to 0 and leave the line colour and the width of 8 alone.
TEST(EditorSheet, UnvisitedPageLeavesItsFieldsAndOkTakesTheShownOnes) {
  srcgui::EditorDisplaySettings r = record();
  srcgui::CIntEditorSheet sheet(r, {});
  ASSERT_TRUE(sheet.SetActivePage(1));
  ASSERT_TRUE(sheet.Open());
  sheet.page2.c_key = false;
  ASSERT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk);
  sheet.take_switches();
  EXPECT_EQ(r.c_key.enabled, 0);
  EXPECT_EQ(r.line.enabled, 1);
  EXPECT_EQ(r.tab_number, 8);  // page 1 never shown: its width stays
  ASSERT_NE(sheet.button(ui::kSheetApplyId), nullptr);
  EXPECT_FALSE(sheet.button(ui::kSheetApplyId)->shown);
}

// Two choices in a row: the working colour goes to 0x0000FF, then 0x00FF00, while the record keeps
// 0x008000 through Cancel.
TEST(EditorSheet, ColoursStartAtTheRecordAndCancelChangesNothing) {
  srcgui::EditorDisplaySettings r = record();
  ui::TestAnswers answers;
  answers.colour(0x0000FF);
  answers.colour(0x00FF00);
  {
    srcgui::CIntEditorSheet sheet(r, {});
    ASSERT_TRUE(sheet.Open());
    ASSERT_TRUE(sheet.page1.choose_colour(id::kColComment));
    ASSERT_TRUE(sheet.page1.choose_colour(id::kColComment));
    EXPECT_EQ(sheet.page1.working(id::kColComment), 0x00FF00);
    ASSERT_EQ(sheet.PressCancel(), ui::PropertySheet::Result::kCancel);
  }
  EXPECT_EQ(r.comment.colour, 0x008000);
  answers.colour(0x123456);
  srcgui::CIntEditorSheet sheet(r, {});
  ASSERT_TRUE(sheet.Open());
  sheet.page1.choose_colour(id::kColComment);
  // Radio 1 stands for a width of 4, so the record's 8 must change on OK.
  sheet.page1.tab_radio = 1;
  ASSERT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk);
  sheet.take_switches();
  EXPECT_EQ(r.comment.colour, 0x123456);
  EXPECT_EQ(r.tab_number, 4);
}

TEST(EditorSheet, KeywordEditorButtonsAndDuplicates) {
  srcgui::CKeywordDlg d;
  d.lists[2] = {"mov", "add"};
  // Kind 1 edits lists[2], not lists[1], and selects its first word.
  d.set_kind(1);
  EXPECT_EQ(d.word, "mov");
  auto e = d.enabled();
  EXPECT_TRUE(e.add && e.change && e.remove);
  // A prefix of "add" is no duplicate: whole words are compared. The rows are now mov, add, ad.
  d.word = "ad";
  EXPECT_EQ(d.add(), 0);
  d.word = "add";
  EXPECT_EQ(d.add(), id::kDuplicate);
  // A refused duplicate moves the selection to the row that already holds the word.
  EXPECT_EQ(d.selected, 1);
  d.word = std::string(16, 'x');
  EXPECT_EQ(d.add(), id::kTooLong);
  d.select(2);
  d.remove();
  EXPECT_EQ(d.selected, 1);  // the last went: the one before it
  d.word.clear();
  e = d.enabled();
  EXPECT_FALSE(e.add || e.change);
  d.restore_defaults();
  EXPECT_EQ(d.lists[0].size(), 43u);
  EXPECT_EQ(d.lists[0].front(), "define");
  EXPECT_EQ(d.lists[2], std::vector<std::string>{"asm"});
}

TEST(EditorSheet, DefaultThenOkWritesTheListsAndAnUnwritableOneIsReported) {
  const std::filesystem::path dir = m513_test::unique_dir("editor_sheet");
  auto file = [&dir](const char* n) { return (dir / n).string(); };
  std::ofstream(file("user.txt")) << kHeader << "\r\nmine\r\n";
  srcgui::EditorDisplaySettings r = record();
  r.user_func_file = file("user.txt");
  srcgui::KeywordHost host;
  host.header = kHeader;
  host.read_path = [&](int slot) { return file(slot == 0 ? "c.txt" : slot == 2 ? "asm.txt" : "ext.txt"); };
  // The folder "gone" is never created, so writing slot 3 must fail while the other lists are
  // still written.
  host.write_path = [&](int slot) {
    return slot == 3 ? (dir / "gone" / "ext.txt").string() : file(slot == 0 ? "c.txt" : "asm.txt");
  };
  // Stands in for the modal dialog; returning true is its OK.
  host.run_dialog = [](srcgui::CKeywordDlg& d) {
    d.restore_defaults();
    return true;
  };
  ui::TestAnswers answers;
  for (int i = 0; i < 4; ++i) answers.message(ui::kOk);
  srcgui::CIntEditorPage2 page(r, host);
  page.OnInitDialog();
  page.edit_keywords();
  std::ifstream in(file("asm.txt"), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  // A keyword is stored in 15 bytes, padded with NULs: 3 for "asm" and 12 of padding.
  EXPECT_EQ(s.str(), std::string("asm") + std::string(12, '\0'));
  std::vector<std::string> c;
  int e = 0;
  ASSERT_TRUE(srcgui::read_keyword_file(file("c.txt"), kHeader, c, &e));
  EXPECT_EQ(c.size(), 43u);
  // Three unreadable lists when it opened, one list that could not be written.
  EXPECT_EQ(answers.messages().size(), 4u);
  std::filesystem::remove_all(dir);
}

TEST(EditorSheet, RefusedUserFiles) {
  const std::filesystem::path dir = m513_test::unique_dir("editor_user");
  // This one has the right header, so only its name can get it refused.
  std::ofstream((dir / "CKWFile.txt").string()) << kHeader << "\n";
  std::ofstream((dir / "other.txt").string()) << "not the header\n";
  // The header in capitals must still match: its comparison ignores case.
  std::ofstream((dir / "good.txt").string()) << "; USER FUNCTIONS, ONE NAME A LINE\n";
  srcgui::EditorDisplaySettings r = record();
  srcgui::KeywordHost host;
  host.header = kHeader;
  srcgui::CIntEditorPage2 page(r, host);
  ui::TestAnswers answers;
  for (int i = 0; i < 3; ++i) answers.message(ui::kOk);
  EXPECT_FALSE(page.take_user_file((dir / "CKWFile.txt").string()));
  EXPECT_FALSE(page.take_user_file((dir / "other.txt").string()));
  EXPECT_FALSE(page.take_user_file((dir / "missing.txt").string()));
  EXPECT_TRUE(page.take_user_file((dir / "good.txt").string()));
  std::filesystem::remove_all(dir);
}

}  // namespace
