// The duplicate function and duplicate variable reports: the names the
// databases' cross-reference sections define more than once, each with
// its kinds and the places of its declarations and definitions, and the
// place a double click on one of those lines opens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analyzer/cinspect/database/analysis_db.h"

namespace cinspect {

inline constexpr int kTextDupFunctionTitle = 3054, kTextDupVariableTitle = 3869, kTextNoDupFunctions = 3167,
                     kTextNoDupVariables = 3870;

enum class DupKind { kFunction, kVariable };

// The whole report text, lines ending in CR LF; the empty-report text
// when nothing is defined twice.
std::string BuildDuplicateReport(const AnalysisDatabase& db, DupKind kind);

struct DupPlace {
  std::string file;
  long line = 0;
};
// The place named by line `index` of the report; none for the header,
// the last line and any line that is no reference line of the kind.
std::optional<DupPlace> DuplicateLinePlace(std::string_view report, size_t index, DupKind kind);

}  // namespace cinspect
