// The project pane's frame: the two pages (source tree, summary tree) and
// the picture tabs along its bottom edge that switch between them, and the
// list operations that keep both trees in step with the project file's
// member sections and the member-list files.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "checker/cverify/model/project/member_lists.h"
#include "checker/cverify/model/project/source_tree.h"
#include "checker/cverify/model/project/summary_tree.h"

namespace plat {
class ProfileFile;
}

namespace cverify::project {

inline constexpr int kFrameId = 59511;
inline constexpr int kTabLeft = 3, kTabWidth = 36, kTabStripHeight = 18;

// Where a project's summaries go.
struct SummaryFolders {
  std::string sources, headers;  // <folder>/Summary/c, <folder>/Summary/h
};

class CPrjFrame {
 public:
  CPrjSrcTree& source_tree() { return src_; }
  CPrjSumTree& summary_tree() { return sum_; }
  const CPrjSrcTree& source_tree() const { return src_; }
  const CPrjSumTree& summary_tree() const { return sum_; }

  int tab_count() const { return tabs_; }
  int active_page() const { return page_; }
  // 0 above the strip, -1 beside the tabs, else the tab's number from 1.
  int HitTest(int x, int y, int client_height) const;
  // A press on a tab: true when it switched pages.
  bool press_tab(int x, int y, int client_height);
  void SetActiveView(int page);
  // The view-pane commands: the other page, when there are two.
  void OnViewPane();
  std::function<void()> on_page_changed;

  // The skeletons of both trees under a project's name.
  void LoadProjectTrees(const std::string& project_name, const std::string& summary_root_label);
  // Saves the lists (when a project file is given), empties both trees and
  // goes back to one tab on the source page.
  void ClearProjectTrees(plat::ProfileFile* project);

  // Both trees from the member sections; the first file is marked.
  void LoadSourceList(const plat::ProfileFile& project);
  void SaveSourceList(plat::ProfileFile& project) const;
  // A member added to both trees with its line counts in its summary
  // file. A count that cannot be made is told through on_file_error;
  // false when the trees refuse it.
  bool AddSourceFile(const std::string& short_name, const std::string& long_name, bool source,
                     const SummaryFolders& folders);
  // The marked files out of both trees and both member-list files. False
  // (the error told) when a member-list file could not be rewritten; the
  // files taken out before stay out.
  bool RemoveMarked(MemberLists& members, const std::string& long_file, const std::string& short_file);
  // The marked files' paths, sources first.
  std::vector<std::string> marked_paths() const;
  // The summary paths the project file lists (for the totals).
  static std::vector<std::string> listed_summaries(const plat::ProfileFile& project);

  std::function<void(const std::string& path, int error)> on_file_error;

 private:
  CPrjSrcTree src_;
  CPrjSumTree sum_;
  int tabs_ = 1;
  int page_ = 0;
};

}  // namespace cverify::project
