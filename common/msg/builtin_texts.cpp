/*
 * Picks the English or the Japanese text of a built-in message, English also standing in where no
 * Japanese one is given.
 */
#include "common/msg/builtin_texts.h"

namespace msg {

std::string builtin_text(const char* english, const char* japanese, plat::TextCode language, EucTexts euc) {
  if (language == plat::kAscii || !japanese) return english ? english : "";
  if (language == plat::kEuc && euc == EucTexts::kConverted) return plat::sjis_to_euc(japanese);
  return japanese;
}

}  // namespace msg
