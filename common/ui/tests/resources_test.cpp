/*
 * Registers a small string table and checks lookup by id and language, and the split of a text at
 * its newline into prompt and tip.
 */
#include "common/ui/model/resources.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace {

constexpr ui::StringEntry kStrings[] = {
    {900001, "Open\nOpen a log", "開く\n開く"},
    {900002, "English only", nullptr},
};

TEST(Resources, TextsInTheLanguageLumlangChooses) {
  ui::register_strings(kStrings);
  EXPECT_EQ(ui::text(900001, ui::Language::kEnglish), "Open\nOpen a log");
  EXPECT_EQ(ui::text(900001, ui::Language::kJapanese), "\x8a\x4a\x82\xad\n\x8a\x4a\x82\xad") << "Shift-JIS bytes";
  // A null Japanese text falls back to the English one.
  EXPECT_EQ(ui::text(900002, ui::Language::kJapanese), "English only");
  // An id that was not registered gives an empty text.
  EXPECT_EQ(ui::text(900003), "");
  EXPECT_EQ(ui::prompt_of(ui::text(900001, ui::Language::kEnglish)), "Open");
  EXPECT_EQ(ui::tip_of(ui::text(900001, ui::Language::kEnglish)), "Open a log");
}

}  // namespace
