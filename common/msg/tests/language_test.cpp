/*
 * Checks how an environment variable's value selects the text code of the messages. Each rule
 * compares the value in its own way, and whatever does not match falls back to ASCII. The
 * environment belongs to the whole process, so the tests clear or restore what they set.
 */
#include "common/msg/language.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace {

using msg::LanguageRule;

// The variable's value under each tool's rule.
TEST(MessageLanguage, ByRule) {
  constexpr const char* kVariable = "M513_LANGUAGE_TEST";
  struct Case {
    const char* value;
    LanguageRule rule;
    plat::TextCode code;
  } cases[] = {
      {"SJIS", LanguageRule::kExact, plat::kSjis},       {"EUC", LanguageRule::kExact, plat::kEuc},
      {"sjis", LanguageRule::kExact, plat::kAscii},      {"EUC ", LanguageRule::kExact, plat::kAscii},
      {"", LanguageRule::kExact, plat::kAscii},          {nullptr, LanguageRule::kExact, plat::kAscii},
      {"sjis", LanguageRule::kAnyCase, plat::kSjis},     {"Euc", LanguageRule::kAnyCase, plat::kEuc},
      {"EUCJP", LanguageRule::kAnyCase, plat::kAscii},   {"EUCJP", LanguageRule::kFirstLetter, plat::kEuc},
      {"SHIFT", LanguageRule::kFirstLetter, plat::kSjis}, {"sjis", LanguageRule::kFirstLetter, plat::kAscii},
      {"", LanguageRule::kFirstLetter, plat::kAscii},    {"ASCII", LanguageRule::kFirstLetter, plat::kAscii},
  };
  for (const Case& c : cases) {
    if (c.value) setenv(kVariable, c.value, 1);
    else unsetenv(kVariable);
    EXPECT_EQ(msg::message_language(kVariable, c.rule), c.code)
        << (c.value ? c.value : "(unset)") << " rule " << static_cast<int>(c.rule);
  }
  unsetenv(kVariable);
}

// Without a name the run's variable is LUMLANG.
TEST(MessageLanguage, FromLumlang) {
  const char* saved = std::getenv(msg::kLanguageVariable);
  // Copied before the first setenv, since the pointer from getenv may not outlive a change of the
  // variable.
  const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
  // EUC matches under all three rules, so the result does not depend on which one is the default.
  setenv(msg::kLanguageVariable, "EUC", 1);
  EXPECT_EQ(msg::message_language(), plat::kEuc);
  unsetenv(msg::kLanguageVariable);
  EXPECT_EQ(msg::message_language(), plat::kAscii);
  // If the variable was not set before, the unsetenv above has already brought that state back.
  if (before) setenv(msg::kLanguageVariable, before->c_str(), 1);
}

}  // namespace
