// The bookmark list (4307): every bookmark of every editor file, the open
// documents' first (as their controls report them), then those the
// settings store keeps for files not open. Each entry is "path:line"; Add
// sets one at the caret of the active document, Delete removes the
// selected ones (in the editor for an open file, from the store for a
// closed one), Jump opens each selected file at its line. The window is
// hidden, not destroyed, when closed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace cmn {

inline constexpr int kBookmarkDialog = 4307;
inline constexpr int kBookmarkList = 4428, kBookmarkAdd = 4425, kBookmarkDelete = 4426, kBookmarkJump = 4427;

// An entry split at its last ':'; false when it has none.
bool split_bookmark(const std::string& entry, std::string& path, uint32_t& line);

class CBookmarkListDlg {
 public:
  void RebuildList();
  const std::vector<std::string>& entries() const { return entries_; }
  // The view's selection, in entry order.
  void set_selection(std::vector<int> rows) { selection_ = std::move(rows); }
  const std::vector<int>& selection() const { return selection_; }
  bool delete_enabled() const { return !entries_.empty(); }
  bool jump_enabled() const { return !entries_.empty() && selection_.size() <= 1; }

  void Add();
  void Delete();
  void Jump();

  // Set by the view while the window shows; told after every rebuild.
  bool visible = false;
  std::function<void()> rebuilt;

 private:
  std::vector<std::string> entries_;
  std::vector<int> selection_;
};

}  // namespace cmn
