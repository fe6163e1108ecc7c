// The call graph's stack commands: the stack tool run over the open
// project's listings and its results put into the loaded database's
// functions, where the graph's boxes read them.
#pragma once

#include <functional>

#include "analyzer/cinspect/database/analysis_db.h"
#include "analyzer/cinspect/graph/graph_view_model.h"
#include "analyzer/cinspect/stack/stack_analysis.h"

namespace cinspect {

struct GraphStackSource {
  // The run's settings for a mode, read when the run starts so that the
  // project's latest stack list and switches are used.
  std::function<StackRunSettings(int mode)> settings;
  StackRunHost host;
};

void ConnectGraphStack(GraphHooks& g, AnalysisDatabase& db, GraphStackSource source);

}  // namespace cinspect
