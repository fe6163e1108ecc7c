// The project tree brought in line with the disk: the stack files the
// stack result shows (beside the databases, or in rp/ with register
// passing) entered or taken out, files that are gone dropped from the
// project, and the databases checked once more.
#pragma once

#include <string>
#include <vector>

namespace cinspect {

class CInspectApp;
class CMainFrame;
class OptionSignature;

class ProjectRefresh {
 public:
  ProjectRefresh(CInspectApp& app, CMainFrame& frame) : app_(app), frame_(frame) {}

  // False when the stack folder can neither be found nor made. `before`,
  // when given, is the image taken before the caller's change.
  bool RefreshProjectTree(const OptionSignature* before = nullptr);
  // True when every project file was there; the others leave the
  // project and are listed in a box.
  bool DropMissingProjectFiles();
  // The stack files reported missing once for this project.
  const std::vector<std::string>& reported() const { return reported_; }
  void ProjectClosed() {
    reported_.clear();
    reportedMade_ = false;
  }
  // Where the stack files are: the output folder, plus rp/ for the 513
  // family with register passing.
  std::string StackFolder() const;

 private:
  void removeEntry(const std::string& path);

  CInspectApp& app_;
  CMainFrame& frame_;
  std::vector<std::string> reported_;
  bool reportedMade_ = false;
  int doNotShow_ = 0;
  std::string reportedFor_;
};

}  // namespace cinspect
