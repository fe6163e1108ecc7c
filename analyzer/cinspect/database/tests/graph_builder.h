// Call graphs made straight into a database's function list, for the
// tests of what is computed over the links.
#pragma once

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "analyzer/cinspect/database/analysis_db.h"

namespace cinspect::testing {

// Functions f0 ... f(n-1); `external` of them (the last ones) defined
// nowhere. Calls in the order given; callers built as the linker does.
inline void make_graph(AnalysisDatabase& db, size_t n, const std::vector<std::pair<int, int>>& calls,
                       size_t external = 0) {
  db.FreeAnalysisDatabase();
  auto& fns = db.functions();
  for (size_t i = 0; i < n; ++i) {
    DbFunction& f = fns.emplace_back();
    f.ordinal = i;
    f.name = "f" + std::to_string(i);
    f.flags = i + external >= n ? kFunctionExternal : kFunctionDefined;
    f.placement = std::make_unique<GraphPlacement>();
  }
  for (auto [a, b] : calls) {
    auto& list = fns[a].callees;
    if (std::find(list.begin(), list.end(), &fns[b]) == list.end()) list.push_back(&fns[b]);
  }
  db.LinkCallers();
}

// A random graph: self calls, cycles, shared callees; externals only
// called.
inline std::vector<std::pair<int, int>> random_calls(std::mt19937& random, size_t n, size_t external,
                                                     double density) {
  std::vector<std::pair<int, int>> calls;
  std::uniform_real_distribution<double> p(0, 1);
  for (size_t a = 0; a + external < n; ++a)
    for (size_t b = 0; b < n; ++b)
      if (p(random) < density) calls.emplace_back(static_cast<int>(a), static_cast<int>(b));
  std::shuffle(calls.begin(), calls.end(), random);
  return calls;
}

}  // namespace cinspect::testing
