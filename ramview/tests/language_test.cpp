// Every text of the RAM log viewer in both interfaces: its string table,
// commands, menus and translations, and its dialog templates.
#include <gtest/gtest.h>

#include "common/ui/testing/text_audit.h"
#include "ramview/model/resources.h"
#include "ramview/qt/templates.h"

namespace {

using ui::Language;

class RamviewTexts : public ::testing::TestWithParam<Language> {};

TEST_P(RamviewTexts, TheTablesAndTemplatesReadInTheLanguage) {
  ramview::register_resources();
  ui::testing::TextAudit audit(GetParam());
  audit.registry();
  namespace t = ramview::templates;
  for (const ui::DialogSpec* spec : {&t::kAbout, &t::kChannel, &t::kViewMode, &t::kFind, &t::kColour, &t::kPane,
                                     &t::kStrip, &t::kProgress, &t::kBitName, &t::kSave})
    audit.dialog(*spec);
  EXPECT_GT(audit.texts_seen(), 100u);
  EXPECT_EQ(audit.report(), "");
}

INSTANTIATE_TEST_SUITE_P(Interfaces, RamviewTexts, ::testing::Values(Language::kEnglish, Language::kJapanese),
                         [](const auto& info) { return info.param == Language::kEnglish ? "English" : "Japanese"; });

}  // namespace
