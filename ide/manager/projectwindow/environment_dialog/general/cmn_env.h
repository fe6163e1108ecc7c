// The development environment sheet: the variables the IDE hands every
// tool it starts, and the workspace switches with the end-message
// colours. Nothing changes before the sheet's OK; a new tool root makes
// the open workspace's CPU-information files checked again.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/ui/model/property_sheet.h"
#include "ide/manager/projectwindow/dialogs/edit_pickers.h"

class CManConfig;

namespace man_env_ids {
inline constexpr int kVariablesPage = 5203, kWorkspacePage = 5202;
inline constexpr int kBrowse = 5426, kChange = 5427, kName = 5428, kValue = 5429, kDescription = 5430,
                     kList = 5431;
inline constexpr size_t kMaxValue = 1024;
inline constexpr int kOpenLast = 5424, kShowOptions = 5425, kAskOnClose = 5422, kAskOnCompile = 5423,
                     kEmphasise = 6031, kCloseEditors = 6033, kDetails = 6032;
// The six boxes in the order of their values.
inline constexpr std::array<int, 6> kChecks = {kOpenLast, kShowOptions, kAskOnClose, kAskOnCompile, kEmphasise,
                                               kCloseEditors};
}  // namespace man_env_ids

const ui::DialogSpec& ManEnvVariablesTemplate();
const ui::DialogSpec& ManEnvWorkspaceTemplate();

class CManGuiCmnEnvVariable : public ui::PropertyPage {
 public:
  CManGuiCmnEnvVariable();
  struct Row {
    std::string name, value;
  };
  std::vector<Row> rows;
  int selected = -1;
  int report_changes = 1;
  ManEditField name, value;
  std::string description;
  bool browse_enabled = false;
  // What the last apply did.
  bool changed = false, root_changed = false;

  bool OnInitDialog() override;
  void OnSelect(int row);
  void OnDoubleClick();
  // The name or value edit gained (true) or lost the focus: Change is
  // the default button while one of them has it.
  void OnEditFocus(bool gained);
  void OnChange();
  void OnBrowse();
  bool OnApply() override;
};

class CManGuiCmnEnvPrj : public ui::PropertyPage {
 public:
  CManGuiCmnEnvPrj();
  std::array<bool, 6> checks{};  // in the order of man_env_ids::kChecks

  bool OnInitDialog() override;
  void OnCheck(int id, bool on);
  void OnDetails();
  bool OnApply() override;
};

class CManGuiCmnEnv : public ui::PropertySheet {
 public:
  explicit CManGuiCmnEnv(std::string caption);
  // The sheet has no help.
  bool OnInitDialog() override;
  CManGuiCmnEnvVariable variables;
  CManGuiCmnEnvPrj workspace;
};

// After a new tool root: the configurations whose CPU-information file
// lies below the root are looked up again; missing ones are reported
// (when the series has several files), found ones offered a reset to
// their file's defaults unless a debug session runs.
struct ManCpuInfoRecheck {
  std::string missing, found;  // the labels as the messages list them
  std::vector<CManConfig*> kept;
};
ManCpuInfoRecheck ManCollectCpuInfoRecheck();
void ManRecheckCpuInfoFiles();

// Runs the sheet (the environment command).
void ManRunEnvironmentSheet();
