// The fields of the source tools' find-a-text dialogs (the report views',
// the call tree's and the flow chart's): the text, whether case matters,
// and, where the program's template has them, the direction or whether
// the text is a symbol. The template and its control ids are the
// program's (0: the template has no such control).
#pragma once

#include <string>

namespace srcgui {

struct FindTextIds {
  int text, match_case, up = 0, down = 0, symbol = 0;
};

struct FindTextFields {
  std::string text;
  bool match_case = false;
  bool down = true;
  bool symbol = false;
  // The case box is for a text search only: off while symbol is ticked.
  bool case_follows_symbol = false;
  bool case_enabled() const { return !case_follows_symbol || !symbol; }
};

}  // namespace srcgui
