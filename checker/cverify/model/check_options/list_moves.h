// The moves the folder and macro pages' list editors share: Delete
// leaves the entry before the removed one selected (none after the
// first), Up and Down keep the moved entry selected.
#pragma once

#include <string>
#include <vector>

namespace cverify::chkopt {

// Each false, the list untouched, when there is nothing to do.
bool remove_selected(std::vector<std::string>& list, int& selection);
bool move_selected(std::vector<std::string>& list, int& selection, int by);

// Whether Delete, Up and Down can act on the selection.
enum class ListButton { kDelete, kUp, kDown };
bool list_button_enabled(ListButton b, int selection, int count);

}  // namespace cverify::chkopt
