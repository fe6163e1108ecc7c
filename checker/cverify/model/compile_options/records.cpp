/*
 * Turns a list of entries into multi-line text and back. An empty list and a list of one empty
 * entry both give the empty text, which comes back as an empty list.
 */
#include "checker/cverify/model/compile_options/records.h"

namespace cverify::compopt {

std::string OtherOptText(const TextList& entries) {
  std::string text;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i != 0) text += "\r\n";
    text += entries[i];
  }
  return text;
}

TextList other_options_of_text(const std::string& text) {
  TextList lines;
  if (text.empty()) return lines;
  size_t at = 0;
  for (;;) {
    const size_t end = text.find('\n', at);
    std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    // Tested after the push, so text ending in a line break yields a last empty entry: "a\r\n"
    // gives "a" and "".
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return lines;
}

}  // namespace cverify::compopt
