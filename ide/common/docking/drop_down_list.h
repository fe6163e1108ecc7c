// The list the undo and redo buttons drop: the user picks how many steps
// to take back or do again. Choosing an entry selects it and every entry
// above it; a double click or Enter ends the list with that many steps,
// Escape or leaving it ends with none.
#pragma once

#include <string>
#include <vector>

namespace uxo {
class DUxoEd2;
}

namespace cmn {

class CDropDownList {
 public:
  static constexpr int kItems = 50;
  static constexpr int kWidth = 100, kExtraHeight = 25, kCountStrip = 19, kShownItems = 5;
  static constexpr int kListId = 4516, kCountId = 4517;
  static constexpr const char* kItemText = "Input";

  explicit CDropDownList(int items = kItems);
  int items() const { return static_cast<int>(selected_.size()); }
  bool selected(int i) const { return i >= 0 && i < items() && selected_[static_cast<size_t>(i)]; }
  const std::string& count_text() const { return count_; }

  // The list's notices, with its caret entry.
  void OnSelChange(int caret);
  void OnDblClick(int caret) { result_ = caret + 1; }
  void OnEnter(int caret);
  // The view's own selection (a click it already applied), before the
  // selection change.
  void set_selected(int i, bool on);

  // The run goes on until this is set.
  bool done() const { return result_ != 0; }
  // The steps chosen; 0 for Escape, leaving, or Enter without a selection.
  int result() const { return result_ > 0 ? result_ : 0; }

 private:
  std::vector<bool> selected_;
  std::string count_ = "0";
  int result_ = 0;
};

// Undo (redo) up to n steps, stopping when the control has none left;
// the steps taken.
int undo_steps(uxo::DUxoEd2& control, bool redo, int n);

}  // namespace cmn
