// The options of a search in an editor's text, as the find and replace
// dialogs hold them: whole words, case, regular expression, fuzzy, the
// direction and where the search starts.
#pragma once

namespace ui {

struct FindOptions {
  bool word = false, match_case = false, regex = false, fuzzy = false;
  bool down = true;
  int start = 0;  // 0 the caret, 1 the start of the text, 2 its end
};

}  // namespace ui
