// The wizard over the manager's record and the installed debugger list:
// what a finished run writes into the set-up file, a cancelled run
// leaving the file as it was, and the written file opening a session in
// the debugger.
#include "ide/manager/setup/wizard/record_binding.h"

#include <gtest/gtest.h>

#include <deque>

#include "common/ui/model/prompts.h"
#include "debugger/core/state/setup_record.h"
#include "ide/manager/setup/setup_checks.h"
#include "ide/manager/tests/manager_fixture.h"
#include "ide/manager/setup/wizard/wizard_templates.h"
#include "ide/manager/store/save_as.h"
#include "platform/profile_file.h"
// The debugger's road: the tools run, the stand-in emulator.
#include "platform/paths.h"
#include "platform/spawn.h"
#include "tools/fakedev/tests/stand_in_emulator.h"

namespace setup_wizard {
namespace {

std::function<int(CWizSheet&)> g_show;
std::string dir_of_test;
int hook(const std::string& path) { return RunWizardOnRecord(path, g_show); }

class RecordBindingTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    ManSetupReset();
    ManSetDebuggerModuleFolder(M513_BIN_DIR);
    ASSERT_EQ(ManReadDebuggerListIni("RQN16LX3", M513_SOURCE_DIR "/lib/513/wd513.def"), 0);
    ManSetSetupWizardHook(&hook);
  }
  void TearDown() override {
    ManSetSetupWizardHook(nullptr);
    g_show = nullptr;
    ManReleaseDebuggerLists();
    ManSetDebuggerModuleFolder({});
    ManSetupReset();
    ManagerTest::TearDown();
  }
  static std::string value(const std::string& path, const char* section, const char* key) {
    plat::ProfileFile f(path);
    f.load();
    return f.has(section, key) ? f.get_string(section, key) : "<missing>";
  }
  static int kind_row(CWizSheet& wiz, int kind) {
    for (size_t i = 0; i < wiz.debtyp_.items.size(); ++i)
      if (wiz.debtyp_.items[i].kind == kind) return static_cast<int>(i);
    return -1;
  }
  // From the start page over the emulator of that type (the first one
  // listed when empty) and the monitor loading page to the device page,
  // where LAN is chosen with that host.
  static void lan_road(CWizSheet& wiz, const std::string& type, const std::string& host) {
    wiz.Open();
    wiz.PressNext();
    wiz.debtyp_.Select(kind_row(wiz, kKindEmulator));
    wiz.PressNext();
    for (size_t i = 0; i < wiz.ice_.items.size(); ++i)
      if (wiz.ice_.items[i].text == type) wiz.ice_.Select(static_cast<int>(i));
    EXPECT_EQ(wiz.ice_.T, type.empty() ? "EQ7041" : type);
    wiz.PressNext();
    EXPECT_EQ(wiz.GetActiveIndex(), kMonLoadPage);
    wiz.PressNext();
    EXPECT_EQ(wiz.GetActiveIndex(), kDevModePage);
    for (size_t i = 0; i < wiz.devmode_.devices.size(); ++i)
      if (wiz.devmode_.devices[i].kind == kDeviceLan) wiz.devmode_.ChooseDevice(static_cast<int>(i));
    wiz.devmode_.host = host;
    wiz.devmode_.FieldsChanged();
    // Leaving the device page is what makes Finish usable: the device was
    // the last required page still pending.
    wiz.PressNext();
    EXPECT_TRUE(wiz.button(ui::kWizardFinishId)->enabled);
  }
};

TEST_F(RecordBindingTest, TheSimulatorRoadWritesTheSimulatorModuleAndTheBatchFile) {
  const std::string path = dir + "new.sup";
  g_show = [](CWizSheet& wiz) {
    EXPECT_EQ(wiz.pending(), kPendingAll);
    wiz.Open();
    wiz.PressNext();
    wiz.debtyp_.Select(kind_row(wiz, kKindSimulator));
    wiz.PressNext();
    EXPECT_EQ(wiz.GetActiveIndex(), kIceTypPage);  // four simulators to choose from
    EXPECT_EQ(wiz.ice_.items.size(), 1u) << "one name for the four modules";
    wiz.PressNext();
    EXPECT_EQ(wiz.GetActiveIndex(), kSBatchPage);
    wiz.sbatch_.path = dir_of_test + "start up.prc";
    return wiz.PressFinish() == ui::PropertySheet::Result::kOk ? ui::kWizardFinishId : 0;
  };
  dir_of_test = dir;
  ASSERT_EQ(ManRunSetupWizard(path), 1);
  EXPECT_EQ(value(path, "Debug Type", "Virtual CPU File"), "Wv513f1.so");
  EXPECT_EQ(value(path, "Start", "Batch File"), dir + "start up.prc");
  // The debugger's own reader takes the file as it starts a session.
  CDebSetup debugger;
  ASSERT_EQ(debugger.Load(path.c_str()), 0);
  EXPECT_EQ(debugger.debug_type(), kKindSimulator);
  EXPECT_EQ(debugger.target().virtual_cpu_file, "Wv513f1.so");
  EXPECT_EQ(debugger.target().start_batch, dir + "start up.prc");
}

TEST_F(RecordBindingTest, AnEmulatorOverLanWritesTheHostAndTheEmulatorModule) {
  const std::string path = dir + "lan.sup";
  g_show = [](CWizSheet& wiz) {
    lan_road(wiz, {}, "127.0.0.1");
    return wiz.PressFinish() == ui::PropertySheet::Result::kOk ? ui::kWizardFinishId : 0;
  };
  ASSERT_EQ(ManRunSetupWizard(path), 1);
  EXPECT_EQ(value(path, "Debug Type", "Virtual CPU File"), "Wd513e1.so");
  EXPECT_NE(value(path, "Device", "Communication").find("127.0.0.1"), std::string::npos);
  EXPECT_EQ(ManSetupRecord().device_kind, kDeviceLan);
  CDebSetup debugger;
  ASSERT_EQ(debugger.Load(path.c_str()), 0);
  EXPECT_EQ(debugger.target().virtual_cpu_file, "Wd513e1.so");
  EXPECT_EQ(debugger.target().lan_host, "127.0.0.1");
}

// The file a finished wizard wrote, opened by the real debugger: dbgwin
// (offscreen, its script quitting at once) starts a session from it and
// loads the example program, on the simulator and, over LAN, on the
// stand-in emulator. A session that cannot open ends dbgwin with 2, a
// line that fails with 1, a message nobody answers with 70.
#ifdef M513_DBGWIN
constexpr const char* kDbgwin = M513_DBGWIN;
#else
constexpr const char* kDbgwin = "";
#endif

class DebuggerRoadTest : public RecordBindingTest {
 protected:
  void SetUp() override {
    if (!*kDbgwin) GTEST_SKIP() << "dbgwin is built with the desktop programs";
    RecordBindingTest::SetUp();
    // The project's chip, as the module's shell names it.
    ManSetupSetWriteHooks({nullptr, [] { return std::string("KQ51242"); }, nullptr});
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::ofstream(dir + "quit.txt") << "quit\n";
    ::setenv("M513_UI_SCRIPT", (dir + "quit.txt").c_str(), 1);
    // The tools and dbgwin run in the scratch folder, as a person runs
    // them in the program's folder: the link's map and a work file left
    // by a failed session stay there (a LOAD path beginning with '/'
    // would be taken for a switch).
    here_ = std::filesystem::current_path();
    std::filesystem::current_path(dir);
  }
  void TearDown() override {
    if (IsSkipped()) return;
    std::filesystem::current_path(here_);
    ::unsetenv("M513_UI_SCRIPT");
    ManSetupSetWriteHooks({});
    RecordBindingTest::TearDown();
  }

  // The example program of examples/, its library routine linked in.
  void build_demo() {
    const std::string bin = M513_BIN_DIR, src = M513_SOURCE_DIR "/examples/";
    std::vector<std::string> objects;
    for (const char* name : {"main", "vectors", "sum"}) {
      const std::string obj = dir + name + ".obj";
      const plat::ProgramEnd end = run_tool(bin + "qasm513s", {"-g", "-cpu", "KQ51242", "-o", obj, src + name + ".asm"});
      EXPECT_TRUE(end.succeeded()) << name << ".asm: " << output_;
      objects.push_back(obj);
    }
    std::vector<std::string> link = {"-g", "-cpu", "KQ51242", "-sc", "CODE+LIBCODE+@INIT=_ROM_1_,INIT+VARS+STACK=_RAM_1_",
                                     "-o", dir + "demo"};
    link.insert(link.end(), objects.begin(), objects.end());
    EXPECT_TRUE(run_tool(bin + "qlnk513s", link).succeeded()) << output_;
  }

  // dbgwin on the set-up file as a person starts it; the break at the
  // program's label fails unless its symbols came in.
  plat::ProgramEnd debug(const std::string& setup, const std::string& target) {
    return run_tool(kDbgwin, {"--mcu", "KQ51242", "--setup", setup, target, "-c", "LOAD demo.abs", "-c", "SET BREAK start"});
  }

  std::string output_;
  std::filesystem::path here_;

  plat::ProgramEnd run_tool(const std::string& program, std::vector<std::string> args) {
    args.insert(args.begin(), program);
    output_.clear();
    return plat::run_program(program, args, &output_, plat::Streams::kOutputAndErrors);
  }
};

TEST_F(DebuggerRoadTest, TheSimulatorFileOpensASessionOnTheChipsSimulatorAndLoadsTheExample) {
  build_demo();
  const std::string path = dir + "sim.sup";
  g_show = [](CWizSheet& wiz) {
    wiz.Open();
    wiz.PressNext();
    wiz.debtyp_.Select(kind_row(wiz, kKindSimulator));
    wiz.PressNext();
    wiz.ice_.Select(0);
    wiz.PressNext();
    EXPECT_EQ(wiz.GetActiveIndex(), kSBatchPage);
    return wiz.PressFinish() == ui::PropertySheet::Result::kOk ? ui::kWizardFinishId : 0;
  };
  ASSERT_EQ(ManRunSetupWizard(path), 1);
  ASSERT_EQ(value(path, "Debug Type", "Virtual CPU File"), "Wv513f1.so") << read(path);
  const plat::ProgramEnd end = debug(path, "Wv513f1");
  EXPECT_TRUE(end.succeeded()) << "status " << end.value << "\n" << output_;
}

TEST_F(DebuggerRoadTest, TheLanFileOpensASessionOnTheStandInEmulator) {
  fakedev::StandInEmulator emulator;
  std::string error;
  ASSERT_TRUE(emulator.start(plat::program_dir() + "fakeice", "e2", M513_BIN_DIR "Wv513f3.so", error)) << error;
  build_demo();
  const std::string path = dir + "lan.sup", host = emulator.address();
  g_show = [&host](CWizSheet& wiz) {
    lan_road(wiz, "EQ7047-05", host);
    return wiz.PressFinish() == ui::PropertySheet::Result::kOk ? ui::kWizardFinishId : 0;
  };
  ASSERT_EQ(ManRunSetupWizard(path), 1);
  ASSERT_EQ(value(path, "Debug Type", "Virtual CPU File"), "Wd513e2.so");
  ASSERT_EQ(value(path, "Device", "Communication"), "LAN " + host);
  EXPECT_EQ(value(path, "Debug Type", "Monitor Load"), "1") << "the entry offers monitor loading";
  // The monitor loader's check binds the project manager's exports, which
  // dbgwin, standing in for the IDE, does not have: the session runs from
  // a tool root whose modules are the build's, the loader the tests'
  // stand-in that finds the monitor in place.
  namespace fs = std::filesystem;
  const fs::path bin(M513_BIN_DIR), root = mkdir("root");
  fs::create_directory_symlink(fs::canonical(bin / "../lib"), root / "lib");
  fs::create_directory(root / "bin");
  for (const fs::directory_entry& e : fs::directory_iterator(bin))
    if (e.path().filename() != "WvBoot.so") fs::create_symlink(e.path(), root / "bin" / e.path().filename());
  fs::create_symlink(plat::program_dir() + "stand_in_wvboot.so", root / "bin/WvBoot.so");
  const plat::ProgramEnd end = debug(path, (root / "bin/Wd513e2.so").string());
  EXPECT_TRUE(end.succeeded()) << "status " << end.value << "\n" << output_;
}

TEST_F(RecordBindingTest, ACancelledRunLeavesTheFileAsItWas) {
  const std::string path = write("old.sup", "[Debug Type]\nVirtual CPU File=Wd513e1.so\n");
  const std::string before = read(path);
  g_show = [](CWizSheet& wiz) {
    wiz.Open();
    wiz.PressNext();
    wiz.debtyp_.Select(kind_row(wiz, kKindSimulator));
    wiz.PressNext();
    return ui::kCancel;
  };
  EXPECT_EQ(ManRunSetupWizard(path), 0);
  EXPECT_EQ(read(path), before);
  EXPECT_EQ(ManSetupRecord().debug_type, kKindSimulator) << "what the Next steps stored stays";
}

// The debugger's own sections survive a wizard's write byte for byte, in
// their place (a line that ended in LF alone is written with CR LF, as
// every line of a profile); the wizard's keys take the new values and the
// debugger reads them, batch paths with blanks included.
TEST_F(RecordBindingTest, AWizardWriteKeepsTheDebuggersSections) {
  const std::string window = "[Window]\r\nFlag=Enable\r\nPos1=1 2 3 4\r\nMemoryWindow=0 0 300 200\r\n";
  const std::string exec = "[Exec Environment]\nFlag=Enable\nGoIntMask=1\nGoTrcCtrl=0\n";
  const std::string own = "[Watch List]\r\nW0=main a b\r\nW1=x\r\n";
  const std::string path =
      write("kept.sup", window + "[Debug Type]\r\nType=0\r\nVirtual CPU File=Wd513e1.so\r\n" + exec +
                            "[Start]\nBatch File=old.prc\n" + own);
  g_show = [](CWizSheet& wiz) {
    wiz.Open();
    wiz.PressNext();
    wiz.debtyp_.Select(kind_row(wiz, kKindSimulator));
    wiz.PressNext();
    wiz.PressNext();
    wiz.sbatch_.path = dir_of_test + "new start.prc";
    wiz.PressNext();
    EXPECT_EQ(wiz.GetActiveIndex(), kTargetPage);
    wiz.target_.auto_load = true;
    wiz.target_.before = dir_of_test + "before load.prc";
    wiz.target_.after = dir_of_test + "after load.prc";
    return wiz.PressFinish() == ui::PropertySheet::Result::kOk ? ui::kWizardFinishId : 0;
  };
  dir_of_test = dir;
  ASSERT_EQ(ManRunSetupWizard(path), 1);
  const std::string text = read(path);
  const std::string exec_written = "[Exec Environment]\r\nFlag=Enable\r\nGoIntMask=1\r\nGoTrcCtrl=0\r\n";
  for (const std::string& section : {window, exec_written, own})
    EXPECT_NE(text.find(section), std::string::npos) << section;
  EXPECT_LT(text.find("[Window]"), text.find("[Debug Type]"));
  EXPECT_LT(text.find("[Exec Environment]"), text.find("[Watch List]"));
  EXPECT_EQ(value(path, "Debug Type", "Virtual CPU File"), "Wv513f1.so");
  EXPECT_EQ(value(path, "Start", "Batch File"), dir + "new start.prc");
  CDebSetup debugger;
  ASSERT_EQ(debugger.Load(path.c_str()), 0);
  EXPECT_EQ(debugger.target().virtual_cpu_file, "Wv513f1.so");
  EXPECT_EQ(debugger.target().start_batch, dir + "new start.prc");
  ASSERT_EQ(debugger.LoadAfterTarget(), 0);
  EXPECT_TRUE(debugger.target().auto_load);
  EXPECT_EQ(debugger.target().before_batch, dir + "before load.prc");
  EXPECT_EQ(debugger.target().after_batch, dir + "after load.prc");
}

// The browse buttons ask the manager's open-file dialog: the procedure
// files' filter and title, the folder of the edit's file or the one the
// batch slot remembers; Cancel leaves the edit.
class PickingHost : public RecordingHost {
 public:
  int file_dialog(const ManFileDialogRequest& request, std::vector<std::string>& paths) override {
    requests.push_back(request.request);
    if (answers.empty()) return 0;
    std::string a = answers.front();
    answers.pop_front();
    if (a.empty()) return 0;
    paths = {a};
    return 1;
  }
  std::vector<ui::FileRequest> requests;
  std::deque<std::string> answers;
};

TEST_F(RecordBindingTest, TheBrowseButtonsFillTheirEditThroughTheManagersDialog) {
  PickingHost picker;
  const WizardLists lists = FromDebuggerLists(ManDebuggerLists());
  CWizSheet wiz(ManSetupRecord(), lists);
  picker.answers = {dir + "one dir/start.prc", "", dir + "two/after.prc"};
  wiz.sbatch_.Browse();
  EXPECT_EQ(wiz.sbatch_.path, dir + "one dir/start.prc");
  wiz.target_.Browse(kBeforeEdit);  // cancelled
  EXPECT_EQ(wiz.target_.before, "");
  wiz.target_.after = dir + "three/old.prc";
  wiz.target_.Browse(kAfterEdit);
  EXPECT_EQ(wiz.target_.after, dir + "two/after.prc");
  ASSERT_EQ(picker.requests.size(), 3u);
  EXPECT_EQ(picker.requests[0].title, "Open a procedure file");
  EXPECT_NE(picker.requests[0].filter.find("*.prc"), std::string::npos);
  EXPECT_FALSE(picker.requests[0].save);
  // The empty edit starts where the batch slot's last file was.
  EXPECT_EQ(picker.requests[1].initial.rfind(dir + "one dir", 0), 0u) << picker.requests[1].initial;
  EXPECT_EQ(picker.requests[2].initial.rfind(dir + "three", 0), 0u) << picker.requests[2].initial;
}

}  // namespace
}  // namespace setup_wizard
