// The check run with a stand-in driver in a scratch tool root: the result
// lines it takes, the commands' enabling through a run, the stop, and
// drivers that are missing, crash or fail.
#include "checker/cverify/model/resources.h"
#include "checker/cverify/model/run/check_run.h"

#include "checker/cverify/model/project/ide_import.h"
#include "tests/ide_project_fixture.h"

#include <sys/stat.h>

#include "checker/cverify/model/check_options/app_host.h"
#include "checker/cverify/model/check_options/check_option_file.h"
#include "checker/cverify/model/check_options/option_sheet.h"
#include "checker/cverify/model/check_options/tests/fixture.h"
#include "checker/cverify/model/project/tests/project_fixture.h"
#include "checker/cverify/model/run/run_ids.h"
#include "checker/cverify/model/run/run_resources.h"
#include "common/ui/model/resources.h"
#include "common/ui/testing/text_audit.h"

namespace cverify::run {
namespace {

// The rows as the message file holds them.
[[maybe_unused]] std::vector<std::string> lines_of(const std::vector<messages::MsgRecord>& rows) {
  std::vector<std::string> out;
  for (const messages::MsgRecord& r : rows) out.push_back(messages::format_message_line(r));
  return out;
}

namespace fs = std::filesystem;

TEST(ResultLine, TakesFindingsOfEitherPathForm) {
  struct Case {
    const char* line;
    bool finding;
    char kind;
    bool listed;
    messages::MsgRecord record;
  };
  const Case cases[] = {
      {"*** /w/src/a.c(12) W8202C: assignment in a condition", true, 'W', true,
       {"a.c", "12", "W8202", "assignment in a condition", "/w/src"}},
      {"*** C:\\w\\a.c(3) W1234C: x", true, 'W', true, {"a.c", "3", "W1234", "x", "C:\\w"}},
      {"*** /w/a.c(1) E4012C: counted, not listed", true, 'E', false, {"a.c", "1", "E4012", "counted, not listed", "/w"}},
      {"*** /w/a.c(2) E8012C: listed", true, 'E', true, {"a.c", "2", "E8012", "listed", "/w"}},
      {"*** /w/a.c(3) I0001C: info", true, 'I', false, {"a.c", "3", "I0001", "info", "/w"}},
      {"*** /w/a.c(4) F0002C: fatal", true, 'F', true, {"a.c", "4", "F0002", "fatal", "/w"}},
      // ";" and ":" in the text, "(" in a folder name.
      {"*** /w/(old) x/a.c(5) W8001C: a;b: c", true, 'W', true, {"a.c", "5", "W8001", "a;b: c", "/w/(old) x"}},
      // A network path, the driver's own lines and other output.
      {"*** \\\\srv\\share\\a.c(1) W8001C: t", false, 0, false, {}},
      {"*** W1001D: the option file cannot be read", false, 0, false, {}},
      {"chkcpp -D X a.c", false, 0, false, {}},
      {"*** /w/a.c: no parenthesis", false, 0, false, {}},
      {"", false, 0, false, {}},
  };
  for (const Case& c : cases) {
    const ResultLine r = parse_result_line(c.line);
    EXPECT_EQ(r.finding, c.finding) << c.line;
    if (!c.finding) continue;
    EXPECT_EQ(r.kind, c.kind) << c.line;
    EXPECT_EQ(r.listed, c.listed) << c.line;
    EXPECT_EQ(r.record, c.record) << c.line;
  }
  FindingCounts n;
  for (char k : {'E', 'E', 'W', 'I', 'F'}) n.add(k);
  EXPECT_EQ(n.errors, 2);
  EXPECT_EQ(n.warnings, 1);
  EXPECT_EQ(n.informations, 1);
}

// A checker whose tool root holds a stand-in chkdrv: a shell script that
// writes the result file from $FAKE_RESULT for a source and behaves as
// the source's name asks ("crash", "fatal", "slow").
class RunTest : public project::ProjectTest {
 protected:
  RunTest() {
    register_run_resources();
    ui::set_language(ui::Language::kEnglish);
    fs::create_directories(dir / "bin");
    driver(
        "#!/bin/sh\n"
        "out=$3; for a; do src=$a; done\n"
        "case $src in *crash*) kill -SEGV $$;; *fatal*) echo '*** F9999D: fatal' >$out; exit 3;; esac\n"
        "case $src in *broken*) sed \"s#@SRC@#$src#g\" \"$FAKE_RESULT\" >$out; echo '*** F0013D: a tool failed'; exit 2;; esac\n"
        "case $src in *slow*) sleep 0.3;; esac\n"
        "sed \"s#@SRC@#$src#g\" \"$FAKE_RESULT\" >$out\n");
    result_text =
        "chkcpp ...\n"
        "*** @SRC@(1) W8202C: assignment in a condition\n"
        "*** @SRC@(2) E4012C: syntax\n"
        "*** @SRC@(3) E8012C: listed error\n"
        "*** @SRC@(4) I0001C: info\n"
        "*** W1001D: driver's own line\n";
    spill(dir / "result.txt", result_text);
    ::setenv("FAKE_RESULT", (dir / "result.txt").c_str(), 1);
    runner.add_log_line = [this](const std::string& l) { log.push_back(l); };
  }
  ~RunTest() override {
    runner.wait();
    ::unsetenv("FAKE_RESULT");
  }
  void driver(const std::string& script) {
    spill(dir / "bin" / "chkdrv", script);
    ::chmod((dir / "bin" / "chkdrv").c_str(), 0755);
  }
  // The run to its end, its calls delivered as the GUI thread would.
  void finish() {
    runner.wait();
    sink.deliver();
  }
  bool logged(const std::string& l) const { return std::find(log.begin(), log.end(), l) != log.end(); }
  std::string text(int id) const { return std::string(ui::text(id)); }

  RecordingSink sink;
  messages::MessageList list;
  CheckRun runner{*app, list, sink};
  std::vector<std::string> log;
  std::string result_text;
};

TEST_F(RunTest, CurrentSourceIsListedLoggedAndCounted) {
  const std::string a = src("a.c", "/* c */\nint a;\n");
  app->m_bSourceViewActive = 1;
  runner.active_source = [&] { return std::optional<ActiveSource>(ActiveSource{a, "a.c", false, nullptr, nullptr}); };
  EXPECT_TRUE(runner.OnUpdateCheckCurrent().enabled);
  EXPECT_FALSE(runner.OnUpdateCheckAbort().enabled);
  runner.OnCheckCurrent();
  ASSERT_TRUE(app->m_bCheckRunning);
  finish();
  EXPECT_FALSE(app->m_bCheckRunning);
  ASSERT_EQ(list.count(), 2u);
  EXPECT_EQ(list.rows()[0], (messages::MsgRecord{"a.c", "1", "W8202", "assignment in a condition",
                                                 (dir / "src").string()}));
  EXPECT_EQ(list.rows()[1].code, "E8012");
  EXPECT_TRUE(logged(text(ids::kChecking) + a));
  EXPECT_TRUE(logged("*** W1001D: driver's own line"));
  EXPECT_FALSE(logged("chkcpp ..."));
  EXPECT_TRUE(logged(text(ids::kErrors) + "2)  " + text(ids::kWarnings) + "1)  " + text(ids::kInformations) + "1)"));
  // The run's files are gone, the list is kept for the display commands.
  EXPECT_FALSE(fs::exists(fs::path(app->m_strTempDir) / "~checker.tmp"));
  EXPECT_FALSE(fs::exists(fs::path(app->m_strTempDir) / "~msgfile.tmp"));
  EXPECT_EQ(slurp(fs::path(app->m_strTempDir) / "~msgfile.cmg").find("a.c;1;W8202;"), 0u);
  EXPECT_TRUE(list.m_bMsgModeAll);
}

TEST_F(RunTest, CommandsFollowTheRunAndAStopEndsItAfterTheFile) {
  make();
  std::vector<std::string> files;
  for (const char* n : {"one_slow.c", "two.c", "three.c"}) files.push_back(src(n));
  session.AddSourceFiles(files);
  ASSERT_EQ(session.state().members.long_names().size(), 3u);
  runner.project = &session;
  EXPECT_TRUE(runner.OnUpdateCheckAll().enabled);
  runner.OnCheckAll();
  ASSERT_TRUE(runner.thread_exists());
  for (auto look : {runner.OnUpdateCheckAll(), runner.OnUpdateCheckMarked(), runner.OnUpdateCheckCurrent()})
    EXPECT_FALSE(look.enabled);
  EXPECT_TRUE(runner.OnUpdateCheckAll().pressed);
  EXPECT_TRUE(runner.OnUpdateCheckAbort().enabled);
  // The stop once the first file's check has begun.
  while (!logged(text(ids::kChecking) + files[0])) sink.deliver();
  runner.OnCheckAbort();
  EXPECT_FALSE(runner.OnUpdateCheckAbort().enabled);
  EXPECT_TRUE(runner.OnUpdateCheckAbort().pressed);
  EXPECT_FALSE(runner.OnUpdateCheckAll().pressed);  // a stop was asked
  finish();
  // The slow first file was finished and listed; no further file began.
  EXPECT_EQ(list.count(), 2u);
  EXPECT_EQ(list.rows()[0].file, "one_slow.c");
  EXPECT_FALSE(logged(text(ids::kChecking) + files[1]));
  EXPECT_EQ(log.back(), text(ids::kStopped));
  EXPECT_TRUE(runner.OnUpdateCheckAll().enabled);
  EXPECT_FALSE(runner.OnUpdateCheckAll().pressed);
  // The member's summary has its counts.
  const auto& st = session.state();
  const std::string summary = CheckRun::FindSourceSummaryFile(st.file, files[0]);
  ASSERT_FALSE(summary.empty());
  const project::SummaryCounts c = project::read_summary(summary);
  EXPECT_EQ(c.error, 2);
  EXPECT_EQ(c.warning, 1);
  EXPECT_EQ(c.information, 1);
  EXPECT_EQ(c.source_steps, 1);
  // A source outside the project has no summary file.
  EXPECT_EQ(CheckRun::FindSourceSummaryFile(st.file, src("other.c")), "");
}

TEST_F(RunTest, FilesThatCannotBeCheckedAreLoggedAndTheRunGoesOn) {
  make();
  std::vector<std::string> files;
  for (const char* n : {"crash.c", "fatal.c", "gone.c", "good.c", "broken.c"}) files.push_back(src(n));
  session.AddSourceFiles(files);
  runner.project = &session;
  const std::string fatal_summary = CheckRun::FindSourceSummaryFile(session.state().file, files[1]);
  const std::string broken_summary = CheckRun::FindSourceSummaryFile(session.state().file, files[4]);
  const std::string before = slurp(fatal_summary), broken_before = slurp(broken_summary);
  fs::remove(files[2]);
  runner.OnCheckAll();
  finish();
  const std::string crashed = ui::format_text(ids::kDriverFailed, files[0] + ": signal 11");
  const std::string fatal = ui::format_text(ids::kDriverFailed, files[1] + ": status 3");
  EXPECT_TRUE(logged(crashed)) << ::testing::PrintToString(log);
  EXPECT_TRUE(logged(fatal));
  EXPECT_TRUE(logged(text(ids::kNoSuchSource) + files[2]));
  // A driver that says a tool failed (status 2) has not checked the file,
  // whatever its result file holds.
  EXPECT_TRUE(logged(ui::format_text(ids::kDriverFailed, files[4] + ": status 2")));
  EXPECT_FALSE(logged(text(ids::kChecked) + files[4]));
  EXPECT_EQ(slurp(fatal_summary), before);  // a fatal run writes no clean counts
  EXPECT_EQ(slurp(broken_summary), broken_before);
  // Every file not checked is a row of its own, with why.
  const std::string folder = (dir / "src").string();
  const std::vector<messages::MsgRecord> rows = {
      {"broken.c", "0", "F0000", "*** F0013D: a tool failed", folder},
      {"crash.c", "0", "F0000", crashed, folder},
      {"fatal.c", "0", "F0000", fatal, folder},
      {"gone.c", "0", "F0000", text(ids::kNoSuchSource) + files[2], folder},
      {"good.c", "1", "W8202", "assignment in a condition", folder},
      {"good.c", "3", "E8012", "listed error", folder}};
  EXPECT_EQ(lines_of(list.rows()), lines_of(rows));
  EXPECT_EQ(log.back(), ui::format_text(ids::kNotChecked, "4"));
  EXPECT_EQ(log[log.size() - 2], text(ids::kAllDone));

  // No driver at all: each file says so.
  fs::remove(dir / "bin" / "chkdrv");
  runner.OnCheckAll();
  finish();
  const std::string not_started =
      ui::format_text(ids::kDriverNotStarted, (dir / "bin" / "chkdrv").string() + " was not found.");
  EXPECT_TRUE(logged(not_started)) << ::testing::PrintToString(log);
  ASSERT_EQ(list.count(), 5u);
  EXPECT_EQ(lines_of({list.rows()[0]}), lines_of({{"broken.c", "0", "F0000", not_started, folder}}));
}

// What a failed check tells is in the interface's words, the Japanese
// interface's too: the system's reasons and signal names are English.
TEST_F(RunTest, InJapaneseAFailedCheckTellsWhyInJapanese) {
  ui::testing::LanguageScope japanese(ui::Language::kJapanese);
  make();
  const std::vector<std::string> files = {src("crash.c"), src("good.c")};
  session.AddSourceFiles(files);
  runner.project = &session;
  runner.OnCheckAll();
  finish();
  const std::string option = app->m_strCheckOptFiles[static_cast<size_t>(app->m_nTarget)];
  fs::remove(option);
  fs::create_directories(option);
  runner.OnCheckAll();
  finish();
  fs::remove(option);
  fs::remove(dir / "bin" / "chkdrv");
  runner.OnCheckAll();
  finish();
  const std::string driver = (dir / "bin" / "chkdrv").string();
  for (const std::string& want : {ui::format_text(ids::kDriverFailed, files[0] + ": シグナル 11"),
                                  ui::format_text(ids::kDriverFailed, option + " ファイルではなくフォルダです。"),
                                  ui::format_text(ids::kDriverNotStarted, driver + " が見つかりません。")})
    EXPECT_TRUE(logged(want)) << want << "\n" << ::testing::PrintToString(log);
  for (const std::string& l : log) EXPECT_EQ(ui::testing::system_reason_in(l), "") << l;
  for (const messages::MsgRecord& r : list.rows()) EXPECT_EQ(ui::testing::system_reason_in(r.text), "") << r.text;
}

TEST_F(RunTest, BadResultFilesAndABadOptionFile) {
  const std::string a = src("a.c");
  app->m_bSourceViewActive = 1;
  runner.active_source = [&] { return std::optional<ActiveSource>(ActiveSource{a, "a.c", false, nullptr, nullptr}); };
  std::string bad = "*** @SRC@(1) W8001C: " + std::string(1 << 20, 'x') + "\n";
  bad += std::string("\x01\x02\0\xff*** @SRC@(2", 13) + "\n";  // binary, cut in the middle
  for (int i = 0; i < 100000; ++i) bad += "*** @SRC@(" + std::to_string(i + 3) + ") W8002C: t\n";
  bad += "*** @SRC@(7) W80";
  spill(dir / "result.txt", bad);
  runner.OnCheckCurrent();
  finish();
  ASSERT_EQ(list.count(), 100002u);
  EXPECT_EQ(list.rows()[0].text.size(), size_t{1} << 20);
  EXPECT_EQ(list.rows().back().code, "W8");
  // The option file a folder: logged, the file not checked.
  const std::string option = app->m_strCheckOptFiles[static_cast<size_t>(app->m_nTarget)];
  fs::remove(option);
  fs::create_directories(option);
  log.clear();
  runner.OnCheckCurrent();
  finish();
  const std::string refused = ui::format_text(ids::kDriverFailed, option + " This is a folder, not a file.");
  EXPECT_TRUE(logged(refused)) << ::testing::PrintToString(log);
  ASSERT_EQ(list.count(), 1u);
  EXPECT_EQ(list.rows()[0].text, refused);
  fs::remove(option);
}

// A check whose options tick no item runs, and its log says first that it
// can report nothing; one item ticked, no such line.
TEST_F(RunTest, ACheckOfNoItemSaysSoInTheLog) {
  const std::string a = src("a.c");
  app->m_bSourceViewActive = 1;
  runner.active_source = [&] { return std::optional<ActiveSource>(ActiveSource{a, "a.c", false, nullptr, nullptr}); };
  const std::string option = app->m_strCheckOptFiles[static_cast<size_t>(app->m_nTarget)];
  for (const char* items : {"Xe:Xm:Xp", "Xe:m:Xp"}) {
    spill(option, std::string("--check ") + items + " -w2\n");
    log.clear();
    runner.OnCheckCurrent();
    finish();
    EXPECT_EQ(logged(text(ids::kNoCheckItem)), items[3] == 'X') << items;
    EXPECT_TRUE(logged(text(ids::kChecking) + a)) << "the check runs still";
  }
}

TEST_F(RunTest, NoActiveSourceAndAnUnsavedOne) {
  app->m_bSourceViewActive = 1;
  runner.active_source = [] { return std::optional<ActiveSource>(); };
  answers.message(ui::kOk);
  runner.OnCheckCurrent();
  EXPECT_EQ(answers.messages().back(), text(ids::kNoActiveSource));
  EXPECT_FALSE(app->m_bCheckRunning);
  // Never saved, No: a copy in the private folder is checked.
  std::string saved_to;
  runner.active_source = [&] {
    return std::optional<ActiveSource>(ActiveSource{"", "Untitled1", true, [&](const std::string& p, bool recent) {
                                                      EXPECT_FALSE(recent);
                                                      saved_to = p;
                                                      spill(p, "int x;\n");
                                                      return true;
                                                    },
                                                    nullptr});
  };
  answers.message(ui::kNo);
  answers.message(ui::kOk);
  runner.OnCheckCurrent();
  finish();
  EXPECT_EQ(saved_to, app->m_strTempDir + "/Untitled1.c");
  EXPECT_EQ(list.count(), 2u);
}

TEST_F(RunTest, AnUnsavedSourceIsNotSavedOverAnotherWindowsFile) {
  register_resources();
  app->m_bSourceViewActive = 1;
  const std::string open_elsewhere = (dir / "b.c").string(), chosen = (dir / "new.c").string();
  std::string saved_to;
  runner.active_source = [&] {
    ActiveSource s{"", "Untitled1", true, [&](const std::string& p, bool recent) {
                     EXPECT_TRUE(recent);
                     saved_to = p;
                     spill(p, "int x;\n");
                     return true;
                   },
                   [&] { return std::vector<std::string>{open_elsewhere}; }};
    return std::optional<ActiveSource>(s);
  };
  // Yes, the other window's file (refused, 65349), then a name of its own.
  answers.message(ui::kYes);
  answers.file(open_elsewhere);
  answers.message(ui::kOk);
  answers.file(chosen);
  runner.OnCheckCurrent();
  finish();
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(saved_to, chosen);
  EXPECT_NE(answers.messages()[1].find(open_elsewhere), std::string::npos);
}

}  // namespace
}  // namespace cverify::run

namespace cverify::run {
namespace {

// The build's own chkdrv over a project of eight C sources and four
// headers, with the option file the check-option sheet writes.
class RealDriverRun : public RunTest {
 protected:
  void SetUp() override {
    app->m_strInstallDir = M513_BUILD_DIR;
    make();
    app->set_target(1);
    const std::vector<std::pair<const char*, const char*>> sources = {
        {"a_assign.c", "int f(int a, int b) {\n  if (a = b) return 1;\n  return 0;\n}\n"},
        {"b_expr.c", "/* a value\n   nobody uses */\nvoid g(int x) {\n  x;\n}\n"},
        {"c_return.c", "int f(void) { return; }\n"},
        {"d_clean.c", "#include \"d.h\"\nint d(void) { return D; }\n"},
        {"e_clean.c", "int e;\n"},
        {"f_clean.c", "static int f(int v) { return v + 1; }\nint g(void) { return f(1); }\n"},
        {"g_clean.c", "// only a line comment\nint g2;\n"},
        {"h_clean.c", "#include \"h.h\"\nint h = H;\n"},
        {"d.h", "#define D 4\n"},
        {"h.h", "#define H 5\n"},
        {"x.h", "extern int x;\n"},
        {"y.h", "/* y */\nextern int y;\n"},
    };
    std::vector<std::string> paths;
    for (const auto& [name, text] : sources) paths.push_back(src(name, text));
    session.AddSourceFiles(paths);
    ASSERT_EQ(session.state().members.long_names().size(), 12u);
    runner.project = &session;
    host = std::make_unique<chkopt::AppCheckHost>(*app);
  }
  // Check All to its end; the message file it leaves, its folder written @.
  std::string check_all() {
    log.clear();
    runner.OnCheckAll();
    finish();
    std::string cmg = slurp(fs::path(app->m_strTempDir) / "~msgfile.cmg");
    const std::string folder = (dir / "src").string();
    for (size_t at; (at = cmg.find(folder)) != std::string::npos;) cmg.replace(at, folder.size(), "@");
    return cmg;
  }
  int warnings_of(const std::string& name) {
    const std::string path = (dir / "src" / name).string();
    return project::read_summary(CheckRun::FindSourceSummaryFile(session.state().file, path)).warning;
  }
  std::unique_ptr<chkopt::AppCheckHost> host;
};

TEST_F(RealDriverRun, CheckAllListsLogsAndCountsTheFindings) {
  EXPECT_EQ(check_all(),
            "a_assign.c;2;W8202;suspicious assignment operator in conditional expression: if;@\n"
            "b_expr.c;4;W8600;inefficient operation: result value may be ignored: symbol;@\n"
            "c_return.c;1;W8521;return nothing is used in function `f';@\n"
            // A line comment is no C here (the options allow none): the
            // file is not checked, and says why.
            "g_clean.c;1;E4062;syntax error near `/';@\n");
  std::vector<std::string> findings, checking;
  for (const std::string& l : log) {
    if (l.rfind("*** ", 0) == 0) findings.push_back(l);
    if (l.rfind(text(ids::kChecking), 0) == 0) checking.push_back(l);
  }
  const std::string folder = (dir / "src").string();
  EXPECT_EQ(findings,
            (std::vector<std::string>{
                "*** " + folder + "/a_assign.c(2) W8202C: suspicious assignment operator in conditional expression: if",
                "*** " + folder + "/b_expr.c(4) W8600C: inefficient operation: result value may be ignored: symbol",
                "*** " + folder + "/c_return.c(1) W8521C: return nothing is used in function `f'",
                ui::format_text(ids::kDriverFailed, folder + "/g_clean.c: status 2"),
                "*** " + folder + "/g_clean.c(1) E4062C: syntax error near `/'"}));
  EXPECT_EQ(checking.size(), 8u);  // the C sources alone
  EXPECT_EQ(log.back(), ui::format_text(ids::kNotChecked, "1"));
  EXPECT_EQ(log[log.size() - 2], text(ids::kAllDone));
  EXPECT_EQ(warnings_of("a_assign.c"), 1);
  EXPECT_EQ(warnings_of("d_clean.c"), 0);
  const project::SummaryCounts b = project::read_summary(
      CheckRun::FindSourceSummaryFile(session.state().file, (dir / "src" / "b_expr.c").string()));
  EXPECT_EQ(b.source_steps, 5);
  EXPECT_EQ(b.comment_steps, 2);

  // W8202 ticked away in the check options: gone from the next check.
  {
    chkopt::COptionSheet sheet(*host);
    ASSERT_TRUE(sheet.Open());
    sheet.SetActivePage(3);
    const int item = chkopt::item_of(sheet.page5, "W8202");
    ASSERT_GE(item, 0);
    sheet.page5.OnMarkClicked(item);
    ASSERT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk);
  }
  ASSERT_TRUE(chkopt::RewriteAllOptionFiles(*host));
  const std::string cmg = check_all();
  EXPECT_EQ(cmg.find("W8202"), std::string::npos) << cmg;
  EXPECT_NE(cmg.find("W8521"), std::string::npos) << cmg;
  EXPECT_EQ(warnings_of("a_assign.c"), 0);
}

// The IDE's own kind of project taken over and checked from another
// folder: its members, the header found through the include folder it
// names relative to itself, every finding listed and counted.
TEST_F(RealDriverRun, AnIdeProjectTakenOverIsCheckedFromAnyFolder) {
  session.CloseProject();
  const m513_test::IdeProjectFixture ide(dir / "ide");
  project::ImportContext cx;
  cx.tool_root = ide.tool_root();
  session.import_ide_project = [&](const std::string& p) { return project::ImportIdeProject(p, session, cx); };
  answers.message(ui::kOk);  // created
  const m513_test::InFolder elsewhere(ide.at("elsewhere"));
  session.ImportIdeProjectFile("../demo/demo.prj");
  ASSERT_TRUE(session.open());
  ASSERT_EQ(app->m_nTarget, 1);
  log.clear();
  runner.OnCheckAll();
  finish();
  // The header's finding, once from each source that includes it; no row
  // of the decoys in the folder the checker runs in.
  const std::string header_row = "filter.h;5;W8202;suspicious assignment operator in conditional expression: if;" +
                                 ide.at("demo/inc");
  const std::vector<std::string> rows = lines_of(list.rows());
  EXPECT_EQ(std::count(rows.begin(), rows.end(), header_row), 2) << ::testing::PrintToString(rows);
  for (const messages::MsgRecord& r : list.rows())
    EXPECT_EQ(r.folder.rfind(ide.folder(), 0), 0u) << messages::format_message_line(r);
  EXPECT_TRUE(logged(text(ids::kChecked) + ide.at("demo/main.c"))) << ::testing::PrintToString(log);
  EXPECT_TRUE(logged(text(ids::kChecked) + ide.at("demo/src/filter.c")));
  EXPECT_EQ(log.back(), text(ids::kAllDone));

  // The header gone: no file is checked whole, and each says why.
  fs::remove(ide.at("demo/inc/filter.h"));
  log.clear();
  runner.OnCheckAll();
  finish();
  EXPECT_EQ(lines_of(list.rows()),
            (std::vector<std::string>{"filter.c;1;E4038;#include: cannot find file \"filter.h\";" + ide.at("demo/src"),
                                      "main.c;1;E4038;#include: cannot find file \"filter.h\";" + ide.at("demo")}));
  EXPECT_TRUE(logged(ui::format_text(ids::kDriverFailed, ide.at("demo/main.c") + ": status 2")))
      << ::testing::PrintToString(log);
  EXPECT_FALSE(logged(text(ids::kChecked) + ide.at("demo/main.c")));
  EXPECT_EQ(log.back(), ui::format_text(ids::kNotChecked, "2"));
}

}  // namespace
}  // namespace cverify::run
