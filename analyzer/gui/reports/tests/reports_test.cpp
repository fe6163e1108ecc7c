/*
 * Analyses fixture sources in a scratch folder, loads the resulting database and prints one
 * function's cross-reference and summary texts. Analysed does the preparation in its constructor,
 * and the test then picks a defined function from it by name. The test checks that the function
 * exists and the report builds; the printed text is compared with nothing here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "analyzer/gui/database/analysis_db.h"
#include "analyzer/gui/database/tests/db_fixture.h"
#include "analyzer/gui/reports/argument_check.h"
#include "analyzer/gui/reports/report_texts.h"
#include "analyzer/gui/reports/summary_report.h"
#include "analyzer/gui/reports/xref_report.h"

namespace cinspect {
namespace {

// A file that can't be opened gives an empty string, not an error.
std::string fixture(const std::string& name) {
  std::ifstream in(std::string(M513_SOURCE_DIR "/tests/fixtures/analyzer/") + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The fixtures analysed by the suite's driver and loaded.
struct Analysed {
  testing::DbFolder dir;
  AnalysisDatabase db;
  // Headers are written to the folder but not passed to analyse. The checks are EXPECT because
  // ASSERT can't return from a constructor.
  explicit Analysed(const std::vector<std::string>& sources, const std::vector<std::string>& headers = {}) {
    register_report_texts();
    for (const std::string& s : sources) dir.source(s, fixture(s));
    for (const std::string& h : headers) dir.source(h, fixture(h));
    EXPECT_TRUE(dir.analyse(sources));
    LoadReport report;
    EXPECT_EQ(db.LoadAnalysisDatabase(dir.request(), report, nullptr), 0) << testing::describe(report);
    db.LinkCallees();
    db.LinkCallers();
  }
  // Entries without a definition are skipped; the pointer refers into db's own list.
  DbFunction* defined(std::string_view name) {
    for (DbFunction& f : db.functions())
      if (f.name == name && f.defined()) return &f;
    return nullptr;
  }
  // The text with the scratch folder's name replaced.
  std::string portable(std::string text) const {
    for (size_t at; (at = text.find(dir.src)) != std::string::npos;) text.replace(at, dir.src.size(), "<src>");
    return text;
  }
};

TEST(XrefReport, Dump) {
  Analysed a({"xref_main.c"}, {"xref_defs.h", "xref_tail.h"});
  DbFunction* f = a.defined("report");
  ASSERT_TRUE(f);
  XrefReport r;
  ASSERT_EQ(BuildXrefReport(*f, r), XrefBuild::kBuilt);
  std::cout << a.portable(r.Text().text);
  std::cout << a.portable(BuildSummaryText(*f));
}

}  // namespace
}  // namespace cinspect
