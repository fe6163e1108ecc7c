// The const and static candidate reports: the global variables that
// could be declared const (defined with a size, never written inside a
// function, no qualifier that rules it out) and the functions called
// only from their own source that are not static yet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analyzer/cinspect/database/analysis_db.h"
#include "analyzer/cinspect/reports/global_table.h"

namespace cinspect {

inline constexpr int kTextConstTitle = 3051, kTextStaticTitle = 3875;
inline constexpr int kTextNoConstCandidate = 3161, kTextNoStaticCandidate = 3879;

// The report's text, lines ended by a line feed.
std::string BuildConstReport(const GlobalVarTable& table);

struct StaticCandidate {
  const DbFunction* function = nullptr;
  std::string_view type;
  uint32_t line = 0;
};
std::vector<StaticCandidate> CollectStaticCandidates(const AnalysisDatabase& db);
std::string BuildStaticReport(const std::vector<StaticCandidate>& candidates);

// The file and line a line of the static report names; false for the
// two header lines and a line that names none.
bool StaticReportPlace(std::string_view line, int lineIndex, std::string& file, long& lineNumber);

}  // namespace cinspect
