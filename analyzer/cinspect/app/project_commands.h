// The project commands of the main frame: new, open (also of a dropped
// project and at start-up), save, save as and close, and the three ways
// files join a project (the add-files dialog, a drop on the window, a
// list file), each candidate passing the same acceptance test. The
// dialogs are asked through hooks the window installs, so the commands
// run the same under a test.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "analyzer/cinspect/app/list_utils.h"
#include "analyzer/cinspect/database/project_file.h"
#include "analyzer/cinspect/options/project_dialogs.h"

namespace cinspect {

class CInspectApp;
class CMainFrame;

// The acceptance test's answers.
enum Acceptance : int { kRefused = 0, kDuplicateStack = 1, kNewFile = 2 };

// The project's entries by path, file name and title, so that a list of
// many candidates is tested without a walk of the project per candidate.
// The first entry (in list order) that decides, decides: the same path
// refuses; a stack file of the same file name is a duplicate; two C
// sources of the same file name or title are refused (they would write
// one database file). Paths compare exactly, names and titles without
// case.
class AcceptanceIndex {
 public:
  explicit AcceptanceIndex(const ProjectFiles& entries);
  // conflict (may be null) receives the path of the deciding entry.
  int test(const CProjectFile& candidate, std::string* conflict) const;
  void add(const CProjectFile& entry);

 private:
  struct Mark {
    size_t order;
    std::string path;
  };
  void note(std::unordered_map<std::string, Mark>& map, const std::string& key, const std::string& path);
  size_t next_ = 0;
  std::unordered_map<std::string, Mark> paths_, names_, source_titles_;
};
int AcceptProjectFile(const ProjectFiles& entries, const CProjectFile& candidate, std::string* conflict);

// The list file's first line after "# ".
inline constexpr int kListFileHeaderId = 3722;
struct ListFileResult {
  bool valid = false;
  std::vector<std::string> paths;
};
// A list file's text: "# " and the header text, a second line beginning
// "# ", then one path a line (repeats dropped).
ListFileResult parse_list_file(std::string_view text);

// The prefixes of the temporary files this program and the tools it
// runs leave in a project's output folder.
inline constexpr std::array<const char*, 6> kOwnTempPrefixes = {"ANA", "sana", "vsan", "cinl", "stav", "_fs"};
// Deletes them (only them: the folder may hold other programs' files);
// false when some stayed, listed in the detail box.
bool delete_own_temp_files(const std::string& folder);

struct AddFilesChoice {
  std::vector<std::string> paths;
  int kind = kKindByExtension;  // the kind row's choice
};

class ProjectCommands {
 public:
  ProjectCommands(CInspectApp& app, CMainFrame& frame);
  ~ProjectCommands();

  // The window's dialogs: the project name (folder and name, changed in
  // place; false on Cancel) and the add-files dialog (first filter
  // position and the folder it opens in; nullopt on Cancel).
  std::function<bool(std::string& folder, std::string& name)> ask_project_name;
  std::function<std::optional<AddFilesChoice>(int first_filter, const std::string& folder)> choose_files;
  // Where the add-files dialog opens: the folder of the project's last
  // source, else the folder the program started in.
  std::string add_files_folder() const;
  // The configuration list of an IDE project (nullopt: Cancel).
  std::function<std::optional<std::string>(CPrjConfigSelectDlg&)> choose_configuration;
  // The refresh of the project tree after its lists changed.
  std::function<void()> refresh;

  void OnNewProject();
  void OnOpenProject();
  // The start-up's open of a project named on the command line.
  bool OpenProjectFromPath(const std::string& path);
  bool OnSaveProject();
  bool OnSaveProjectAs();
  // Asks to save a modified project first; false when the user cancelled.
  bool OnCloseProject();
  void CloseProject();
  void OnAddFiles();
  void OnDropFiles(const std::vector<std::string>& paths);
  void OnImportFileList();

  // The open of any project file: -1 not readable, 0 read with a fault,
  // 1 read, 2 cancelled by the user.
  int OpenProject(const std::string& path);

 private:
  // Yes saves; false on Cancel (or a failed save).
  bool ask_save_modified();
  void after_open(int answer);
  int import_project(const std::string& path);
  void prepare_project_folder();
  // The compiler data of the four families; after a converted IDE
  // import the current family's takes over the imported settings.
  void build_compilers();
  bool transfer_pending_ = false;
  // Whether the open project's folder can be written.
  bool folder_writable_ = true;
  void add_entry(std::unique_ptr<CProjectFile> entry);
  bool save_to_file();

  CInspectApp& app_;
  CMainFrame& frame_;
  ProjectFiles dropped_;
  bool use_dropped_ = false;
  bool project_dropped_ = false;
  std::string dropped_project_;
  bool all_dropped_stack_ = false;
};

}  // namespace cinspect
