// Every string table, command, menu and translation of the checker's
// desktop program in both interfaces.
#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(Interfaces, CverifyTexts, ::testing::Values(Language::kEnglish, Language::kJapanese),
                         [](const auto& info) { return info.param == Language::kEnglish ? "English" : "Japanese"; });

}  // namespace
