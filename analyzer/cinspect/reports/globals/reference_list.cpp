/*
 * Shows the uses of one variable sorted by path, line or function, and writes them as CSV.
 * SetReferenceList stores pointers into the caller's vector, so that vector must stay alive and
 * must not grow or shrink while the rows are read. Both it and ColumnClick end in Sort, which
 * reads the one sort code they share.
 */
#include "analyzer/cinspect/reports/globals/reference_list.h"

#include <algorithm>

#include "analyzer/cinspect/reports/function_list.h"

namespace cinspect {

void ReferenceList::SetReferenceList(std::string_view name, const std::vector<GlobalVarRef>* refs,
                                     std::string_view titleText) {
  title_ = std::string(titleText) + "[" + std::string(name) + "]";
  source_ = refs;
  rows_.clear();
  // A null list gives no rows but still sets the title. The sort code and toggles carry over from
  // the list shown before.
  if (refs) {
    rows_.reserve(refs->size());
    for (const GlobalVarRef& r : *refs) rows_.push_back(&r);
  }
  Sort();
}

int ReferenceList::CompareRows(const GlobalVarRef* a, const GlobalVarRef* b, int code) {
  if (!a || !b) return 0;
  int r = 0;
  // Clearing bit 0 leaves the column times 16: code 33 compares functions as 32 does, and the
  // result is then turned round.
  switch (code & ~1) {
    case 0: r = CompareFolded(a->sourcePath, b->sourcePath); break;
    case 16: r = a->line < b->line ? -1 : a->line > b->line ? 1 : 0; break;
    case 32: r = CompareFolded(a->function, b->function); break;
    default: return 0;
  }
  return (code & 1) ? -r : r;
}

void ReferenceList::Sort() {
  std::stable_sort(rows_.begin(), rows_.end(),
                   [this](const GlobalVarRef* a, const GlobalVarRef* b) { return CompareRows(a, b, code_) < 0; });
}

// Column 0 runs through the codes 1, 0, 1 and column 1 through 16, 17, 16.
void ReferenceList::ColumnClick(int column) {
  if (column < 0 || column > 2) return;
  bool& t = toggle_[static_cast<size_t>(column)];
  // The first column's toggle starts off so that its first click turns
  // the starting ascending order round.
  if (column == 0) code_ = t ? 0 : 1;
  else code_ = column * 16 + (t ? 0 : 1);
  t = !t;
  Sort();
}

std::string ReferenceList::CellText(const GlobalVarRef& r, int column) {
  switch (column) {
    case 0: return std::string(r.sourcePath);
    case 1: return std::to_string(r.line);
    case 2: return std::string(r.function);
    default: return {};
  }
}

std::string CsvCell(std::string_view text) {
  if (text.find(',') == std::string_view::npos) return std::string(text);
  std::string quoted(1, '"');
  quoted += text;
  quoted += '"';
  return quoted;
}

std::string ReferenceList::CsvText(const std::array<std::string, 3>& columnTitles) const {
  std::string s = title_ + "\n" + columnTitles[0] + "," + columnTitles[1] + "," + columnTitles[2] + "\n";
  for (const GlobalVarRef* r : rows_) {
    s += '"';
    s += r->sourcePath;
    s += "\",";
    s += std::to_string(r->line);
    s += ',';
    s += CsvCell(r->function);
    s += '\n';
  }
  return s;
}

}  // namespace cinspect
