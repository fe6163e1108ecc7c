#include "common/msg/language.h"

#include "platform/paths.h"

namespace msg {

plat::TextCode message_language() {
  const auto value = plat::env(kLanguageVariable);
  if (value && *value == "SJIS") return plat::kSjis;
  if (value && *value == "EUC") return plat::kEuc;
  return plat::kAscii;
}

}  // namespace msg
