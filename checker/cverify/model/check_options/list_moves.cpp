/*
 * Keeps a caller's list and its index in step, so that after a successful call the index names a
 * valid entry or is -1 for none.
 */
#include "checker/cverify/model/check_options/list_moves.h"

#include <utility>

namespace cverify::chkopt {

bool remove_selected(std::vector<std::string>& list, int& selection) {
  if (selection < 0 || selection >= static_cast<int>(list.size())) return false;
  list.erase(list.begin() + selection);
  // Deleting index 2 selects 1; deleting index 0 leaves -1, which the functions here then refuse
  // until a new entry is selected.
  --selection;
  return true;
}

bool move_selected(std::vector<std::string>& list, int& selection, int by) {
  const int to = selection + by;
  if (selection < 0 || selection >= static_cast<int>(list.size()) || to < 0 || to >= static_cast<int>(list.size()))
    return false;
  std::swap(list[static_cast<size_t>(selection)], list[static_cast<size_t>(to)]);
  selection = to;
  return true;
}

bool list_button_enabled(ListButton b, int selection, int count) {
  if (selection < 0 || selection >= count) return false;
  switch (b) {
    case ListButton::kDelete: return true;
    // With three entries Up works for 1 and 2 and Down for 0 and 1, the same bounds move_selected
    // checks.
    case ListButton::kUp: return selection > 0;
    case ListButton::kDown: return selection < count - 1;
  }
  return false;
}

}  // namespace cverify::chkopt
