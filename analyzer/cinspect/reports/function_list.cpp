/*
 * BuildItems measures the functions of the database into items_, Fill picks the rows to show as
 * pointers into items_, and Sort orders those pointers. The CSV text and the print lines are made
 * from the rows, so they follow the current filter and order. BuildItems has to run before Fill,
 * and Fill again after each BuildItems, which leaves the rows empty.
 */
#include "analyzer/cinspect/reports/function_list.h"

#include <algorithm>

#include "analyzer/cinspect/database/call_graph.h"
#include "analyzer/cinspect/graph/name_format.h"

namespace cinspect {

namespace {

// The greatest width of each printed column; longer texts continue on further lines.
constexpr std::array<size_t, kFunctionListColumns> kPrintLimits = {30, 30, 20, 15, 15, 15, 15};

// Columns 0 and 1 are texts and must be handled before coming here, since the default would give
// them the definition count.
int number_of(const FunctionListItem& item, int column) {
  switch (column) {
    case 2: return item.calleeCount;
    case 3: return item.callDepth;
    case 4: return item.callerCount;
    case 5: return item.reachedCount;
    default: return item.definitionCount;
  }
}

std::string padded(std::string s, size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

}  // namespace

// Only ASCII letters are folded; other bytes compare by value. Texts that differ only in case are
// ordered by their exact bytes, "Main" before "main", so 0 means identical.
int CompareFolded(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int c = a.compare(b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

std::string ShortenListPath(std::string_view path) {
  if (path.size() < 100) return std::string(path);
  // A cut never splits a character: the head grows by a byte or the tail starts one earlier. A
  // path of 120 bytes normally keeps bytes 0 to 44 and 75 to 119, 93 bytes with the dots.
  const size_t head = IsInsideCharacter(path, 45) ? 46 : 45;
  size_t tail = path.size() - 45;
  if (IsInsideCharacter(path, tail)) --tail;
  return std::string(path.substr(0, head)) + "..." + std::string(path.substr(tail));
}

bool FunctionList::BuildItems(AnalysisDatabase& db) {
  items_.clear();
  // The rows point into items_, so they must go whenever it is rebuilt.
  rows_.clear();
  // One cycle table for every row: the depths share it.
  const CycleTable cycles(db);
  for (DbFunction& f : db.functions()) {
    if (f.external()) continue;
    FunctionListItem item;
    item.function = &f;
    item.noCallers = f.callers.empty() ? 1 : 0;
    item.calleeCount = CountCallees(&f);
    item.callDepth = ComputeCallDepth(db, cycles, &f);
    item.reachedCount = f.reachCount;
    item.callerCount = CountCallers(&f);
    item.definitionCount = static_cast<int>(f.complexity());
    items_.push_back(item);
  }
  return !items_.empty();
}

void FunctionList::Fill() {
  rows_.clear();
  rows_.reserve(items_.size());
  for (const FunctionListItem& item : items_)
    if (!uncalledOnly_ || item.noCallers) rows_.push_back(&item);
  Sort();
}

void FunctionList::Sort() {
  const int key = sortKey_;
  std::stable_sort(rows_.begin(), rows_.end(),
                   [key](const FunctionListItem* a, const FunctionListItem* b) { return CompareItems(a, b, key) < 0; });
}

void FunctionList::ColumnClick(int column) {
  if (column < 0 || column >= kFunctionListColumns) return;
  // The key packs column and direction: the first click on column 2 gives 32, ascending, and the
  // next gives 33, descending. Clearing the other directions makes a column start ascending again
  // after a click elsewhere.
  sortKey_ = column * 16 + direction_[column];
  const int flag = direction_[column];
  direction_.fill(0);
  direction_[column] = flag ^ 1;
  Sort();
}

void FunctionList::ShowAll() {
  // Without this return a repeated call would throw away the order the user has chosen.
  if (!uncalledOnly_) return;
  uncalledOnly_ = false;
  sortKey_ = 0;
  Fill();
}

void FunctionList::ShowUncalledOnly() {
  if (uncalledOnly_) return;
  uncalledOnly_ = true;
  // A key that names no column: the rows keep the database's order.
  sortKey_ = 3;
  Fill();
}

int FunctionList::CompareItems(const FunctionListItem* a, const FunctionListItem* b, int key) {
  if (!a || !b) return 0;
  const int column = key / 16;
  // A key with a remainder above 1, such as 3, makes all rows equal, and the stable sort then
  // leaves them where they are.
  if (key % 16 > 1 || column >= kFunctionListColumns) return 0;
  int r = 0;
  if (column == 0) {
    r = CompareFolded(a->function->name, b->function->name);
  } else if (column == 1) {
    r = CompareFolded(a->function->sourcePath, b->function->sourcePath);
  } else {
    const int x = number_of(*a, column), y = number_of(*b, column);
    r = x < y ? -1 : x > y ? 1 : CompareFolded(a->function->name, b->function->name);
  }
  // The sign flips the tie-break too: under key 33 equal counts list their names backwards.
  return (key & 1) ? -r : r;
}

std::string FunctionList::CellText(const FunctionListItem& item, int column) {
  if (column == 0) {
    std::string name;
    FormatQualifiedName(name, item.function->name, 100);
    return name;
  }
  if (column == 1) return ShortenListPath(item.function->sourcePath);
  const int n = number_of(item, column);
  // A count of -1 shows as an empty cell.
  return n == -1 ? std::string() : std::to_string(n);
}

std::string FunctionList::CsvText(std::string_view title, std::string_view headText,
                                  const std::array<std::string, kFunctionListColumns>& columnTitles) const {
  std::string out(title);
  out += "\n";
  out += headText;
  out += ",";
  for (int c = 0; c < kFunctionListColumns; ++c) {
    if (c) out += ",";
    out += columnTitles[c];
  }
  out += "\n";
  for (const FunctionListItem* row : rows_) {
    // The star for a function without callers has a field of its own, which is why the heading
    // line also has one field before the column titles.
    if (row->noCallers) out += "*";
    out += ",";
    const std::string name = CellText(*row, 0);
    // A signature such as f(int,char) would otherwise split into two fields.
    out += name.find(',') == std::string::npos ? name : "\"" + name + "\"";
    for (int c = 1; c < kFunctionListColumns; ++c) {
      out += ",";
      out += CellText(*row, c);
    }
    out += "\n";
  }
  return out;
}

std::vector<PrintLine> FunctionList::BuildPrintLines(
    const std::array<std::string, kFunctionListColumns>& columnTitles) const {
  // The full texts: the plain name and the whole path.
  std::vector<std::array<std::string, kFunctionListColumns>> texts;
  texts.reserve(rows_.size());
  std::array<size_t, kFunctionListColumns> width{};
  for (const FunctionListItem* row : rows_) {
    auto& t = texts.emplace_back();
    t[0] = row->function->name;
    t[1] = std::string(row->function->sourcePath);
    for (int c = 2; c < kFunctionListColumns; ++c) t[c] = CellText(*row, c);
    for (int c = 0; c < kFunctionListColumns; ++c) width[c] = std::max(width[c], t[c].size());
  }
  std::vector<PrintLine> lines;
  // This reference points into lines, so the heading must be complete before the next
  // emplace_back, which may move the storage.
  PrintLine& head = lines.emplace_back();
  for (int c = 0; c < kFunctionListColumns; ++c) {
    const std::string title = columnTitles[c].substr(0, kPrintLimits[c] - 1);
    // The widest text or title sets the width, up to the limit: a title of 7 over numbers of 3
    // digits gives 7.
    width[c] = std::min(kPrintLimits[c], std::max(width[c], title.size()));
    head[c] = {padded(title, width[c] + 1), 1, 1};
  }
  for (size_t r = 0; r < rows_.size(); ++r) {
    std::array<std::vector<std::string>, kFunctionListColumns> pieces;
    pieces[0] = WrapSignature(texts[r][0], static_cast<int>(width[0] + 1), 1);
    // Even a row with no name pieces takes one line.
    size_t m = std::max<size_t>(1, pieces[0].size());
    for (int c = 1; c < kFunctionListColumns; ++c) {
      pieces[c] = SplitTextLines(texts[r][c], static_cast<int>(width[c] + 1));
      m = std::max(m, pieces[c].size());
    }
    const int icon = 1 - rows_[r]->noCallers;
    // A name in three pieces beside a path in two gives three lines, the last with a blank path.
    // The first carries the height 3 and the others 0, which marks where a row begins.
    for (size_t k = 0; k < m; ++k) {
      PrintLine& line = lines.emplace_back();
      for (int c = 0; c < kFunctionListColumns; ++c)
        line[c] = {padded(k < pieces[c].size() ? pieces[c][k] : std::string(), width[c]),
                   k == 0 ? static_cast<int>(m) : 0, icon};
    }
  }
  return lines;
}

}  // namespace cinspect
