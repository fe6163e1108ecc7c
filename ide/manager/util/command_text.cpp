#include "ide/manager/util/command_text.h"

std::vector<std::string> ManSplitCommandText(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false, quoted = false;
  // Neither a blank, a tab nor a double quote is ever the second byte of a
  // Shift-JIS pair, so the bytes can be taken one by one.
  for (const char c : text) {
    if (c == '"') {
      quoted = !quoted;
      in_word = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (in_word) words.push_back(std::move(word));
      word.clear();
      in_word = false;
    } else {
      word += c;
      in_word = true;
    }
  }
  if (in_word) words.push_back(std::move(word));
  return words;
}
