// Every string table, command, menu and translation of the analyser's
// desktop program in both interfaces.
#include <gtest/gtest.h>

#include "analyzer/cinspect/app/analysis_texts.h"
#include "analyzer/cinspect/app/editor_texts.h"
#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/flowchart/flow_texts.h"
#include "analyzer/cinspect/graph/graph_texts.h"
#include "analyzer/cinspect/reports/column_texts.h"
#include "analyzer/cinspect/reports/globals/global_report_texts.h"
#include "analyzer/cinspect/reports/list_report_texts.h"
#include "analyzer/cinspect/reports/report_texts.h"
#include "common/ui/testing/text_audit.h"

namespace {

using ui::Language;

// Runs its test once per interface language, given as the parameter.
class CinspectTexts : public ::testing::TestWithParam<Language> {};

TEST_P(CinspectTexts, EveryTableReadsInTheLanguage) {
  // When both languages run in one process these registrations happen twice, so registering a
  // table again has to be harmless. They come before the audit, which reads what is in the
  // registry.
  cinspect::register_resources();
  cinspect::register_analysis_texts();
  cinspect::register_editor_texts();
  cinspect::register_option_texts();
  cinspect::register_flow_texts();
  cinspect::register_graph_texts();
  cinspect::register_column_texts();
  cinspect::register_global_report_texts();
  cinspect::register_list_report_texts();
  cinspect::register_report_texts();
  ui::testing::TextAudit audit(GetParam());
  audit.registry();
  // An empty registry would give an empty report too; the lower limit makes sure that the tables
  // were really read.
  EXPECT_GT(audit.texts_seen(), 300u);
  EXPECT_EQ(audit.report(), "");
}

// The lambda names the instances, so a failure shows English or Japanese instead of an index.
INSTANTIATE_TEST_SUITE_P(Interfaces, CinspectTexts, ::testing::Values(Language::kEnglish, Language::kJapanese),
                         [](const auto& info) { return info.param == Language::kEnglish ? "English" : "Japanese"; });

}  // namespace
