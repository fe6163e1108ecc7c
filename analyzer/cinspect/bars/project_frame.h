// The project bar: its frame holds the project tree and the stack-file
// tree, one shown at a time by the two tabs of the strip at its bottom,
// and offers the project-level operations to the main frame.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analyzer/cinspect/bars/project_host.h"
#include "analyzer/cinspect/bars/project_tree.h"
#include "analyzer/cinspect/bars/stack_tree.h"
#include "common/srcgui/model/bar_frame.h"
#include "common/srcgui/model/resize_bar.h"

namespace cinspect {

class CProjectBar;

// The tab strip's geometry.
inline constexpr int kTabWidth = 53;
inline constexpr int kTabStripHeight = 18;
inline constexpr int kFirstTabLeft = 5;
// The trees' margins in the frame; the strip lies below the bottom one.
inline constexpr srcgui::Margins kTreeMargins{4, 4, 5, 5};

class CProjectFrm : public srcgui::CBarFrame {
 public:
  CProjectFrm(CProjectBar& bar, ProjectHost& host);

  CProjectCtrl& project_tree() { return project_; }
  CStackCtrl& stack_tree() { return stack_; }
  ProjectHost& host() { return host_; }
  srcgui::CTreeCtrlView& shown_tree() { return shown_ == 0 ? static_cast<srcgui::CTreeCtrlView&>(project_) : stack_; }
  int shown_index() const { return shown_; }
  bool stack_tab_hidden() const { return stack_tab_hidden_; }
  bool root_targeted() const { return root_targeted_; }

  void LoadProject(const std::string& name);
  int ClearProject();
  int AddProjectFiles();
  void AddFile(CProjectFile* entry);
  void RemoveEntryByPath(const std::string& path);
  void RemoveSelected();
  void SelectTree(int index);
  void ShowStackTab(bool hide);
  // A copy of the selected entry of the shown tree while its file exists
  // and is no folder; with the root targeted, an entry for the project
  // file itself.
  std::optional<CProjectFile> GetSelectedFile() const;
  void OpenSelected();
  // An entry of the stack tree (kind 3), the header folder (2) or the
  // source folder (others) whose path, file name or title is name.
  const CTreeItemData* FindItem(const std::string& name, int kind, srcgui::TreeItem* item = nullptr) const;

  // The strip: 0 above it; 1 or 2 on a tab; -1 elsewhere in it (the
  // gripper, where a press drags the bar). size is the client size.
  int hit_test(srcgui::Point p, srcgui::Size size) const;
  int HitTest(srcgui::Point p) const override { return hit_test(p, client_size); }
  // A left press: a tab selects its tree; elsewhere in the strip the
  // bar's drag. True when the press was the frame's.
  bool left_press(srcgui::Point p);
  // The tool tip at a point: its tool id (5007 or 5013) and text, or
  // nothing.
  struct Tip {
    int id = 0;
    std::string text;
  };
  std::optional<Tip> tool_tip(srcgui::Point p) const;
  // The context menu of the project tree asked at the caret.
  CProjectCtrl::MenuFlags open_context_menu();
  // The tab images: the alternative ones while the 513 family is chosen
  // with register passing on.
  bool alternative_tabs() const;
  ui::CommandTarget* active_view_target() override { return &shown_tree(); }

  srcgui::Size client_size{200, 300};
  // The view repaints the strip, shows the chosen tree and gives it the focus.
  std::function<void()> on_strip_changed;
  std::function<void(int)> on_tree_selected;

 private:
  void remove_all_stack_entries();
  void remove_folder_entries(srcgui::TreeItem folder);
  void strip_changed() {
    if (on_strip_changed) on_strip_changed();
  }

  ProjectHost& host_;
  CProjectCtrl project_;
  CStackCtrl stack_;
  int shown_ = 0;
  bool stack_tab_hidden_ = false;
  bool root_targeted_ = false;
};

class CProjectBar : public srcgui::CResizeBar {
 public:
  explicit CProjectBar(ProjectHost& host);
  CProjectFrm& frame() { return frame_; }
  CProjectFrm* GetChildFrame() { return &frame_; }

 private:
  CProjectFrm frame_;
};

}  // namespace cinspect
