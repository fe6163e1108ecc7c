/*
 * Turns the rows of a logic document into canvas lines and text, and keeps the scroll position
 * that says which rows those are. PaintFlowRows draws the heading and the end marks and hands each
 * row to draw_row, which places it from its index, its level and the scroll offsets. FlowScroller
 * moves those offsets within limits that Resize works out from the document and the window, so
 * Resize has to run again after either changes. FlowWordAtPoint goes the other way, from a pixel
 * back to a row and a character, and must use the same column arithmetic as draw_row.
 */
#include "analyzer/cinspect/flowchart/flow_paint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace cinspect {

namespace {

// The canvas draws lines only: an ellipse as a polygon of 24 sides.
void ellipse(ui::Canvas& c, int x0, int y0, int x1, int y1) {
  const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0, rx = (x1 - x0) / 2.0, ry = (y1 - y0) / 2.0;
  constexpr int kSides = 24;
  // The pen starts at angle 0, and the side for i = 24 comes back to this point and closes the
  // outline.
  c.move_to(static_cast<int>(std::lround(cx + rx)), static_cast<int>(std::lround(cy)));
  for (int i = 1; i <= kSides; ++i) {
    const double t = 2 * M_PI * i / kSides;
    c.line_to(static_cast<int>(std::lround(cx + rx * std::cos(t))), static_cast<int>(std::lround(cy + ry * std::sin(t))));
  }
}

void line(ui::Canvas& c, int x0, int y0, int x1, int y1) {
  c.move_to(x0, y0);
  c.line_to(x1, y1);
}

// The right and bottom edges are exclusive: from 0 to 10 the far side is drawn at 9.
void rectangle(ui::Canvas& c, int x0, int y0, int x1, int y1) {
  c.move_to(x0, y0);
  c.line_to(x1 - 1, y0);
  c.line_to(x1 - 1, y1 - 1);
  c.line_to(x0, y1 - 1);
  c.line_to(x0, y0);
}

// Text starts at column 17 + 3 * level, after the number columns, less the scroll e. With a = 8, e
// = 0, level 1 and five characters, the left edge h is 160 and the right edge m is 200.
void draw_row(ui::Canvas& c, const CLogicDoc& doc, const FlowRow& r, int a, int b, int e, int f) {
  const int y = (r.index - f) * b;
  const std::string numbers = FlowNumberColumns(r, e);
  if (!numbers.empty()) c.text(-e * a, y + 1, numbers, ui::kAlignLeft, kFlowBlack);
  c.set_pen(kFlowBlue, 1);
  // One vertical guide for each enclosing level; it runs one pixel into the next row so that the
  // guides join up.
  for (int k = 0; k < r.level; ++k) {
    const int x = (17 - e + 3 * k) * a;
    if (x >= 0) line(c, x, y, x, y + b + 1);
  }
  const int h = (17 - e + 3 * r.level) * a;
  const int len = static_cast<int>(r.text.size());
  const int m = h + len * a;
  // A block end has no text or frame. It finishes the guide that the deeper rows drew at this x
  // with a small circle; for a = 8 and b = 16 the circle spans y + 4 to y + 12.
  if (r.kind == ana::kLogBlockEnd) {
    line(c, h, y, h, y + (b - a) / 2);
    ellipse(c, h - a / 2, y + (b - a) / 2, h - a / 2 + a, y + (b - a) / 2 + a);
    return;
  }
  if (!r.text.empty()) {
    const bool head = r.found && doc.ringHead() == r.index;
    // The ring head's colour goes before the found colour, and that before the colour of a failed
    // open.
    const ui::Colorref colour = head ? kFlowHead : r.found ? kFlowFound : r.openFailed ? kFlowOpenFailed : kFlowBlack;
    c.text(h, y + 1, r.text, ui::kAlignLeft, colour);
    // A second drawing one pixel to the right thickens the letters.
    if (r.bold || r.openFailed) c.text(h + 1, y + 1, r.text, ui::kAlignLeft, colour);
  }
  if ((r.flags & ana::kLogFlagNoFrame) == 0) {
    if (r.kind == 4 || r.kind == 5) {
      rectangle(c, h - a / 2, y + 1, m + a / 2, y + b - 1);
      if (r.kind == 4) line(c, h - a / 2, y + b / 2, h - 3 * a, y + b / 2);
    } else {
      if (r.kind >= 6) {
        const int q = a / 4;
        // "[" twice at the left, "]" twice at the right.
        c.move_to(h + q, y);
        c.line_to(h - q, y);
        c.line_to(h - q, y + b);
        c.line_to(h + q, y + b);
        c.move_to(h + 2 * q - a, y);
        c.line_to(h - a, y);
        c.line_to(h - a, y + b);
        c.line_to(h + 2 * q - a, y + b);
        c.move_to(m - q, y);
        c.line_to(m + q, y);
        c.line_to(m + q, y + b);
        c.line_to(m - q, y + b);
        c.move_to(m + a - 2 * q, y);
        c.line_to(m + a, y);
        c.line_to(m + a, y + b);
        c.line_to(m + a - 2 * q, y + b);
      }
      // h - 3 * a is the x of the innermost guide, so this joins the row to it. A continued row
      // belongs to the statement above and gets no second join.
      if (r.kind != 6 && (r.flags & ana::kLogFlagContinued) == 0) line(c, h - a, y + b / 2, h - 3 * a, y + b / 2);
    }
  }
  if (r.call()) {
    // The tip works out to m + 6 * a: with a = 8 and m = 200 it is 248, and the shaft starts at
    // 208, where the outer bracket ends.
    const int tip = a * (2 * (3 * r.level + len) + 47) / 2 - e * a - a / 2;
    const int mid = y + b / 2;
    line(c, tip, mid, tip - a / 2, mid - a / 2);
    line(c, tip, mid, tip - a / 2, mid + a / 2);
    line(c, tip, mid, tip - 5 * a, mid);
  }
}

}  // namespace

std::string FlowNumberColumns(const FlowRow& r, int e) {
  if (e >= 17) return {};
  // Include depth takes columns 0 to 4, the line number 6 to 10 and the extra value 12 to 16. A
  // field scrolled wholly out of sight is left blank.
  std::string buf(20, ' ');
  char field[16];
  if (e < 11 && r.line != 0) {
    std::snprintf(field, sizeof field, "%05ld", static_cast<long>(r.line % 100000));
    buf.replace(6, 5, field, 5);
    if (e < 5 && r.includeDepth != 0) {
      std::snprintf(field, sizeof field, "%5d", r.includeDepth);
      buf.replace(0, 5, field, 5);
    }
  }
  // The flag stands for a seventeenth bit, so an extra of 10 shows as 65546, and 0 with the flag
  // still shows, as 65536.
  const long extra = r.extra + ((r.flags & ana::kLogFlagExtraHigh) != 0 ? 65536L : 0L);
  if (extra != 0 || (r.flags & ana::kLogFlagExtraHigh) != 0) {
    std::snprintf(field, sizeof field, "%5ld", extra);
    buf.replace(12, 5, field, std::min<size_t>(5, std::char_traits<char>::length(field)));
  }
  return buf.substr(0, 17);
}

void PaintFlowRows(ui::Canvas& c, const CLogicDoc& doc, int a, int b, int first, int last, int e, int f) {
  const int count = doc.rowCount();
  auto terminal = [&](int y0, int y1) {
    c.set_pen(kFlowBlue, 2);
    ellipse(c, (34 * a - b) / 2 + 1 - e * a, y0, (34 * a + b) / 2 + 1 - e * a, y1);
  };
  int from = first;
  // The heading lies above the first row, so it is drawn only while the scroll is at the top.
  if (first <= 1) {
    c.text(-e * a, b / 2 - f * b, "(inc)(line)", ui::kAlignLeft, kFlowBlue);
    terminal(b / 2 - f * b, 3 * b / 2 - f * b);
    c.set_pen(kFlowBlue, 1);
    line(c, (17 - e) * a, 3 * b / 2 - f * b, (17 - e) * a, (2 - f) * b);
    from = kFirstFlowRow;
  }
  for (int i = std::max(from, kFirstFlowRow); i <= last; ++i) {
    const FlowRow* r = doc.row(i);
    // A missing row ends the loop, so last may lie beyond the document.
    if (r == nullptr) break;
    draw_row(c, doc, *r, a, b, e, f);
  }
  if (last >= count) terminal((count - f) * b, (count - f + 1) * b);
}

void FlowScroller::Resize(const CLogicDoc& doc, int w, int h) {
  width = w;
  height = h;
  visible = b > 0 ? h / b : 0;
  // Four spare rows let the end mark scroll into view: 100 rows with 30 visible give 74. The floor
  // at 0 keeps the clamp's bounds in order when everything fits.
  maxFirst = std::max(0, doc.rowCount() - visible + 4);
  first = std::clamp(first, 0, maxFirst);
  maxE = std::max(0, doc.widest() - (a > 0 ? w / a : 0) + 28);
  e = std::clamp(e, 0, maxE);
}

void FlowScroller::Reset(const CLogicDoc& doc) {
  first = 0;
  e = 0;
  // The position is set before Resize, which then clamps it to the new limits.
  if (const FlowRow* focus = doc.focusRow(); focus != nullptr && b > 0 && focus->index >= height / b)
    first = focus->index;
  Resize(doc, width, height);
}

bool FlowScroller::ScrollRows(int step) {
  if (step < 0) {
    if (first <= 0) return false;
    first = std::max(0, first + step);
    return true;
  }
  if (step > 0) {
    if (first >= maxFirst) return false;
    first = std::min(maxFirst, first + step);
    return true;
  }
  return false;
}

bool FlowScroller::ScrollColumns(int step) {
  const int to = std::clamp(e + step, 0, maxE);
  if (to == e) return false;
  e = to;
  return true;
}

void FlowScroller::Reveal(int row_index) {
  // A row already in sight leaves the scroll alone; otherwise it moves to the top, as far as the
  // limit allows.
  if (row_index < first || row_index >= first + visible) first = std::clamp(row_index, 0, std::max(maxFirst, 0));
}

std::string FlowWordAtPoint(const CLogicDoc& doc, const FlowScroller& s, int x, int y, const std::string& previous) {
  const int column = x / (s.a > 0 ? s.a : 1) + s.e;
  const int index = FlowRowAtPoint(s, y);
  if (index < kFirstFlowRow || index >= doc.rowCount()) return previous;
  const FlowRow* r = doc.row(index);
  if (r == nullptr) return previous;
  // The inverse of draw_row's text start: at level 1, column 21 is character 1 of the text.
  const int c = column - (3 * r->level + 17);
  if (c < 0 || c >= static_cast<int>(r->text.size())) return previous;
  std::string word = WordAt(r->text, c);
  return word.empty() ? previous : word;
}

std::string FlowPrintDate(long long seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[64];
  std::strftime(buf, sizeof buf, "%a %b %d %H:%M:%S %Y", &tm);
  return buf;
}

}  // namespace cinspect
