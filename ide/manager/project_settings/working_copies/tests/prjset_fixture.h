// What the settings tests stand on: a workspace made by the project model
// in a scratch folder, with three projects (alpha with the configurations
// Debug and Release, beta with Debug, gamma with Test), C and assembler
// sources, an object file and a folder, and a host for the working copies
// that records what they ask of the dialog.
#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/project_settings/working_copies/prjset_work.h"

class PrjSetTestHost : public ManPrjSetHost {
 public:
  std::string DebuggerDllType() override { return dll_type; }
  bool IsDebugging() override { return debugging; }
  bool ChordKeysHeld() override { return chord_held; }
  void RefreshPage(int page, int level) override { refreshed.push_back(page * 10 + level); }
  void EnableApply(bool on) override { apply_enabled = on; }
  void ShowPageControl(int page, int control) override {
    shown_page = page;
    shown_control = control;
  }

  std::string dll_type;
  bool debugging = false;
  bool chord_held = false;
  std::vector<int> refreshed;
  bool apply_enabled = false;
  int shown_page = -1, shown_control = 0;
};

// What the MCU page does when the user picks another MCU and answers its
// reset question with OK: every CPU-information record of the record
// reloaded from the MCU's row, the records and the execution behaviour
// marked edited, the MCU set with bus and mode pin back to none. The
// dialog's own question follows when the page is applied.
inline void ChooseTargetMcuOnPage(CMcuOptionWork& m, const std::string& mcu) {
  ASSERT_FALSE(m.cpu_info_records.empty());
  for (ManChipList* record : m.cpu_info_records) {
    record->DeleteAll();
    ASSERT_EQ(CManConfigData::ReadChipRow(*record, m.cpu_info_file, mcu), 1) << mcu;
  }
  m.MarkExecBehaviourEdited();
  m.MarkCpuInfoEdited();
  m.SetTargetMcu(mcu);
  m.SetBusMode(0);
  m.SetBusWidth(0);
  m.SetModePin(0);
}

class PrjSetTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    w = open_workspace();
    alpha = w->CreateProject(new_project("alpha.prj"));
    beta = w->CreateProject(new_project("beta.prj"));
    gamma = w->CreateProject(new_project("gamma.prj"));
    ASSERT_NE(alpha, nullptr);
    ASSERT_NE(beta, nullptr);
    ASSERT_NE(gamma, nullptr);
    alpha_debug = alpha->GetCurrentConfig();
    ASSERT_NE(alpha->AddConfig("Release", alpha_debug), nullptr);
    alpha_release = alpha->FindConfig("Release");
    beta_debug = beta->GetCurrentConfig();
    gamma->GetCurrentConfig()->SetName("Test");
    main_c = add(alpha, "main.c");
    start_asm = add(alpha, "start.asm");
    util_c = add(beta, "util.c");
    data_obj = add(gamma, "data.obj");
    ASSERT_NE(main_c, nullptr);
    ASSERT_NE(start_asm, nullptr);
    ASSERT_NE(util_c, nullptr);
    ASSERT_NE(data_obj, nullptr);
  }

  // The copies go before the workspace they point into.
  void TearDown() override {
    work.Release();
    ModelTest::TearDown();
  }

  CManPrjMember* add(CManProject* p, const std::string& name) {
    return add_file(*p, write(ManProjectBaseName(p->GetName()) + "/" + name, "\n"));
  }
  // The chip of a configuration with its stored items, as the model
  // keeps them after a change of chip.
  static void set_chip(CManConfig* c, const std::string& chip) {
    c->SetChipName(chip);
    c->GetChipInfoList()->DeleteAll();
    ASSERT_EQ(CManConfigData::ReadChipRow(*c->GetChipInfoList(), c->GetCpuInfoFile(1), chip), 1);
  }
  // The copies built over the workspace, answered by the test's host.
  void build() { ASSERT_EQ(work.Build(w), 1); }
  static ManPrjSetLeaf leaf(CManProject* p) { return {kPrjSetClassProject, p, nullptr}; }
  static ManPrjSetLeaf leaf(CManProject* p, CManPrjMember* m) {
    return {ManPrjSetClassOfKind(m->GetKind()), p, m};
  }
  void select(std::vector<ManPrjSetLeaf> leaves, std::vector<std::string> configs) {
    uint32_t mask = 0;
    for (const ManPrjSetLeaf& l : leaves) mask |= l.item_class;
    work.Select(std::move(leaves), mask, std::move(configs));
  }
  ManPrjSetConfigEntry& entry(CManProject* p, const std::string& key) {
    ManPrjSetConfigEntry* e = work.FindProject(p)->Find(key);
    EXPECT_NE(e, nullptr) << key;
    return *e;
  }
  ManPrjSetMemberEntry& member_entry(CManPrjMember* m, const std::string& key) {
    ManPrjSetMemberEntry* e = work.FindMember(m)->Find(key);
    EXPECT_NE(e, nullptr) << key;
    return *e;
  }
  static time_t mtime(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mtime : 0;
  }

  CManWorkspace* w = nullptr;
  CManProject *alpha = nullptr, *beta = nullptr, *gamma = nullptr;
  CManConfig *alpha_debug = nullptr, *alpha_release = nullptr, *beta_debug = nullptr;
  CManPrjMember *main_c = nullptr, *start_asm = nullptr, *util_c = nullptr, *data_obj = nullptr;
  PrjSetTestHost work_host;
  ManPrjSetWork work{&work_host};
};
