// A configuration's chip: its row of the CPU-information file as stored
// values, the working copy the settings edit, and what the family gives.
#include <gtest/gtest.h>

#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/series/tool_paths.h"

namespace {

class ChipInfoTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    csv = write("chips.csv",
                "513,14\r\n"
                "KQT,RQN16L,0x1,\r\n"
                "KQFX,RQN16FX,0xFF0000:0xFFFFFF,1\r\n");
    open_workspace();
  }
  CManProject* create(const std::string& name, const std::string& chip) {
    ManNewProject np = new_project(name);
    np.chip = chip;
    np.cpu_info_file = csv;
    return ManGetWorkspace()->CreateProject(np);
  }
  static std::vector<std::string> texts(ManChipList* list) {
    std::vector<std::string> out;
    for (ManPos p = list->GetHeadPosition(); p != nullptr;) out.push_back(list->GetNext(p)->text);
    return out;
  }
  std::string csv;
};

TEST_F(ChipInfoTest, StoredAndWorkingValues) {
  CManProject* p = create("t.prj", "KQT");
  ASSERT_NE(p, nullptr);
  CManConfig* c = p->GetCurrentConfig();
  // A final comma is one more, empty field.
  EXPECT_EQ(texts(c->GetChipInfoList()), (std::vector<std::string>{"KQT", "RQN16L", "0x1", ""}));
  EXPECT_EQ(c->GetBootRomFolderCount(), 0);
  EXPECT_EQ(c->GetCpuInfoFile(1), csv);

  p->ClearModified();
  EXPECT_EQ(c->SetChipValue("rqn16l", 1), 1);  // the same text in another case
  EXPECT_EQ(p->IsModified(), 0);
  EXPECT_EQ(c->SetChipValue("0x2", 2), 1);
  EXPECT_EQ(p->IsModified(), 1);

  c->LoadWorkingChipInfoFrom(csv, "KQFX");
  EXPECT_EQ(texts(c->GetWorkingChipInfoList()), (std::vector<std::string>{"KQFX", "RQN16FX", "0xFF0000:0xFFFFFF", "1"}));
  c->SetWorkingChipValue("0x3", 3);
  c->GetWorkingChipInfoList()->AddTail(new CManChipValue("extra"));
  c->CommitWorkingChipInfo();
  EXPECT_EQ(texts(c->GetChipInfoList()), (std::vector<std::string>{"KQFX", "RQN16FX", "0xFF0000:0xFFFFFF", "0x3", "extra"}));

  // A chip the file has no row of leaves the list as it was.
  ManChipList list;
  list.AddTail(new CManChipValue("kept"));
  EXPECT_EQ(CManConfigData::ReadChipRow(list, csv, "KQNONE"), 0);
  EXPECT_EQ(texts(&list), std::vector<std::string>{"kept"});
  list.DeleteAll();

  p->ClearModified();
  c->SetKernelMode(c->GetKernelMode());
  c->SetBuildMark(0);
  EXPECT_EQ(p->IsModified(), 0);
  c->SetKernelMode(0);
  EXPECT_EQ(p->IsModified(), 1);
}

TEST_F(ChipInfoTest, FxChipGetsTheBootRomFolder) {
  CManProject* p = create("fx.prj", "KQFX");
  ASSERT_NE(p, nullptr);
  std::vector<std::string> folders;
  p->GetCurrentConfig()->GetBootRomFolders(folders);
  EXPECT_EQ(folders, std::vector<std::string>{ManGetToolInstallDir() + "BootROM"});
}

}  // namespace
