/*
 * Holds the module's single CManager in g_manager and carries out its start, its end and its
 * simpler services. The constructor works in a fixed order: profile settings, folders, file names,
 * then families, with later steps reading members the earlier ones set. The destructor stores the
 * dialog folders and CPU-information files again. CreateBars records in bars_shown_ whether the
 * view made its windows, and the other bar methods here leave the view alone until then.
 * Recent-project calls do nothing until CreateRecentProjectList has made recent_.
 */
#include "ide/manager/shell/manager/manager.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/profile/profile.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/profile/tool_registry.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/shell/bars/bar_texts.h"
#include "ide/manager/store/debugger_lists.h"
#include "ide/manager/store/sim_data.h"
#include "ide/manager/util/paths.h"
#include "platform/shared_library.h"

namespace {

std::unique_ptr<CManager> g_manager;

std::string formatted(uint32_t id, const std::string& value) {
  const std::string format = ManBarText(id, false);
  char text[512];
  // The text behind id is itself the format, so it must take exactly one string; a result over 511
  // characters is cut.
  std::snprintf(text, sizeof text, format.c_str(), value.c_str());
  return text;
}

// The folder of this module's own file, ending in '/'.
std::string own_folder() {
  std::string path = plat::module_path_of(reinterpret_cast<const void*>(&ManGetManager));
  std::error_code error;
  std::string folder =
      path.empty() ? std::string()
                   : std::filesystem::absolute(path, error).lexically_normal().parent_path().string();
  ManEnsureTrailingBackslash(folder);
  return folder;
}

}  // namespace

CManager::CManager(std::string series, std::unique_ptr<CCpuSeriesInfo> cpu_series)
    : series_(std::move(series)), cpu_series_(std::move(cpu_series)) {
  ManCommonDlgDirs dirs;
  ManReadCommonDlgDirs(dirs);
  for (size_t i = 0; i < dirs.size() && i < common_dlg_dirs_.size(); ++i) common_dlg_dirs_[i] = dirs[i];
  common_dlg_dirs_read_ = common_dlg_dirs_;
  // Only a raw pointer is registered; ownership stays in cpu_series_, which is why the destructor
  // has to withdraw it.
  if (cpu_series_) ManSetCpuSeries(cpu_series_.get());

  module_folder_ = own_folder();
  tool_root_ = ManReadToolLineRegistry();
  // Without a registered root, the parent of the module's folder serves: "/opt/ide/bin/" plus ".."
  // normalises to "/opt/ide/".
  if (tool_root_.empty() && !module_folder_.empty())
    tool_root_ = std::filesystem::path(module_folder_ + "..").lexically_normal().string();
  ManEnsureTrailingBackslash(tool_root_);
  series_lib_folder_ = "lib/" + series_ + "/";
  cpu_info_folder_ = series_lib_folder_ + "cpu_info/";
  // Needs tool_root_, module_folder_ and series_lib_folder_ complete, and has to precede
  // read_families(), which reads the list file found here.
  locate_series_files();
  read_families();

  const uint32_t faces[4][2] = {{kManStrFont1Face, kManStrFont1Size},
                                {kManStrFont2Face, kManStrFont2Size},
                                {kManStrFont3Face, kManStrFont3Size},
                                {kManStrFont4Face, kManStrFont4Size}};
  for (size_t i = 0; i < fonts_.size(); ++i)
    fonts_[i] = {ManBarText(faces[i][0], true), std::atoi(ManBarText(faces[i][1], true).c_str())};
}

CManager::~CManager() {
  if (ManBarView* view = ManGetBarView(); view != nullptr && bars_shown_) view->destroy();
  recent_.reset();
  {
    ManProfileBatch batch;
    ManCommonDlgDirs dirs;
    ManReadCommonDlgDirs(dirs);
    // The profile is read afresh and only slots changed here are laid over it. A slot read as "a"
    // and still "a" keeps a "b" stored meanwhile; one changed to "c" here stores "c".
    for (size_t i = 0; i < dirs.size() && i < common_dlg_dirs_.size(); ++i)
      if (common_dlg_dirs_[i] != common_dlg_dirs_read_[i]) dirs[i] = common_dlg_dirs_[i];
    ManWriteCommonDlgDirs(dirs);
    ManWriteCsvFile(ManGetToolInstallDir() + default_cpu_info_file_);
    ManWriteCsvFileList(cpu_info_files_);
  }
  // Another series may have been registered since, and that one must stay.
  if (cpu_series_ && &ManGetCpuSeries() == cpu_series_.get()) ManSetCpuSeries(nullptr);
}

void CManager::locate_series_files() {
  default_cpu_info_file_ = formatted(kManStrCpuInfoFile, series_);
  debugger_list_file_ = "wd" + series_ + ".def";
  // The search gets a copy, so a failed one leaves the bare name, such as "wd513.def" for series
  // 513.
  std::string found = debugger_list_file_;
  if (ManFindFileInFolders(found, {tool_root_ + series_lib_folder_, module_folder_ + "../" + series_lib_folder_}))
    debugger_list_file_ = found;
}

void CManager::read_families() {
  families_.clear();
  // A '/' in the name marks a file that was found in a folder; a bare name is not read.
  if (debugger_list_file_.find('/') != std::string::npos) ManReadFamilyList(debugger_list_file_.c_str(), families_);
  if (!families_.empty() || !cpu_series_) return;
  // The fallback when the list gave no family: names are taken from index 0 until a null or empty
  // one ends them.
  for (int i = 0;; ++i) {
    const char* family = cpu_series_->GetFamilyName(i);
    if (family == nullptr || *family == '\0') break;
    families_.emplace_back(family);
  }
}

void CManager::ReadSeriesDefaults() { ManLoadSeriesDefaults(); }

const ManFontSlot& CManager::font(int slot) const {
  static const ManFontSlot none;
  return slot >= 1 && slot <= 4 ? fonts_[static_cast<size_t>(slot - 1)] : none;
}

int CManager::CreateBars() {
  ResetProjectCombos();
  // Without a frame (a test, the console host) the bars stay models.
  ManBarView* view = ManGetBarView();
  if (view != nullptr) bars_shown_ = view->create(build_bar_, project_bar_);
  return 1;
}

void* CManager::GetBarWindow(unsigned bar_id) const {
  ManBarView* view = ManGetBarView();
  return view != nullptr && bars_shown_ ? view->window(bar_id) : nullptr;
}

void CManager::refresh_view() {
  if (ManBarView* view = ManGetBarView(); view != nullptr && bars_shown_) view->refresh();
}

void CManager::CreateRecentProjectList(int count) {
  // A count of 0 or less leaves an existing list in place; a positive one replaces it, dropping
  // entries not yet saved.
  if (count <= 0) return;
  recent_ = std::make_unique<CManRecentProjectList>(count);
  recent_->ReadList();
}

void CManager::SaveRecentProjectList() {
  if (recent_) recent_->WriteList();
}

void CManager::AddRecentProject(const std::string& path) {
  if (recent_) recent_->Add(path);
}

std::string CManager::GetRecentProject(int index) const { return recent_ ? recent_->Get(index) : std::string(); }

void CManager::SetStatusText(const std::string& text) {
  status_text_ = text;
  if (status_ != nullptr) status_->set_text(text);
}

CManager* ManGetManager() { return g_manager.get(); }

CManager* ManCreateManager(std::string series, std::unique_ptr<CCpuSeriesInfo> cpu_series) {
  // The old manager goes first, so that what its destructor writes to the profile is there for the
  // new constructor to read. Pointers from earlier calls are invalid from here on.
  g_manager.reset();
  // g_manager is assigned after the constructor returns, so code running inside it gets null from
  // ManGetManager().
  g_manager = std::make_unique<CManager>(std::move(series), std::move(cpu_series));
  return g_manager.get();
}

void ManDeleteManager() { g_manager.reset(); }

std::string ManGetToolDir() { return ManGetToolInstallDir() + "cpu_info/"; }
