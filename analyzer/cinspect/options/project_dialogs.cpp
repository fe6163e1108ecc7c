/*
 * Implements the two dialog models without any UI code. The new-project model keeps parent, name
 * and folder in step, and touches the disk only in check_and_make.
 */
#include "analyzer/cinspect/options/project_dialogs.h"

#include <sys/stat.h>

#include <cstring>

#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/app/paths.h"
#include "ide/manager/store/ide_project_import.h"

namespace cinspect {

CNewProjectDlg::CNewProjectDlg(std::string parent) : parent_(std::move(parent)), folder_(parent_) {}

bool CNewProjectDlg::set_name(const std::string& name) {
  const bool fits = name.size() <= kNameLimit;
  name_ = fits ? name : std::string();
  folder_ = name_.empty() ? parent_ : JoinPath(parent_, name_);
  return fits;
}

void CNewProjectDlg::browsed(const std::string& chosen) {
  // The root keeps its separator as a folder's name: "/" and "p" give "/p".
  parent_ = chosen.size() > 1 ? TrimTrailingBackslashMbcs(chosen) : chosen;
  folder_ = name_.empty() ? parent_ : JoinPath(parent_, name_);
}

// The name is tested before the disk is touched. A single mkdir then both tests and makes the
// folder, so nothing can slip in between; a missing parent or a denied write gives the same
// message as an existing folder.
int CNewProjectDlg::check_and_make() const {
  if (name_.find_first_of(kForbiddenNameChars) != std::string::npos) return ids::kBadProjectName;
  if (name_.empty()) return ids::kEmptyProjectName;
  if (name_.size() > kNameLimit) return ids::kProjectNameTooLong;
  // One level only: the parent must be there, the folder must not.
  if (folder_.empty() || ::mkdir(folder_.c_str(), 0777) != 0) return ids::kProjectFolderExists;
  return 0;
}

CPrjConfigSelectDlg::CPrjConfigSelectDlg(const ide_project::Configurations& c) : names_(c.names) {
  // The loop does not stop at a match, so the last equal name wins. With no match, selected stays
  // -1 and chosen returns an empty string.
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == c.active) selected = static_cast<int>(i);
}

std::string CPrjConfigSelectDlg::chosen() const {
  return selected >= 0 && selected < static_cast<int>(names_.size()) ? names_[static_cast<size_t>(selected)] : std::string();
}

}  // namespace cinspect
