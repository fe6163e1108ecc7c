// The manager module as the IDE host loads it: beside a stand-in common
// module that records what the manager tells it and runs its commands,
// the exports called in the host's order on the C example built with the
// suite's own tools.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/object/core.h"
#include "ide/shared/error_scan.h"
#include "ide/shared/host_link.h"
#include "tests/scratch.h"

namespace fs = std::filesystem;

namespace {

class ModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = m513_test::unique_dir("m513_module_");
    dir_ = root_.string() + "/";
    ::setenv("XDG_CONFIG_HOME", (dir_ + "config").c_str(), 1);
    ::setenv("LUMTRA", fs::path(M513_BIN_DIR).parent_path().c_str(), 1);
    path_ = std::string(M513_BIN_DIR) + ":/usr/bin:/bin";
    ::setenv("PATH", path_.c_str(), 1);
    common_ = ::dlopen(common_module(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(common_, nullptr) << ::dlerror();
    // Loaded by an earlier test of the program, it still holds that test's
    // lines.
    fn<void (*)()>(common_, "StandInReset")();
    // Without a folder of its own the manager makes its work files in the
    // current one, which the user running the tests need not be able to
    // write; the builds enter the project's folder.
    start_ = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    fs::current_path(root_);
  }
  void TearDown() override {
    if (started_) fn<void (*)()>(manager_, "ExitDLL")();
    if (start_ >= 0) {
      if (::fchdir(start_) != 0) ADD_FAILURE();
      ::close(start_);
    }
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // The common module of the test: the whole stand-in, or the one without
  // the coloured output call for a test named so.
  static const char* common_module() {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return name.find("WithoutColour") != std::string::npos ? M513_STAND_IN_COMMON_PLAIN : M513_STAND_IN_COMMON;
  }

  template <typename F>
  static F fn(void* module, const char* name) {
    void* f = ::dlsym(module, name);
    EXPECT_NE(f, nullptr) << name;
    return reinterpret_cast<F>(f);
  }
  template <typename F>
  F man(const char* name) {
    return fn<F>(manager_, name);
  }

  // The module loaded and started in the host's order. Its tool root is
  // the parent of the folder it is loaded from.
  void start(uint16_t language = 9) {
    manager_ = ::dlopen(module_path_.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(manager_, nullptr) << ::dlerror();
    fn<void (*)(void*)>(common_, "StandInSetManager")(manager_);
    man<void (*)(void*, const char*, uint16_t)>("InitDLL")(common_, "513", language);
    started_ = true;
    EXPECT_EQ(man<int (*)()>("InitInstance")(), 1);
    man<void (*)(void*, int, int, int, int, int, int)>("SetStatusbar")(nullptr, 0, 1, 2, 3, 4, 5);
    man<void (*)()>("ReadyForInitInstance")();
  }

  // The C example made by prjrun as a user makes it: its workspace.
  std::string c_example() {
    const std::string p = dir_ + "c/";
    fs::create_directories(p);
    for (const char* f : {"main.c", "filter.c", "filter.h", "stack.asm"})
      fs::copy_file(std::string(M513_SOURCE_DIR) + "/examples/c/" + f, p + f);
    const std::string prjrun = std::string(M513_PRJRUN) + " ";
    const std::string lumtra = fs::path(M513_BIN_DIR).parent_path().string();
    const std::string cd = "cd " + p + " && ";
    EXPECT_EQ(std::system((cd + prjrun + "new app.prj --chip KQ51242 >/dev/null").c_str()), 0);
    EXPECT_EQ(std::system((cd + prjrun + "add app.prj " + lumtra +
                           "/lib/513/crt0_513.obj main.c filter.c filter.h stack.asm >/dev/null")
                              .c_str()),
              0);
    EXPECT_EQ(std::system((cd + prjrun +
                           "options app.prj linker --other '-rg 0 -sc CODE+DCONST+CONST_*+DIRCONST+CONST+DTRANS+"
                           "DCLEAR=_ROM_1_,DIRDATA+DIRINIT+INIT+DATA+CINIT+STACK=0x190 -e __start' >/dev/null")
                              .c_str()),
              0);
    return p + "app.wsp";
  }

  // A tool root of the test's own: the build's tools and data but for the
  // one program given, which is a script. The manager's first start puts
  // the root's bin folder ahead of the PATH; the PATH has it too. Its bin
  // folder, ending in '/'.
  std::string tool_root_with(const std::string& program, const std::string& script) {
    const std::string root = dir_ + "root/", bin = root + "bin/";
    fs::create_directories(bin);
    fs::create_directory_symlink(fs::path(M513_BIN_DIR).parent_path() / "lib", root + "lib");
    for (const char* t : {"qcc513s", "qasm513s", "qlnk513s", "qlib513s", "omf2srec", "omf2ihex", "omf2ehex", "omf2hex"})
      if (program != t) fs::create_symlink(std::string(M513_BIN_DIR) + "/" + t, bin + t);
    std::ofstream(bin + program) << script;
    fs::permissions(bin + program, fs::perms::owner_all);
    // A copy, so that it loads as a module of its own beside these tools.
    fs::copy_file(M513_MANAGER_MODULE, bin + "UxM513.so");
    module_path_ = bin + "UxM513.so";
    ::setenv("LUMTRA", root.c_str(), 1);
    ::setenv("PATH", (bin + ":/usr/bin:/bin").c_str(), 1);
    return bin;
  }

  std::vector<std::string> lines() {
    std::vector<std::string> out;
    const int n = fn<int (*)()>(common_, "StandInLineCount")();
    for (int i = 0; i < n; ++i) out.emplace_back(fn<const char* (*)(int)>(common_, "StandInLine")(i));
    return out;
  }
  std::vector<std::string> calls() {
    std::vector<std::string> out;
    const int n = fn<int (*)()>(common_, "StandInCallCount")();
    for (int i = 0; i < n; ++i) out.emplace_back(fn<const char* (*)(int)>(common_, "StandInCall")(i));
    return out;
  }
  static std::string joined(const std::vector<std::string>& v) {
    std::string all;
    for (const std::string& s : v) all += s + "\n";
    return all;
  }
  static int count(const std::vector<std::string>& v, const std::string& text) {
    int n = 0;
    for (const std::string& s : v) n += s.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
  int update(unsigned id) {
    ide::CommandUpdate u;
    u.id = id;
    u.enabled = true;
    EXPECT_NE(man<int (*)(unsigned, int, void*, void*)>("OnCmdMsg")(id, ide::kCommandUpdate, &u, nullptr), 0);
    return u.enabled ? 1 : 0;
  }

  fs::path root_;
  int start_ = -1;
  std::string dir_, path_;
  void* common_ = nullptr;
  void* manager_ = nullptr;
  std::string module_path_ = M513_MANAGER_MODULE;
  bool started_ = false;
};

TEST_F(ModuleTest, MakeFromTheToolbarBuildsTheCExampleThroughTheCommonModule) {
  const std::string wsp = c_example();
  start();
  int v[4] = {};
  man<void (*)(int*, int*, int*, int*)>("GetDLLVersion")(&v[0], &v[1], &v[2], &v[3]);
  EXPECT_EQ(std::vector<int>(v, v + 4), (std::vector<int>{2, 3007, 0, 1}));

  EXPECT_EQ(update(36610), 0) << "Make without a workspace";
  ASSERT_EQ(man<int (*)(const char*)>("UviManDLLOpenProject")(wsp.c_str()), 1);
  EXPECT_EQ(update(36610), 1);
  EXPECT_EQ(update(36611), 0) << "Abort while nothing runs";

  EXPECT_NE(man<int (*)(unsigned, int, void*, void*)>("OnCmdMsg")(36610, ide::kCommandRun, nullptr, nullptr), 0);
  const std::vector<std::string> out = lines(), seen = calls();
  EXPECT_EQ(count(seen, "UviCmnMake"), 1) << "the toolbar's Make goes through the common module";
  EXPECT_GE(count(seen, "UviCmnExecCommand"), 4) << "two compiles, one assembly and the link";
  EXPECT_EQ(count(out, "--------------------Configuration: app.prj"), 1);
  EXPECT_EQ(count(out, "No errors were detected."), 1) << joined(out);
  EXPECT_TRUE(fs::exists(dir_ + "c/Debug/ABS/app.abs"));

  // A second Make finds nothing to do.
  fn<void (*)()>(common_, "StandInReset")();
  EXPECT_EQ(man<int (*)()>("UviManMake")(), 0);
  EXPECT_EQ(count(calls(), "UviCmnExecCommand"), 0);
  EXPECT_EQ(count(lines(), "An up-to-date load module file exists."), 1);
}

TEST_F(ModuleTest, ACommonModuleWithoutColourShowsTheBuildsLinesPlainly) {
  const std::string wsp = c_example();
  start();
  ASSERT_EQ(man<int (*)(const char*)>("UviManDLLOpenProject")(wsp.c_str()), 1);
  EXPECT_EQ(man<int (*)()>("UviManBuild")(), 0);
  const std::vector<std::string> out = lines();
  EXPECT_EQ(count(out, "No errors were detected."), 1) << joined(out);
  EXPECT_EQ(count(calls(), "UviCmnDisplayColorString"), 0);
}

TEST_F(ModuleTest, AbortDuringALongToolStopsItAndRunsNoOther) {
  const std::string wsp = c_example();
  // A compiler that never ends in place of the real one.
  tool_root_with("qcc513s", "#!/bin/sh\nexec sleep 30\n");
  start();
  ASSERT_EQ(man<int (*)(const char*)>("UviManDLLOpenProject")(wsp.c_str()), 1);
  fn<void (*)(int)>(common_, "StandInAbortAfter")(10);
  const int result = man<int (*)()>("UviManBuild")();
  EXPECT_NE(result, 0);
  const std::vector<std::string> seen = calls();
  EXPECT_EQ(count(seen, "UviCmnStopCommand"), 1);
  EXPECT_EQ(count(seen, "UviCmnExecCommand"), 1) << "no tool starts after the abort";
  EXPECT_EQ(man<int (*)()>("UviManDLLCheckExecute")(), 0) << "the slot is free again";
}

TEST_F(ModuleTest, AnAboutLineOfAToolsEndlessOutputIsCutToTheHostsBuffer) {
  const std::string tools = tool_root_with("qcc513s", "#!/bin/sh\nhead -c 100000 /dev/zero | tr '\\0' v\necho\n");
  start();
  ASSERT_EQ(man<int (*)()>("GetAboutMsgCount")(), 17);
  // The host's About buffer: 2,048 characters and the terminator.
  std::vector<char> buffer(2049 + 64, '#');
  man<void (*)(int, char*)>("GetAboutMsg")(1, buffer.data());
  EXPECT_EQ(std::string(buffer.data()), " - " + std::string(2045, 'v'));
  EXPECT_EQ(buffer[2049], '#');
  man<void (*)(int, char*)>("GetAboutMsg")(2, buffer.data());
  EXPECT_EQ(std::string(buffer.data()), "   File Path  : " + tools + "qcc513s");
  man<void (*)(int, char*)>("GetAboutMsg")(3, buffer.data());
  EXPECT_NE(std::string(buffer.data()), " - Assembler") << "the real assembler's own version line";
}

TEST_F(ModuleTest, TheDebuggersBinderFindsEveryNameReadsTheOpenProjectAndStartsASession) {
  const std::string wsp = c_example();
  start();
  ASSERT_EQ(man<int (*)(const char*)>("UviManDLLOpenProject")(wsp.c_str()), 1);
  DebSetCommonInstance(common_);
  DebCreateManFuncWrap();
  ASSERT_NE(DebGetManFuncWrap(), nullptr);
  EXPECT_EQ(DebGetManFuncWrap()->missing_names(), std::vector<std::string>{});
  EXPECT_EQ(DebIsManFuncWrapComplete(), 1);

  char buffer[4096] = "";
  EXPECT_GT(CallUviManDLLGetMCUType(buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "KQ51242");
  EXPECT_GT(CallUviManDLLGetTargetFilename(buffer, sizeof buffer), 0);
  EXPECT_EQ(std::string(buffer), dir_ + "c/Debug/ABS/app.abs");
  EXPECT_GT(CallUviManGetProjectDir(buffer, sizeof buffer), 0);
  EXPECT_EQ(std::string(buffer), dir_ + "c/");
  EXPECT_GT(CallUviManDLLGetProject(buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "app");
  EXPECT_EQ(CallUviManDLLIsDebugProject(), 1);
  EXPECT_EQ(CallUviManDLLCheckExecute(), 0);
  EXPECT_EQ(CallUviManDLLGetFileType((dir_ + "c/main.c").c_str()), 1);
  EXPECT_EQ(CallUviManDLLGetFileType((dir_ + "c/stack.asm").c_str()), 2);
  char run[2049];
  CallUviManDLLGetCPURunInfo(0, run);
  std::vector<std::string> folders{"stale"};
  EXPECT_TRUE(CallUviManDLLGetBootROMPathList(&folders));
  int32_t start_flag = 5, ask_flag = 5;
  CallUviManGetDebugEnvSaveFlag(&start_flag, &ask_flag);
  EXPECT_EQ(start_flag, 1) << "a new workspace saves the debugger's set-up";

  // A session on the fast simulator, the manager answering the debugger.
  struct Host : ide::HostServicesLink {
    int message_box(const ide::BoxRequest& request) override {
      texts += request.text + "\n";
      return ide::kAnswerOk;
    }
    void set_pane_text(int, const std::string&) override {}
    std::string texts;
  } host;
  ide::MainWindowSink window([](const ide::HostNotice&) { return intptr_t{1}; });
  ide::register_main_window(&window);
  ide::register_host(&host);
  DebCreateCmnFuncWrap();
  CDebCore* core = DebCreateCore();
  core->SetStatusbar({0, 1, 2, 3, -1, 5});
  const std::string setup = dir_ + "c/sim.sup";
  std::ofstream(setup, std::ios::binary) << "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n";
  EXPECT_EQ(core->StartSession(0, setup.c_str()), 0) << host.texts;
  EXPECT_EQ(core->IsSessionOpen(), 1);
  EXPECT_EQ(core->EndSession(), 0);
  DebDeleteCore();
  DebDeleteCmnFuncWrap();
  ide::register_host(nullptr);
  ide::register_main_window(nullptr);
  DebDeleteManFuncWrap();
  DebSetCommonInstance(nullptr);
}

// The first start writes the built-in error-jump patterns after the
// settings were read: the output window's jumps need them at once, and a
// list set in the error-jump dialog must not drop them at the end.
TEST_F(ModuleTest, TheBuiltInErrorJumpPatternsServeTheFirstStart) {
  start();
  const std::string file = dir_ + "a.c";
  std::ofstream(file) << "int a;\n";
  const std::string line = "*** " + file + "(12) E4001: bad";
  ide::ErrorScanRecord r;
  EXPECT_EQ(man<ide::ErrorScanFn>("UviManDLLErrScan")(line.c_str(), &r),
            ide::kScanFile | ide::kScanLine | ide::kScanKeyword);
  EXPECT_EQ(r.line, 12);
}

TEST_F(ModuleTest, BadInputThroughTheExportsIsRefusedQuietly) {
  start();
  auto open = man<int (*)(const char*)>("UviManDLLOpenProject");
  EXPECT_EQ(open(nullptr), 0);
  EXPECT_EQ(open(""), 0);
  EXPECT_EQ(open(std::string(PATH_MAX, 'a').c_str()), 0);
  EXPECT_EQ(open(std::string(PATH_MAX * 4, '/').c_str()), 0);
  EXPECT_EQ(open((dir_ + "missing.wsp").c_str()), 0);

  char buffer[8] = "x";
  auto get_project = man<int (*)(char*, int)>("UviManDLLGetProject");
  EXPECT_EQ(get_project(nullptr, 0), 0);
  EXPECT_EQ(get_project(buffer, -5), 0);
  EXPECT_EQ(get_project(nullptr, 100), 0);
  EXPECT_EQ(man<int (*)(int, char*, int)>("UviManDLLGetDir")(-1, buffer, sizeof buffer), 0);
  EXPECT_EQ(man<int (*)(int, char*)>("UviManDLLGetChipInfo")(-3, nullptr), 0);
  EXPECT_EQ(man<int (*)(const char*)>("UviManDLLGetFileType")(nullptr), 0);
  EXPECT_EQ(man<const char* (*)(int*)>("UviManDLLGetProjectNameList")(nullptr), nullptr);
  int index = -4;
  EXPECT_EQ(man<const char* (*)(int*)>("UviManGetNextEditState")(&index), nullptr);
  EXPECT_EQ(man<const char* (*)(int)>("UviManGetRecentPrjFile")(-1), nullptr);
  EXPECT_EQ(man<int (*)(unsigned, int, void*, void*)>("OnCmdMsg")(12345, ide::kCommandRun, nullptr, nullptr), 0);
  EXPECT_EQ(man<int (*)(unsigned, int, void*, void*)>("OnCmdMsg")(36610, ide::kCommandUpdate, nullptr, nullptr), 1);
  man<void (*)(const char*, const char*)>("UviManDLLSetEnv")(nullptr, nullptr);
  EXPECT_EQ(man<int (*)(const char*, void*)>("UviManDLLErrScan")(nullptr, nullptr), 0);
  // Nothing open: Make is refused, the close is not vetoed.
  EXPECT_EQ(man<int (*)()>("UviManMake")(), -1);
  EXPECT_EQ(man<int (*)()>("CanCloseModule")(), 1);
}

}  // namespace
