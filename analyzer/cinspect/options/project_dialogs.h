// The models of the two small project dialogs: the new-project dialog
// (a name, and the folder of that name made in a parent folder) and the
// choice of one configuration of an IDE project.
#pragma once

#include <string>
#include <vector>

namespace ide_project {
struct Configurations;
}

namespace cinspect {

class CNewProjectDlg {
 public:
  // The parent folder the project folder is made in (the current folder
  // at the start).
  explicit CNewProjectDlg(std::string parent);

  const std::string& parent() const { return parent_; }
  const std::string& name() const { return name_; }
  const std::string& folder() const { return folder_; }
  // The longest name: the project file, the name and ".anp", is one name
  // of the file system too.
  static constexpr size_t kNameLimit = 251;
  // The name typed: the folder follows it, one separator between. False,
  // and the name emptied, for a name longer than the limit.
  bool set_name(const std::string& name);
  // A folder typed into the folder field itself.
  void set_folder(const std::string& folder) { folder_ = folder; }
  // A folder chosen by Browse: the new parent, the name kept.
  void browsed(const std::string& chosen);
  // OK: 0 once the folder is made, else the id of the message to show
  // (a forbidden character, an empty or too long name, a folder that
  // cannot be made).
  int check_and_make() const;

 private:
  std::string parent_, name_, folder_;
};
// The characters a project name cannot hold.
inline constexpr const char* kForbiddenNameChars = "/*?\"<>|\\:";

class CPrjConfigSelectDlg {
 public:
  // The configurations of the IDE project, in the file's order; the
  // active one (the last of equal names) selected.
  explicit CPrjConfigSelectDlg(const ide_project::Configurations& configurations);
  const std::vector<std::string>& names() const { return names_; }
  int selected = -1;
  // OK: the selected name, or empty with no selection.
  std::string chosen() const;

 private:
  std::vector<std::string> names_;
};

}  // namespace cinspect
