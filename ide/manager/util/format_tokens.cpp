/*
 * Takes a placeholder text apart from the front, one element a call, by shortening the caller's
 * view. ManNextFormatElement handles "%" and backslash forms and leaves the rest to
 * ManNextCharToken. Its flags are shared and reset by each call, so read them before the next.
 */
#include "ide/manager/util/format_tokens.h"

#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"

namespace {

ManFormatFlags g_flags;

constexpr std::string_view kConversions = "fFlh*[xXdDeEaA";

}  // namespace

const ManFormatFlags& ManLastFormatFlags() { return g_flags; }

size_t ManNextCharToken(std::string_view& text, std::string& out) {
  out.clear();
  if (text.empty()) return 0;
  if (ManIsSpace(text[0])) {
    size_t n = 1;
    while (n < text.size() && ManIsSpace(text[n])) ++n;
    out.assign(1, ' ');
    text.remove_prefix(n);
  } else {
    const size_t n = ManCharLen(text, 0);
    out.assign(text.substr(0, n));
    text.remove_prefix(n);
  }
  // Also 0 once the last character is taken; only an empty out means there was none.
  return text.size();
}

void ManNextFormatElement(std::string& out, std::string_view& text, bool escapes) {
  g_flags = {};
  out.clear();
  if (text.empty()) return;
  if (text[0] == '%') {
    if (text.size() > 1 && kConversions.find(text[1]) != std::string_view::npos) {
      out.assign(text.substr(0, 2));
      text.remove_prefix(2);
      g_flags.conversion = true;
      return;
    }
    if (text.size() > 1 && text[1] == '%') {
      out.assign(1, '%');
      text.remove_prefix(2);
      return;
    }
    // Nothing is taken off here, so a loop that runs until text is empty must also stop on an
    // empty out.
    ManMessageBox(kManMsgUndefinedConversion);
    return;
  }
  if (escapes && text[0] == '\\') {
    const char next = text.size() > 1 ? text[1] : '\0';
    if (next == '%' || next == '\\' || next == ']') {
      out = std::string(1, next);
      text.remove_prefix(2);
      return;
    }
    if (next == 't') {
      out.assign(1, ' ');
      text.remove_prefix(2);
      return;
    }
    ManMessageBox(kManMsgBadBackslash);
    return;
  }
  ManNextCharToken(text, out);
  // An escaped "\]" has returned above with the flag clear.
  if (out == "]") g_flags.closing_bracket = true;
}
