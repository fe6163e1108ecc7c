// The manager module's one main object: the series and the folders made
// from it, the tool-line root, the CPU-information files and families of
// the series, the fonts of the manager's windows, the build toolbar and
// the project bar, the recent-project list, the file dialogs' folders and
// the status text. It is also the module's command target: the IDE's
// commands the project page does not take come to its table.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ide/manager/shell/bars/bar_models.h"
#include "ide/manager/shell/manager/recent_projects.h"

class CCpuSeriesInfo;
class CManProject;
namespace ide {
struct MenuEntry;
}

// A font of the manager's windows: the face and the size in points.
struct ManFontSlot {
  std::string face;
  int tenths = 0;  // tenths of a point
};

// The window the manager's status text shows in.
class ManStatusWindow {
 public:
  virtual ~ManStatusWindow() = default;
  virtual void set_text(const std::string& text) = 0;
};

inline constexpr int kManCommonDlgDirSlots = 13;

class CManager {
 public:
  // series: the digits the IDE was started for ("513"); cpu_series is
  // owned from here on (null: none).
  CManager(std::string series, std::unique_ptr<CCpuSeriesInfo> cpu_series);
  ~CManager();
  CManager(const CManager&) = delete;
  CManager& operator=(const CManager&) = delete;

  // The series' default tool options from its data file, when there is one.
  void ReadSeriesDefaults();
  // 1 made (or no frame to make them in: the models stand alone), 0 the
  // build toolbar could not be made, -1 the project bar could not.
  int CreateBars();
  // The first start's take-over of an older version's settings.
  void TakeOverPreviousSettings();

  // The recent-project list: none for count 0.
  void CreateRecentProjectList(int count);
  void SaveRecentProjectList();
  void AddRecentProject(const std::string& path);
  // The entry at index when there is one; empty otherwise.
  std::string GetRecentProject(int index) const;
  CManRecentProjectList* recent_projects() const { return recent_.get(); }

  // The buttons and lists by the workspace's state.
  void UpdateBuildBar();
  void ResetProjectCombos();
  void SelectProjectInCombo(const std::string& project_path);
  void FillConfigurationCombo(const std::string& project_path);
  void AddProjectToCombo(const std::string& project_path);
  void RemoveProjectFromCombo(const std::string& project_path);
  // The project list made again from the open workspace, project selected
  // with its configurations (none: the lists emptied).
  void ShowWorkspaceProjects(CManProject* project);

  void SetStatusWindow(ManStatusWindow* window) { status_ = window; }
  void SetStatusText(const std::string& text);

  // A command (code 0), or its update (code -1 with a state record in
  // extra), or a list's selection end (code 1): non-zero when taken.
  int OnCmdMsg(unsigned id, int code, void* extra, void* handler_info);
  void SetCustomizeMenu() {}

  // The project page's own routing goes first when a page takes
  // commands: it answers non-zero for a command it took.
  void SetPageRouter(std::function<int(unsigned id, int code, void* extra)> router) { page_router_ = std::move(router); }

  int language() const { return language_; }
  void set_language(int language) { language_ = language; }
  const std::string& series() const { return series_; }
  const std::string& module_folder() const { return module_folder_; }
  const std::string& tool_root() const { return tool_root_; }
  const std::string& series_lib_folder() const { return series_lib_folder_; }
  const std::string& cpu_info_folder() const { return cpu_info_folder_; }
  std::vector<std::string>& cpu_info_files() { return cpu_info_files_; }
  const std::string& default_cpu_info_file() const { return default_cpu_info_file_; }
  const std::string& debugger_list_file() const { return debugger_list_file_; }
  CCpuSeriesInfo* cpu_series() const { return cpu_series_.get(); }
  const std::vector<std::string>& families() const { return families_; }
  std::array<std::string, kManCommonDlgDirSlots>& common_dlg_dirs() { return common_dlg_dirs_; }
  ManBuildBarModel& build_bar() { return build_bar_; }
  // The bars' windows for the IDE's frame (its Show Bar commands); null
  // when they are models alone.
  void* GetBarWindow(unsigned bar_id) const;
  ManProjectBarModel& project_bar() { return project_bar_; }
  const std::string& status_text() const { return status_text_; }
  // Slots 1 to 4.
  const ManFontSlot& font(int slot) const;

 private:
  void locate_series_files();
  void read_families();
  void refresh_view();
  void sync_project_list();
  // The recent entries in place of item and its old ones in the pop-up of
  // the host's menu holding it.
  void show_recent_in_menu(ide::MenuEntry* item, const std::vector<ManRecentMenuItem>& items);

  int language_ = 9;
  std::string series_;
  std::string module_folder_;
  std::string tool_root_;
  std::string series_lib_folder_;
  std::string cpu_info_folder_;
  std::vector<std::string> cpu_info_files_;
  std::string default_cpu_info_file_;
  std::string debugger_list_file_;
  std::unique_ptr<CCpuSeriesInfo> cpu_series_;
  std::vector<std::string> families_;
  std::array<std::string, kManCommonDlgDirSlots> common_dlg_dirs_;
  // The folders as read at the start: only those changed here since are
  // written back, over what the dialogs stored in between.
  std::array<std::string, kManCommonDlgDirSlots> common_dlg_dirs_read_;
  ManBuildBarModel build_bar_;
  ManProjectBarModel project_bar_;
  std::unique_ptr<CManRecentProjectList> recent_;
  // The menu's own text of the first recent item, put back when the list
  // has nothing to show.
  std::string recent_menu_text_;
  ManStatusWindow* status_ = nullptr;
  std::string status_text_;
  std::array<ManFontSlot, 4> fonts_;
  std::function<int(unsigned, int, void*)> page_router_;
  bool bars_shown_ = false;
};

// The module's manager object: made by InitDLL, gone with ExitDLL.
CManager* ManGetManager();
CManager* ManCreateManager(std::string series, std::unique_ptr<CCpuSeriesInfo> cpu_series);
void ManDeleteManager();

// The series library folder of the LUMTRA root ("<root>/lib/513/") and
// its CPU-information folder ("<root>/lib/513/cpu_info/").
std::string ManGetToolDir();
