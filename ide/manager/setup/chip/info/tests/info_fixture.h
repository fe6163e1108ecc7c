// What the CPU-information pages' tests stand on: two projects of the
// example chip KQ51242 in a scratch workspace, their family switched to
// the core whose sheet has all eight pages, and the pages registered.
#pragma once

#include <string>
#include <vector>

#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/setup/chip/info/info_pages.h"

class ChipInfoProjects : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    ManRegisterChipInfoPages();
    w = open_workspace();
    for (const char* name : {"alpha.prj", "beta.prj"}) {
      CManProject* p = w->CreateProject(new_project(name));
      ASSERT_NE(p, nullptr);
      projects.push_back(p->GetCurrentConfig());
      put(kChipItemFamily, "RQN16H", projects.back());
    }
  }

  void put(int n, const std::string& text, CManConfig* c) { ASSERT_EQ(ManSetChipInfoItem(n, text, c), 1); }
  void put(int n, const std::string& text) {
    for (CManConfig* c : projects) put(n, text, c);
  }
  static std::string get(int n, CManConfig* c) {
    std::string text;
    ManGetChipInfoItem(n, text, c);
    return text;
  }

  CManWorkspace* w = nullptr;
  std::vector<CManConfig*> projects;
};
