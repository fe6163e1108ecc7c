#include "common/ui/model/help.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "common/ui/model/answers.h"
#include "common/ui/model/property_sheet.h"
#include "common/ui/model/resources.h"
#include "tests/scratch.h"

namespace {

// Each test starts from a program that has set nothing.
class HelpHook : public ::testing::Test {
 protected:
  HelpHook() {
    ui::set_help_file({});
    ui::set_no_help_notice(0);
    ui::set_language(ui::Language::kEnglish);
    ui::set_help_viewer([this](const ui::HelpRequest& r) { shown.push_back(r); });
  }
  ~HelpHook() override {
    ui::set_help_viewer({});
    ui::set_help_file({});
    ui::set_no_help_notice(0);
  }
  std::string make_file(const std::string& name) {
    const std::string path = scratch.file(name);
    std::ofstream(path) << "help";
    return path;
  }
  m513_test::ScratchDir scratch{"help_hook"};
  ui::TestAnswers answers;
  std::vector<ui::HelpRequest> shown;
};

// Without a file every kind of request is answered by the notice, naming
// the file without its help window, and the viewer is never asked.
TEST_F(HelpHook, AMissingFileGetsTheNotice) {
  const std::string missing = scratch.file("cverifye.hlp");
  ui::set_help_file(missing);
  struct Case {
    ui::HelpRequest request;
    std::string notice;
  } cases[] = {
      {{ui::HelpRequest::Kind::kContext, missing + ">SUBW2", 131894}, "The help file " + missing + " is not installed."},
      {{ui::HelpRequest::Kind::kKeyword, missing, 0, "macros"}, "The help file " + missing + " is not installed."},
      // No file of its own: the program's.
      {{ui::HelpRequest::Kind::kContents, "", 0}, "The help file " + missing + " is not installed."},
      // A folder is no help file.
      {{ui::HelpRequest::Kind::kContents, scratch.path().string(), 0},
       "The help file " + scratch.path().string() + " is not installed."},
  };
  for (const Case& c : cases) {
    answers.clear();
    answers.message(ui::kOk);
    EXPECT_FALSE(ui::request_help(c.request));
    EXPECT_EQ(answers.messages(), std::vector<std::string>{c.notice});
  }
  EXPECT_TRUE(shown.empty());

  // A program that never named a help file still answers.
  ui::set_help_file({});
  answers.clear();
  answers.message(ui::kOk);
  EXPECT_FALSE(ui::request_help({}));
  EXPECT_EQ(answers.messages(), std::vector<std::string>{"No help file is installed."});
}

// The notice is the program's own text when it names one, in the
// interface's language.
TEST_F(HelpHook, TheNoticeIsTheProgramsInItsLanguage) {
  static constexpr ui::StringEntry kTexts[] = {{64991, "No help: %s.", "ヘルプなし: %s。"}};
  ui::register_strings(kTexts);
  ui::set_no_help_notice(64991);
  ui::set_language(ui::Language::kJapanese);
  answers.message(ui::kOk);
  answers.message(ui::kOk);
  ui::request_help({ui::HelpRequest::Kind::kContents, "/nowhere/a.hlp", 0});
  ui::set_no_help_notice(0);
  ui::request_help({ui::HelpRequest::Kind::kContents, "/nowhere/a.hlp", 0});
  ui::set_language(ui::Language::kEnglish);
  EXPECT_EQ(answers.messages(), (std::vector<std::string>{"ヘルプなし: /nowhere/a.hlp。",
                                                          "ヘルプファイル /nowhere/a.hlp がインストールされていません。"}));
}

// An installed file: the viewer gets the request as asked (the help
// window's name kept for it), and no box shows.
TEST_F(HelpHook, AnInstalledFileGoesToTheViewer) {
  const std::string file = make_file("cverify.hlp");
  ui::set_help_file(file);
  EXPECT_TRUE(ui::request_help({ui::HelpRequest::Kind::kContext, file + ">SUBW2", 131903}));
  EXPECT_TRUE(ui::request_keyword_help({}, "external editor"));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].file, file + ">SUBW2");
  EXPECT_EQ(shown[0].context, 131903u);
  EXPECT_EQ(shown[1].file, file);
  EXPECT_EQ(shown[1].keyword, "external editor");
  // A file whose own name holds a ">" is no help window.
  const std::string odd = make_file("odd>name");
  EXPECT_TRUE(ui::request_help({ui::HelpRequest::Kind::kContents, odd, 0}));
  EXPECT_EQ(shown.back().file, odd);
  EXPECT_TRUE(answers.asked().empty());
}

// A sheet's Help that the sheet leaves alone asks the active page's topic.
TEST_F(HelpHook, ASheetsHelpAsksTheActivePagesTopic) {
  static constexpr ui::DialogSpec kFirst{625, 0, "A", nullptr, 8, 100, 50, {}};
  static constexpr ui::DialogSpec kSecond{626, 0, "B", nullptr, 8, 100, 50, {}};
  ui::PropertyPage first(kFirst), second(kSecond);
  ui::PropertySheet sheet(0, "sheet");
  sheet.AddPage(first);
  sheet.AddPage(second);
  ASSERT_TRUE(sheet.SetActivePage(1));
  ASSERT_TRUE(sheet.Open());
  ui::set_help_file(make_file("prog.hlp"));
  EXPECT_EQ(sheet.PressOther(ui::kSheetHelpId), ui::PropertySheet::Result::kStay);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].context, 0x20000u + 626);
  EXPECT_EQ(shown[0].file, ui::help_file());
}

}  // namespace
