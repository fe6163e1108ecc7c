// The project pane's summary tree: one item per member's summary file,
// under "SRC" and "INCLUDE" like the source tree; a double click shows a
// file's counts or, on the root, the project's totals.
#pragma once

#include <string>

#include "checker/cverify/model/project/source_tree.h"

namespace cverify::project {

enum SumImage : int { kSumFolder = 0, kSumFolderOpen = 1, kSumFile = 2, kSumRoot = 3, kSumFileSelected = 4 };

class CPrjSumTree : public srcgui::ProjectTree<std::string> {
 public:
  CPrjSumTree();

  TreeItem src_folder() const { return first_folder(); }
  TreeItem include_folder() const { return last_folder(); }

  bool InsertRoot(const std::string& label);
  bool InsertFolders();
  // Under SRC for the extension ".c" exactly, else under INCLUDE.
  TreeItem InsertSummary(const std::string& label, const std::string& path, const std::string& extension);
  bool DeleteItem(TreeItem item) override;
  void DeleteAllSummaries();
  void LockUpdate(bool on) { LockRedraw(on); }
  // The summary file's path of an item; null for the root and folders.
  const std::string* path(TreeItem item) const { return record(item); }

  // What a double click asks: nothing, the file's counts or the totals.
  enum class Show { kNothing, kFileSummary, kProjectSummary };
  Show double_click(TreeItem item);
  void left_press(TreeItem item);
  void right_press(TreeItem item);
  // 2 a summary file, 1 the root (the frame's commands), 0 anything else.
  int context_menu() const;
};

}  // namespace cverify::project
