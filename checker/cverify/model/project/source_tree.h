// The project pane's source tree: the project's root with the folders
// "SRC" (C sources) and "INCLUDE" (headers), one item per member sorted by
// its short name. Files are marked by their pictures, apart from the
// tree's caret: a plain click marks one, Ctrl adds or takes away, Shift a
// range from the anchor, and the marked files go to the runs through the
// check list file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/srcgui/model/project_tree.h"

namespace cverify::project {

using srcgui::kNoItem;
using srcgui::TreeItem;

enum SrcImage : int {
  kSrcFolder = 0,
  kSrcFolderOpen = 1,
  kSrcSource = 2,
  kSrcHeader = 3,
  kSrcRoot = 4,
  kSrcSourceMarked = 5,
  kSrcHeaderMarked = 6,
};

struct SrcFileEntry {
  std::string short_name;    // the member's name in the project, the label
  std::string long_name;     // its full path
  std::string summary_short; // its summary file's name
  std::string summary_long;  // its summary file's full path
  TreeItem summary_item = kNoItem;
};

inline constexpr int kSourceTreeId = 59512;
inline constexpr int kSummaryTreeId = 59513;
inline constexpr int kToggleExpand = 32891;
inline constexpr int kCollapseText = 65267;
inline constexpr int kExpandText = 65268;

// Walks the items a person sees, in display order, after the root.
void for_each_visible(const srcgui::TreeControl& tree, TreeItem root, const std::function<void(TreeItem)>& f);

class CPrjSrcTree : public srcgui::ProjectTree<SrcFileEntry> {
 public:
  CPrjSrcTree();

  TreeItem src_folder() const { return first_folder(); }
  TreeItem include_folder() const { return last_folder(); }
  bool multiple() const { return multi(); }

  bool InsertRoot(const std::string& project_name);
  // "SRC" and "INCLUDE" below the root.
  bool InsertFolders();
  bool InsertFile(const SrcFileEntry& entry, bool source);
  void DeleteAllFiles();
  bool DeleteItem(TreeItem item) override;

  const SrcFileEntry* entry(TreeItem item) const { return record(item); }
  bool is_source(TreeItem item) const;
  bool marked(TreeItem item) const;
  // The files in list order: SRC, then INCLUDE.
  std::vector<TreeItem> marked_files() const;

  void UnmarkAll();
  void MarkFirstFile();
  bool HasMultipleMarks() const;
  // The first marked file (SRC first) out of the tree, its entry and
  // extension (".c" or ".h") given back; false when none is marked.
  bool TakeNextMarked(SrcFileEntry& entry, std::string& extension);

  // The check list: mode 1 the marked files, 0 every C source, as the
  // tree shows them (nothing inside a closed folder). The summary of the
  // last file listed comes back in last_summary; false (errno set) when
  // the file cannot be written.
  bool WriteCheckList(const std::string& path, int mode, std::string& last_summary) const;

  // Input as the view hands it on. A press, double click or key the tree
  // takes for its own answers true (the view does nothing else with it).
  void left_press(TreeItem item, bool ctrl, bool shift);
  void right_press(TreeItem item);
  // The file to open, or null.
  const SrcFileEntry* double_click(TreeItem item);
  bool arrow_key(bool down, bool shift, bool ctrl);

  // Which part of the context menu the caret's item gets: 3 a file (the
  // project frame's commands), 2 the root with a project open, 1 the root
  // without, 0 anything else.
  int context_menu(bool project_open) const;

  // The anchor moved by a plain press or arrow: the file information
  // window, when shown, follows.
  std::function<void(TreeItem)> on_anchor_moved;

 private:
  void mark(TreeItem item);
  void unmark(TreeItem item, bool by_ctrl = false);
  void make_only_mark(TreeItem item);
  TreeItem visual_neighbour(TreeItem item, bool down) const;
  std::vector<TreeItem> visible() const;
};

}  // namespace cverify::project
