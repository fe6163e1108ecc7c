/*
 * Exercises the editor page of the customize sheet, the sheet around it and editor_display_of,
 * which reads the profile section that the page writes. A test prepares the profile and the
 * keyword folder, calls the handlers that a user's actions would reach, and then checks files,
 * profile entries and messages. Switching a keyword list on can create its file at once, while the
 * page's settings reach the profile through OnApply.
 */
#include "checker/cverify/model/customize/editor_page.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "checker/cverify/model/customize/customize_sheet.h"
#include "checker/cverify/model/ids.h"
#include "checker/cverify/model/resources.h"
#include "checker/cverify/model/tests/fixture.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/help.h"
#include "common/ui/model/resources.h"

namespace cverify {
namespace {

namespace fs = std::filesystem;
namespace eid = editor_ids;


// Profile entries that a page should start from must be written before page() is called, since it
// both builds and initialises the page. Replies are queued in answers before the handler that asks
// for them.
class EditorPage : public CheckerFixture {
 protected:
  EditorPage() {
    register_resources();
    // The title "C keywords" is compared as English text below.
    ui::set_language(ui::Language::kEnglish);
    fs::create_directories(folder());
  }
  // The trailing slash belongs to the value: file names are appended to it directly, and OnApply
  // stores it unchanged as CKeyFile.
  std::string folder() const { return (dir / "kw").string() + "/"; }
  std::unique_ptr<CCustomPage2> page(bool japanese = false) {
    auto p = std::make_unique<CCustomPage2>(app->profile(), folder(), japanese);
    // Set before OnInitDialog so that a file failure during initialisation is recorded too. It
    // captures this, so a page must not outlive the fixture.
    p->on_file_error = [this](const std::string& path, int) { errors.push_back(path); };
    p->OnInitDialog();
    return p;
  }
  std::vector<std::string> errors;
  ui::TestAnswers answers;
};

TEST_F(EditorPage, SwitchesMakeMissingKeywordFilesAndLeavePresentOnes) {
  auto p = page();
  EXPECT_FALSE(p->enabled(eid::kEditC));
  p->OnCheckCKey(true);
  EXPECT_TRUE(p->enabled(eid::kEditC));
  EXPECT_EQ(slurp(folder() + "CKWFile.txt"), builtin_c_keyword_file());
  p->OnCheckAKey(true);
  EXPECT_EQ(slurp(folder() + "AsmKWFile.txt"), builtin_asm_keyword_file());
  p->OnCheckUKey(true);
  ASSERT_TRUE(fs::exists(folder() + "ExtKWFile.txt"));
  // There are no built-in words for this list, so its new file is empty.
  EXPECT_EQ(fs::file_size(folder() + "ExtKWFile.txt"), 0u);
  // The user's own list stays as he left it.
  spill(folder() + "CKWFile.txt", "mine");
  // Off and on again goes once more through the step that makes a missing file; the file exists
  // now, so its text must survive.
  p->OnCheckCKey(false);
  EXPECT_FALSE(p->enabled(eid::kEditC));
  p->OnCheckCKey(true);
  EXPECT_EQ(slurp(folder() + "CKWFile.txt"), "mine");
  // Highlighting switches do not mark the page; the marks do.
  EXPECT_FALSE(p->modified());
  p->OnOptionChanged(eid::kViewNumber, true);
  EXPECT_TRUE(p->modified());
  EXPECT_TRUE(errors.empty());
}

TEST_F(EditorPage, AKeywordFileThatCannotBeMadeIsToldAndItsButtonStaysOff) {
  fs::remove_all(folder());
  // With a plain file under the folder's name no path below it can be created, whatever rights the
  // test runs with.
  spill(dir / "kw", "a file where the folder should be");
  auto p = page();
  p->OnCheckCKey(true);
  EXPECT_EQ(errors, std::vector<std::string>{folder() + "CKWFile.txt"});
  EXPECT_FALSE(p->enabled(eid::kEditC));
  // The edit button does not open the list either.
  int opened = 0;
  p->run_keyword_list = [&](CKeywordListDlg&) { return ++opened, true; };
  // Called directly, past the disabled button, so the handler itself has to refuse.
  p->OnEditCKeywords();
  EXPECT_EQ(opened, 0);
}

TEST_F(EditorPage, TheFunctionFileFallsBackToTheDefaultAndOnlyAKeywordFileIsTaken) {
  // The stored function file does not exist, which makes page() fall back to the default name and
  // create that file with just its header line.
  app->profile().write_string("Editor", "UFunFile", (dir / "gone.txt").string());
  auto p = page();
  const std::string fallback = folder() + "FuncDefKWFileEx.txt";
  EXPECT_EQ(p->function_file_name(), fallback);
  EXPECT_EQ(slurp(fallback), "[UxoEd EXTENDED KEYWORD_FILE]\n");
  // An existing default keeps its words at the next fall-back.
  spill(fallback, "[UxoEd EXTENDED KEYWORD_FILE]\nisr\n");
  page();
  EXPECT_EQ(slurp(fallback), "[UxoEd EXTENDED KEYWORD_FILE]\nisr\n");

  spill(dir / "good.txt", "[UxoEd EXTENDED KEYWORD_FILE]\r\nf\r\n");
  spill(dir / "blank.txt", "[UxoEd EXTENDED KEYWORD_FILE] \nf\n");
  spill(dir / "bare.txt", "f\ng\n");
  spill(folder() + "CKWFile.txt", "[UxoEd EXTENDED KEYWORD_FILE]\n");
  // The first line must be the exact header, ended by LF or CRLF; the one trailing space in
  // blank.txt is enough for a refusal. CKWFile.txt is refused although its header is right.
  const std::pair<std::string, int> cases[] = {
      {(dir / "good.txt").string(), 0},
      {(dir / "blank.txt").string(), eid::kFuncRefused},
      {(dir / "bare.txt").string(), eid::kFuncRefused},
      {(dir / "none.txt").string(), eid::kFuncRefused},
      {folder() + "CKWFile.txt", eid::kFuncRefused},
      {dir.string(), eid::kFuncRefused},
  };
  for (const auto& [path, result] : cases) EXPECT_EQ(refuse_function_file(path), result) << path;

  // Through the page: a refused file is named and the old one stays.
  answers.file((dir / "bare.txt").string());
  answers.message(ui::kOk);
  p->OnBrowseFuncFile();
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_NE(answers.messages()[0].find("bare.txt"), std::string::npos);
  EXPECT_EQ(p->function_file_name(), fallback);
  answers.file((dir / "good.txt").string());
  p->OnBrowseFuncFile();
  EXPECT_EQ(p->function_file_name(), (dir / "good.txt").string());
  EXPECT_EQ(p->current_function_file(), (dir / "good.txt").string());
}

TEST_F(EditorPage, EditingAListWritesItsFileInItsForm) {
  auto p = page();
  p->OnCheckUFun(true);
  std::vector<std::pair<std::string, KeywordForm>> opened;
  // Plays the user's part in the dialog: OnAdd takes the word set by OnEditChange, and the result
  // of OnOK goes back to the page.
  p->run_keyword_list = [&](CKeywordListDlg& d) {
    opened.emplace_back(d.m_strTitle, d.m_form);
    d.OnInitDialog();
    d.OnEditChange("my_isr");
    d.OnAdd();
    return d.OnOK();
  };
  p->OnEditCKeywords();
  p->OnEditFuncKeywords();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].first, "C keywords");
  EXPECT_EQ(opened[0].second, KeywordForm::kRecords);
  EXPECT_EQ(opened[1].second, KeywordForm::kText);
  // The built-in list first, then the word zero-padded.
  std::string added = "my_isr";
  added.resize(15, '\0');
  const std::string c = slurp(folder() + "CKWFile.txt");
  // Records are 15 bytes each: 43 built-in words and the added one make 660 bytes, and the new
  // record starts at 43 * 15 = 645.
  ASSERT_EQ(c.size(), 44u * 15u);
  EXPECT_EQ(c.substr(43 * 15), added);
  EXPECT_EQ(slurp(folder() + "FuncDefKWFileEx.txt"), "[UxoEd EXTENDED KEYWORD_FILE]\nmy_isr\n");
}

TEST_F(EditorPage, ApplyKeepsTheSettingsAndTheColoursPerLanguage) {
  app->profile().write_int("Editor", "TabCnt", 7);
  app->profile().write_int("Editor", "ColorETag", -1);
  app->profile().write_int("Editor", "ViewDSpace", 1);
  auto english = page(false);
  // The stored 7 is not a valid choice, so the page shows choice 1, which editor_display_of turns
  // into 4 columns.
  EXPECT_EQ(english->tab_count(), 1);
  EXPECT_EQ(english->colour(184), 0xFFFFFF);
  EXPECT_EQ(english->colour(179), 0xFF0000);
  // The wide-space mark is the Japanese interface's alone.
  EXPECT_FALSE(english->value(eid::kViewDSpace));
  // The English page shows the mark as off although 1 is stored. Its OnApply must leave that entry
  // alone, so ViewDSpace still reads 1 afterwards.
  english->OnOptionChanged(eid::kViewDSpace, false);
  answers.colour(0x123456);
  english->OnColor(427);
  EXPECT_EQ(english->selected_colour(), 427);
  // An empty reply is a colour chooser that was cancelled, so item 182 keeps its colour.
  answers.colour(std::nullopt);
  english->OnColor(182);
  english->OnTabWidth(2);
  english->OnOptionChanged(eid::kViewRuler, true);
  ASSERT_TRUE(english->OnApply());
  const plat::AppProfile& pr = app->profile();
  EXPECT_EQ(pr.get_int("Editor", "ColorUFun", 0), 0x123456);
  EXPECT_EQ(pr.get_int("Editor", "ColorNTag", 0), 0x00FFFF);
  EXPECT_EQ(pr.get_int("Editor", "TabCnt", 0), 2);
  EXPECT_EQ(pr.get_int("Editor", "ViewRuler", 0), 1);
  EXPECT_EQ(pr.get_int("Editor", "ViewDSpace", 0), 1);
  EXPECT_EQ(pr.get_string("Editor", "CKeyFile", ""), folder());
  EXPECT_EQ(pr.get_string("Editor", "UFunFile", ""), folder() + "FuncDefKWFileEx.txt");
  auto japanese = page(true);
  EXPECT_TRUE(japanese->value(eid::kViewDSpace));
  japanese->OnOptionChanged(eid::kViewDSpace, false);
  japanese->OnApply();
  // The default passed here is 1, so a result of 0 must have been stored.
  EXPECT_EQ(pr.get_int("Editor", "ViewDSpace", 1), 0);
}

TEST_F(EditorPage, TheSheetOpensWhereItClosedAndHelpsPerPage) {
  const DefaultFaces faces{"Sans", "Mono"};
  auto open = [&] {
    auto s = std::make_unique<CCustomSheet>(app->profile(), faces, folder(), false, (dir / "cverifye.hlp").string());
    s->Open();
    return s;
  };
  // 5 is not a usable page index, so the sheet opens at page 0.
  app->profile().write_int("StartUp", "IndexCustom", 5);
  auto sheet = open();
  EXPECT_EQ(sheet->GetActiveIndex(), 0);
  EXPECT_FALSE(sheet->button(ui::kSheetApplyId)->shown);
  // No help file: a box says so.
  answers.message(ui::kOk);
  sheet->PressOther(ui::kSheetHelpId);
  EXPECT_EQ(answers.messages().size(), 1u);
  // The request is recorded with the page's context even when the help file is missing.
  EXPECT_EQ(ui::last_help_request().context, kFontPageHelp);
  sheet->SetActivePage(1);
  spill(dir / "cverifye.hlp", "help");
  sheet->PressOther(ui::kSheetHelpId);
  EXPECT_EQ(ui::last_help_request().context, kEditorPageHelp);
  EXPECT_EQ(answers.messages().size(), 1u);
  // Cancel on the editor page: the next opening starts there, nothing else written.
  sheet->PressCancel();
  sheet->OnDestroy();
  // Getting the default -1 back shows that Cancel left TabCnt unwritten.
  EXPECT_EQ(app->profile().get_int("Editor", "TabCnt", -1), -1);
  sheet = open();
  EXPECT_EQ(sheet->GetActiveIndex(), 1);
  // The sheet opened on page 1, so the font page has not been shown and has no window yet.
  EXPECT_FALSE(sheet->fonts.has_window());
}

TEST_F(EditorPage, TheSourceWindowsTakeTheSectionAsThePageWroteIt) {
  plat::AppProfile& p = app->profile();
  const srcgui::EditorDisplaySettings fresh = editor_display_of(p, "/k/f.txt");
  EXPECT_EQ(fresh.tab_number, 4);
  EXPECT_EQ(fresh.c_key.enabled, 0);
  EXPECT_EQ(fresh.c_key.colour, 0xFF0000);
  EXPECT_EQ(fresh.error_tag_colour, 0xC0C0C0);
  EXPECT_EQ(fresh.user_func_file, "/k/f.txt");
  // A switch is read as on or off: the stored 5 comes back as enabled 1.
  p.write_int("Editor", "CKey", 5);
  p.write_int("Editor", "ColorCKey", static_cast<int32_t>(0x7F123456));  // no more than 24 bits of colour
  p.write_int("Editor", "ViewRuler", 1);
  // TabCnt is a choice, not a width: 0, 1 and 2 stand for 2, 4 and 8 columns, and the invalid 7
  // gives 4.
  const struct {
    int32_t stored;
    int32_t columns;
  } tabs[] = {{0, 2}, {1, 4}, {2, 8}, {7, 4}};
  for (const auto& t : tabs) {
    p.write_int("Editor", "TabCnt", t.stored);
    const srcgui::EditorDisplaySettings d = editor_display_of(p, "");
    EXPECT_EQ(d.tab_number, t.columns) << t.stored;
    EXPECT_EQ(d.c_key.enabled, 1);
    EXPECT_EQ(d.c_key.colour, 0x123456);
    EXPECT_EQ(d.ruler.enabled, 1);
    EXPECT_EQ(d.ruler.colour, -1);
  }
}

}  // namespace
}  // namespace cverify
