// The compile run with the build's own chkpick: the real qcc513s over a
// small project, and a stand-in compiler that tells the arguments and the
// folder it was given; the options file and the compiler that are not
// there, and a stop during a list.
#include "checker/cverify/model/run/compile_run.h"

#include <sys/stat.h>

#include "checker/cverify/model/compile_options/app_host.h"
#include "checker/cverify/model/compile_options/compile_option_store.h"
#include "checker/cverify/model/compile_options/families.h"
#include "checker/cverify/model/project/tests/project_fixture.h"
#include "checker/cverify/model/run/compile_ids.h"
#include "checker/cverify/model/run/compile_resources.h"
#include "checker/cverify/model/run/run_ids.h"
#include "checker/cverify/model/run/run_resources.h"
#include "common/ui/model/resources.h"
#include "platform/profile_file.h"

#include <cstring>

namespace cverify::run {
namespace {

// The rows as the message file holds them.
[[maybe_unused]] std::vector<std::string> lines_of(const std::vector<messages::MsgRecord>& rows) {
  std::vector<std::string> out;
  for (const messages::MsgRecord& r : rows) out.push_back(messages::format_message_line(r));
  return out;
}

namespace fs = std::filesystem;

class CompileRunTest : public project::ProjectTest {
 protected:
  CompileRunTest() {
    register_run_resources();
    register_compile_resources();
    ui::set_language(ui::Language::kEnglish);
    app->m_strInstallDir = M513_BUILD_DIR;
    app->set_target(compopt::k513);
    runner.add_log_line = [this](const std::string& l) { log.push_back(l); };
    app->on_file_error = [this](const std::string& path, int error) { file_errors.emplace_back(path, error); };
  }
  ~CompileRunTest() override { runner.wait(); }
  // The 513 family's options with a CPU the build's compiler knows,
  // written as its compile-option file; the compiler in folder.
  void options(const std::string& folder, int32_t function_interface = 0) {
    app->profile().write_string(compopt::kFamilyInfo[compopt::k513].section, "CompInsDir", folder);
    compopt::CheckerAppHost host(*app);
    compopt::CompileOptionStore store(host);
    store.load_all();
    store.m_opt513.CpuType = "KQ51242";
    store.m_opt513.OptimizeLevel = 0;
    store.m_opt513.FunctionInterface = function_interface;
    ASSERT_TRUE(store.SaveAllOptions());
  }
  void finish() {
    runner.wait();
    sink.deliver();
  }
  bool logged(const std::string& l) const { return std::find(log.begin(), log.end(), l) != log.end(); }
  bool logged_start(const std::string& l) const {
    return std::any_of(log.begin(), log.end(), [&](const std::string& x) { return x.rfind(l, 0) == 0; });
  }
  std::string text(int id) const { return std::string(ui::text(id)); }
  std::vector<std::string> project_of(const std::vector<std::pair<const char*, const char*>>& sources) {
    make();
    std::vector<std::string> paths;
    for (const auto& [name, body] : sources) paths.push_back(src(name, body));
    session.AddSourceFiles(paths);
    runner.project = &session;
    return paths;
  }
  void current(const std::string& path) {
    app->m_bSourceViewActive = 1;
    runner.active_source = [path] { return std::optional<ActiveSource>(ActiveSource{path, "x.c", false, nullptr, nullptr}); };
    runner.OnCompileCurrent();
    finish();
  }

  RecordingSink sink;
  messages::MessageList list;
  CompileRun runner{*app, list, sink};
  std::vector<std::string> log;
  std::vector<std::pair<std::string, int>> file_errors;
};

TEST_F(CompileRunTest, CompileAllLogsTheCompilersDiagnosticsPerFile) {
  const std::vector<std::string> files = project_of({{"a_good.c", "int a(void) { return 1; }\n"},
                                                     {"b_bad.c", "int b(void) {\n  return 1\n}\n"},
                                                     {"c_good.c", "int c;\n"}});
  options(M513_BUILD_DIR);
  EXPECT_TRUE(runner.OnUpdateCompileAll().enabled);
  runner.OnCompileAll();
  EXPECT_TRUE(app->m_bCompileRunning);
  EXPECT_TRUE(runner.OnUpdateCompileAll().pressed);
  EXPECT_FALSE(runner.OnUpdateCompileCurrent().enabled);
  finish();
  EXPECT_FALSE(app->m_bCompileRunning);
  const std::string compiler = std::string(M513_BUILD_DIR) + "/bin/qcc513s";
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind("\"" + compiler, 0) == 0; }),
            3);
  EXPECT_TRUE(logged_start("\"" + compiler + "\" -Tc,-zfe=Mb\"" + M513_BUILD_DIR + "/lib/513/qcc513_a.msg\" " +
                             "-Tp,-msg=\"" + M513_BUILD_DIR + "/lib/513/qcc513p_a.msg\" -S -O 0 -w 1 "));
  // The file the compiler refused is not called compiled: it is listed
  // with what the compiler said, and the run's end counts it.
  EXPECT_TRUE(logged(text(ids::kCompiled) + files[0])) << ::testing::PrintToString(log);
  EXPECT_TRUE(logged(text(ids::kCompiled) + files[2])) << ::testing::PrintToString(log);
  EXPECT_FALSE(logged(text(ids::kCompiled) + files[1])) << ::testing::PrintToString(log);
  EXPECT_TRUE(logged(files[1] + text(ids::kNotCompiled))) << ::testing::PrintToString(log);
  EXPECT_TRUE(logged("*** " + files[1] + "(3) E4062C: syntax error near `}'")) << ::testing::PrintToString(log);
  EXPECT_EQ(log.back(), ui::format_text(ids::kNotCompiledCount, "1"));
  EXPECT_EQ(log[log.size() - 2], text(ids::kCompileAllDone));
  ASSERT_EQ(list.count(), 1u);
  EXPECT_EQ(lines_of(list.rows()), lines_of({{"b_bad.c", "3", "E4062", "syntax error near `}'",
                                              fs::path(files[1]).parent_path().string()}}));
  // The compiler ran in the project's output folder; its work file is gone.
  const fs::path out = session.state().out_dir;
  EXPECT_TRUE(fs::exists(out / "a_good.asm")) << out;
  EXPECT_FALSE(fs::exists(fs::path(app->m_strTempDir) / "~compile.log"));

  // The other function interface compiles in rp below it, made on first use.
  options(M513_BUILD_DIR, 1);
  {
    plat::ProfileFile f(session.state().file);
    f.load();
    ASSERT_EQ(f.get_int("Options\\CompOptQcc513", "FunctionInterface", 0), 1);
  }
  ASSERT_FALSE(fs::exists(out / "rp"));
  log.clear();
  runner.OnCompileAll();
  finish();
  EXPECT_TRUE(fs::exists(out / "rp" / "c_good.asm"));
  EXPECT_EQ(log.back(), ui::format_text(ids::kNotCompiledCount, "1"));

  // rp a file: the folder cannot be made, the run ends at once.
  fs::remove_all(out / "rp");
  spill(out / "rp", "");
  log.clear();
  answers.message(ui::kOk);
  runner.OnCompileAll();
  finish();
  // Named with its cause: a file is in the way.
  EXPECT_EQ(answers.messages().back(), text(ids::kCompileFolderFailed) + "\n" + (out / "rp").string() +
                                           "\nThe path is not valid.");
  EXPECT_FALSE(logged_start(text(ids::kCompiled)));
  EXPECT_FALSE(app->m_bCompileRunning);
  EXPECT_TRUE(runner.OnUpdateCompileAll().enabled);
}

// A stand-in compiler in a folder with a blank: it tells its folder and
// its arguments one a line; a name with "slow" in it takes a while.
TEST_F(CompileRunTest, TheCompilerGetsOneArgumentEachAndTheCompileFolder) {
  const fs::path tools = dir / "my tools";
  fs::create_directories(tools / "bin");
  spill(tools / "bin" / "qcc513s",
        "#!/bin/sh\npwd\nfor a; do echo \"<$a>\"; done\ncase \"$*\" in *slow*) sleep 0.3;; esac\n");
  ::chmod((tools / "bin" / "qcc513s").c_str(), 0755);
  options(tools.string());
  const std::string a = src("one slow.c");
  current(a);
  const std::string opt = app->m_strCompileOptFiles[compopt::k513];
  const std::vector<std::string> want = {
      app->m_strTempDir,
      "<-Tc,-zfe=Mb" + tools.string() + "/lib/513/qcc513_a.msg>",
      "<-Tp,-msg=" + tools.string() + "/lib/513/qcc513p_a.msg>",
      "<-f>",
      "<" + opt + ">",
      "<" + a + ">",
      text(ids::kCompiled) + a,
      " "};
  ASSERT_GE(log.size(), want.size() + 1) << ::testing::PrintToString(log);
  EXPECT_EQ(std::vector<std::string>(log.begin() + 1, log.begin() + 1 + static_cast<long>(want.size())), want);
  EXPECT_EQ(log[0].rfind("\"" + (tools / "bin" / "qcc513s").string() + "\" -Tc,-zfe=Mb\"" + tools.string(), 0), 0u);

  // Detailed output shows the whole vector, picker first.
  app->m_bDetailedOutput = 1;
  log.clear();
  current(a);
  EXPECT_EQ(log[0].rfind("\"" + std::string(M513_BUILD_DIR) + "/bin/chkpick\" \"" + app->m_strTempDir +
                             "/~compile.log\" \"" + (tools / "bin" / "qcc513s").string() + "\"",
                         0),
            0u)
      << log[0];
  app->m_bDetailedOutput = 0;

  // A stop during a list: the file being compiled is finished.
  const std::vector<std::string> files = project_of({{"a slow.c", "int a;\n"}, {"b.c", "int b;\n"}});
  log.clear();
  runner.OnCompileAll();
  // The stop once the first file's compile has begun.
  while (!logged_start("\"" + (tools / "bin" / "qcc513s").string())) sink.deliver();
  runner.OnCompileAbort();
  EXPECT_FALSE(runner.OnUpdateCompileAbort().enabled);
  EXPECT_TRUE(runner.OnUpdateCompileAbort().pressed);
  finish();
  EXPECT_TRUE(logged(text(ids::kCompiled) + files[0])) << ::testing::PrintToString(log);
  EXPECT_FALSE(logged_start("<" + files[1]));
  EXPECT_EQ(log.back(), text(ids::kCompileStopped));
  EXPECT_TRUE(runner.OnUpdateCompileAll().enabled);
}

TEST_F(CompileRunTest, AnUnreadableOptionFileOrAMissingCompilerCompilesNothing) {
  options(M513_BUILD_DIR);
  const std::string a = src("a.c", "int a;\n");
  const std::string opt = app->m_strCompileOptFiles[compopt::k513];
  fs::remove(opt);
  fs::create_directories(opt);
  current(a);
  ASSERT_EQ(file_errors.size(), 1u);
  EXPECT_EQ(file_errors[0], std::make_pair(opt, EISDIR));
  EXPECT_TRUE(logged(a + text(ids::kNotCompiled)));
  EXPECT_FALSE(logged(text(ids::kCompiled) + a));
  // Listed as a file the run could not compile, with why.
  ASSERT_EQ(list.count(), 1u);
  EXPECT_EQ(list.rows()[0].file, "a.c");
  EXPECT_EQ(list.rows()[0].code, "F0000");
  EXPECT_EQ(list.rows()[0].text, ui::format_text(ids::kCompilerNotRun, opt + " This is a folder, not a file."));
  EXPECT_EQ(log.back(), ui::format_text(ids::kNotCompiledCount, "1"));
  fs::remove(opt);

  // The 318 family's compiler is not part of the suite: the message, the
  // run stops after the first file.
  app->set_target(compopt::k318);
  const std::vector<std::string> files = project_of({{"x.c", "int x;\n"}, {"y.c", "int y;\n"}});
  log.clear();
  answers.message(ui::kOk);
  runner.OnCompileAll();
  finish();
  const std::string missing = ui::format_text(ids::kNoCompiler, std::string(M513_BUILD_DIR) + "/bin/qcc318s");
  EXPECT_EQ(answers.messages().back(), missing);
  EXPECT_EQ(std::count(log.begin(), log.end(), missing), 1);
  EXPECT_EQ(log[log.size() - 2], text(ids::kCompileStopped));
  EXPECT_EQ(log.back(), ui::format_text(ids::kNotCompiledCount, "1"));
  EXPECT_FALSE(app->m_bCompileRunning);
}

}  // namespace
}  // namespace cverify::run
