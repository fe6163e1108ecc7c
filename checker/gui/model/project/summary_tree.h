// The project pane's summary tree: one item per member's summary file,
// under "SRC" and "INCLUDE" like the source tree; a double click shows a
// file's counts or, on the root, the project's totals.
#pragma once

#include <string>
#include <unordered_map>

#include "checker/gui/model/project/source_tree.h"

namespace cverify::project {

enum SumImage : int { kSumFolder = 0, kSumFolderOpen = 1, kSumFile = 2, kSumRoot = 3, kSumFileSelected = 4 };

class CPrjSumTree : public srcgui::CTreeCtrlView {
 public:
  CPrjSumTree();

  TreeItem root() const { return root_; }
  TreeItem src_folder() const { return src_; }
  TreeItem include_folder() const { return include_; }

  bool InsertRoot(const std::string& label);
  bool InsertFolders();
  // Under SRC for the extension ".c" exactly, else under INCLUDE.
  TreeItem InsertSummary(const std::string& label, const std::string& path, const std::string& extension);
  bool DeleteItem(TreeItem item) override;
  void DeleteAllSummaries();
  void LockUpdate(bool on) { LockRedraw(on); }
  // The summary file's path of an item; null for the root and folders.
  const std::string* path(TreeItem item) const;

  // What a double click asks: nothing, the file's counts or the totals.
  enum class Show { kNothing, kFileSummary, kProjectSummary };
  Show double_click(TreeItem item);
  void left_press(TreeItem item);
  void right_press(TreeItem item);
  // 2 a summary file, 1 the root (the frame's commands), 0 anything else.
  int context_menu() const;

 private:
  TreeItem root_ = kNoItem, src_ = kNoItem, include_ = kNoItem;
  std::unordered_map<TreeItem, std::string> paths_;
};

}  // namespace cverify::project
