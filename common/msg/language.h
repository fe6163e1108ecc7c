// The language of a run's messages: LUMLANG, read here alone for every
// tool. "SJIS" chooses Japanese in Shift-JIS, "EUC" Japanese in EUC (the
// case counts); anything else, or no LUMLANG, English.
#pragma once

#include "platform/kanji.h"

namespace msg {

// The variable that chooses the language; tests clear it by this name.
inline constexpr const char* kLanguageVariable = "LUMLANG";

plat::TextCode message_language();

}  // namespace msg
