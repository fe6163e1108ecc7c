// Every string table, command, menu and translation of the checker's
// desktop program in both interfaces.
#include <gtest/gtest.h>

#include <map>

#include "checker/cverify/model/check_options/texts.h"
#include "checker/cverify/model/compile_options/dialog_texts.h"
#include "checker/cverify/model/project/resources.h"
#include "checker/cverify/model/resources.h"
#include "checker/cverify/model/run/compile_resources.h"
#include "checker/cverify/model/run/run_resources.h"
#include "common/ui/testing/text_audit.h"

namespace {

using ui::Language;

class CverifyTexts : public ::testing::TestWithParam<Language> {};

TEST_P(CverifyTexts, EveryTableReadsInTheLanguage) {
  cverify::register_resources();
  cverify::project::register_project_resources();
  cverify::chkopt::register_check_option_texts();
  cverify::compopt::register_dialog_texts();
  cverify::run::register_compile_resources();
  cverify::run::register_run_resources();
  ui::testing::TextAudit audit(GetParam());
  audit.registry();
  EXPECT_GT(audit.texts_seen(), 300u);
  EXPECT_EQ(audit.report(), "");
}

// The texts the windows and the runs show by their numbers, and the
// menu texts and prompts of the commands reached by theirs: each has its
// Japanese form beside the English one.
TEST(CverifyNumberedTexts, EachHasBothForms) {
  cverify::register_resources();
  cverify::run::register_run_resources();
  std::map<int, ui::StringEntry> strings;
  ui::for_each_string([&](const ui::StringEntry& e) { strings[e.id] = e; });
  auto both = [&](int id) {
    const auto it = strings.find(id);
    ASSERT_NE(it, strings.end()) << id;
    EXPECT_TRUE(it->second.en != nullptr && *it->second.en != '\0') << id;
    EXPECT_NE(it->second.ja, nullptr) << id;
  };
  for (int id : {65135, 65136, 65137, 65138, 65139, 65140, 65168, 65169, 65318, 65319, 65320, 65321, 65322, 65342,
                 65347, 65351, 65353, 65354, 65375, 65385, 65386, 65279, 59137, 59138})
    both(id);
  for (int id : {32811, 32812, 32813, 32814, 32815, 32816, 32817, 32818, 32819, 32835, 32836, 32837, 32876, 32877,
                 32878, 32879, 32880, 32881, 32882, 32883, 32884, 32902, 32903, 32839, 32842, 32858, 57650, 57651,
                 57652, 57667, 57669, 57671}) {
    SCOPED_TRACE(id);
    const ui::CommandInfo* info = ui::command_info(id);
    ASSERT_NE(info, nullptr);
    both(info->menu_id);
    both(info->string_id);
  }
}

INSTANTIATE_TEST_SUITE_P(Interfaces, CverifyTexts, ::testing::Values(Language::kEnglish, Language::kJapanese),
                         [](const auto& info) { return info.param == Language::kEnglish ? "English" : "Japanese"; });

}  // namespace
