/*
 * Between Start and Ok the moves touch only two lists of keys, so the entries keep their states
 * until Ok writes the lists back. The columns are set first, then Start splits them; Show and Hide
 * are one move run in opposite directions.
 */
#include "analyzer/cinspect/reports/column_dialog.h"

#include <algorithm>

namespace cinspect {

void CSetColumnDisplay::SetColumn(int index, int state, const std::string& title) {
  if (index < 0 || static_cast<size_t>(index) >= entries_.size()) return;
  entries_[static_cast<size_t>(index)] = {index, title, state};
}

void CSetColumnDisplay::Start() {
  shown_.clear();
  hidden_.clear();
  for (const ColumnDisplayEntry& e : entries_) {
    if (e.state == kColumnShown) shown_.push_back(e.key);
    else if (e.state == kColumnHidden) hidden_.push_back(e.key);
  }
  shownCurrent = hiddenCurrent = 0;
}

void CSetColumnDisplay::move(std::vector<int>& from, int& fromCurrent, std::vector<int>& to, int& toCurrent) {
  if (from.empty() || fromCurrent < 0 || static_cast<size_t>(fromCurrent) >= from.size()) return;
  const int key = from[static_cast<size_t>(fromCurrent)];
  // Key 3 going into {1, 5} lands at position 1, which also becomes that list's current position.
  const auto at = std::upper_bound(to.begin(), to.end(), key);
  toCurrent = static_cast<int>(at - to.begin());
  to.insert(at, key);
  from.erase(from.begin() + fromCurrent);
  // Taking out the last key steps back to the new last one; an emptied list stays at 0.
  if (static_cast<size_t>(fromCurrent) >= from.size() && !from.empty()) fromCurrent = static_cast<int>(from.size()) - 1;
}

void CSetColumnDisplay::Show() { move(hidden_, hiddenCurrent, shown_, shownCurrent); }
void CSetColumnDisplay::Hide() { move(shown_, shownCurrent, hidden_, hiddenCurrent); }

void CSetColumnDisplay::Reset() {
  shown_.clear();
  hidden_.clear();
  for (const ColumnDisplayEntry& e : entries_)
    if (e.state != kColumnFixed) shown_.push_back(e.key);
  shownCurrent = hiddenCurrent = 0;
}

void CSetColumnDisplay::Ok() {
  // Start must have run: with hidden_ still empty, every column that is not fixed would become
  // shown.
  for (ColumnDisplayEntry& e : entries_)
    if (e.state != kColumnFixed) e.state = kColumnShown;
  for (int key : hidden_) entries_[static_cast<size_t>(key)].state = kColumnHidden;
}

}  // namespace cinspect
