// The wizard over the manager's record and the installed debugger list:
// what a finished run writes into the set-up file, and a cancelled run
// leaving the file as it was.
#include "ide/manager/setup/wizard/record_binding.h"

#include <gtest/gtest.h>

#include "common/ui/model/prompts.h"
#include "debugger/core/state/setup_record.h"
#include "ide/manager/setup/setup_checks.h"
#include "ide/manager/tests/manager_fixture.h"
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

}  // namespace
}  // namespace setup_wizard
