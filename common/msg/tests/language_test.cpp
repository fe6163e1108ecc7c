#include "common/msg/language.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace {

// LUMLANG's value, exact and case-sensitive, chooses the language.
TEST(MessageLanguage, FromLumlang) {
  const char* saved = std::getenv("LUMLANG");
  const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
  struct Case {
    const char* value;
    plat::TextCode code;
  } cases[] = {{"SJIS", plat::kSjis}, {"EUC", plat::kEuc}, {"sjis", plat::kAscii},
               {"EUC ", plat::kAscii}, {"", plat::kAscii}, {nullptr, plat::kAscii}};
  for (const Case& c : cases) {
    if (c.value) setenv("LUMLANG", c.value, 1);
    else unsetenv("LUMLANG");
    EXPECT_EQ(msg::message_language(), c.code) << (c.value ? c.value : "(unset)");
  }
  if (before) setenv("LUMLANG", before->c_str(), 1);
  else unsetenv("LUMLANG");
}

}  // namespace
