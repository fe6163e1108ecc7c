/*
 * Turns the value of an environment variable into the text code for a run's messages.
 * message_language only reads the variable; language_of alone decides, with ASCII as the fallback
 * under every rule.
 */
#include "common/msg/language.h"

#include "platform/ascii.h"
#include "platform/paths.h"

namespace msg {

plat::TextCode message_language(const char* variable, LanguageRule rule) {
  const auto value = plat::env(variable ? variable : kLanguageVariable);
  // An unset variable becomes an empty view, so unset and empty both give ASCII.
  return language_of(value ? std::string_view(*value) : std::string_view(), rule);
}

plat::TextCode language_of(std::string_view value, LanguageRule rule) {
  if (value.empty()) return plat::kAscii;
  switch (rule) {
    // Leaves the switch for the case-sensitive comparisons below it.
    case LanguageRule::kExact: break;
    case LanguageRule::kAnyCase: {
      const std::string upper = plat::ascii_upper_copy(std::string(value));
      if (upper == "SJIS") return plat::kSjis;
      if (upper == "EUC") return plat::kEuc;
      return plat::kAscii;
    }
    case LanguageRule::kFirstLetter:
      if (value[0] == 'S') return plat::kSjis;
      if (value[0] == 'E') return plat::kEuc;
      return plat::kAscii;
  }
  if (value == "SJIS") return plat::kSjis;
  if (value == "EUC") return plat::kEuc;
  return plat::kAscii;
}

}  // namespace msg
