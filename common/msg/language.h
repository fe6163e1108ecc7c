// The language of a run's messages: LUMLANG, read here alone for every
// tool. "SJIS" chooses Japanese in Shift-JIS, "EUC" Japanese in EUC (the
// case counts); anything else, or no LUMLANG, English. The tools whose
// rule differs name theirs (the older option analyser compares in any
// case and lets its caller name another variable; the checker driver
// looks at the first letter alone).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/kanji.h"

namespace msg {

// The variable that chooses the language; tests clear it by this name.
inline constexpr const char* kLanguageVariable = "LUMLANG";

enum class LanguageRule : uint8_t {
  kExact,        // "SJIS", "EUC"
  kAnyCase,      // the same in any case ("sjis", "Euc")
  kFirstLetter,  // a value beginning with S or E ("SHIFT-JIS", "EUCJP")
};

plat::TextCode message_language(const char* variable = kLanguageVariable, LanguageRule rule = LanguageRule::kExact);
// The same choice made from a value already read ("" for none), for a
// program that takes the variable's value at one place and decides later.
plat::TextCode language_of(std::string_view value, LanguageRule rule = LanguageRule::kExact);

}  // namespace msg
