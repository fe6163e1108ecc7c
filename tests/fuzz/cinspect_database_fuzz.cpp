// Fuzz target of the source analyser's database loader (libFuzzer): the
// bytes are one analysis database file of the output folder, loaded as
// the program loads it, then linked, laid out both ways with and without
// the functions defined nowhere, built into the call tree, walked for the
// call depth, opened as flow charts, and every report of the first
// functions made from it. A loaded file must never be read outside its
// buffer.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "analyzer/cinspect/database/analysis_db.h"
#include "analyzer/cinspect/database/call_graph.h"
#include "analyzer/cinspect/database/layout.h"
#include "analyzer/cinspect/flowchart/logic_doc.h"
#include "analyzer/cinspect/graph/call_tree.h"
#include "analyzer/cinspect/reports/const_static_candidates.h"
#include "analyzer/cinspect/reports/function_list.h"
#include "analyzer/cinspect/reports/inline_candidates.h"
#include "analyzer/cinspect/reports/argument_check.h"
#include "analyzer/cinspect/reports/summary_report.h"
#include "analyzer/cinspect/reports/xref_report.h"
#include "platform/tempfile.h"
#include "tests/scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A folder of the run's own, which goes when it ends.
  static const m513_test::ScratchDir scratch("cinspect_dbfuzz_");
  static const std::string dir = scratch.path().string();
  const std::string path = dir + "/x.q";
  if (!std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size))
    return 0;
  cinspect::AnalysisDatabase db;
  cinspect::LoadReport report;
  if (db.LoadAnalysisDatabase({dir, {path}}, report, nullptr) == 0) {
    db.LinkCallees();
    db.LinkCallers();
    cinspect::CountNameReferences(db);
    cinspect::GraphLayoutState state;
    for (int two = 0; two < 2; ++two) {
      state.twoDirection = static_cast<uint16_t>(two);
      cinspect::LayoutCallGraph(db, db.functions().empty() ? nullptr : &db.functions().front(), state, {two == 1, 0});
    }
    cinspect::CallTree tree;
    tree.Build(db, state, true);
    if (tree.TextLines("t").size() != 2 * tree.itemCount() + 1 && tree.itemCount()) std::abort();
    const cinspect::CycleTable cycles(db);
    size_t n = 0;
    for (cinspect::DbFunction& f : db.functions())
      if (n++ < 16) {
        cinspect::ComputeCallDepth(db, cycles, &f);
        cinspect::XrefReport xref;
        if (cinspect::BuildXrefReport(f, xref) == cinspect::XrefBuild::kBuilt && xref.Text().text.empty()) std::abort();
        cinspect::BuildSummaryText(f);
        for (cinspect::DbFunction* g : f.callees) cinspect::BuildArgumentView(f, *g, std::string("r\n"));
        std::string line(1, '"');
        line.append(f.sourcePath).append("\", line 1: w: ").append(f.name).append("- x\n");
        cinspect::MarkReportedFunctions(db, line);
      }
    // The list reports over the same database.
    cinspect::FunctionList list;
    if (list.BuildItems(db)) {
      list.Fill();
      list.ColumnClick(1);
      list.CsvText("t", "u", {});
      list.BuildPrintLines({});
    }
    cinspect::GlobalVarTable table;
    table.Build(db);
    cinspect::BuildConstReport(table);
    cinspect::BuildStaticReport(cinspect::CollectStaticCandidates(db));
    cinspect::InlineCandidates inl;
    inl.Build(db, {}, [](const cinspect::DbFunction&, const cinspect::DbFunction&) { return 1; });
    inl.CsvText("t", {});
    // The flow chart over the file's statement groups: rows, texts read
    // at any offsets, and both searches.
    n = 0;
    cinspect::LogicDocHost host;
    host.output_folder = dir;
    for (const cinspect::DbFunction& f : db.functions()) {
      if (!f.defined() || n++ >= 4) continue;
      cinspect::CLogicDoc doc(host);
      if (!doc.Open(f, path, n % 2 == 0)) continue;
      if (doc.rowCount() != static_cast<int>(doc.rows().size()) + 2) std::abort();
      doc.searchText.assign(1, 'a');
      doc.Find(0);
      doc.symbolSearch = true;
      doc.searchText = f.name;
      doc.Find(0);
      doc.ToggleSmall();
      cinspect::NeedsFlowData(f);
    }
  } else if (report.messages.empty()) {
    std::abort();  // a refusal always says why
  }
  return 0;
}
