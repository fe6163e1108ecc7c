// The reports' save flows with their questions answered in advance: a
// new file, an existing one replaced or kept, one the editor holds, and
// a write that fails; the direct header and the include lines with their
// log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "analyzer/cinspect/reports/globals/direct_commands.h"
#include "analyzer/cinspect/reports/globals/global_report_texts.h"
#include "analyzer/cinspect/reports/inline_candidates.h"
#include "analyzer/cinspect/reports/list_report_texts.h"
#include "analyzer/cinspect/reports/report_saving.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "tests/scratch.h"

namespace cinspect {
namespace {

// Each test gets its own scratch folder and its own queue of answers. The texts are registered
// once for the suite, before any test compares a message with ui::text().
class ReportSaving : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    register_list_report_texts();
    register_global_report_texts();
  }
  void SetUp() override { root = m513_test::unique_dir("cinspect_save").string(); }
  void TearDown() override { std::filesystem::remove_all(root); }
  // A file of the folder with these bytes; its path.
  std::string put(const std::string& name, std::string_view bytes) const {
    // Binary mode keeps the bytes as given, line ends included. The stream is a temporary, so the
    // file is flushed and closed before the path is returned.
    const std::filesystem::path p = std::filesystem::path(root) / name;
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p.string();
  }
  static std::string slurp(const std::string& path) {
    // A file that can't be opened reads as an empty string, so comparing with the expected bytes
    // also catches a missing file.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string root;
  ui::TestAnswers answers;
};

TEST_F(ReportSaving, ReplacesAnExistingFileOnlyWhenTheUserAgrees) {
  struct Case {
    bool exists;
    int answer;  // 0: no question expected
    bool written;
  };
  // The three cases are no file, replace agreed and replace refused. Only the last two queue an
  // answer, because a new file is written without a question.
  for (const Case& c : {Case{false, 0, true}, Case{true, ui::kOk, true}, Case{true, ui::kCancel, false}}) {
    const std::string opt = root + "/marked.opt";
    // Each case starts without the file, whatever the case before it left behind.
    std::filesystem::remove(opt);
    if (c.exists) put("marked.opt", "old");
    if (c.answer) answers.message(c.answer);
    std::string written;
    // One call covers three rules: the blanks around the path are trimmed, the missing extension
    // is added, and each line feed is written as CR LF, so "a\nb\n" lands as "a\r\nb\r\n".
    EXPECT_EQ(WriteReplacing("  " + root + "/marked  ", "opt", "a\nb\n", {}, &written), c.written);
    // Nothing pending means the queued answer was used; the message count then shows that no
    // further question came up.
    EXPECT_EQ(answers.pending(), 0u);
    EXPECT_EQ(answers.messages().size(), c.answer ? 1u : 0u);
    if (c.answer) {
      EXPECT_NE(answers.messages()[0].find(opt), std::string::npos);
    }
    // A refusal leaves the path empty and the old bytes as they were.
    EXPECT_EQ(written, c.written ? opt : "");
    EXPECT_EQ(slurp(opt), c.written ? "a\r\nb\r\n" : "old");
    answers.clear();
  }
}

TEST_F(ReportSaving, RefusesAFileTheEditorHoldsWithoutAsking) {
  const std::string h = put("held.h", "old");
  answers.message(ui::kOk);
  std::string written;
  // The predicate decides whether the editor holds the path. The single message is the notice
  // itself, so the question about replacing never came, although the file exists.
  EXPECT_FALSE(WriteReplacing(h, "h", "new", [&](const std::string& p) { return p == h; }, &written));
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_EQ(answers.messages()[0], ui::text(kTextFileInEditor));
  EXPECT_TRUE(written.empty());
  EXPECT_EQ(slurp(h), "old");
}

TEST_F(ReportSaving, AFailedWriteIsSaidAndTheProjectStillKnowsThePath) {
  // The folder "none" is never made, so the file can't be opened for writing.
  const std::string bad = root + "/none/x.h";
  answers.message(ui::kOk);
  std::string written;
  EXPECT_FALSE(WriteReplacing(bad, "h", "text", {}, &written));
  EXPECT_EQ(answers.messages().size(), 1u);
  // The path is filled in although the call returned false. A path that isn't empty therefore
  // doesn't prove that the file was written; the return value does.
  EXPECT_EQ(written, bad);

  answers.clear();
  answers.message(ui::kOk);
  // The text comes first and the path second here, the reverse of WriteReplacing.
  EXPECT_FALSE(WriteOrSay("text", bad));
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_NE(answers.messages()[0].find(bad), std::string::npos);
}

TEST_F(ReportSaving, TheSaveDialogStartsInTheProjectAndTrimsTheAnswer) {
  // The separator is added only when there is a folder; an empty one gives the bare file name
  // instead of a path starting at the root.
  EXPECT_EQ(ProjectFilePath("/p", "demo", "_list.csv"), "/p/demo_list.csv");
  EXPECT_EQ(ProjectFilePath("", "demo", "_list.csv"), "demo_list.csv");
  // Blanks and tabs at both ends of the answer are dropped. An answer of blanks alone counts the
  // same as a closed dialog: both give nullopt.
  answers.file(std::string("  /p/x.csv \t"));
  EXPECT_EQ(AskReportPath(3877, 3876, "/p/demo_list.csv", true), std::optional<std::string>("/p/x.csv"));
  answers.file(std::string("   "));
  EXPECT_EQ(AskReportPath(3877, 3876, "", true), std::nullopt);
  answers.file(std::nullopt);
  EXPECT_EQ(AskReportPath(3877, 3876, "", true), std::nullopt);
}

TEST_F(ReportSaving, TheDirectHeaderIsRememberedOnlyOnceItIsMade) {
  DirectCandidates model;
  int changes = 0;
  DirectProject project;
  project.changed = [&] { ++changes; };
  // The header is named below without its extension, so this file is the one it resolves to and
  // the question about replacing must come.
  const std::string h = put("p_direct.h", "old");
  answers.message(ui::kCancel);
  EXPECT_FALSE(WriteDirectHeader(root + "/p_direct", model, "p", project, {}));
  EXPECT_EQ(slurp(h), "old");
  EXPECT_EQ(project.header, "");
  EXPECT_EQ(changes, 0);

  answers.message(ui::kOk);
  EXPECT_TRUE(WriteDirectHeader(root + "/p_direct", model, "p", project, {}));
  // The project keeps the full path with the extension added, and the change callback runs once.
  // After the refusal above, neither had happened.
  EXPECT_EQ(project.header, h);
  EXPECT_EQ(changes, 1);
  EXPECT_NE(slurp(h), "old");
  EXPECT_EQ(answers.pending(), 0u);
}

TEST_F(ReportSaving, TheOptionFileGoesFirstInTheProjectsList) {
  DirectCandidates model;
  DirectProject project;
  // The file to be written is already second in the list. Writing it brings it to the front
  // without a second entry, so the size stays 2.
  project.optionFiles = {"/a.dtf", root + "/b.dtf"};
  EXPECT_FALSE(WriteDirectOptionFile("  ", model, project));
  EXPECT_TRUE(WriteDirectOptionFile(" " + root + "/b.dtf ", model, project));
  ASSERT_EQ(project.optionFiles.size(), 2u);
  EXPECT_EQ(project.optionFiles[0], root + "/b.dtf");
  EXPECT_TRUE(std::filesystem::exists(root + "/b.dtf"));
}

TEST_F(ReportSaving, AnUnreadableReserveFileIsNamedWhenReserveModeGoesOn) {
  DirectCandidates model;
  model.settings.directRead = true;
  answers.message(ui::kCancel);
  EXPECT_FALSE(SwitchReserveMode(model, root + "/none.dtf"));
  EXPECT_FALSE(model.reserveMode());
  answers.message(ui::kOk);
  answers.message(ui::kOk);
  // The first OK agrees to the switch and the second closes the message about the file. The mode
  // goes on even though the file can't be read.
  EXPECT_TRUE(SwitchReserveMode(model, root + "/none.dtf"));
  EXPECT_TRUE(model.reserveMode());
  // The three messages are the refused question, the accepted question and the notice naming the
  // file, hence index 2.
  ASSERT_EQ(answers.messages().size(), 3u);
  EXPECT_NE(answers.messages()[2].find("none.dtf"), std::string::npos);
  // Going off asks nothing.
  EXPECT_TRUE(SwitchReserveMode(model, root + "/none.dtf"));
  EXPECT_EQ(answers.messages().size(), 3u);
}

TEST_F(ReportSaving, TheDirectColumnsComeBackAsTheyWereLeft) {
  plat::RegistryStore store("Software\\Test", root + "/columns.reg");
  plat::AppProfile profile(&store);
  // Nothing is stored yet, so each column falls back to the default in its table entry.
  const std::array<bool, kDirectColumnCount> fresh = ReadDirectColumns(profile);
  for (size_t k = 0; k < fresh.size(); ++k) EXPECT_EQ(fresh[k], kDirectColumns[k].shownByDefault) << k;
  std::array<bool, kDirectColumnCount> shown = fresh;
  shown[0] = true;
  shown[4] = false;
  WriteDirectColumns(profile, shown);
  EXPECT_EQ(ReadDirectColumns(profile), shown);
  profile.write_int(kDirectColumnSection, kDirectColumns[5].key, 2);  // damaged: not "shown"
  EXPECT_FALSE(ReadDirectColumns(profile)[5]);
}

class IncludeLines : public ReportSaving {
 protected:
  void SetUp() override {
    // The base must run first: it sets root, which put() and the paths below are built from.
    ReportSaving::SetUp();
    source = put("a.c", "int a;\n");
    list.SetFileList({source});
    list.logName = kDirectLogName;
    context.header = root + "/p_direct.h";
    context.projectFolder = root;
    // A fixed time keeps the log's contents independent of the clock.
    context.now = [] { return std::tm{}; };
    // Counts how often the view is told of a change; the tests use it to see that a refused call
    // never reaches the view.
    context.changed = [this](const IncludeOutcome&) { ++shown; };
  }
  std::string source;
  DependencyList list;
  IncludeAddContext context;
  int shown = 0;
};

TEST_F(IncludeLines, NothingIsTouchedWithoutAHeaderAnOKOrWhileTheEditorHoldsTheSource) {
  IncludeAddContext none = context;
  // The three calls each stop at a different check: no header, a source held by the editor, and a
  // refused confirmation. Each queues just the one answer its message needs.
  none.header.clear();
  answers.message(ui::kOk);
  EXPECT_TRUE(AddIncludeLines(list, {0}, none).changed.empty());
  IncludeAddContext held = context;
  held.held = [](const std::string&) { return true; };
  answers.message(ui::kOk);
  EXPECT_TRUE(AddIncludeLines(list, {0}, held).changed.empty());
  answers.message(ui::kCancel);
  EXPECT_TRUE(AddIncludeLines(list, {0}, context).changed.empty());
  // One message per call shows that the first two stop before the confirmation is asked.
  const std::vector<std::string> said = answers.messages();
  ASSERT_EQ(said.size(), 3u);
  EXPECT_EQ(said[0], ui::text(kTextNoDirectHeader));
  EXPECT_EQ(said[1], ui::text(kTextFileOpen));
  EXPECT_EQ(said[2], ui::text(kTextIncludeConfirm));
  EXPECT_EQ(slurp(source), "int a;\n");
  EXPECT_EQ(shown, 0);
}

TEST_F(IncludeLines, TheLogIsWrittenAndAnOldOneKeptWhenTheUserSaysSo) {
  const std::string log = put(kDirectLogName, "old log");
  answers.message(ui::kOk);      // append
  answers.message(ui::kCancel);  // keep the old log
  // Keeping the old log doesn't undo the include line: the source counts as changed and the view
  // is told.
  EXPECT_EQ(AddIncludeLines(list, {0}, context).changed.size(), 1u);
  EXPECT_EQ(shown, 1);
  // The line goes after the existing text, names the header without its folder, and ends in a line
  // feed alone, unlike the CR LF that WriteReplacing produces.
  EXPECT_EQ(slurp(source), "int a;\n#include \"p_direct.h\"\n");
  EXPECT_EQ(slurp(log), "old log");

  std::filesystem::remove(log);
  const std::string b = put("b.c", "int b;\n");
  list.SetFileList({b});
  answers.message(ui::kOk);
  // With no log in the folder there is nothing to ask about it, so a single OK is enough.
  EXPECT_EQ(AddIncludeLines(list, {0}, context).changed.size(), 1u);
  EXPECT_NE(slurp(log).find(b), std::string::npos);
  EXPECT_EQ(answers.pending(), 0u);
}

TEST_F(IncludeLines, AFailedSourceIsNamedAfterTheViewShowedTheChange) {
  list.SetFileList({root + "/gone.c"});
  answers.message(ui::kOk);
  answers.message(ui::kOk);
  const IncludeOutcome out = AddIncludeLines(list, {0}, context);
  EXPECT_FALSE(out.ok);
  // The callback runs even though the only source in the list failed.
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(answers.messages().size(), 2u);
  EXPECT_NE(answers.messages()[1].find("gone.c"), std::string::npos);
  // With no source changed, no log is started.
  EXPECT_FALSE(std::filesystem::exists(root + "/" + kDirectLogName));
}

}  // namespace
}  // namespace cinspect
