// The version texts, the help and support files' search and the
// system-information report over stand-in modules.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/ui/model/help.h"
#include "ide/main/about/help_files.h"
#include "ide/main/about/system_report.h"
#include "ide/main/about/version_text.h"
#include "ide/main/dialogs/version_dialog.h"
#include "ide/main/tests/ide_fixture.h"

namespace hq_test {
namespace {

// The third number is dropped when the fourth is not 0, so {2, 5, 3, 1} loses its 3. The row of -1
// takes the short form for the same reason, and "%02d" writes -1 as "-1".
TEST(VersionText, TheFourthNumberChoosesTheForm) {
  struct Case {
    int v[4];
    const char* text;
  };
  for (const Case& c : {Case{{1, 6, 0, 0}, "V01L06R00"}, Case{{2, 5, 3, 1}, "V02L05"}, Case{{10, 0, 12, 0}, "V10L00R12"},
                        Case{{-1, -1, -1, -1}, "V-1L-1"}})
    EXPECT_EQ(hq::VersionText(c.v), c.text);
}

// Splits a report at its CR LF ends. The break after a missing end matters: npos + 2 wraps round
// to 1 and the loop would not finish.
std::vector<std::string> crlf_lines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
    if (end == std::string::npos) break;
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

class Report : public Ide {
 protected:
  void start_standard(const std::string& manager = {}) {
    add_standard_modules();
    configure("manager", manager);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(start(), 1);
    pump();
    clear_log();
  }
  std::vector<std::string> report() {
    // A new CpuInfo for each report, so no path or version carries over from an earlier one.
    hq::CpuInfo cpu;
    return crlf_lines(hq::SystemReport(*app_, cpu));
  }
  static bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_F(Report, TheReportListsEveryModuleInItsFixedLayout) {
  // The blanks, commas and CR after "V1.20" all sort below "0", so FileVersion cuts them and
  // leaves "CPU-INFO V1.20".
  const std::string csv = write_file("cpu.csv", "CPU-INFO V1.20 , ,\r\nrest\r\n");
  add_module("Quiet", stand_in("hq_addin_quiet"));
  add_module("Unstamped", stand_in("hq_unstamped"));
  start_standard("csv=" + csv);
  const std::vector<std::string> lines = report();
  ASSERT_GT(lines.size(), 12u);
  EXPECT_EQ(lines[0], "Z4QN-16 Family MERIDAX Duzidazed V30L14R00");
  EXPECT_EQ(lines[3], "=======================================================");
  EXPECT_EQ(lines[4], "Cpu information file path    = " + csv);
  EXPECT_EQ(lines[5], "Cpu information file version = CPU-INFO V1.20");
  EXPECT_EQ(lines[7], "Add in DLLs");
  // The common module: its block and its about lines.
  const std::vector<std::string> common(lines.begin() + 8, lines.begin() + 15);
  EXPECT_EQ(common, (std::vector<std::string>{"-------------------------------------------------------", " hq_common",
                                              " Product name : MERIDAX 513", " File Path    : " + stand_in("hq_common"),
                                              " Version      : V01L06R00",
                                              "- - - - - - - - - - - - - - - - - - - - - - - - - - - -",
                                              "common module: line 0"}));
  // A module without a version block, and one without about lines.
  EXPECT_TRUE(has(lines, " File Path    : " + stand_in("hq_unstamped")));
  // Without a version block the numbers are -1, and a fourth number other than 0 selects the form
  // without "R".
  EXPECT_TRUE(has(lines, " Version      : V-1L-1"));
  const auto quiet = std::find(lines.begin(), lines.end(), " hq_addin_quiet");
  ASSERT_NE(quiet, lines.end());
  // The version stands three lines below the internal name, after the product name and the path.
  // The next module's rule directly after it shows that no about lines were written.
  EXPECT_EQ(*(quiet + 3), " Version      : V00L01R00");
  EXPECT_EQ(*(quiet + 4), "-------------------------------------------------------") << "no dotted line";
  const size_t n = lines.size();
  EXPECT_EQ(lines[n - 4], "=======================================================");
  EXPECT_EQ(lines[n - 3].rfind("Current path   = /", 0), 0u);
  EXPECT_EQ(lines[n - 2], "Language       = English");
  // No help file exists in the searched folders here, so the start fell back to the bare name.
  EXPECT_EQ(lines[n - 1], "Help file path = Hqwbe.hlp");
}

// The path is still reported; only opening the file fails, which leaves the version at its "---"
// default.
TEST_F(Report, ACpuFileThatCannotBeReadGivesDashes) {
  start_standard("csv=" + (dir_ / "missing.csv").string());
  const std::vector<std::string> lines = report();
  EXPECT_EQ(lines[5], "Cpu information file version = ---");
}

TEST_F(Report, TheHelpSearchPathWinsOverTheToolRoot) {
  start_standard();
  const fs::path mine = dir_ / "help", root = dir_ / "root";
  fs::create_directories(mine);
  fs::create_directories(root / "lib/513");
  std::ofstream(root / "lib/513/Hqwbe.hlp") << "x";
  std::ofstream(root / "lib/513/Hqcmde.hlp") << "x";
  app_->set_tool_root(root.string());
  // The first folder does not exist, which shows that the search goes on past it.
  app_->set_help_path((dir_ / "none").string() + ";" + mine.string());
  // The folder "mine" is still empty, so the file below the tool root is found; once "mine" has
  // its own copy, that one wins because it comes earlier in the list.
  EXPECT_EQ(hq::FindHelpFiles(*app_), (root / "lib/513/Hqwbe.hlp").string());
  std::ofstream(mine / "Hqwbe.hlp") << "x";
  EXPECT_EQ(hq::FindHelpFiles(*app_), (mine / "Hqwbe.hlp").string());
  EXPECT_EQ(ui::help_file(), (mine / "Hqwbe.hlp").string());
  ASSERT_FALSE(log_of("debugger UxDebSetCommandHelpPath").empty());
  // The last call is checked because each FindHelpFiles makes one. The command help exists only
  // below the tool root, which shows that the two files are searched for separately.
  EXPECT_EQ(log_of("debugger UxDebSetCommandHelpPath").back(),
            "debugger UxDebSetCommandHelpPath(\"" + (root / "lib/513/Hqcmde.hlp").string() + "\")");
  // Japanese names the other files.
  app_->set_language(false);
  // Only the English files were created, so the Japanese search ends in the bare name.
  EXPECT_EQ(hq::FindHelpFiles(*app_), "Hqwb.hlp");
  // set_language also changes the ui library's own language, which is not part of app_, so English
  // is put back.
  app_->set_language(true);
}

TEST_F(Report, SupportInformationOpensTheToolRootsText) {
  start_standard();
  const fs::path root = dir_ / "root";
  fs::create_directories(root);
  app_->set_tool_root(root.string());
  // The tool root's text wins over the one beside the program's folder.
  std::ofstream(root / "Hq513s.txt") << "how to send the report\n";
  EXPECT_TRUE(app_->frame()->RouteCommand(33605));
  EXPECT_EQ(log_of("common UviCmnOpenFile"),
            std::vector<std::string>{"common UviCmnOpenFile(\"" + (root / "Hq513s.txt").string() + "\")"});
}

TEST_F(Report, FileOutputWritesTheReportWithLineFeeds) {
  start_standard();
  const std::string out = (dir_ / "sys.txt").string();
  // Dialog 1200 is answered twice: first with the file output button, then, after the file has
  // been named, with OK.
  answers_->modal(1200, hq::kFileOutputButton);
  answers_->file(out);
  answers_->modal(1200, ui::kOk);
  EXPECT_TRUE(app_->frame()->RouteCommand(33607));
  std::ifstream in(out, std::ios::binary);
  std::stringstream got;
  got << in.rdbuf();
  // A second dialog on the same application supplies the expected text, so the report's inputs
  // must not change between the two.
  hq::CVersionDlg dialog(*app_);
  std::string expected = dialog.text();
  for (size_t at; (at = expected.find("\r\n")) != std::string::npos;) expected.erase(at, 1);
  EXPECT_EQ(got.str(), expected);
  EXPECT_TRUE(unanswered_.empty());
}

TEST_F(Report, AReportThatCannotBeWrittenSays515AndLeavesNoFile) {
  start_standard();
  const std::string out = (dir_ / "no-such-folder" / "sys.txt").string();
  answers_->clear();
  answers_->file(out);
  answers_->message(ui::kOk);
  // FileOutput is called directly rather than through the dialog, so only the file name and the
  // message need answers.
  hq::CVersionDlg dialog(*app_);
  EXPECT_FALSE(dialog.FileOutput());
  ASSERT_EQ(answers_->messages().size(), 1u);
  EXPECT_NE(answers_->messages()[0].find("File open error."), std::string::npos) << answers_->messages()[0];
  EXPECT_NE(answers_->messages()[0].find(out), std::string::npos);
  // Neither the file nor its missing folder may be created by the failed attempt.
  EXPECT_FALSE(fs::exists(out));
  EXPECT_FALSE(fs::exists(dir_ / "no-such-folder"));
}

}  // namespace
}  // namespace hq_test
