// The function summary (label and value columns of what the database
// holds about a function) and the total sizes of the global variables by
// memory area.
#pragma once

#include <cstdint>
#include <string>

namespace cinspect {

struct DbFunction;

// Lines end in '\n'; labels fill columns 0-29 with '.'.
std::string BuildSummaryText(const DbFunction& f);
// The source a double click on line `index` opens: only the source line
// (index 1) when a line follows it.
std::string SummaryDoubleClickFile(const std::string& text, size_t index);

struct TotalSizes {
  uint64_t io = 0, nearArea = 0, farArea = 0, direct = 0, other1 = 0, other2 = 0;
};
// `directLimit` is the family's direct-area size; 0 leaves it out.
std::string TotalSizeText(const TotalSizes& t, uint64_t directLimit);

}  // namespace cinspect
