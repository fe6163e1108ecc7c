// The figures the function list and the graph views show for a linked
// database: callee and caller counts, the depth of the calls below a
// function with the number of functions it reaches, whether two
// functions lie on one cycle, and the references to each function's name
// in the databases of its callers.
#pragma once

#include <cstdint>
#include <vector>

#include "analyzer/cinspect/database/analysis_db.h"

namespace cinspect {

// The strongly connected parts of the call graph, made once per linked
// database, numbered in the order they close (every part after the parts
// it calls): a function is recursive when its part holds another
// function, and reaches itself when it is recursive or calls itself.
class CycleTable {
 public:
  explicit CycleTable(const AnalysisDatabase& db);
  bool recursive(const DbFunction* f) const { return members_[part_[f->ordinal]].size() > 1; }
  bool reachesItself(const DbFunction* f) const { return recursive(f) || selfCall_[f->ordinal]; }
  bool samePart(const DbFunction* a, const DbFunction* b) const { return part_[a->ordinal] == part_[b->ordinal]; }
  uint32_t partOf(const DbFunction* f) const { return part_[f->ordinal]; }
  size_t partCount() const { return members_.size(); }
  const std::vector<uint32_t>& members(size_t part) const { return members_[part]; }  // ordinals
  // Some member of f's part calls a function outside it.
  bool partHasExit(const DbFunction* f) const { return exit_[part_[f->ordinal]] != 0; }
  // The number of f's first call among all the calls, counted in
  // function order (f's calls follow, one number each).
  size_t firstLink(const DbFunction* f) const { return linkBase_[f->ordinal]; }
  size_t linkCount() const { return links_; }

 private:
  std::vector<uint32_t> part_;                  // by ordinal
  std::vector<char> exit_;                      // by part
  std::vector<size_t> linkBase_;                // by ordinal
  size_t links_ = 0;
  std::vector<char> selfCall_;                  // by ordinal
  std::vector<std::vector<uint32_t>> members_;  // by part
};

int CountCallees(const DbFunction* f);
int CountCallers(const DbFunction* f);

// The deepest call level below `root` (0 when it calls nothing); its
// reach count is stored in the record. A shared sub-tree is walked once,
// whatever the number of paths to it, and nothing recurses on the stack.
int ComputeCallDepth(const AnalysisDatabase& db, const CycleTable& cycles, DbFunction* root);
int ComputeCallDepth(const AnalysisDatabase& db, DbFunction* root);

// Both functions recursive and `other` calling `start`, directly or
// through a chain of calls.
bool IsOnCycleWith(const AnalysisDatabase& db, const CycleTable& cycles, const DbFunction* start,
                   const DbFunction* other);
inline bool IsRecursiveCall(const AnalysisDatabase& db, const CycleTable& cycles, const DbFunction* start,
                            const DbFunction* other) {
  return IsOnCycleWith(db, cycles, start, other);
}

// Per function with a body: the written and read references of its name
// in the databases of its callers, each database counted once.
void CountNameReferences(AnalysisDatabase& db);

// Loads the project's databases, links both ways and counts the
// references: 1, or 0 when nothing could be loaded. cppList, when given,
// gets the databases of C++ sources, which are never loaded.
int BuildCallGraph(AnalysisDatabase& db, const LoadRequest& request, LoadReport& report,
                   std::vector<std::string>* cppList = nullptr);

}  // namespace cinspect
