// What a make or build runs and how the results combine, with stand-in
// tools: the host's runner is scripted by program and source, so a test
// says what each step gives and sees which steps ran, in what order.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "ide/manager/build/engine.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/options/tool_option.h"
#include "ide/manager/profile/builder.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/series/series_tables.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/util/command_text.h"
#include "ide/manager/util/rtos_configurator.h"

namespace {

namespace fs = std::filesystem;

// Runs nothing: each command is recorded as "program word" (the word its
// source or option file names) and answered from the script.
class ScriptHost : public RecordingHost {
 public:
  // Stands for each tool run. The last word with a known ending names the run, and a command
  // without one is recorded with nothing after the space, as in "note ".
  int exec_command(const std::string& command, int) override {
    const std::vector<std::string> words = ManSplitCommandText(command);
    std::string program = words.empty() ? std::string() : fs::path(words[0]).filename().string(), what;
    for (const std::string& w : words)
      for (const char* ext : {".c", ".asm", ".opl", ".opb", ".opv"})
        if (w.size() > std::char_traits<char>::length(ext) && w.ends_with(ext)) what = fs::path(w).filename().string();
    runs.push_back(program + " " + what);
    auto it = script.find(what);
    // The source's entry comes before the program's, so a script can fail a.c alone while other
    // compiles succeed. What is not scripted gives 0.
    if (it == script.end()) it = script.find(program);
    return it != script.end() ? it->second : 0;
  }
  std::vector<std::string> runs;
  std::map<std::string, int> script;
};

class MakeRulesTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    ManCreateSettings();
    ManInstallProjectFileReader();
    // The tools are found along the manager's PATH: files of those names.
    const std::string bin = mkdir("bin");
    // ScriptHost runs none of these, but the manager looks its programs up along PATH before it
    // hands a command over, so they must exist and be executable.
    for (const char* t : {"qcc513s", "qasm513s", "qlnk513s", "qlib513s", "omf2srec"}) {
      write(std::string("bin/") + t, "#!/bin/sh\n");
      fs::permissions(bin + "/" + t, fs::perms::owner_all);
    }
    ManGetSettings()->SetEnvVar({"PATH", bin});
    w = open_workspace();
  }

  CManProject* make_project(const std::string& name, int kind, const std::vector<std::string>& sources) {
    CManProject* p = w->CreateProject(new_project(name, kind));
    EXPECT_NE(p, nullptr);
    for (const std::string& s : sources) {
      const std::string path = p->GetFolder() + s;
      // write takes a path relative to the test folder, so the leading dir is cut off.
      write(path.substr(dir.size()), "int x;\n");
      EXPECT_NE(ManAddMember(*p, path, 0, nullptr), nullptr);
    }
    return p;
  }

  // Every object, then the module, written newer than all the inputs.
  void make_up_to_date(CManProject* p, int64_t at) {
    CManConfig* c = p->GetCurrentConfig();
    // Inputs are stamped 100 seconds before at, objects at it, the module 10 after and a converted
    // file 20 after, so each product is newer than what it is made from.
    const timespec old[2] = {{at - 100, 0}, {at - 100, 0}};
    for (ManPos pos = c->GetFirstMemberPos(); pos != nullptr;) {
      CManFileMember* m = c->GetNextMember(pos);
      ::utimensat(AT_FDCWD, m->GetFullPath().c_str(), old, 0);
      const std::string object = m->GetBuildFileName(c, kManBuildObject);
      // Members that are not compiled, such as headers, get the old stamp but no object.
      if (!ManIsCompileInput(m->GetKind())) continue;
      touch(object, at);
    }
    // The option entries carry stamps of their own; left at the present they could count as newer
    // than the objects and cause a rebuild.
    for (ManPos e = c->GetFirstToolOptionEntryPos(kManToolAll); e != nullptr;) c->GetNextToolOptionEntry(e)->SetStamp(at - 100);
    touch(c->GetLoadModulePath(0), at + 10);
    if (c->GetConvertAfterLink()) touch(fs::path(c->GetLoadModulePath(0)).replace_extension(".mhx").string(), at + 20);
  }
  void touch(const std::string& path, int64_t at) {
    // The output folders need not exist yet, since no real tool has made them.
    fs::create_directories(fs::path(path).parent_path());
    write(path.substr(dir.size()), "x");
    const timespec t[2] = {{at, 0}, {at, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), t, 0);
  }

  CManBuilder& builder() { return ManGetSettings()->builder(); }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& l : host.lines) out.push_back(l.text);
    return out;
  }

  ScriptHost host;
  CManWorkspace* w = nullptr;
};

TEST_F(MakeRulesTest, StopThresholdAgainstTheFirstSourcesResult) {
  // One row: the stop threshold, what the first compile gives, what the whole build returns, and
  // whether the second compile and the link still run.
  struct Case {
    int level, first, result;
    bool second_compiled, linked;
  };
  // At level 3 a first result of 2 lets b.c compile but not the link, while 3 ends the build at
  // once. At level 2 the same 2 already ends it. A result of 1 still links unless the level is 1,
  // and -1 stops although it is below the threshold.
  const Case cases[] = {
      {3, 0, 0, true, true},      {3, 1, 1, true, true},    {3, 2, 2, true, false},   {3, 3, 3, false, false},
      {3, 255, 255, false, false}, {3, -1, -1, false, false}, {2, 1, 1, true, true},    {2, 2, 2, false, false},
      {1, 1, 1, false, false},    {1, 0, 0, true, true},
  };
  CManProject* p = make_project("app.prj", kManProjectAbsolute, {"a.c", "b.c"});
  w->SetActiveProject(p);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " first " << c.first);
    ManGetSettings()->SetErrorLevel(c.level);
    host.runs.clear();
    host.lines.clear();
    // b.c and the linker are not scripted and give 0, so the build's result can come only from the
    // first source.
    host.script = {{"a.c", c.first}};
    EXPECT_EQ(ManBuild(), c.result);
    // The check has to end the test here, because the next line reads the first run.
    ASSERT_GE(host.runs.size(), 1u);
    EXPECT_EQ(host.runs[0], "qcc513s a.c");
    EXPECT_EQ(std::count(host.runs.begin(), host.runs.end(), "qcc513s b.c"), c.second_compiled ? 1 : 0);
    EXPECT_EQ(std::count(host.runs.begin(), host.runs.end(), "qlnk513s app.opl"), c.linked ? 1 : 0);
  }
}

TEST_F(MakeRulesTest, BeforeListsCombineButNeverStop) {
  CManProject* p = make_project("app.prj", kManProjectAbsolute, {"a.c"});
  w->SetActiveProject(p);
  ManToolRecord before;
  before.exe_name = "/bin/note";
  // The run is recorded as plain "note ", so what this expands to has none of the endings the host
  // looks for.
  before.option = "%(FILE)";
  before.use_output = 1;
  auto entry = std::make_unique<ManToolEntry>();
  entry->SetFrom(before);
  p->GetCommandList(4)->push_back(std::move(entry));  // before the linker
  host.script = {{"note", 2}};
  EXPECT_EQ(ManBuild(), 2) << "the linker ran and gave 0; the list's 2 is the worst";
  EXPECT_EQ(host.runs, (std::vector<std::string>{"qcc513s a.c", "note ", "qlnk513s app.opl"}));
  host.runs.clear();
  // The same list now gives 3, the result that ended the build in the threshold test when it came
  // from a compile at level 3.
  host.script = {{"note", 3}};
  EXPECT_EQ(ManBuild(), 3);
  EXPECT_EQ(host.runs.back(), "qlnk513s app.opl") << "a stopping before-list result does not stop the link";
}

TEST_F(MakeRulesTest, ASubProjectReachedTwiceIsBuiltOnce) {
  // The links form a diamond: app uses left and right, and both of them use common.
  CManProject* app = make_project("app.prj", kManProjectAbsolute, {"main.c"});
  make_project("left.prj", kManProjectLibrary, {"l.c"});
  make_project("right.prj", kManProjectLibrary, {"r.c"});
  make_project("common.prj", kManProjectLibrary, {"c.c"});
  ASSERT_EQ(ManLinkSubProjectByName("app", "left"), 1);
  ASSERT_EQ(ManLinkSubProjectByName("app", "right"), 1);
  ASSERT_EQ(ManLinkSubProjectByName("left", "common"), 1);
  ASSERT_EQ(ManLinkSubProjectByName("right", "common"), 1);
  w->SetActiveProject(app);
  EXPECT_EQ(ManBuild(), 0);
  // Sub-projects come before their users, in the order they were linked. common is built on the
  // way to left and not again for right, and app's own source waits until all the libraries are
  // done.
  EXPECT_EQ(host.runs, (std::vector<std::string>{"qcc513s c.c", "qlib513s common.opb", "qcc513s l.c",
                                                 "qlib513s left.opb", "qcc513s r.c", "qlib513s right.opb",
                                                 "qcc513s main.c", "qlnk513s app.opl"}));
}

TEST_F(MakeRulesTest, UpToDateMakeRunsNothingAndANewerLibraryRelinks) {
  CManProject* app = make_project("app.prj", kManProjectAbsolute, {"main.c"});
  CManProject* lib = make_project("lib.prj", kManProjectLibrary, {"l.c"});
  ASSERT_EQ(ManLinkSubProjectByName("app", "lib"), 1);
  w->SetActiveProject(app);
  // All stamps come from one fixed second. The library's module lands at T + 10, app's object at T
  // + 100 and its module at T + 110, so nothing in app is older than the library.
  constexpr int64_t T = 2000000000;
  make_up_to_date(lib, T);
  // app is stamped after the library and 100 seconds later; with equal stamps its module would not
  // be newer than the library it links.
  make_up_to_date(app, T + 100);
  host.lines.clear();
  EXPECT_EQ(ManMake(), 0);
  EXPECT_TRUE(host.runs.empty());
  EXPECT_EQ(texts(), (std::vector<std::string>{"Starting the make...",
                                               "--------------------Configuration: app.prj - Debug--------------------",
                                               "", "------------------------------",
                                               "An up-to-date load module file exists.",
                                               "------------------------------", ""}))
      << "no banner of the library, which wrote nothing";
  // The library made again after the module: only the module links.
  touch(lib->GetCurrentConfig()->GetLoadModulePath(0), T + 500);
  host.lines.clear();
  EXPECT_EQ(ManMake(), 0);
  // The library at T + 500 is newer than app's module at T + 110, while main.c and its object are
  // unchanged, so there is no compile. The first make left runs empty, so it needs no clearing.
  EXPECT_EQ(host.runs, (std::vector<std::string>{"qlnk513s app.opl"}));
  EXPECT_EQ(texts()[1], "--------------------Configuration: app.prj - Debug--------------------");
}

TEST_F(MakeRulesTest, AbortDuringAToolStopsItAndEverythingAfter) {
  // Records each command as ScriptHost does and then really runs it, since an abort can be tested
  // only on a live process. The expectations below read this host, not the fixture's.
  struct RealHost : ScriptHost {
    int exec_command(const std::string& command, int) override {
      // Called for its record alone; the scripted answer is dropped and the process's own result
      // is returned.
      ScriptHost::exec_command(command, 1);
      return ManDefaultExecCommand(command, -1);
    }
    void stop_command() override { ManDefaultStopCommand(); }
  } real;
  CManProject* p = make_project("app.prj", kManProjectAbsolute, {"a.c", "b.c"});
  w->SetActiveProject(p);
  // The compiler stand-in waits until it is interrupted.
  write("bin/qcc513s", "#!/bin/sh\nexec /bin/sleep 20\n");
  std::thread abort([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ManAbort();
  });
  const auto start = std::chrono::steady_clock::now();
  const int result = ManBuild();
  // Joined before any check can leave the test, because destroying a thread that is still joinable
  // ends the whole program.
  abort.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  // A process ended by a signal is reported as 128 plus the signal's number, here 130, which is
  // above any stop threshold.
  EXPECT_EQ(result, 128 + SIGINT) << "the tool's own end is the step's result";
  EXPECT_EQ(real.runs, (std::vector<std::string>{"qcc513s a.c"})) << "nothing started after the abort";
  std::vector<std::string> lines;
  for (const auto& l : real.lines) lines.push_back(l.text);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Aborting the processing..."), lines.end());
  // The build still writes its closing lines after an abort, and they come last.
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
            (std::vector<std::string>{"------------------------------", "Ended.", "------------------------------"}));
}

}  // namespace

namespace {

// The OS manager's configurator as a test stands in for it: its program
// along the manager's PATH, a command for each kernel step.
class StandInConfigurator : public ManRtosConfigurator {
 public:
  int add_project_type(int32_t& word, std::string& text) override {
    word = 4;
    text = "VANTOS";
    return 1;
  }
  int get_config_file(std::string& name) override {
    name = "kernel.cfg";
    return 1;
  }
  int init_model() override { return 1; }
  int select_config_file(const std::string&) override { return 1; }
  // Giving 0 here and in the next method means the kernel has no headers to list.
  int first_kernel_header(std::string&) override { return 0; }
  int next_kernel_header(std::string&) override { return 0; }
  void make_header_command(std::string& command, std::string& display, std::string& title, int force) override {
    // An empty program gives an empty command, so a test can also stand for a configurator with
    // nothing to run.
    command = program.empty() ? std::string() : program + " -header" + (force ? " -force" : "");
    display = "header";
    title = "Making the kernel's headers";
  }
  void execute_command(std::string& command, std::string& display, std::string& title, int, int) override {
    command = program.empty() ? std::string() : program + " -build";
    display = "build";
    title = "Building the kernel";
  }
  // A bare name without a folder, so the manager has to find it along PATH; the last part of the
  // test depends on that.
  std::string program = "rcfgen";
};

TEST_F(MakeRulesTest, AnOsProjectRunsBothKernelStepsOrReportsTheMissingConfigurator) {
  StandInConfigurator rcf;
  // The host keeps a pointer to this local object, which therefore has to outlive the builds
  // below.
  host.configurator = &rcf;
  write("bin/rcfgen", "#!/bin/sh\n");
  fs::permissions(dir + "bin/rcfgen", fs::perms::owner_all);
  ManNewProject p = new_project("os.prj", kManProjectVantos);
  CManProject* os = w->CreateProject(p);
  ASSERT_NE(os, nullptr);
  const std::string source = os->GetFolder() + "task.c";
  write(source.substr(dir.size()), "int t;\n");
  ASSERT_NE(ManAddMember(*os, source, 0, nullptr), nullptr);
  w->SetActiveProject(os);
  host.runs.clear();
  EXPECT_EQ(ManBuild(), 0);
  // Neither configurator command names a source, so both are recorded as "rcfgen ". The one before
  // the compile is the header step, the one before the link is the kernel build.
  EXPECT_EQ(host.runs, (std::vector<std::string>{"rcfgen ", "qcc513s task.c", "rcfgen ", "qlnk513s os.opl"}));
  EXPECT_EQ(os->GetCurrentConfig()->GetKernelMode(), 0) << "the kernel was built";

  // A header step that fails leaves the kernel to be made again.
  host.script = {{"rcfgen", 2}};
  // The script is keyed by program and so would answer both kernel steps with 2.
  host.runs.clear();
  EXPECT_EQ(ManBuild(), 2);
  // Mode 1 marks the kernel as still to be made, where the successful build above left 0.
  EXPECT_EQ(os->GetCurrentConfig()->GetKernelMode(), 1);

  // Without the configurator's program: 8447 and the run refused.
  fs::remove(dir + "bin/rcfgen");
  host.lines.clear();
  host.runs.clear();
  EXPECT_EQ(ManBuild(), -1);
  // The missing program is found out before anything starts, so not even task.c is compiled.
  EXPECT_TRUE(host.runs.empty());
  bool told = false;
  for (const auto& l : host.lines)
    told |= l.text == "There is no executable file in the directories the environment variable PATH gives.(rcfgen)";
  EXPECT_TRUE(told);
}

}  // namespace

namespace {

TEST_F(MakeRulesTest, ASessionIsOfferedTheNewModuleAfterALink) {
  // Plays a debugger with a session open and counts the load requests; its load gives 0, which the
  // manager reports as loaded.
  struct DebugHost : ScriptHost {
    int debug_session_running() override { return 1; }
    int load_target_file() override {
      ++loads;
      return 0;
    }
    int loads = 0;
  } debug;
  CManProject* p = make_project("app.prj", kManProjectAbsolute, {"a.c"});
  w->SetActiveProject(p);
  w->SetTargetLoadMode(2);
  // The answer is set before the build, because the box comes up inside ManBuild once the link is
  // done.
  debug.answer(kManAnswerCancel);
  EXPECT_EQ(ManBuild(), 0);
  EXPECT_EQ(debug.loads, 0) << "Cancel leaves the debugger alone";
  EXPECT_EQ(debug.box_codes(), std::vector<std::string>{"I0221W"});
  debug.answer(kManAnswerOk);
  debug.lines.clear();
  EXPECT_EQ(ManBuild(), 0);
  // The count runs over the whole test, so 1 means that this build alone loaded the file.
  EXPECT_EQ(debug.loads, 1);
  EXPECT_EQ(debug.lines.back().text, "The target file was loaded.");
  // A build with errors offers nothing.
  debug.script = {{"a.c", 2}};
  // Clears the boxes of the earlier builds but not loads, so a count still at 1 shows that the
  // failed build asked for no load.
  debug.clear();
  EXPECT_EQ(ManBuild(), 2);
  EXPECT_EQ(debug.loads, 1);
  EXPECT_TRUE(debug.boxes.empty());
}

}  // namespace
