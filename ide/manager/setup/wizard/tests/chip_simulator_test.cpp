// The simulator a new set-up gets for each chip of the installed
// CPU-information file: the wizard run on a project of the chip over the
// installed debugger list, with the simulator kind chosen and every other
// page left as it comes, writes the module that runs the chip's core, the
// one ccrun names for it.
#include <gtest/gtest.h>

#include <fstream>

#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/setup/setup_checks.h"
#include "ide/manager/setup/wizard/record_binding.h"
#include "ide/manager/setup/wizard/wizard_templates.h"
#include "ide/manager/store/debug_setup.h"
#include "ide/manager/store/debugger_lists.h"
#include "platform/profile_file.h"
#include "platform/spawn.h"

namespace setup_wizard {
namespace {

int simulator_road(const std::string& path) {
  return RunWizardOnRecord(path, [](CWizSheet& wiz) {
    wiz.Open();
    wiz.PressNext();
    for (size_t i = 0; i < wiz.debtyp_.items.size(); ++i)
      if (wiz.debtyp_.items[i].kind == kKindSimulator) wiz.debtyp_.Select(static_cast<int>(i));
    wiz.PressNext();
    wiz.PressNext();
    return wiz.PressFinish() == ui::PropertySheet::Result::kOk ? ui::kWizardFinishId : 0;
  });
}

// The chips of the installed CPU-information file, in its order.
std::vector<std::string> installed_chips() {
  std::ifstream in(std::string(M513_SOURCE_DIR) + "/lib/513/513.csv");
  std::vector<std::string> chips;
  std::string line;
  std::getline(in, line);  // the version line
  while (std::getline(in, line))
    if (const size_t comma = line.find(','); comma != std::string::npos && comma > 0) chips.push_back(line.substr(0, comma));
  return chips;
}

class ChipSimulatorTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    ManSetupReset();
    ManSetupSetWriteHooks({});
    ManSetIceDefinitionFile(std::string(M513_SOURCE_DIR) + "/lib/513/wd513.def");
    ManSetDebuggerModuleFolder(M513_BIN_DIR);
    ManSetSetupWizardHook(&simulator_road);
    open_workspace();
  }
  void TearDown() override {
    ManSetSetupWizardHook(nullptr);
    ManSetIceDefinitionFile({});
    ManReleaseDebuggerLists();
    ManSetDebuggerModuleFolder({});
    ManSetupReset();
    ModelTest::TearDown();
  }
  CManConfig* project_of(const std::string& chip) {
    ManNewProject np = new_project(chip + ".prj");
    np.chip = chip;
    CManConfig* c = ManGetWorkspace()->CreateProject(np)->GetCurrentConfig();
    c->LoadWorkingChipInfoFrom(cpu_info_file(), chip);
    return c;
  }
};

TEST_F(ChipSimulatorTest, EveryChipsWizardSimulatorIsTheOneCcrunRunsItOn) {
  const std::vector<std::string> chips = installed_chips();
  ASSERT_GE(chips.size(), 6u);
  for (const std::string& chip : chips) {
    SCOPED_TRACE(chip);
    std::string printed;
    const std::string ccrun = std::string(M513_BIN_DIR) + "ccrun";
    ASSERT_TRUE(plat::run_program(ccrun, {ccrun, "--print-simulator", chip}, &printed).succeeded()) << printed;
    const std::string module = printed.substr(0, printed.find(' ')) + ".so";

    ManSetupReset();
    ASSERT_EQ(ManReadDebuggerListForProject(project_of(chip)), 0);
    const std::string path = dir + chip + ".sup";
    ASSERT_EQ(ManRunSetupWizard(path), 1);
    plat::ProfileFile written(path);
    written.load();
    EXPECT_EQ(written.get_string("Debug Type", "Virtual CPU File"), module) << ManCurrentSetupDbgName();
  }
}

}  // namespace
}  // namespace setup_wizard
