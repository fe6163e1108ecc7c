// Every text of the main program in both interfaces: the menu bar, the
// list and tab menus, the dialogs' captions and controls as LocaliseDialog
// sets them, and the string pairs and numbered messages whose English
// stands at its own id.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/ui/testing/text_audit.h"
#include "ide/main/frame/menu_resources.h"
#include "ide/main/texts/dialog_texts.h"
#include "ide/main/texts/strings.h"

namespace {

using ui::Language;

void walk(ui::testing::TextAudit& audit, const ide::MenuEntry& e, const std::string& where) {
  if (!e.separator) audit.text(where, e.caption);
  for (const ide::MenuEntry& i : e.items) walk(audit, i, where + "/" + std::to_string(i.id));
}

class IdeTexts : public ::testing::TestWithParam<Language> {};

TEST_P(IdeTexts, TheMenusAndDialogsReadInTheLanguage) {
  ui::testing::TextAudit audit(GetParam());
  const bool english = !audit.japanese();
  walk(audit, hq::menu_bar(english), "menu bar");
  for (int id : {hq::kMenuRecentText, hq::kMenuRecentWorkspace, hq::kMenuTools, hq::kMenuActiveProject})
    walk(audit, hq::list_menu(id, english), "list menu " + std::to_string(id));
  walk(audit, hq::tab_menu(english), "tab menu");
  int dialogs = 0;
  for (int id = 1200; id < 1400; ++id) {
    const hq::DialogTextRow* r = hq::find_dialog_texts(id);
    if (!r) continue;
    ++dialogs;
    if (r->caption_ja) audit.text("dialog " + std::to_string(id), hq::pair_text(r->caption_ja, english));
    for (int i = 0; i < r->control_count; ++i)
      audit.text("dialog " + std::to_string(id) + " control " + std::to_string(r->controls[i].control),
                 hq::string_resource(english ? r->controls[i].en : r->controls[i].ja));
  }
  EXPECT_EQ(dialogs, 8);
  EXPECT_GT(audit.texts_seen(), 120u);
  EXPECT_EQ(audit.report(), "");
}

// A text of a pair (even id Japanese, the next English) and a numbered
// message (Japanese at 40000 + n, English 10000 above): the English one
// never holds Japanese, and each Japanese one has its English.
TEST(IdeStrings, EveryJapaneseTextHasItsEnglish) {
  ui::testing::TextAudit audit(Language::kEnglish);
  for (int n = 0; n < 10000; ++n)
    if (const std::string_view ja = hq::string_resource(hq::kMessageTextBase + n); !ja.empty()) {
      const std::string_view en = hq::string_resource(hq::kMessageTextBase + hq::kEnglishMessageOffset + n);
      EXPECT_FALSE(en.empty()) << "message " << n;
      audit.text("message " + std::to_string(n), en);
    }
  for (int id = 8000; id < 12000; id += 2)
    if (!hq::string_resource(id).empty() && !hq::string_resource(id + 1).empty())
      audit.text("string " + std::to_string(id + 1), hq::string_resource(id + 1));
  EXPECT_GT(audit.texts_seen(), 50u);
  EXPECT_EQ(audit.report(), "");
}

INSTANTIATE_TEST_SUITE_P(Interfaces, IdeTexts, ::testing::Values(Language::kEnglish, Language::kJapanese),
                         [](const auto& info) { return info.param == Language::kEnglish ? "English" : "Japanese"; });

}  // namespace
