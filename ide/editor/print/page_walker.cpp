/*
 * Lays text out into pages and reports them as commands. WalkPages and CountPages run the same
 * Walk; counting passes no sink, so page, column and row advance while nothing is emitted. For
 * each logical line pass_lines joins the display lines, expands tabs and cuts rows, and put_row
 * places each row, opening and closing pages as needed.
 */
#include "ide/editor/print/page_walker.h"

#include <cstdio>

#include "ide/editor/print/emphasis.h"
#include "ide/editor/print/head_line.h"
#include "ide/editor/text/cp932.h"

namespace uxo {

std::string ExpandTabs(std::string_view line, int tab_width) {
  const int T = tab_width < 1 ? 1 : tab_width;
  std::string out;
  out.reserve(line.size());
  int c = 0;
  for (char ch : line) {
    if (ch == '\t') {
      // c stays within 0 to T - 1, so a tab gives at least one space. With T 4, "ab" and a tab
      // gives two spaces. Columns are counted in bytes, so a double-byte character takes two.
      out.append(size_t(T - c), ' ');
      c = 0;
    } else {
      out += ch;
      if (++c > T - 1) c = 0;
    }
  }
  return out;
}

std::vector<std::string_view> CutRows(std::string_view line, int W) {
  std::vector<std::string_view> rows;
  const size_t w = W < 1 ? 1 : size_t(W);
  // An empty line comes through here and still gives one row, so blank lines keep their place on
  // the page.
  if (line.size() <= w) {
    rows.push_back(line);
    return rows;
  }
  size_t start = 0;
  while (start < line.size()) {
    if (line.size() - start <= w) {
      rows.push_back(line.substr(start));
      break;
    }
    // Walk characters so a trail byte that looks like a lead byte never
    // ends a row early, and a real pair is never cut in two.
    size_t end = start;
    while (end < line.size()) {
      const size_t n = (is_lead(static_cast<unsigned char>(line[end])) && end + 1 < line.size()) ? 2 : 1;
      // With W 3 and two double-byte characters the first row ends after 2 bytes, as the second
      // pair would reach 4.
      if (end + n - start > w) break;
      end += n;
    }
    // Nothing fitted, so end must be moved here or the loop would stand still.
    if (end == start) end = start + (line.size() - start < 2 ? 1 : 2);  // W 1 and a pair: the pair whole
    rows.push_back(line.substr(start, end - start));
    start = end;
  }
  return rows;
}

std::string NumberText(int32_t n) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%9d", int(n));
  return buf;
}

namespace {

PageCommand cmd(PageCommand::Kind kind) {
  PageCommand c;
  c.kind = kind;
  return c;
}

class Walk {
 public:
  Walk(const PrintSettings& s, const PrintLayout& l, const JobSelection& j, const WalkSource& src, PageSink* sink)
      : s_(s), l_(l), j_(j), src_(src), sink_(sink) {}

  int run() {
    // Copies are repeated here only when collated; otherwise one pass is made whatever their
    // number.
    const int passes = j_.collate && j_.copies > 1 ? j_.copies : 1;
    if (j_.range && j_.last_page <= 0) return 0;
    int pages = 0;
    for (int pass = 0; pass < passes && !cancelled_; ++pass) {
      // Counted afresh in each pass, so the result is the pages of one pass and not of all copies.
      pages = 0;
      page_ = 0;
      open_ = false;
      stopped_ = false;
      pass_lines(pages);
    }
    return pages;
  }

 private:
  // Also guards sink_: emit uses it unchecked, so each call of emit must stand behind this test.
  bool shown(int page) const {
    if (!sink_) return false;
    return !j_.range || (page >= j_.first_page && page <= j_.last_page);
  }
  void emit(PageCommand c) {
    c.page = page_;
    sink_->Command(c);
  }
  std::string date() const {
    const std::tm t = src_.now ? src_.now() : LocalNow();
    return DateTimeText(t);
  }
  // Pages before the range are counted and laid out like the others, so that the numbering and the
  // row positions are right when the range begins.
  void start_page() {
    ++page_;
    open_ = true;
    row_ = 1;
    column_ = 1;
    if (!shown(page_)) return;
    emit(cmd(PageCommand::kPageStart));
    if (s_.header) {
      PageCommand h = cmd(PageCommand::kHeader);
      h.x = l_.left;
      h.y = l_.top + l_.h;
      h.text = HeadLine(s_.document_name, s_.header_parts, page_, date(), l_.C);
      emit(h);
      PageCommand r = cmd(PageCommand::kRule);
      r.x = l_.left;
      r.x2 = l_.left + l_.rule_width;
      // With h 40 and top 0 the header stands at 40, the rule at 100 and, H being 3, the first row
      // at 160.
      r.y = l_.top + l_.h + (3 * l_.h) / 2;
      emit(r);
    }
  }
  void end_page() {
    open_ = false;
    if (shown(page_)) {
      if (s_.footer) {
        PageCommand f = cmd(PageCommand::kFooter);
        f.x = l_.left;
        f.y = l_.footer_y();
        f.text = HeadLine(s_.document_name, s_.footer_parts, page_, date(), l_.C);
        emit(f);
      }
      emit(cmd(PageCommand::kPageEnd));
      if (sink_->Cancelled()) stopped_ = cancelled_ = true;
    }
    // Ends the pass after the range's last page, so no later page is laid out or counted.
    if (j_.range && page_ >= j_.last_page) stopped_ = true;
  }
  void put_row(int32_t line, std::string_view text) {
    // A page opens only when a row arrives, so text that exactly fills a page leaves no blank one
    // after it.
    if (!open_) start_page();
    if (shown(page_)) {
      const int x = l_.column_left(column_), y = l_.row_y(row_);
      if (s_.numbers) {
        PageCommand n = cmd(PageCommand::kNumber);
        n.column = column_;
        n.row = row_;
        n.x = x;
        n.y = y;
        n.line = line;
        n.text = NumberText(line + 1);
        emit(n);
      }
      PageCommand r = cmd(PageCommand::kRow);
      r.column = column_;
      r.row = row_;
      r.x = x + l_.number_width;
      r.y = y;
      r.line = line;
      r.text = std::string(text);
      emit(r);
      if (!src_.words.empty()) {
        for (const WordHit& hit : FindKeywordHits(text, src_.words, src_.match_case)) {
          PageCommand e = cmd(PageCommand::kEmphasis);
          e.column = column_;
          e.row = row_;
          // The start of the row, not of the hit: a painter has to find the hit's place from
          // offset.
          e.x = r.x;
          e.y = y;
          e.line = line;
          e.text = std::string(text.substr(hit.offset, hit.length));
          e.offset = hit.offset;
          e.length = hit.length;
          emit(e);
        }
      }
    }
    // With N 50 and two columns, row 51 starts the second column and row 101 the next page.
    if (++row_ > l_.N) {
      row_ = 1;
      if (++column_ > l_.columns) end_page();
    }
  }
  void pass_lines(int& pages) {
    const TextStore& store = *src_.store;
    const int32_t last = src_.last_line < 0 ? store.LogicalLineCount() - 1 : src_.last_line;
    int32_t display = src_.first_display;
    std::string text, part;
    for (int32_t line = src_.first_line; line <= last && !stopped_; ++line) {
      if (display >= store.LineCount()) break;
      text.clear();
      // A logical line is its display lines joined while they continue.
      while (display < store.LineCount()) {
        const int32_t start = store.LineIndex(display);
        store.AppendRange(start, start + store.DisplayLineLength(display), text);
        const bool continued = store.IsContinued(display);
        ++display;
        if (!continued) break;
      }
      const std::string expanded = ExpandTabs(text, src_.tab_width);
      for (std::string_view row : CutRows(expanded, l_.W)) {
        put_row(line, row);
        if (stopped_) break;
      }
    }
    // Closes a last page that is only partly filled; a full one was closed by put_row.
    if (open_ && !stopped_) end_page();
    pages = page_;
  }

  const PrintSettings& s_;
  const PrintLayout& l_;
  const JobSelection& j_;
  const WalkSource& src_;
  PageSink* sink_;
  int page_ = 0, row_ = 1, column_ = 1;
  // stopped_ ends the current pass and is reset for the next; cancelled_ is never reset, so it
  // ends the remaining copies too.
  bool open_ = false, stopped_ = false, cancelled_ = false;
};

}  // namespace

int WalkPages(const PrintSettings& settings, const PrintLayout& layout, const JobSelection& job,
              const WalkSource& source, PageSink& sink) {
  if (!source.store) return 0;
  return Walk(settings, layout, job, source, &sink).run();
}

int CountPages(const PrintSettings& settings, const PrintLayout& layout, const WalkSource& source) {
  if (!source.store) return 0;
  JobSelection all;
  return Walk(settings, layout, all, source, nullptr).run();
}

}  // namespace uxo
