// The stack-file tree of the project bar: a root for the project's stack
// files and an entry for each, whose record points to the entry of the
// application's project file list.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "analyzer/cinspect/bars/project_host.h"
#include "analyzer/cinspect/database/project_file.h"
#include "common/srcgui/model/tree_view.h"

namespace cinspect {

class CStackCtrl : public srcgui::CTreeCtrlView {
 public:
  CStackCtrl(ProjectHost& host);

  srcgui::TreeItem root() const { return root_; }
  bool SetRoot(const std::string& text);
  bool AddEntry(const CTreeItemData& record);
  void Clear();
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

  // The same operations under the names the project frame's callers use.
  bool InsertTopItem(const std::string& text) { return SetRoot(text); }
  bool AddStackFileItem(const CTreeItemData& r) { return AddEntry(r); }
  void ClearItems() { Clear(); }
  int GetSelectedEntry(CTreeItemData& r, srcgui::TreeItem& item) { return GetNextSelected(r, item); }
  srcgui::TreeItem FindItemByPath(CTreeItemData& r, const std::string& path) const { return FindByPath(r, path); }
  int OpenItem(srcgui::TreeItem item) { return OpenEntry(item); }
  void SetRedrawState(bool begin) { LockRedraw(begin); }
  // Unmarks every file item.
  void ClearFileSelection();
  // The project's current stack list (the register-passing one for family
  // 513 with register_passing) becomes the project's stack entries: one of
  // kind 3 for each listed file that exists.
  bool ReloadStackFiles(bool register_passing);
  // The tree again: the root with "3222(project)" and, when the stack
  // tool is on, an item per stack entry of the project's list.
  void Refresh(const std::string& project_name, bool stack_tool_on);

  // The mouse and the keys: marks for several items, the caret, the
  // anchor of Shift clicks.
  enum class Click { kPlain, kCtrl, kShift };
  void left_click(srcgui::TreeItem item, Click how);
  void right_press(srcgui::TreeItem item);
  void key_down();
  void key_up();
  void key_delete();
  // The context menu's conditions: an item selected (the root or a file),
  // one file selected alone.
  bool item_selected() const;
  bool single_file_selected() const;
  srcgui::TreeItem last_clicked() const { return last_clicked_; }

  bool multi_selection = false;

 private:
  void move_caret(srcgui::TreeItem target, bool mark_new);
  ProjectHost& host_;
  srcgui::TreeItem root_ = srcgui::kNoItem;
  std::unordered_map<srcgui::TreeItem, CTreeItemData> records_;
  srcgui::TreeItem last_clicked_ = srcgui::kNoItem;
};

}  // namespace cinspect
