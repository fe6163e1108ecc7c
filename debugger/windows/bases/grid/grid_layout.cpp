// The visible part of the grid: layout, scroll bars, scrolling, painting
// runs and the caret.
#include <algorithm>
#include <cstdlib>

#include "debugger/windows/bases/grid/text_grid.h"

ui::Rect CCmnView::text_area() const { return {margin_ * char_width_, 0, client_width_, client_height_}; }

void CCmnView::invalidate_lines(int first_grid_line, int last_grid_line) {
  if (client_width_ <= 0 || client_height_ <= 0 || last_grid_line < first_grid_line) return;
  int top = (first_grid_line - v_pos_) * line_height_, bottom = (last_grid_line - v_pos_ + 1) * line_height_;
  top = std::max(top, 0);
  bottom = std::min(bottom, client_height_);
  if (bottom <= top) return;
  ui::Rect r{margin_ * char_width_, top, client_width_, bottom};
  surface_->invalidate(&r);
}

void CCmnView::SetFont(const std::optional<GridFont>& font) {
  font_ = font;
  surface_->font_changed();
}

void CCmnView::SetMetrics(int char_width, int line_height) {
  // Both are divisors in the layout and hit-test code, so neither may reach 0.
  char_width_ = std::max(char_width, 1);
  line_height_ = std::max(line_height, 1);
  RecalcLayout(client_width_, client_height_);
  surface_->invalidate(nullptr);
  UpdateCaret();
}

void CCmnView::RecalcLayout(int width, int height) {
  client_width_ = std::max(width, 0);
  client_height_ = std::max(height, 0);
  // Whole cells only: 644 pixels of 8 make 80, less a margin of 2 leaves 78. The scroll positions
  // are corrected afterwards, since they depend on the visible counts.
  visible_columns_ = std::clamp(client_width_ / char_width_ - margin_, 0, columns_);
  visible_lines_ = std::min(client_height_ / line_height_, lines_);
  // Pulls the view up so that no blank rows follow the last used line: 100 used and 40 visible
  // lines turn v_pos_ 70 into 60.
  if (v_pos_ + visible_lines_ > used_lines_) v_pos_ = std::max(used_lines_ - visible_lines_, 0);
  if (line_limit_ < top_line_ + v_pos_ + visible_lines_) v_pos_ = 0;
  if (top_line_ + v_pos_ < 0) v_pos_ = 0;
  UpdateVScrollBar();
  if (h_pos_ + visible_columns_ > columns_) h_pos_ = std::max(columns_ - visible_columns_, 0);
  UpdateHScrollBar();
  UpdateCaret();
}

void CCmnView::UpdateVScrollBar() {
  // position and maximum count lines of the whole list, while thumb and range_end are the scaled
  // values for the bar.
  ScrollBar bar;
  if (visible_lines_ < used_lines_ && visible_lines_ < line_limit_) {
    bar.maximum = line_limit_ - visible_lines_;
    bar.position = std::min(top_line_ + v_pos_, bar.maximum);
  } else {
    v_pos_ = 0;
  }
  // The bar counts at most 0x7FFF units, so a longer list is scaled.
  bar.scale = bar.maximum / kScrollBarUnits + 1;
  bar.range_end = bar.maximum / bar.scale;
  bar.thumb = bar.position / bar.scale;
  // Rounding must not show an end that is not reached. With maximum 100001 the scale is 4 and
  // range_end 25000: position 3 gets thumb 1, and position 100000 gets 24999.
  if (bar.position != 0 && bar.thumb == 0) bar.thumb = 1;
  if (bar.thumb == bar.range_end && bar.position < bar.maximum) bar.thumb = bar.range_end - 1;
  v_bar_ = bar;
  surface_->scroll_bars_changed();
}

void CCmnView::UpdateHScrollBar() {
  ScrollBar bar;
  // The range reaches columns - visible columns, so that the last column
  // can be scrolled into view.
  if (visible_columns_ < columns_) {
    bar.maximum = columns_ - visible_columns_;
    bar.position = std::min(h_pos_, bar.maximum);
  }
  bar.range_end = bar.maximum;
  bar.thumb = bar.position;
  h_bar_ = bar;
  surface_->scroll_bars_changed();
}

void CCmnView::scroll_view_by(int lines) {
  if (lines == 0) return;
  surface_->scroll_area(0, -lines * line_height_, text_area());
}

// target is the list line wanted at the top. thumb is read only for kScrollThumbPosition and is
// multiplied back by the scale, so with scale 4 a drag moves in steps of four lines.
void CCmnView::VScroll(int code, int thumb) {
  int current = v_bar_.position, maximum = v_bar_.maximum, target = current;
  switch (code) {
    case kScrollLineUp: target = current - 1; break;
    case kScrollLineDown: target = current + 1; break;
    case kScrollPageUp: target = current - visible_lines_; break;
    case kScrollPageDown: target = current + visible_lines_; break;
    case kScrollTop: target = 0; break;
    case kScrollBottom: target = maximum; break;
    case kScrollThumbPosition: target = thumb * v_bar_.scale; break;
    default: return;
  }
  target = std::clamp(target, 0, maximum);
  // A jump of more than a page leaves no old pixels to move, so everything is repainted. GotoLine
  // is needed only when the grid does not hold the whole target page.
  if (code == kScrollThumbPosition && std::abs(target - current) > visible_lines_) {
    int first = target - top_line_;
    if (first >= 0 && first + visible_lines_ <= used_lines_)
      v_pos_ = first;
    else
      GotoLine(target);
    UpdateVScrollBar();
    surface_->invalidate(nullptr);
    UpdateCaret();
    return;
  }
  if (target == current) return;
  int before = top_line_ + v_pos_, first = target - top_line_;
  if (first >= 0 && first + visible_lines_ <= used_lines_) {
    v_pos_ = first;
  } else {
    // Asks for just the missing lines, negative for those above: with top_line_ 100, 60 used and
    // 20 visible lines, target 145 gives 45 + 20 - 60 = 5.
    int paged = first < 0 ? ScrollLines(first) : ScrollLines(first + visible_lines_ - used_lines_);
    // top_line_ is read afresh in case paging has moved it, and the view goes only as far as the
    // used lines allow. The pixels then move by the distance really covered, which is why the old
    // top line was kept in before.
    v_pos_ = std::clamp(target - top_line_, 0, std::max(used_lines_ - visible_lines_, 0));
    if (!paged) surface_->invalidate(nullptr);
  }
  scroll_view_by(top_line_ + v_pos_ - before);
  UpdateVScrollBar();
  UpdateCaret();
}

void CCmnView::HScroll(int code, int thumb) {
  int current = h_pos_, maximum = h_bar_.maximum, target = current;
  switch (code) {
    case kScrollLineUp: target = current - 1; break;
    case kScrollLineDown: target = current + 1; break;
    case kScrollPageUp: target = current - visible_columns_; break;
    case kScrollPageDown: target = current + visible_columns_; break;
    case kScrollTop: target = 0; break;
    case kScrollBottom: target = maximum; break;
    case kScrollThumbPosition: target = thumb; break;
    default: return;
  }
  target = std::clamp(target, 0, maximum);
  if (target == current) return;
  h_pos_ = target;
  surface_->scroll_area(-(target - current) * char_width_, 0, text_area());
  UpdateHScrollBar();
  UpdateCaret();
}

void CCmnView::OnMouseWheel(int delta) {
  // Only the sign counts: each call makes three one-line steps whatever the size of delta, and 0
  // goes up.
  int code = delta < 0 ? kScrollLineDown : kScrollLineUp;
  for (int k = 0; k < 3; ++k) VScroll(code, 0);
}

void CCmnView::Paint(const ui::Rect& clip, GridRunSink& sink) {
  if (!grid_ || clip.bottom <= clip.top || clip.right <= clip.left) return;
  int first_row = std::max(clip.top, 0) / line_height_;
  // Rounded up so that a partly covered row is painted: clip y 20 to 50 with 16-pixel lines gives
  // rows 1 to 3.
  int end_row = (clip.bottom + line_height_ - 1) / line_height_;
  int clip_first = std::max(clip.left, 0) / char_width_;
  int clip_end = (clip.right + char_width_ - 1) / char_width_;
  // A cell cut by the clip's left edge belongs to the run before it.
  int first_col = std::max((clip_first > 0 ? clip_first - 1 : 0) - margin_, 0);
  int count = std::min(clip_end - clip_first + 1, columns_ - h_pos_ - first_col);
  if (count <= 0) return;
  const char* ch = chars();
  const uint8_t* at_mem = attrs();
  // One buffer serves every run, so a sink must use or copy a run's text before it returns.
  char* runbuf = scratch();
  auto colors_of = [this](uint8_t attr) {
    GridColors c = slots_[attr & kCellSlotMask];
    if (attr & kCellSelected) std::swap(c.text, c.back);
    return c;
  };
  int row = first_row;
  for (; row < end_row; ++row) {
    int g = v_pos_ + row;
    if (g >= used_lines_ || top_line_ + g >= line_limit_) break;
    int c0 = h_pos_ + first_col, c1 = c0 + count;
    // Widened to whole pairs at both ends, so that half a character is not drawn; a run still fits
    // in columns_ cells.
    if (c0 > 0 && cell_kind(at_mem[at(c0, g)]) == kCellTrailByte) --c0;
    if (c1 < columns_ && cell_kind(at_mem[at(c1, g)]) == kCellTrailByte) ++c1;
    int run_start = c0, n = 0;
    // Only the colour slot and the selected mark split runs; the cell kind does not.
    uint8_t key = at_mem[at(c0, g)] & (kCellSlotMask | kCellSelected);
    auto flush = [&](int end_col) {
      if (n == 0) return;
      GridColors colors = colors_of(key);
      sink.run({(margin_ + run_start - h_pos_) * char_width_, row * line_height_, std::string_view(runbuf, n),
                end_col - run_start, colors.text, colors.back});
    };
    for (int c = c0; c < c1; ++c) {
      uint8_t k = at_mem[at(c, g)] & (kCellSlotMask | kCellSelected);
      // A pair's second byte stays in its first byte's run.
      if (k != key && cell_kind(at_mem[at(c, g)]) != kCellTrailByte) {
        flush(c);
        run_start = c;
        n = 0;
        key = k;
      }
      runbuf[n++] = ch[at(c, g)];
    }
    flush(c1);
  }
  // Below the text, blank runs of the window colour.
  if (row < end_row) {
    std::fill(runbuf, runbuf + count, ' ');
    for (; row < end_row; ++row)
      sink.run({(margin_ + first_col) * char_width_, row * line_height_, std::string_view(runbuf, count), count,
                default_text_, default_back_});
  }
}

void CCmnView::UpdateCaret() {
  if (!surface_->has_focus()) return;
  caret_shown_ = false;
  // A selection hides the caret. Otherwise column 5 with margin 2, h_pos_ 3 and 8-pixel cells
  // gives x 32; outside the visible cells the caret is hidden and its old coordinates stay.
  if (!selection_) {
    int x = (anchor_.column + margin_ - h_pos_) * char_width_;
    int y = (anchor_.line - top_line_ - v_pos_) * line_height_;
    if (x >= margin_ * char_width_ && x < (margin_ + visible_columns_) * char_width_ && y >= 0 &&
        y < visible_lines_ * line_height_) {
      caret_x_ = x;
      caret_y_ = y;
      caret_shown_ = true;
    }
  }
  surface_->caret_changed();
}

void CCmnView::OnSetFocus() {
  surface_->caret_changed();
  UpdateCaret();
}

// Goes to the surface directly, because UpdateCaret does nothing once has_focus is false.
void CCmnView::OnKillFocus() { surface_->caret_changed(); }
