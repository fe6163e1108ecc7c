// anagraph: loads analysis databases as the source analyser does and
// prints what it made of them, for the tests and the benchmark.
//
//   anagraph [-q] [-layout[=ROOT]] [-two] [-ext] [-tree] [-depth] [-dot] DIR [DB...]
//
// DIR is the analysis output folder, each DB a file name in it (all .q
// files of DIR without any). Printed: the files used and refused (with
// the message), the functions with their flags, callees and callers;
// with -layout the layout rows from every root or from ROOT (-two: the
// callers above too, -ext: with the functions defined nowhere); -tree
// the call tree's text; -depth the call depth, reach and reference
// counts; -dot the graph in the DOT language instead of the rest; -q
// the same work with one line of counts printed (the benchmark's).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/database/analysis_db.h"
#include "analyzer/cinspect/database/call_graph.h"
#include "analyzer/cinspect/database/layout.h"
#include "analyzer/cinspect/graph/call_tree.h"
#include "common/ui/model/resources.h"

namespace {

using namespace cinspect;

void usage() {
  std::fputs("usage: anagraph [-q] [-layout[=ROOT]] [-two] [-ext] [-tree] [-depth] [-dot] DIR [DB...]\n", stderr);
}

std::string flags_of(const DbFunction& f) {
  std::string s = f.defined() ? "defined" : "external";
  if (f.isStatic()) s += " static";
  return s;
}

void print_rows(const char* direction, const std::vector<LevelRow>& rows) {
  for (const LevelRow& r : rows) {
    std::printf("%s %d (%d):", direction, r.level, r.visibleCount);
    for (const LevelEntry& e : r.entries) {
      if (e.hidden) std::printf(" %s-", e.function->name.c_str());
      else std::printf(" %s@%d", e.function->name.c_str(), e.column);
    }
    std::printf("\n");
  }
}

std::string dot_name(const std::string& n) {
  std::string out = "\"";
  for (char c : n) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  bool layout = false, two = false, ext = false, tree = false, depth = false, dot = false, quiet = false;
  std::string root, dir;
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "-q") quiet = true;
    else if (a == "-layout") layout = true;
    else if (a.rfind("-layout=", 0) == 0) layout = true, root = a.substr(8);
    else if (a == "-two") two = true;
    else if (a == "-ext") ext = true;
    else if (a == "-tree") tree = true;
    else if (a == "-depth") depth = true;
    else if (a == "-dot") dot = true;
    else if (!a.empty() && a[0] == '-') {
      usage();
      return 2;
    } else if (dir.empty()) dir = a;
    else names.push_back(a);
  }
  if (dir.empty()) {
    usage();
    return 2;
  }
  register_resources();
  std::string folder = dir;
  if (folder.back() != '/') folder += '/';
  LoadRequest request{dir, {}};
  if (names.empty()) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
      if (e.path().extension() == ".q") request.databaseFiles.push_back(e.path().string());
  }
  for (const std::string& n : names) request.databaseFiles.push_back(folder + n);

  AnalysisDatabase& db = TheAnalysisDatabase();
  LoadReport report;
  const int loaded = db.LoadAnalysisDatabase(request, report, nullptr);
  if (!dot && !quiet) {
    for (const DbFile* f : db.files()) std::printf("used %s\n", f->fileName.c_str());
    for (const LoadMessage& m : report.messages)
      std::printf("refused %d: %s%s%s\n", m.textId, format_text(m.textId, m.insert).c_str(),
                  m.detail.empty() ? "" : " (", m.detail.empty() ? "" : (m.detail + ")").c_str());
  } else {
    for (const LoadMessage& m : report.messages)
      std::fprintf(stderr, "anagraph: %s\n", format_text(m.textId, m.insert).c_str());
  }
  if (loaded != 0) return 1;
  db.LinkCallees();
  db.LinkCallers();
  CountNameReferences(db);

  if (dot) {
    std::printf("digraph calls {\n");
    for (const DbFunction& f : db.functions())
      if (!f.external() || ext)
        for (const DbFunction* c : f.callees)
          if (!c->external() || ext) std::printf("  %s -> %s;\n", dot_name(f.name).c_str(), dot_name(c->name).c_str());
    std::printf("}\n");
    return 0;
  }
  if (quiet) {
    size_t links = 0;
    for (const DbFunction& f : db.functions()) links += f.callees.size();
    std::printf("files %zu functions %zu calls %zu", db.files().size(), db.functions().size(), links);
  }
  for (const DbFunction& f : db.functions()) {
    if (quiet) break;
    std::printf("function %s %s", f.name.c_str(), flags_of(f).c_str());
    if (f.defined()) std::printf(" %s:%u", std::string(f.sourcePath).c_str(), f.definitionLine());
    std::printf("\n");
    if (!f.callees.empty()) {
      std::printf("  calls");
      for (const DbFunction* c : f.callees) std::printf(" %s", c->name.c_str());
      std::printf("\n");
    }
    if (!f.callers.empty()) {
      std::printf("  called by");
      for (const DbFunction* c : f.callers) std::printf(" %s", c->name.c_str());
      std::printf("\n");
    }
  }
  if (layout) {
    GraphLayoutState state;
    state.twoDirection = two ? 1 : 0;
    DbFunction* start = nullptr;
    if (!root.empty() && !(start = db.FindFunction(root))) {
      std::fprintf(stderr, "anagraph: no function %s\n", root.c_str());
      return 1;
    }
    LayoutCallGraph(db, start, state, {ext, 0});
    if (quiet) std::printf(" layout %d x %d", state.downWidth, state.downRowCount);
    if (!quiet) std::printf("layout width %d rows %d", state.downWidth, state.downRowCount);
    if (two && !quiet) std::printf(" up width %d rows %d", state.upWidth, state.upRowCount);
    if (!quiet) {
      std::printf("\n");
      print_rows("down", state.downRows);
      if (two) print_rows("up", state.upRows);
    }
  }
  if (tree) {
    GraphLayoutState state;
    CallTree t;
    t.Build(db, state, ext);
    if (quiet) std::printf(" tree %d", t.nodeCount());
    else
      for (const std::string& line : t.TextLines(ui::text(3645))) std::printf("%s\n", line.c_str());
  }
  if (quiet) std::printf("\n");
  if (depth) {
    const CycleTable cycles(db);
    for (DbFunction& f : db.functions()) {
      if (f.external()) continue;
      const int d = ComputeCallDepth(db, cycles, &f);
      std::printf("depth %s %d reach %d callees %d callers %d references %d\n", f.name.c_str(), d, f.reachCount,
                  CountCallees(&f), CountCallers(&f), f.referenceCount);
    }
  }
  return 0;
}
