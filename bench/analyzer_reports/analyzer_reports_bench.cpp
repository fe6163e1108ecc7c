// The list reports of a loaded analysis, each built on its own after the
// load: the function list (rows, figures and every column's sort), the
// global variable table, the inline judgement (the checker answering at
// once), the const and static reports, and the function list's window
// shown offscreen. Prints the rows made, so a run that does nothing shows.
//
//   analyzer_reports_bench MODE OUTPUT_FOLDER
//   MODE: load, function_list, global_table, inline, const_static, view
#include <QApplication>
#include <QHeaderView>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/database/call_graph.h"
#include "analyzer/cinspect/reports/const_static_candidates.h"
#include "analyzer/cinspect/reports/function_list.h"
#include "analyzer/cinspect/reports/global_table.h"
#include "analyzer/cinspect/reports/inline_candidates.h"
#include "analyzer/cinspect/reports/qt/list_report_views.h"

using namespace cinspect;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: analyzer_reports_bench MODE OUTPUT_FOLDER\n");
    return 2;
  }
  const std::string mode = argv[1];
  LoadRequest request{argv[2], {}};
  for (const auto& e : std::filesystem::directory_iterator(request.outputFolder))
    if (e.path().extension() == ".q") request.databaseFiles.push_back(e.path().string());
  AnalysisDatabase& db = TheAnalysisDatabase();
  LoadReport report;
  if (BuildCallGraph(db, request, report) != 1) {
    std::fprintf(stderr, "analyzer_reports_bench: nothing loaded\n");
    return 1;
  }
  size_t made = db.functions().size();
  if (mode == "function_list") {
    FunctionList list;
    list.BuildItems(db);
    list.Fill();
    for (int c = 0; c < kFunctionListColumns; ++c) {
      list.ColumnClick(c);
      list.ColumnClick(c);
    }
    made = list.rows().size();
  } else if (mode == "global_table") {
    TheGlobalVarTable().Build(db);
    made = TheGlobalVarTable().records().size();
  } else if (mode == "inline") {
    InlineCandidates c;
    c.Build(db, {}, [](const DbFunction&, const DbFunction&) { return 1; });
    made = c.rows().size();
  } else if (mode == "const_static") {
    TheGlobalVarTable().Build(db);
    made = BuildConstReport(TheGlobalVarTable()).size() + BuildStaticReport(CollectStaticCandidates(db)).size();
  } else if (mode == "view") {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    register_resources();
    auto list = std::make_unique<FunctionList>();
    list->BuildItems(db);
    FunctionListView view(std::move(list), {});
    view.resize(1000, 700);
    view.show();
    QApplication::processEvents();
    view.horizontalHeader()->sectionClicked(2);
    QApplication::processEvents();
    made = static_cast<size_t>(view.model()->rowCount());
  } else if (mode != "load") {
    std::fprintf(stderr, "analyzer_reports_bench: no mode %s\n", mode.c_str());
    return 2;
  }
  std::printf("%s: %zu\n", mode.c_str(), made);
  return 0;
}
