/*
 * Fills the graph's hooks so that its stack commands check, clear and run the stack analysis on
 * db, which must outlive them.
 */
#include "analyzer/cinspect/app/graph_stack.h"

#include <memory>
#include <utility>

namespace cinspect {

void ConnectGraphStack(GraphHooks& g, AnalysisDatabase& db, GraphStackSource source) {
  // Shared, so that two hooks can use one source after this function returns.
  auto shared = std::make_shared<GraphStackSource>(std::move(source));
  g.stackAvailable = [shared] {
    if (!shared->settings) return false;
    const StackRunSettings s = shared->settings(kStackModeSizes);
    return s.tool_enabled && !s.stack_files.empty();
  };
  g.clearStackResults = [&db] { ClearStackResults(db.functions()); };
  g.runStackAnalysis = [&db, shared](DbFunction* f, int mode) {
    if (shared->settings) RunStackAnalysis(db, shared->settings(mode), shared->host, f);
  };
}

}  // namespace cinspect
