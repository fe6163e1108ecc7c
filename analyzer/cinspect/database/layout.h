// The layered layout of the call graph: from a root (or from every root)
// the callees go into the rows below, and in the two-direction mode the
// callers into rows above. Each function is shown at one level; recursion
// is marked, a callee on its caller's level moves down, and every row is
// centred on the widest.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "analyzer/cinspect/database/analysis_db.h"

namespace cinspect {

struct LevelEntry {
  DbFunction* function = nullptr;
  bool hidden = false;
  int column = 0;
};

struct LevelRow {
  int level = 0;
  std::vector<LevelEntry> entries;
  int visibleCount = 0;
};

// A function already queued that was added to a row again.
struct RevisitMark {
  size_t row = 0;    // index into the rows
  size_t entry = 0;  // index into the row's entries
  int level = 0;
};

inline constexpr int kHistorySize = 256;

struct GraphLayoutState {
  std::array<DbFunction*, kHistorySize> history{};
  std::array<uint16_t, kHistorySize> historyFlags{};
  uint16_t twoDirection = 0;
  int downWidth = 0, downRowCount = 0;
  std::vector<LevelRow> downRows;
  int upWidth = 0, upRowCount = 0;
  std::vector<LevelRow> upRows;
  std::vector<RevisitMark> downMarks, upMarks;
  int rootCount = 0;  // roots the last layout found
};

struct LayoutView {
  bool includeExternal = false;  // show the functions no loaded file defines
  int depth = 0;                 // the view's focus level
};

// -1 for an empty function list, else 0 with the rows in the state and
// each function's placement filled.
int LayoutCallGraph(AnalysisDatabase& db, DbFunction* root, GraphLayoutState& state, const LayoutView& view);
// From every root found; the call tree's focus level is always 0.
int LayoutCallTree(AnalysisDatabase& db, GraphLayoutState& state, bool showExternals);
void FreeDownRows(GraphLayoutState& state);
void FreeUpRows(GraphLayoutState& state);

}  // namespace cinspect
