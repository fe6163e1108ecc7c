// The open checker project and the main window's project commands: new,
// open (an older file upgraded or converted), close, rename, save, add
// source files, and a project made beside an IDE project. The dialogs are
// the view's; a test answers them through the functions below.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "checker/cverify/model/checker_app.h"
#include "checker/cverify/model/project/member_lists.h"
#include "checker/cverify/model/project/project_dialogs.h"
#include "checker/cverify/model/project/project_frame.h"
#include "checker/cverify/model/project/summary.h"

namespace plat {
class ProfileFile;
}

namespace cverify::project {

inline constexpr const char* kVersion = "V30L14";
inline constexpr const char* kBaseSection = "BaseSection";
inline constexpr const char* kMemberLongFile = "~PrjMemL.tmp";
inline constexpr const char* kMemberShortFile = "~PrjMemS.tmp";

struct ProjectState {
  std::string name;
  std::string folder;  // absolute, without a final '/' (the root stays "/")
  std::string file;    // folder/name.cpj
  std::string sum_dir, out_dir, sum_file, mem_l_file, mem_s_file;
  SummaryFolders summaries;
  MemberLists members;
  std::string ide_project;
  bool import_ide = false;
  bool prj_info_present = false;
  std::string prj_info_entry;
  std::string cpu_kind;
  // The check list of the last run asked for: whether it was written, and
  // the summary of the last file in it.
  bool check_list_ok = false;
  std::string last_summary;
};

// folder + "/" + name, without doubling the root's '/'.
std::string join(const std::string& folder, const std::string& name);

class ProjectSession {
 public:
  ProjectSession(CheckerApp& app, CPrjFrame& frame);

  bool open() const { return app_.m_bProjectOpen != 0; }
  const ProjectState& state() const { return st_; }
  ProjectState& state() { return st_; }
  CPrjFrame& frame() { return frame_; }
  CheckerApp& app() { return app_; }
  // A member added to the lists, both files and both trees; false (told)
  // when a member-list file cannot be written.
  bool add_member(const std::string& path, const std::string& short_name, bool source);

  void OnNewProject();
  void OnOpenProject();
  // False when the project did not open.
  bool OpenProject(const std::string& path);
  void CloseProject();
  void OnRenameProject();
  void OnSaveProject();
  void OnAddSourceFiles();
  // The additions of the add command for chosen paths.
  void AddSourceFiles(const std::vector<std::string>& paths);
  bool ConvertOldProject();
  void ImportIdeProjectFile(const std::string& path);
  // True, with the message shown, for an IDE project that is not there or
  // that the IDE's manager would not read.
  bool ide_project_refused(const std::string& path) const;
  bool CreateProjectFiles(bool no_ask);

  // The check list of the marked files (mode 1) or all sources (0) in
  // the application's check list file.
  bool WriteCheckList(int mode);
  void RemoveFiles();
  // Saves the lists, adds up the summaries and writes the project's.
  SummaryCounts UpdateTotals();
  // The file counts of the project file.
  std::pair<int32_t, int32_t> file_counts() const;

  // The dialogs. Each returns false for Cancel.
  std::function<bool(NewProjectData&)> new_project_dialog;
  std::function<bool(NewProjectData&)> convert_dialog;
  std::function<bool(const std::string& current, std::string& name)> rename_dialog;
  // The configuration chosen from the list, nullopt for Cancel.
  std::function<std::optional<std::string>(const std::vector<std::string>& entries, int selected)>
      select_configuration;
  std::function<std::optional<std::string>()> choose_project_file;
  std::function<std::optional<std::vector<std::string>>()> choose_source_files;
  // Taking an IDE project into the new project; false when it failed. The
  // import's own (the frame's members, the options) once it is built.
  std::function<bool(const std::string& ide_project)> import_ide_project;
  std::function<void()> after_import;
  std::function<void()> changed;
  // A line for the log bar.
  std::function<void(const std::string&)> log_line;

  // The base folder the new-project dialog starts from (ends in '/').
  std::string new_project_base() const;

 private:
  bool save_project(const std::function<void(plat::ProfileFile&)>& change);
  void option_file_paths(const std::string& folder);
  void ensure_option_files();
  bool take_up(const plat::ProfileFile& f);
  void report(const std::string& path, int error);
  void notify();

  CheckerApp& app_;
  CPrjFrame& frame_;
  ProjectState st_;
};

}  // namespace cverify::project
