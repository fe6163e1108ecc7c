/*
 * Builds the message list from the checker's texts and reads such a list back into codes and
 * labels. message_list_lines writes key, blank and text, the layout parse_message_list relies on
 * when it takes the first five characters as the code.
 */
#include "checker/cverify/model/check_options/message_list.h"

#include "checker/front/check_texts.h"
#include "checker/cverify/model/check_options/check_tables.h"

namespace cverify::chkopt {

std::vector<MessageLine> parse_message_list(std::string_view bytes) {
  std::vector<MessageLine> lines;
  size_t at = 0;
  while (at < bytes.size()) {
    size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(at, end - at);
    // After a last line without a newline this lies past the size, which ends the loop.
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    MessageLine m;
    m.code = std::string(line.substr(0, 5));
    m.number = code_number(m.code);
    m.label = std::string(line);
    lines.push_back(std::move(m));
  }
  return lines;
}

std::string placeholder_text(std::string_view format) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%' || i + 1 == format.size()) {
      out += format[i];
      continue;
    }
    ++i;
    // "%d%% of %s" becomes "...% of ...". A lone '%' at the very end has been copied as it is
    // above.
    out += format[i] == '%' ? "%" : "...";
  }
  return out;
}

std::vector<std::string> message_list_lines() {
  std::vector<std::string> lines;
  for (const char* key : kMessageKeys) {
    const int number = code_number(key);
    // Keys outside the groups are dropped before the number is narrowed to 16 bits for check_text.
    if (group_of(number) < 0) continue;
    const char* text = chk::check_text(static_cast<uint16_t>(number));
    if (text == nullptr) continue;
    lines.push_back(std::string(key) + " " + placeholder_text(text));
  }
  return lines;
}

std::string message_list_path(const std::string& install, bool japanese) {
  std::string path = install;
  if (path.empty() || path.back() != '/') path += '/';
  return path + (japanese ? "lib/cvfmsg.txt" : "lib/cvfmsge.txt");
}

}  // namespace cverify::chkopt
