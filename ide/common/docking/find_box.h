// The find box's list: when the list opens or its selection changes with
// nothing selected, the entry equal to the typed text (without case) is
// selected, else the first that begins with it.
#pragma once

#include <string>
#include <vector>

namespace cmn {

// The entry to select; -1 when the text is empty or nothing fits.
int find_box_match(const std::vector<std::string>& entries, const std::string& text);

}  // namespace cmn
