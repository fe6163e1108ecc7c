// The sheet through which a user makes a workspace, a project with a new
// workspace, or a project in the open one. It creates nothing itself: the
// page shown last checks its fields on OK (making missing folders on the
// way) and keeps the results, which the caller reads after OK to create
// the workspace or the project.
//
// Relative directories are taken against the folder the sheet opened in
// (the process's current folder is never changed: the debugger's threads
// and the views share it).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/ui/model/property_sheet.h"
#include "ide/manager/util/list_state.h"

class CManGuiWspNewSheet;

// The controls of the two pages.
namespace man_new_ids {
inline constexpr int kProjectPage = 5206, kWorkspacePage = 5280;
inline constexpr int kTypeList = 5458, kIfaceLabel = 6281, kIfaceCombo = 6282, kChipCombo = 5453,
                     kMcuButton = 6257, kMcuCombo = 5454, kName = 5456, kTarget = 5457, kTargetBrowse = 5452,
                     kDirectory = 5455, kDirBrowse = 5451, kNewWorkspace = 6052, kAddToWorkspace = 6053,
                     kDependency = 6054, kDependencyCombo = 6055;
inline constexpr int kWspTypeList = 6066, kWspName = 6064, kWspDirectory = 6062, kWspBrowse = 6063;
}  // namespace man_new_ids

const ui::DialogSpec& ManProjectNewTemplate();
const ui::DialogSpec& ManWorkspaceNewTemplate();

// The project types by code.
inline constexpr int kManNewTypeAbsolute = 1, kManNewTypeRelocatable = 2, kManNewTypeLibrary = 3,
                     kManNewTypeVantos = 4;

// The name, directory and target rules (the separator is '/'):
// the directory following a name typed, as both pages keep it.
std::string ManDirectoryFollowingName(const std::string& directory, const std::string& previous,
                                      const std::string& name);
// The target with its known extension replaced by the new type's; unchanged
// when it ends with none of them.
std::string ManTargetForType(const std::string& target, const std::vector<std::string>& extensions,
                             const std::string& new_extension);

// What the sheet asks of the workspace and the CPU-information files; the
// defaults ask the manager, a test gives its own.
class ManNewSheetServices {
 public:
  virtual ~ManNewSheetServices() = default;
  virtual bool vantos_offered();
  virtual std::vector<std::string> cpu_info_files();
  virtual std::vector<std::string> chip_kinds(const std::string& file);
  virtual std::vector<std::string> mcus(const std::string& file, const std::string& chip_kind);
  virtual int call_interface_count();
  virtual std::string call_interface_name(int index);
  virtual bool multi_cpu_file();
  virtual std::vector<std::string> workspace_projects();
  virtual bool workspace_open();
  virtual bool other_call_interface(int iface);
  virtual std::string manager_path(int n);
  virtual void set_manager_path(int n, const std::string& path);
  // The folder picker: true and the folder.
  virtual bool browse_folder(std::string& folder);
  // The target-file chooser: true and the path.
  virtual bool browse_target(const std::string& start, std::string& path);
  // The MCU change dialog over file, chip kind and MCU: true on OK, with
  // the three as chosen.
  virtual bool change_mcu(std::string& file, std::string& chip_kind, std::string& mcu);
  // The folder relative directories are taken against.
  virtual std::string base_folder();
};
ManNewSheetServices& ManDefaultNewSheetServices();

class CManGuiPrjNew : public ui::PropertyPage {
 public:
  CManGuiPrjNew(CManGuiWspNewSheet& sheet, ManNewSheetServices& services);

  // Presets and mode, before the sheet opens.
  std::string preset_target, preset_name, preset_chip_kind, preset_directory;
  int mode = 0;  // 0 normal, 1 for an existing absolute file, 2 fixed identity
  int project_type = kManNewTypeAbsolute;
  int call_interface = 0;

  // The results after OK.
  std::string result_name, result_target, result_directory, cpu_info_file, result_mcu, result_chip_kind;
  int new_workspace = 0, dependency = 0;
  std::string dependency_project;

  // The controls.
  std::string name, target, directory;
  ManListState types, chip_kinds, mcus, interfaces, dependencies;
  ManControlState name_edit, target_edit, directory_edit, target_browse, dir_browse, mcu_button, iface_label,
      radio_new, radio_add, dependency_check;
  bool new_checked = false, add_checked = false, dependency_checked = false;
  // The offered types: texts and extensions in list order.
  std::vector<std::string> type_names, type_extensions;

  bool OnInitDialog() override;
  bool OnSetActive() override;
  bool OnApply() override;

  // The user's input.
  void OnNameChanged(const std::string& text);
  void OnTypeChanged(int index);
  void OnChipKindChanged(int index);
  void OnBrowseTarget();
  void OnBrowseDirectory();
  void OnDependencyClicked(bool checked);
  void OnNewWorkspaceClicked();
  void OnAddToWorkspaceClicked();
  void OnChangeMcu();

  bool CheckInput();

 private:
  std::string selected_extension() const;
  void fill_mcus();
  bool check_folder(const std::string& folder, int focus);
  CManGuiWspNewSheet& sheet_;
  ManNewSheetServices& services_;
  std::string previous_name_;
  int last_chip_index_ = 0;
};

class CManGuiWspNew : public ui::PropertyPage {
 public:
  CManGuiWspNew(CManGuiWspNewSheet& sheet, ManNewSheetServices& services);

  std::string preset_name, preset_directory;
  std::string result_name, result_directory, result_type;

  std::string name, directory;
  ManListState types;

  bool OnInitDialog() override;
  bool OnSetActive() override;
  bool OnApply() override;
  void OnNameChanged(const std::string& text);
  void OnBrowse();
  bool CheckInput();

 private:
  CManGuiWspNewSheet& sheet_;
  ManNewSheetServices& services_;
  std::string previous_name_;
};

class CManGuiWspNewSheet : public ui::PropertySheet {
 public:
  explicit CManGuiWspNewSheet(ManNewSheetServices& services = ManDefaultNewSheetServices());
  // Bit 0 the project page, bit 1 the workspace page (3: both, the
  // project's first).
  void AddPages(int flags);
  int GetPageFlags() const { return page_flags_; }
  int GetLastPageKind() const { return last_page_kind_; }
  void SetLastPageKind(int kind) { last_page_kind_ = kind; }

  CManGuiWspNew workspace_page;
  CManGuiPrjNew project_page;

 private:
  int last_page_kind_ = 0;
  int page_flags_ = 0;
};

// What a registered view of the sheet is asked with.
struct ManNewSheetRequest {};

// The sheet run modally: by its registered view, else by the host (a
// console host answers Cancel). The button that closed it.
int ManRunNewSheet(CManGuiWspNewSheet& sheet);

// The callers' rules after OK.
// Both pages: a workspace when the workspace tab was last, else the project
// (in a new workspace or the open one). 1 when made.
int ManCreateFromNewSheet(CManGuiWspNewSheet& sheet, int rtos_flag);
// The project page alone into the open workspace (with its dependency).
int ManAddProjectFromSheet(CManGuiWspNewSheet& sheet, int rtos_flag);
// The workspace page's workspace, the open one closed first.
int ManCreateWorkspaceFromSheet(CManGuiWspNewSheet& sheet);
