/*
 * Turns the text of one -h option into item bytes. The text is cut at ',' and ';', blanks around a
 * part are trimmed, and a part found in kItems sets its byte in the caller's CheckItems. Bytes are
 * set here and never cleared, so a bad part leaves the good parts around it in force.
 */
#include "checker/front/check_items.h"

namespace chk {
namespace {

const ItemRow* find_item(std::string_view word) {
  // The loop below would take an empty word as a prefix of the first two rows; this line settles
  // that case at once.
  if (word.empty()) return nullptr;
  for (const ItemRow& row : kItems)
    if (row.name == word) return &row;
  // With the present names "s" fits eight rows and "p" two, so both give null. The exact pass
  // above matters once one name begins another.
  const ItemRow* found = nullptr;
  for (const ItemRow& row : kItems) {
    if (row.name.substr(0, word.size()) != word) continue;
    if (found) return nullptr;  // the prefix of two items
    found = &row;
  }
  return found;
}

}  // namespace

int apply_item_text(CheckItems& items, std::string_view text, std::string_view shown, std::FILE* out) {
  int bad = 0;
  auto report = [&] {
    std::fprintf(out, "invalid option %.*s \n", static_cast<int>(shown.size()), shown.data());
    ++bad;
  };
  // The option word needs its items, and the first of them follows it
  // directly.
  if (text.empty() || text[0] == ' ' || text[0] == ',' || text[0] == ';' || text[0] == '=' || text[0] == '(' ||
      text[0] == ')') {
    report();
    return bad;
  }
  size_t at = 0;
  while (at <= text.size()) {
    size_t end = text.find_first_of(",;", at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(at, end - at);
    while (!word.empty() && word.front() == ' ') word.remove_prefix(1);
    while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
    if (!word.empty()) {
      if (const ItemRow* row = find_item(word)) items.set(row->item);
      else report();
    }
    // After the last part end is text.size(), so at becomes one more and the loop ends. For "q," a
    // last round runs with at == 2 on an empty part, which is skipped without a report.
    at = end + 1;
  }
  return bad;
}

}  // namespace chk
