// What the user does with the grid by mouse and keys, and the text read
// back out of it: selection, copy, words, tips and the dump.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "debugger/windows/bases/grid/text_grid.h"
#include "debugger/windows/bases/services/clipboard.h"
#include "debugger/windows/bases/services/window_output.h"

namespace {

bool empty_range(const GridRange& r) { return r.start_column == r.end_column && r.start_line == r.end_line; }

}  // namespace

// The resulting line counts in the whole list, not in the grid, and points in the margin or past
// the end go to the nearest cell. With 8-pixel cells, margin 2 and h_pos_ 3, x 50 is column 6 + 3
// - 2 = 7.
GridPos CCmnView::PointToCell(int x, int y) const {
  x = std::max(x, margin_ * char_width_);
  GridPos p;
  p.column = std::clamp(x / char_width_ + h_pos_ - margin_, 0, std::max(columns_ - 1, 0));
  p.line = std::clamp(top_line_ + v_pos_ + std::max(y, 0) / line_height_, 0, std::max(line_limit_ - 1, 0));
  // A click on a pair's second byte means the pair: the kind alone tells,
  // whatever colour and selected mark the cell carries.
  int g = p.line - top_line_;
  if (p.column > 0 && cell_kind(GetCellAttr(p.column, g)) == kCellTrailByte) --p.column;
  return p;
}

int CCmnView::IsInSelection(int column, int grid_line) const {
  if (!selection_) return 0;
  int line = grid_line + top_line_;
  const GridRange& r = sel_range_;
  if (r.start_line == r.end_line) return line == r.start_line && column >= r.start_column && column < r.end_column;
  if (line == r.start_line) return column >= r.start_column;
  if (line == r.end_line) return column < r.end_column;
  return line > r.start_line && line < r.end_line;
}

// These four only store a position; cells are marked when SetSelection is called. anchor_ is also
// the caret's cell.
void CCmnView::SetSelStart(int column, int line) { anchor_ = {column, line}; }
void CCmnView::SetSelStartAt(int x, int y) { anchor_ = PointToCell(x, y); }
void CCmnView::SetSelEnd(int column, int line) { sel_end_ = {column, line}; }
void CCmnView::SetSelEndAt(int x, int y) { sel_end_ = PointToCell(x, y); }

// A position as a cell index of the grid, cut to the used cells.
GridPos CCmnView::clip_to_grid(int column, int line) const {
  int g = line - top_line_;
  // A line above the grid becomes its first cell and one below becomes the cell after the last
  // used one, so a range that reaches outside keeps the part the grid holds.
  if (g < 0) return {0, 0};
  if (g >= used_lines_) return {0, used_lines_};
  return {std::clamp(column, 0, columns_), g};
}

void CCmnView::mark_range(const GridRange& range, bool on) {
  if (!grid_ || empty_range(range)) return;
  GridPos s = clip_to_grid(range.start_column, range.start_line);
  GridPos e = clip_to_grid(range.end_column, range.end_line);
  // Flat indexes with the end excluded: with 80 columns, (70, 2) to (5, 4) is 230 to 325, or 95
  // cells.
  size_t from = at(0, s.line) + static_cast<size_t>(s.column), to = at(0, e.line) + static_cast<size_t>(e.column);
  uint8_t* a = attrs();
  for (size_t i = from; i < to; ++i) a[i] = on ? (a[i] | kCellSelected) : (a[i] & ~kCellSelected);
  // to - 1 is the last marked cell, so a range ending at column 0 does not repaint that line.
  if (to > from) invalidate_lines(s.line, static_cast<int>((to - 1) / static_cast<size_t>(columns_)));
}

void CCmnView::refresh_selected_text() {
  selected_text_.clear();
  if (!selection_) return;
  GetRangeText(sel_range_, selected_text_);
}

// With either position null the stored range is used. painted_range_ is what the cells show as
// marked, and unmarking goes by it because sel_range_ can change without marking any cell.
void CCmnView::SetSelection(int on, const GridPos* anchor, const GridPos* end) {
  GridRange range = sel_range_;
  if (anchor && end) DebNormalizeRange(range, *anchor, *end);
  if (!on) {
    if (selection_) mark_range(painted_range_, false);
    selection_ = false;
    sel_range_ = range;
    selected_text_.clear();
    return;
  }
  sel_range_ = range;
  if (selection_) {
    if (range == painted_range_) return;
    const GridRange& old = painted_range_;
    GridPos old_s{old.start_column, old.start_line}, old_e{old.end_column, old.end_line};
    GridPos new_s{range.start_column, range.start_line}, new_e{range.end_column, range.end_line};
    auto before = [](const GridPos& a, const GridPos& b) {
      return a.line < b.line || (a.line == b.line && a.column < b.column);
    };
    auto between = [&](const GridPos& a, const GridPos& b, bool on_) {
      GridRange r;
      DebNormalizeRange(r, a, b);
      mark_range(r, on_);
    };
    // With one end unmoved only the difference is touched: columns 0 to 10 of a line growing to 14
    // marks 10 to 13, and shrinking to 8 clears 8 and 9.
    if (old_s == new_s) {
      between(old_e, new_e, before(old_e, new_e));
    } else if (old_e == new_e) {
      between(old_s, new_s, before(new_s, old_s));
    } else {
      // Cleared first, or the overlap of both ranges would end unmarked. A drag that crosses the
      // anchor comes here.
      mark_range(old, false);
      mark_range(range, true);
    }
  } else {
    selection_ = true;
    mark_range(range, true);
  }
  painted_range_ = range;
  // An empty range ends the selection. selection_ has to be false before UpdateCaret, which hides
  // the caret while it is set.
  if (empty_range(range)) {
    selection_ = false;
    selected_text_.clear();
    UpdateCaret();
    return;
  }
  refresh_selected_text();
}

// count is in cells, the result in bytes. The buffer needs room for two bytes per cell and one
// more, and gets no terminating zero.
int CCmnView::CopyGridText(int column, int grid_line, int count, char* buffer) const {
  if (!grid_ || column < 0 || grid_line < 0 || column >= columns_ || grid_line >= lines_ || count <= 0) return 0;
  size_t i = at(column, grid_line), end = std::min(i + static_cast<size_t>(count), cells());
  const char* ch = chars();
  const uint8_t* a = attrs();
  size_t cols = static_cast<size_t>(columns_);
  // A start in the middle of a pair or a tab drops the rest of it, as its first cell lies before
  // the range.
  if (cell_kind(a[i]) == kCellTrailByte) {
    ++i;
  } else {
    while (i < end && cell_kind(a[i]) == kCellTabFill) ++i;
  }
  char* out = buffer;
  size_t last = cells();
  while (i < end) {
    uint8_t kind = cell_kind(a[i]);
    last = i;
    // Fill cells collapse: five line-end cells in a line give one CR LF, and a tab start with
    // three fills gives one tab.
    if (kind == kCellLineEnd) {
      *out++ = '\r';
      *out++ = '\n';
      // The fill runs to the end of its own line only.
      size_t line_end = (i / cols + 1) * cols;
      while (i < end && i < line_end && cell_kind(a[i]) == kCellLineEnd) ++i;
    } else if (kind == kCellTabStart) {
      *out++ = '\t';
      ++i;
      while (i < end && cell_kind(a[i]) == kCellTabFill) ++i;
    } else {
      *out++ = ch[i++];
    }
  }
  // A range that ends between the two bytes of a pair takes the second byte too.
  if (last + 1 < cells() && cell_kind(a[last]) == kCellLeadByte && last + 1 == i) *out++ = ch[last + 1];
  return static_cast<int>(out - buffer);
}

void CCmnView::GetRangeText(const GridRange& range, std::string& out) const {
  out.clear();
  if (!grid_) return;
  GridRange r;
  // The ends may come in either order. Lines the grid does not hold are left out, so the text can
  // cover less than the range.
  DebNormalizeRange(r, {range.start_column, range.start_line}, {range.end_column, range.end_line});
  GridPos s = clip_to_grid(r.start_column, r.start_line), e = clip_to_grid(r.end_column, r.end_line);
  long count = static_cast<long>(e.column - s.column) + static_cast<long>(columns_) * (e.line - s.line);
  if (count <= 0 || s.line >= lines_) return;
  // A cell gives at most two bytes (a line end's CR LF) and a pair's
  // second byte may follow the last one.
  std::vector<char> buffer(2 * static_cast<size_t>(count) + 2);
  int n = CopyGridText(s.column, s.line, static_cast<int>(count), buffer.data());
  out.assign(buffer.data(), static_cast<size_t>(n));
}

int CCmnView::GetWordAt(int column, int line, GridRange& out) const {
  out = {column, line, column, line};
  int g = line - top_line_;
  if (!grid_ || column < 0 || column >= columns_ || g < 0 || g >= lines_) return 0;
  auto word_cell = [&](int c) {
    size_t i = at(c, g);
    return cell_kind(attrs()[i]) == kCellPlain && delimiters_.find(chars()[i]) == std::string::npos;
  };
  if (!word_cell(column)) return 0;
  // right ends one past the word: in "foo.bar", with the point as a delimiter, column 5 gives 4 to
  // 7. The bytes of a pair are not plain cells and end a word, as does the edge of the line.
  int left = column, right = column + 1;
  while (left > 0 && word_cell(left - 1)) --left;
  while (right < columns_ && word_cell(right)) ++right;
  out = {left, line, right, line};
  return 1;
}

void CCmnView::GetCaretWord(std::string& out) const {
  out.clear();
  GridRange r;
  if (GetWordAt(anchor_.column, anchor_.line, r)) GetRangeText(r, out);
}

void CCmnView::GetTipText(int x, int y, std::string& out) const {
  out.clear();
  GridPos cell = PointToCell(x, y);
  if (IsInSelection(cell.column, cell.line - top_line_)) {
    // Over a selection of several lines the tip stays empty; it does not fall back to the word.
    if (sel_range_.start_line == sel_range_.end_line) out = selected_text_;
    return;
  }
  GridRange r;
  if (GetWordAt(cell.column, cell.line, r)) GetRangeText(r, out);
}

void CCmnView::OnLButtonDown(int x, int y, bool shift) {
  GridPos cell = PointToCell(x, y);
  if (shift) {
    sel_end_ = cell;
    // Done before marking, because EnsureVisible can call GotoLine and mark_range works on the
    // lines the grid holds at that time.
    EnsureVisible(0);
    SetSelection(1, &anchor_, &sel_end_);
  } else {
    SetSelection(0, nullptr, nullptr);
    anchor_ = cell;
    EnsureVisible(1);
  }
  UpdateCaret();
  captured_ = true;
}

void CCmnView::OnMouseMove(int x, int y, bool left_down) {
  // captured_ is set by a press or double click in the view, so a drag that began elsewhere
  // selects nothing.
  if (!captured_ || !left_down) return;
  sel_end_ = PointToCell(x, y);
  SetSelection(1, &anchor_, &sel_end_);
  UpdateCaret();
}

void CCmnView::OnLButtonUp() { captured_ = false; }

void CCmnView::OnLButtonDblClk(int x, int y) {
  GridPos cell = PointToCell(x, y);
  SetSelection(0, nullptr, nullptr);
  GridRange word;
  if (GetWordAt(cell.column, cell.line, word)) {
    anchor_ = {word.start_column, word.start_line};
    sel_end_ = {word.end_column, word.end_line};
    SetSelection(1, &anchor_, &sel_end_);
  } else {
    anchor_ = cell;
  }
  UpdateCaret();
  captured_ = true;
}

// Moves as little as needed: with 80 visible columns and h_pos_ 0, column 100 gives 21. The caller
// updates the bar and repaints.
bool CCmnView::scroll_horizontally_to(int column) {
  if (visible_columns_ <= 0) return false;
  int before = h_pos_;
  if (column < h_pos_)
    h_pos_ = column;
  else if (column >= h_pos_ + visible_columns_)
    h_pos_ = column - visible_columns_ + 1;
  return h_pos_ != before;
}

void CCmnView::EnsureVisible(int anchor) {
  const GridPos& p = anchor ? anchor_ : sel_end_;
  bool moved = scroll_horizontally_to(p.column);
  if (visible_lines_ > 0) {
    int first = top_line_ + v_pos_, top_before = top_line_, v_before = v_pos_;
    if (p.line < first) {
      if (p.line >= top_line_)
        v_pos_ = p.line - top_line_;
      else
        GotoLine(p.line);
    } else if (p.line >= first + visible_lines_) {
      if (p.line < top_line_ + used_lines_)
        v_pos_ = p.line - top_line_ - visible_lines_ + 1;
      else
        GotoLine(p.line - visible_lines_ + 1);
    }
    moved = moved || top_line_ != top_before || v_pos_ != v_before;
  }
  if (moved) {
    UpdateVScrollBar();
    UpdateHScrollBar();
    surface_->invalidate(nullptr);
    UpdateCaret();
  }
}

void CCmnView::MoveCaretByKey(GridKey key, bool shift) {
  if (key == GridKey::kOther) return;
  GridPos p = anchor_;
  // Shift goes on from the moving end. Without it the step starts at the selection's edge on the
  // key's side: with columns 3 to 7 selected, Right starts from 7 and Left from 3.
  if (selection_) {
    if (shift)
      p = sel_end_;
    else if (key == GridKey::kRight || key == GridKey::kDown)
      p = {sel_range_.end_column, sel_range_.end_line};
    else
      p = {sel_range_.start_column, sel_range_.start_line};
  }
  int last_line = std::max(line_limit_ - 1, 0);
  switch (key) {
    case GridKey::kLeft:
      if (p.column > 0)
        --p.column;
      else if (p.line > top_line_)
        p = {std::max(columns_ - 1, 0), p.line - 1};
      break;
    case GridKey::kRight:
      if (p.column + 1 < columns_)
        ++p.column;
      else if (p.line < last_line)
        p = {0, p.line + 1};
      break;
    case GridKey::kUp: --p.line; break;
    case GridKey::kDown: ++p.line; break;
    case GridKey::kOther: break;
  }
  // Up and Down step unchecked above, so the limits are applied here: the grid's first line and
  // the list's last.
  p.line = std::clamp(p.line, top_line_, last_line);
  // Where the new cell is kept visible, the selection setter below reads it.
  if (shift) {
    sel_end_ = p;
    EnsureVisible(0);
    SetSelection(1, &anchor_, &sel_end_);
  } else {
    SetSelection(0, nullptr, nullptr);
    anchor_ = p;
    EnsureVisible(1);
  }
  UpdateCaret();
}

void CCmnView::OnKeyDown(GridKey key, bool shift) { MoveCaretByKey(key, shift); }

bool CCmnView::OnCommand(int id) {
  if (id == kCommandEditCopy) {
    // Copies the text stored when the selection last changed, not the grid's present cells. A
    // known command returns true even when there was nothing to do.
    if (selection_ && !selected_text_.empty()) DebClipboardSetText(selected_text_);
    return true;
  }
  if (id == kCommandSplitWindow) {
    if (surface_->can_split()) surface_->start_split();
    return true;
  }
  return false;
}

bool CCmnView::IsCommandEnabled(int id) const {
  if (id == kCommandEditCopy) return selection_;
  if (id == kCommandSplitWindow) return surface_->can_split();
  return false;
}

void CCmnView::DumpView() {
  if (!grid_) return;
  // The whole client area, cells cut by its edges counted, as painting
  // draws it.
  int width = std::clamp((client_width_ + char_width_ - 1) / char_width_ - margin_, 0, columns_);
  // Partly visible rows count here, unlike in RecalcLayout: 100 pixels of 16 give 7, not 6. The
  // upper limit keeps the loop below on used lines.
  int shown = std::clamp((client_height_ + line_height_ - 1) / line_height_, 0, used_lines_ - v_pos_);
  char text[96];
  std::snprintf(text, sizeof text, "Width:%d,Column:%d", width, shown);
  DebCmdWndRequest18(text);
  std::snprintf(text, sizeof text, "Caret(%d:%d)", anchor_.column, anchor_.line);
  DebCmdWndRequest17(text);
  if (selection_) {
    std::snprintf(text, sizeof text, "Select(%d:%d)-(%d:%d)", anchor_.column, anchor_.line, sel_end_.column,
                  sel_end_.line);
    DebCmdWndRequest18(text);
  } else {
    // An empty line stands in for the selection, so the rows start at the same place in each dump.
    DebCmdWndRequest18("");
  }
  for (int row = 0; row < shown; ++row)
    DebCmdWndRequest18(std::string(chars() + at(0, v_pos_ + row), static_cast<size_t>(width)));
}
