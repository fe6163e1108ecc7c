// What the chip sheet tests stand on: a workspace of two projects whose
// configurations hold the example chip KQ51242's CPU information from the
// series' file, with the default chip set-up text, and a way to give a
// configuration another chip's row.
#pragma once

#include <string>
#include <vector>

#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/setup/chip/chip_sheet.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/store/debugger_lists.h"
#include "ide/manager/setup/setup_checks.h"

class ChipSheetTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    // The installed list, whose targets count where their modules are.
    ManSetIceDefinitionFile(std::string(M513_SOURCE_DIR) + "/lib/513/wd513.def");
    ManSetDebuggerModuleFolder(M513_BIN_DIR);
    w = open_workspace();
    for (const char* name : {"alpha.prj", "beta.prj"}) {
      CManProject* p = w->CreateProject(new_project(name));
      ASSERT_NE(p, nullptr);
      projects.push_back(p->GetCurrentConfig());
      ASSERT_EQ(ManSetCpuRunWorkingText(projects.back(), ManGetCpuSeries().GetDefaultChipSetup()), 1);
    }
  }
  void TearDown() override {
    ManSetIceDefinitionFile({});
    ManSetDebuggerModuleFolder({});
    ModelTest::TearDown();
  }
  void chip(CManConfig* c, const std::string& name) {
    ManSetChipInfoList(cpu_info_file(), name, c);
    std::string read;
    ASSERT_EQ(ManGetChipInfoItem(0, read, c), 1);
    ASSERT_EQ(read, name);
  }
  static std::vector<std::string> titles(const ui::PropertySheet& s) {
    std::vector<std::string> out;
    for (int i = 0; i < s.GetPageCount(); ++i) out.push_back(std::to_string(s.GetPage(i).template_id()));
    return out;
  }
  CManWorkspace* w = nullptr;
  std::vector<CManConfig*> projects;
};
