// The manager's own tables in both interfaces: every numbered message and
// string, and the project tree's pop-up rows, whose English stands in a
// table of its own found by the Japanese text.
#include <gtest/gtest.h>

#include <string>

#include "common/ui/testing/text_audit.h"
#include "ide/manager/projectwindow/menu_table.h"
#include "ide/manager/util/message_table.h"

namespace {

using ui::Language;

class ManagerTexts : public ::testing::TestWithParam<Language> {};

TEST_P(ManagerTexts, EveryMessageAndStringReadsInTheLanguage) {
  ui::testing::TextAudit audit(GetParam());
  const bool japanese = audit.japanese();
  size_t texts = 0;
  for (uint32_t id = 0; id <= 0xFFFF; ++id) {
    const std::string t = ManLoadString(id, japanese);
    if (t.empty()) continue;
    ++texts;
    audit.text("string " + std::to_string(id), t);
  }
  EXPECT_GE(texts, ManMessageCount());
  EXPECT_EQ(audit.report(), "");
}

TEST_P(ManagerTexts, EveryRowOfTheProjectTreesMenusReadsInTheLanguage) {
  ui::testing::TextAudit audit(GetParam());
  for (const PrjMenuRow& r : kPrjMenu) {
    if (r.text == nullptr || *r.text == '\0') continue;
    const char* shown = r.text;
    if (!audit.japanese()) {
      for (const PrjMenuEnglish& e : kPrjMenuEnglish)
        if (std::string_view(e.japanese) == r.text) shown = e.english;
    }
    audit.text("project tree menu " + std::to_string(r.popup) + " command " + std::to_string(r.command), shown);
  }
  EXPECT_EQ(audit.report(), "");
}

INSTANTIATE_TEST_SUITE_P(Interfaces, ManagerTexts, ::testing::Values(Language::kEnglish, Language::kJapanese),
                         [](const auto& info) { return info.param == Language::kEnglish ? "English" : "Japanese"; });

}  // namespace
