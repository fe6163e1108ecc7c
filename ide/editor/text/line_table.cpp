#include "ide/editor/text/line_table.h"

namespace uxo {

bool GetLineInfo(const TextStore& store, int32_t line, LineInfo& info, std::string* text) {
  info = LineInfo{};
  const int32_t start = store.LineIndex(line);
  if (start < 0) {
    info.start = -1;
    if (text) text->clear();
    return false;
  }
  info.start = start;
  info.length = store.DisplayLineLength(line);
  info.position = Position{line, 0};
  info.continued = store.IsContinued(line) ? 1 : 0;
  if (text) {
    text->clear();
    store.AppendRange(start, start + info.length, *text);
  }
  return true;
}

void LineTable::reset() {
  clear();
  append(0, 0);
}

void LineTable::clear() {
  first_.clear();
  payload_.clear();
}

LineRecord LineTable::at(int32_t id) const {
  LineRecord r;
  if (!has(id)) return r;
  const Payload& p = payload_[static_cast<size_t>(id)];
  r.id = id;
  r.firstDisplayLine = first_.get(static_cast<size_t>(id));
  r.extraDisplayLines = p.extra;
  r.comments = p.comments.empty() ? nullptr : &p.comments;
  r.commentsValid = p.valid;
  return r;
}

int32_t LineTable::find_by_display_line(int32_t line) const {
  if (line < 0 || count() == 0) return -1;
  const int32_t id = static_cast<int32_t>(first_.upper_bound(line)) - 1;
  if (id < 0) return -1;
  if (line > first_display_line(id) + extra_display_lines(id)) return -1;
  return id;
}

void LineTable::append(int32_t first_display_line, int32_t extra) { insert(count(), first_display_line, extra); }

void LineTable::reserve(int32_t n) {
  if (n <= 0) return;
  first_.reserve(static_cast<size_t>(n));
  payload_.reserve(static_cast<size_t>(n));
}

void LineTable::insert(int32_t id, int32_t first_display_line, int32_t extra) {
  first_.insert(static_cast<size_t>(id), first_display_line);
  Payload p;
  p.extra = extra;
  payload_.insert(static_cast<size_t>(id), std::move(p));
}

void LineTable::erase(int32_t first, int32_t last) {
  if (first < 0 || last < first || last >= count()) return;
  const size_t n = static_cast<size_t>(last - first + 1);
  first_.erase(static_cast<size_t>(first), n);
  payload_.erase(static_cast<size_t>(first), n);
}

void LogicalLineRange(const TextStore& store, const LineTable& table, int32_t id, int32_t& start, int32_t& end) {
  start = end = 0;
  if (!table.has(id)) return;
  const int32_t first = table.first_display_line(id);
  const int32_t last = first + table.extra_display_lines(id);
  start = store.LineIndex(first);
  if (start < 0) {
    start = end = store.TextLength();
    return;
  }
  const int32_t last_start = store.LineIndex(last);
  end = last_start < 0 ? store.TextLength() : last_start + store.DisplayLineLength(last);
}

void LogicalLineText(const TextStore& store, const LineTable& table, int32_t id, std::string& out) {
  out.clear();
  int32_t start, end;
  LogicalLineRange(store, table, id, start, end);
  store.AppendRange(start, end, out);
}

bool TableMatchesStore(const LineTable& table, const TextStore& store) {
  if (table.count() != store.LogicalLineCount()) return false;
  int32_t d = 0;
  for (int32_t id = 0; id < table.count(); ++id) {
    if (table.first_display_line(id) != d) return false;
    int32_t extra = 0;
    while (store.IsContinued(d + extra)) ++extra;
    if (table.extra_display_lines(id) != extra) return false;
    d += extra + 1;
  }
  return d == store.LineCount();
}

}  // namespace uxo
