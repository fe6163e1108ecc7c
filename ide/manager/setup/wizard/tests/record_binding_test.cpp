// The wizard over the manager's record and the installed debugger list:
// what a finished run writes into the set-up file, and a cancelled run
// leaving the file as it was.
#include "ide/manager/setup/wizard/record_binding.h"

#include <gtest/gtest.h>

#include <deque>

#include "common/ui/model/prompts.h"
#include "debugger/core/state/setup_record.h"
#include "ide/manager/setup/setup_checks.h"
#include "ide/manager/tests/manager_fixture.h"
#include "ide/manager/setup/wizard/wizard_templates.h"
#include "ide/manager/util/save_as.h"
#include "platform/profile_file.h"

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
  EXPECT_EQ(value(path, "Debug Type", "Virtual CPU File"), "Wv513f3.so");
  EXPECT_EQ(value(path, "Start", "Batch File"), dir + "start up.prc");
  // The debugger's own reader takes the file as it starts a session.
  CDebSetup debugger;
  ASSERT_EQ(debugger.Load(path.c_str()), 0);
  EXPECT_EQ(debugger.debug_type(), kKindSimulator);
  EXPECT_EQ(debugger.target().virtual_cpu_file, "Wv513f3.so");
  EXPECT_EQ(debugger.target().start_batch, dir + "start up.prc");
}

TEST_F(RecordBindingTest, AnEmulatorOverLanWritesTheHostAndTheEmulatorModule) {
  const std::string path = dir + "lan.sup";
  g_show = [](CWizSheet& wiz) {
    wiz.Open();
    wiz.PressNext();
    wiz.debtyp_.Select(kind_row(wiz, kKindEmulator));
    wiz.PressNext();
    EXPECT_EQ(wiz.ice_.T, "EQ7041");
    wiz.PressNext();
    EXPECT_EQ(wiz.GetActiveIndex(), kMonLoadPage);
    wiz.PressNext();
    EXPECT_EQ(wiz.GetActiveIndex(), kDevModePage);
    for (size_t i = 0; i < wiz.devmode_.devices.size(); ++i)
      if (wiz.devmode_.devices[i].kind == kDeviceLan) wiz.devmode_.ChooseDevice(static_cast<int>(i));
    wiz.devmode_.host = "127.0.0.1";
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
  EXPECT_EQ(value(path, "Debug Type", "Virtual CPU File"), "Wv513f3.so");
  EXPECT_EQ(value(path, "Start", "Batch File"), dir + "new start.prc");
  CDebSetup debugger;
  ASSERT_EQ(debugger.Load(path.c_str()), 0);
  EXPECT_EQ(debugger.target().virtual_cpu_file, "Wv513f3.so");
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
