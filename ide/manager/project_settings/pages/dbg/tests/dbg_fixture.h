// What the debug page tests stand on: the manager fixture's scratch folder
// as the project's folder, the series debug page on a sheet of its own
// over a debug record, and services that answer the file chooser, the
// folder picker and the chip's family from the test while the set-up
// wizard runs for real through a hook the test sets.
#pragma once

#include <string>
#include <vector>

#include "ide/manager/project_settings/pages/dbg/dbg_page.h"
#include "ide/manager/project_settings/pages/tests/page_fixture.h"
#include "ide/manager/setup/setup_checks.h"

class DbgServices : public ManDbgPageServices {
 public:
  bool choose_file(const std::string& filter, const std::string&, std::string& path) override {
    filters.push_back(filter);
    if (chosen.empty()) return false;
    path = chosen;
    return true;
  }
  bool choose_folder(std::string& folder) override {
    if (folder_chosen.empty()) return false;
    folder = folder_chosen;
    return true;
  }
  bool prepare_wizard(ManChipList*) override { return ++prepares, lists_readable; }
  int run_wizard(const std::string& path) override {
    wizard_paths.push_back(path);
    return ManDbgPageServices::run_wizard(path);
  }
  std::string debugger_dll_type() override { return dll_type; }
  bool is_boot_rom_chip(const ManChipList*) override { return boot_rom_chip; }
  std::string tool_install_dir() override { return "/opt/m513/"; }

  std::string chosen, folder_chosen, dll_type = "Sim.so";
  bool lists_readable = true, boot_rom_chip = true;
  int prepares = 0;
  std::vector<std::string> filters, wizard_paths;
};

class DbgOwner : public RecordingOwner {
 public:
  bool IsDebugging() const override { return debugging; }
  std::string ExpandOptionText(const std::string& text) override {
    std::string out = text;
    for (size_t at; (at = out.find("%(TOOL)")) != std::string::npos;) out.replace(at, 7, tool);
    return out;
  }
  bool debugging = false;
  std::string tool = "/opt/m513";
};

inline int finished_wizard(const std::string&) { return 1; }
inline int cancelled_wizard(const std::string&) { return 0; }

class DbgPageTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    work.setup_base_path = dir + "prog.prj";
    work.cpu_info = &chip;
    ManSetSetupWizardHook(finished_wizard);
  }
  void TearDown() override {
    ManSetSetupWizardHook(nullptr);
    ManagerTest::TearDown();
  }
  // The page shown on its sheet for one project, on the category.
  void open(int category = kManDbgCategorySetup) {
    page.SetRecord(&work);
    sheet.SetOwner(&owner);
    sheet.Open();
    page.Refresh(kManLevelOneProject);
    page.OnCategorySelected(category);
  }
  // A set-up of the project's folder listed in the record.
  std::string listed(const std::string& name, const std::string& bytes = "[Information]\n") {
    const std::string path = write(name + ".sup", bytes);
    work.setup_names.push_back(path);
    return path;
  }
  int index_of(const std::string& name) const {
    const auto& items = page.setup.list.items;
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i] == name) return static_cast<int>(i);
    return -1;
  }
  void type_name(const std::string& name) { page.setup.OnNameChanged(name); }

  DbgServices services;
  ManChipList chip;
  CDbgOptionWork work;
  CManGuiTolOptDbgSeries page{services};
  PagesSheet sheet{{&page}};
  DbgOwner owner;
};
