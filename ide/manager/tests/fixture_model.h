// A workspace for the macro tests: a workspace file, a project in a
// folder of its own, a configuration with its folders, and project-window
// items in folders. It stands in for the workspace model.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ide/manager/util/macro_model.h"

struct FixtureConfig {
  std::map<ManModelText, std::string> texts;
  int format = 2;
};

class FixtureModel : public ManMacroModel {
 public:
  FixtureModel() { previous_ = ManSetMacroModel(this); }
  ~FixtureModel() override { ManSetMacroModel(previous_); }

  static CManConfig* handle(FixtureConfig& c) { return reinterpret_cast<CManConfig*>(&c); }

  CManConfig* active_config() override { return active; }
  CManConfig* current_config() override { return current != nullptr ? current : active; }
  std::string text(CManConfig* config, ManModelText which) override {
    if (which == ManModelText::kWorkspaceFile) return workspace_file;
    if (which == ManModelText::kWorkspaceFolder) return workspace_folder;
    if (config == nullptr) return {};
    const auto& t = reinterpret_cast<FixtureConfig*>(config)->texts;
    const auto it = t.find(which);
    return it != t.end() ? it->second : std::string();
  }
  int project_format(CManConfig* config) override { return reinterpret_cast<FixtureConfig*>(config)->format; }
  std::vector<std::string> folder_names(ManTreeItem item) override {
    const auto it = folders.find(item);
    return it != folders.end() ? it->second : std::vector<std::string>();
  }

  CManConfig* active = nullptr;
  CManConfig* current = nullptr;
  std::string workspace_file, workspace_folder;
  std::map<ManTreeItem, std::vector<std::string>> folders;

 private:
  ManMacroModel* previous_ = nullptr;
};
