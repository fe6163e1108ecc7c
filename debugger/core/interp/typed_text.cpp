#include "debugger/core/interp/typed_text.h"

#include <cctype>

#include "common/ui/model/text_code.h"

namespace {

// A single quote after one of these letters is a radix's ("H'1F"), no
// character constant's.
bool radix_letter(char c) {
  switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'B': case 'Q': case 'D': case 'H': case 'F': return true;
    default: return false;
  }
}

bool word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Where the quoted text that starts after the opening quote at open ends:
// at its closing quote, or the end of the line. A backslash takes the
// character after it along, and a string's doubled quote is one quote.
size_t closing(std::string_view s, size_t open) {
  const char quote = s[open];
  size_t i = open + 1;
  while (i < s.size()) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      i += 2;
    } else if (s[i] == quote) {
      if (quote == '"' && i + 1 < s.size() && s[i + 1] == '"') i += 2;
      else return i;
    } else {
      ++i;
    }
  }
  return s.size();
}

}  // namespace

std::string DebTypedInProgramCode(std::string_view typed) {
  // Nothing to put into another code: the Japanese interface's text, an
  // ASCII one, or bytes that are no UTF-8.
  if (ui::program_code(typed) == typed) return std::string(typed);
  std::string out;
  out.reserve(typed.size());
  size_t i = 0;
  while (i < typed.size()) {
    const char c = typed[i];
    const bool opens = c == '"' || (c == '\'' && !(i > 0 && radix_letter(typed[i - 1]) &&
                                                   (i < 2 || !word_char(typed[i - 2]))));
    if (!opens) {
      out += c;
      ++i;
      continue;
    }
    const size_t end = closing(typed, i);
    out += c;
    // The whole line is UTF-8 and the quotes are ASCII: what they hold is
    // whole characters.
    out += ui::program_code(typed.substr(i + 1, end - i - 1));
    if (end < typed.size()) out += typed[end];
    i = end + 1;
  }
  return out;
}
