/*
 * Picks the defined global variables out of a table, filters and sorts them, and turns them into
 * cells, CSV or a plain text listing. Fill ends in Sort, so the filter commands need no sort of
 * their own. The rows are pointers into the table's records, so the table has to outlive the list
 * and Fill must run again once its records change. The CSV forms follow the current rows, while
 * the size totals come from the table's names and ignore the filters.
 */
#include "analyzer/cinspect/reports/globals/global_list.h"

#include <algorithm>
#include <cstdio>

#include "analyzer/cinspect/graph/name_format.h"
#include "analyzer/cinspect/reports/function_list.h"
#include "common/ui/model/resources.h"

namespace cinspect {

// The first four categories can overlap: a record marked near and direct belongs to both. kCatNone
// needs all four marks to be zero, so a record falls in at least one category.
bool InCategory(const GlobalVarRecord& r, int category) {
  switch (category) {
    case kCatIo: return r.io != 0;
    case kCatNear: return r.nearQualified != 0;
    case kCatFar: return r.farQualified != 0;
    case kCatDirect: return r.direct != 0;
    case kCatNone: return !r.io && !r.nearQualified && !r.farQualified && !r.direct;
    default: return false;
  }
}

// A full fill also ticks in present_ the categories it meets. A filtered one leaves present_ as it
// was, so a full fill has to come before DropAbsentFilters can judge which categories exist.
void GlobalList::Fill(bool full) {
  rows_.clear();
  totals_ = {};
  all_ = 0;
  for (const GlobalVarRecord& r : table_.records()) {
    if (!r.defined) continue;
    bool shown = full;
    for (int c = 0; c < kCategoryCount; ++c) {
      if (!InCategory(r, c)) continue;
      if (full) present_[static_cast<size_t>(c)] = true;
      else if (filter_[static_cast<size_t>(c)]) shown = true;
    }
    if (shown) rows_.push_back(&r);
  }
  // A name counts once, with the size of its last sized definition.
  for (const GlobalVarName& n : table_.names()) {
    if (!(n.flags & kNameDefined)) continue;
    // The tests form a chain, so a name with several flags adds its size to the first area that
    // matches: io and near together count under io alone.
    if (n.flags & kNameIo) totals_.io += n.size;
    else if (n.flags & kNameNear) totals_.nearArea += n.size;
    else if (n.flags & kNameFar) totals_.farArea += n.size;
    else if (n.flags & kNameDirect) totals_.direct += n.size;
    else totals_.other1 += n.size;
    all_ += n.size;
  }
  // other2 carries the grand total, the same figure totalAll returns, and not a further area to
  // add to the rest.
  totals_.other2 = all_;
  Sort();
}

void GlobalList::AllFilters() {
  filter_.fill(true);
  Fill(true);
}

void GlobalList::ToggleFilter(int category) {
  if (category < 0 || category >= kCategoryCount) return;
  filter_[static_cast<size_t>(category)] = !filter_[static_cast<size_t>(category)];
  Fill(false);
}

// Only the switches change here; rows_ keeps its content until the next Fill.
void GlobalList::DropAbsentFilters() {
  for (int c = 0; c < kCategoryCount; ++c)
    if (!present_[static_cast<size_t>(c)]) filter_[static_cast<size_t>(c)] = false;
}

namespace {

// A variable of size zero has no ratio. The -1 sorts it below those that have a size but no uses,
// whose ratio is 0.
double per_byte(const GlobalVarRecord& r) { return r.size ? double(r.uses()) / double(r.size) : -1.0; }

template <class T>
int cmp(T a, T b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace

// The key is the column times 16, plus 1 for descending: key 81 is column 5, the size, largest
// first. An unknown column or a null record compares as equal.
int GlobalList::CompareRows(const GlobalVarRecord* a, const GlobalVarRecord* b, int key) {
  if (!a || !b) return 0;
  int r = 0;
  switch (key / 16) {
    case 0: r = cmp(a->staticKind, b->staticKind); break;
    case 1: r = CompareFolded(a->type, b->type); break;
    case 2: r = CompareFolded(a->name, b->name); break;
    case 3: r = CompareFolded(a->sourcePath, b->sourcePath); break;
    case 4: r = cmp(a->line, b->line); break;
    case 5: r = cmp(a->size, b->size); break;
    case 6: r = cmp(a->uses(), b->uses()); break;
    case 7: r = cmp(per_byte(*a), per_byte(*b)); break;
    case 8: r = cmp(a->initialised, b->initialised); break;
    default: return 0;
  }
  return (key & 1) ? -r : r;
}

// The stable sort starts from the current order, so rows that tie keep the sequence of the sort
// before: sorting by name and then by type leaves the names ordered within each type.
void GlobalList::Sort() {
  std::stable_sort(rows_.begin(), rows_.end(),
                   [this](const GlobalVarRecord* a, const GlobalVarRecord* b) { return CompareRows(a, b, key_) < 0; });
}

void GlobalList::ColumnClick(int column) {
  if (column < 0 || column >= kGlobalColumns) return;
  bool& t = toggle_[static_cast<size_t>(column)];
  // A true toggle means that the next click sorts ascending. Column 5 gives key 80, then 81, then
  // 80 again, whatever is clicked in between.
  key_ = column * 16 + (t ? 0 : 1);
  t = !t;
  Sort();
}

std::string GlobalList::CellText(const GlobalVarRecord& r, int column) {
  switch (column) {
    case 0:
      return r.staticKind == 1 ? std::string(ui::text(kTextStaticFile))
             : r.staticKind == 2 ? std::string(ui::text(kTextStaticFunction))
                                 : std::string();
    case 1: return std::string(r.type);
    case 2: return std::string(r.name);
    case 3: return std::string(r.sourcePath);
    case 4: return std::to_string(r.line);
    case 5: return std::to_string(r.size);
    case 6: return std::to_string(r.uses());
    case 7: {
      if (r.size == 0) return {};
      char b[64];
      std::snprintf(b, sizeof b, "%.5f", double(r.uses()) / double(r.size));
      return b;
    }
    case 8: return std::string(ui::text(r.initialised ? kTextInitialised : kTextNotInitialised));
    default: return {};
  }
}

std::string GlobalList::rowCells(const GlobalVarRecord& r) const {
  std::string s;
  for (int c = 0; c < kGlobalColumns; ++c) {
    if (c) s += ',';
    // The path is the one cell that is always quoted.
    if (c == 3) s += '"';
    s += CellText(r, c);
    if (c == 3) s += '"';
  }
  return s;
}

std::string GlobalList::CsvText(std::string_view title, const std::array<std::string, kGlobalColumns>& titles) const {
  std::string s = std::string(title) + "\n";
  for (int c = 0; c < kGlobalColumns; ++c) {
    if (c) s += ',';
    s += titles[static_cast<size_t>(c)];
  }
  s += "\n";
  for (const GlobalVarRecord* r : rows_) s += rowCells(*r) + "\n";
  return s;
}

std::string GlobalList::CsvUsesText(std::string_view title,
                                    const std::array<std::string, kGlobalColumns>& titles) const {
  // Eight commas here and the one that opens each use make nine, so a further use starts in the
  // tenth column, under the path of the first.
  const std::string gap(kGlobalColumns - 1, ',');
  std::string s = std::string(title) + std::string(kGlobalColumns, ',') + std::string(ui::text(3856)) + "\n";
  for (const std::string& t : titles) s += t + ",";
  s += std::string(ui::text(3076)) + "," + std::string(ui::text(3031)) + "," + std::string(ui::text(3021)) + "\n";
  for (const GlobalVarRecord* r : rows_) {
    s += rowCells(*r);
    for (size_t i = 0; i < r->references.size(); ++i) {
      const GlobalVarRef& u = r->references[i];
      if (i) s += "\n" + gap;
      s += ",\"" + std::string(u.sourcePath) + "\"," + std::to_string(u.line) + "," + std::string(u.function);
    }
    s += "\n";
  }
  return s;
}

std::string GlobalList::CsvFunctionsText(std::string_view title,
                                         const std::array<std::string, kGlobalColumns>& titles) const {
  const std::string gap(kGlobalColumns - 1, ',');
  std::string s = std::string(title) + std::string(kGlobalColumns, ',') + std::string(ui::text(3856)) + "\n";
  for (const std::string& t : titles) s += t + ",";
  s += std::string(ui::text(3076)) + "," + std::string(ui::text(3021)) + "\n";
  for (const GlobalVarRecord* r : rows_) {
    s += rowCells(*r);
    std::string_view lastFunction, lastPath;
    bool written = false;
    for (const GlobalVarRef& u : r->references) {
      // Only neighbours are compared: uses by f, f, g, f in one file give f, g, f.
      if (u.function == lastFunction && u.sourcePath == lastPath) continue;
      lastFunction = u.function;
      lastPath = u.sourcePath;
      if (written) s += "\n" + gap;
      s += ",\"" + std::string(u.sourcePath) + "\"," + std::string(u.function);
      written = true;
    }
    s += "\n";
  }
  return s;
}

namespace {

std::string pad(std::string_view s, size_t width) {
  std::string r(s.substr(0, width));
  r.resize(width, ' ');
  return r;
}

void append_variable(std::string& out, const GlobalVarRecord& r, std::string_view type) {
  std::string prefix;
  // A name over 21 characters gets a line of its own and the next line starts with blanks instead,
  // which keeps the later columns aligned. The type is treated the same way at 18.
  if (r.name.size() > 21) {
    out += std::string(r.name) + "\r\n";
    prefix = pad(" ", 21) + " ";
  } else {
    prefix = pad(r.name, 21) + " ";
  }
  if (type.size() > 18) {
    out += prefix + std::string(type) + "\r\n";
    prefix = pad(" ", 21) + " " + pad(" ", 18) + "  ";
  } else {
    prefix += pad(type, 18) + "  ";
  }
  out += prefix;
  // k is 42 whichever parts were moved to their own line: 21 + 1 + 18 + 2. That leaves 58
  // characters for the function texts.
  const size_t k = prefix.size();
  bool first = true;
  for (const GlobalVarRef& u : r.references) {
    for (const std::string& piece : WrapSignature(u.function, static_cast<int>(100 - k), 4)) {
      if (!first) out += std::string(k, ' ');
      first = false;
      out += piece + "\r\n";
    }
  }
  out += "\r\n";
}

}  // namespace

std::string GlobalVariableText(const GlobalVarTable& table) {
  std::string out = pad(ui::text(3010), 21) + " " + pad(ui::text(3018), 18) + "  " + pad(ui::text(3021), 15) + "\r\n";
  out += std::string(ui::text(3008));
  for (const GlobalVarRecord& r : table.records())
    if (r.defined) append_variable(out, r, r.type);
  // A name only declared has no type of its own: it follows the defined
  // ones with its size unknown.
  for (const GlobalVarRecord& r : table.records())
    if (!r.defined) append_variable(out, r, "");
  return out;
}

}  // namespace cinspect
