// The stack-file tree of the project bar: a root for the project's stack
// files and an entry for each, whose record points to the entry of the
// application's project file list.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "analyzer/gui/bars/project_host.h"
#include "analyzer/gui/database/project_file.h"
#include "common/srcgui/model/tree_view.h"

namespace cinspect {

class CStackCtrl : public srcgui::CTreeCtrlView {
 public:
  CStackCtrl(ProjectHost& host);

  srcgui::TreeItem root() const { return root_; }
  bool SetRoot(const std::string& text);
  bool AddEntry(const CTreeItemData& record);
  void Clear();
  // Clears the selected state of every entry.
  void ClearFileSelection();
  // The selected entries in turn: the answer is whether more may follow.
  int GetNextSelected(CTreeItemData& record, srcgui::TreeItem& item);
  srcgui::TreeItem GetFirstChild(srcgui::TreeItem parent, CTreeItemData& record) const;
  srcgui::TreeItem FindByPath(CTreeItemData& record, const std::string& path) const;
  int OpenEntry(srcgui::TreeItem item);
  // Removes the entry from the project (its list entry destroyed, its
  // path out of both stack lists) and deletes the item; false when the
  // entry is not in the project's list.
  bool DeleteItem(srcgui::TreeItem item) override;
  const CTreeItemData* record(srcgui::TreeItem item) const;

  bool multi_selection = false;

 private:
  ProjectHost& host_;
  srcgui::TreeItem root_ = srcgui::kNoItem;
  std::unordered_map<srcgui::TreeItem, CTreeItemData> records_;
};

}  // namespace cinspect
