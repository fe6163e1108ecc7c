// A set-up file's "Change settings..." in the project tree and the
// debugger's call before a session run one check: the debugger list read
// for the project's chip, then the wizard on the file. A finished wizard
// writes the set-up; a cancelled one, or a list that cannot be read,
// leaves a set-up that was missing missing (no empty file).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/projectwindow/menu_table.h"
#include "ide/manager/projectwindow/prj_commands.h"
#include "ide/manager/projectwindow/prj_page.h"
#include "ide/manager/setup/setup_checks.h"
#include "ide/manager/store/debug_setup.h"
#include "ide/manager/store/debugger_lists.h"

extern "C" int UviManSetDebsupfile(const char* file);

namespace {

std::vector<std::string> wizard_paths;
int finish_wizard(const std::string& path) {
  wizard_paths.push_back(path);
  ManSetupSetDebugType(1);
  ManSetupSetTargetDll("Sim.so");
  return 1;
}
int cancel_wizard(const std::string& path) {
  wizard_paths.push_back(path);
  return 0;
}

class SetupCheckTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    ManCreateSettings();
    ManSetupReset();
    host.page = &page;
    w = open_workspace();
    page.Create(w);
    alpha = w->CreateProject(new_project("alpha.prj"));
    beta = w->CreateProject(new_project("beta.prj"));
    ASSERT_NE(beta, nullptr);
    w->SetActiveProject(alpha);
    list = write("wd513.def",
                 "[Ver]\nVersion=2.0.0.0\n[DbgNameList]\nDBG0=1,S\n[DbgList]\nDebugger0=1,S,,0,0,0,0\n"
                 "[VCPUList]\nSIM0=Sim.so,S,RQN16L\n");
    ManSetIceDefinitionFile(list);
    wizard_paths.clear();
  }
  void TearDown() override {
    ManSetSetupWizardHook(nullptr);
    ManSetIceDefinitionFile({});
    ManReleaseDebuggerLists();
    ManSetupReset();
    ManDeleteSettings();
    ModelTest::TearDown();
    host.page = nullptr;
  }
  // The tree item of the project's set-up file, selected.
  MstItem select_setup(CManProject* p) {
    CManPrjMember* setup = p->GetCurrentConfig()->GetCurrentSetupFile();
    if (setup == nullptr) return nullptr;
    MstItem item = const_cast<MstItem>(static_cast<const MstNode*>(setup->GetTreeItem()));
    page.Tree().OnLeftButtonDown(item, 0);
    return item;
  }
  CPrjPage page;
  PrjCommands commands{page.Tree()};
  CManWorkspace* w = nullptr;
  CManProject* alpha = nullptr;
  CManProject* beta = nullptr;
  std::string list;
};

TEST_F(SetupCheckTest, ChangeSettingsOfASetupRunsTheWizardAndWritesOnlyWhatItFinished) {
  struct Case {
    const char* why;
    ManSetupWizardHook wizard;
    bool list_readable;
    bool ran;
    bool written;
  } const cases[] = {
      {"finished", finish_wizard, true, true, true},
      {"cancelled", cancel_wizard, true, true, false},
      {"no list to read", finish_wizard, false, false, false},
  };
  for (const bool from_tree : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.why) + (from_tree ? ", the tree's command" : ", the debugger's call"));
      // Another project than the active one: its own set-up file.
      CManProject* p = from_tree ? beta : alpha;
      ASSERT_NE(select_setup(p), nullptr);
      const std::string path = p->GetCurrentConfig()->GetCurrentSetupFile()->GetFullPath();
      std::filesystem::remove(path);
      ManSetSetupWizardHook(c.wizard);
      ManSetIceDefinitionFile(c.list_readable ? list : dir + "missing.def");
      wizard_paths.clear();
      ASSERT_TRUE(commands.IsEnabled(kPrjCmdChangeSetup));
      if (from_tree)
        EXPECT_EQ(commands.Run(kPrjCmdChangeSetup), 1);
      else
        EXPECT_EQ(UviManSetDebsupfile(path.c_str()), c.written ? 1 : 0);
      EXPECT_EQ(wizard_paths, c.ran ? std::vector<std::string>{path} : std::vector<std::string>{});
      ASSERT_EQ(std::filesystem::exists(path), c.written);
      if (c.written) {
        EXPECT_NE(read(path).find("Virtual CPU File=Sim.so"), std::string::npos);
        EXPECT_TRUE(select_setup(p)->bold) << "the current set-up";
      }
    }
  }
}

}  // namespace
