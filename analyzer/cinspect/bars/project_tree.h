// The project tree of the project bar: the project's root with the
// source folder (C sources and other files) and the header folder; each
// entry's record points to its entry in the application's project file
// list. Several entries may be selected (the tree's own selection is the
// caret); clicks with Ctrl and Shift, right presses and the Up and Down
// keys move them by the rules below.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "analyzer/cinspect/bars/project_host.h"
#include "analyzer/cinspect/database/project_file.h"
#include "common/srcgui/model/project_tree.h"

namespace cinspect {

// The icon list of the tree by index: the resource ids it is drawn from.
enum TreeImage : int {
  kImageFolder = 0,
  kImageFolderOpen = 1,
  kImageSource = 2,
  kImageKindNone = 3,
  kImageRestored4 = 4,
  kImageOther = 5,
  kImageHeader = 6,
  kImageRoot = 7,
  kImageSourceMarkB = 8,
  kImageRestored9 = 9,
  kImageRestored10 = 10,
  kImageRestored11 = 11,
  kImageHeaderMarkB = 12,
  kImageSourceMarkA = 13,
  kImageHeaderMarkA = 14,
};
inline constexpr std::array<int, 15> kTreeIconResources = {511, 512, 500, 501, 503, 505, 520, 510,
                                                           506, 507, 508, 515, 519, 533, 534};

class CProjectCtrl : public srcgui::ProjectTree<CTreeItemData> {
 public:
  explicit CProjectCtrl(ProjectHost& host);

  srcgui::TreeItem source_folder() const { return first_folder(); }
  srcgui::TreeItem header_folder() const { return last_folder(); }
  bool multi_selection() const { return multi(); }
  bool is_entry(srcgui::TreeItem item) const { return is_file(item); }
  void set_stack_mark(srcgui::TreeItem item, int16_t mark);

  // The root and the two folders of a newly loaded project.
  void insert_project(const std::string& name, const std::string& source_text, const std::string& header_text);
  void SetRootText(const std::string& text);
  // An entry of kind 0, 1, 5 (source folder) or 2 (header folder),
  // sorted by its file name; other kinds are not added.
  bool AddEntry(const CTreeItemData& record);
  void MarkEntriesA(const std::string& path);
  void MarkEntriesB(const std::string& path);
  void ScanChildItems();
  // Clears the selected state of every entry of the two folders.
  void ClearFileSelection();
  // Frees what belongs to an entry (for a C source its database and
  // dependency files in the output folder), removes it from the
  // project's lists and deletes the item; the root and the folders are
  // refused.
  bool DeleteItem(srcgui::TreeItem item) override;
  void Clear();
  // The selected entries in turn; the answer is whether more may follow.
  int GetNextSelected(CTreeItemData& record, int& kind, srcgui::TreeItem& item);
  // The entries of a folder, in tree order.
  std::vector<srcgui::TreeItem> entries_of(srcgui::TreeItem folder) const { return files_of(folder); }

  // Input, as the view hands it on.
  enum class Click { kPlain, kCtrl, kShift };
  void left_click(srcgui::TreeItem item, Click how);
  // A right press; none under the point selects nothing.
  void right_press(srcgui::TreeItem item);
  void key_down();
  void key_up();
  void key_delete();
  void double_click(srcgui::TreeItem item);
  // The context menu's flags: the root targeted, a file selected.
  struct MenuFlags {
    bool root_targeted = false;
    bool file_selected = false;
  };
  MenuFlags context_menu() const;

 private:
  enum class Cause { kRight, kPlain, kCtrl, kShift };
  void selection_changed(srcgui::TreeItem old_item, srcgui::TreeItem new_item, Cause cause);
  void mark(const std::string& path, int source_image, int header_image);
  void move_caret(srcgui::TreeItem target);

  ProjectHost& host_;
};

class CStackCtrl;

// The files of a function in the project bar: the selections of both
// trees cleared and the entries' images restored, then each caller's
// source marked as a using file and the function's own source, last, as
// the defining one (it wins where a caller shares it).
void MarkFunctionFiles(CProjectCtrl& files, CStackCtrl& stack, const std::vector<std::string>& callerSources,
                       const std::string& definingSource);

}  // namespace cinspect
