// The column display dialog's model: the columns a list can hide, split
// into a shown and a hidden list that both stay in key order whatever
// the order of the moves; fixed columns are never offered and come back
// unchanged.
#pragma once

#include <string>
#include <vector>

namespace cinspect {

inline constexpr int kColumnHidden = 0, kColumnShown = 1, kColumnFixed = 2;

struct ColumnDisplayEntry {
  int key = 0;
  std::string title;
  int state = kColumnShown;
};

class CSetColumnDisplay {
 public:
  explicit CSetColumnDisplay(int count = 0) : entries_(static_cast<size_t>(count > 0 ? count : 0)) {}
  void SetColumn(int index, int state, const std::string& title);
  const std::vector<ColumnDisplayEntry>& entries() const { return entries_; }

  void Start();
  // The keys in each list, in key order, and the current positions.
  const std::vector<int>& shownList() const { return shown_; }
  const std::vector<int>& hiddenList() const { return hidden_; }
  int shownCurrent = 0, hiddenCurrent = 0;
  bool canShow() const { return !hidden_.empty(); }
  bool canHide() const { return !shown_.empty(); }
  void Show();  // the current hidden column to the shown list
  void Hide();  // the current shown column to the hidden list
  void Reset();
  void Ok();
  const std::string& titleOf(int key) const { return entries_[static_cast<size_t>(key)].title; }

 private:
  static void move(std::vector<int>& from, int& fromCurrent, std::vector<int>& to, int& toCurrent);
  std::vector<ColumnDisplayEntry> entries_;
  std::vector<int> shown_, hidden_;
};

}  // namespace cinspect
