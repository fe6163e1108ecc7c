/*
 * Holds two stateless calculations: how two cells order in a sort, and which lines make up the
 * focus frame. Nothing is painted here; the frame comes back as a list of lines, together with the
 * handle and the block of cells to redraw beforehand. The option word and the number of selections
 * choose between a thick frame at the given rectangle, a thick frame around one range, and a thin
 * outline.
 */
#include "debugger/windows/bases/grid/grid_ctrl_rules.h"

#include <cstring>

namespace {

inline constexpr ui::Colorref kBlack = 0x000000, kWhite = 0xFFFFFF, kShadow = 0x787878;
inline constexpr int kHandle = 5;

int compare_texts(const GridSortCell& a, const GridSortCell& b) {
  // A missing text goes after a present one, even an empty one; descending order reverses this.
  if (!a.text) return 1;
  if (!b.text) return -1;
  const int r = std::strcmp(a.text->c_str(), b.text->c_str());
  return r < 0 ? -1 : r > 0 ? 1 : 0;
}

bool has_text(const GridSortCell& c) { return c.text && !c.text->empty(); }

// A rectangle's outline, without the edges asked away.
void outline(std::vector<GridFrameLine>& out, ui::Colorref c, const ui::Rect& r, bool left, bool top) {
  if (top) out.push_back({c, r.left, r.top, r.right, r.top});
  if (left) out.push_back({c, r.left, r.top, r.left, r.bottom});
  out.push_back({c, r.right, r.top, r.right, r.bottom});
  out.push_back({c, r.left, r.bottom, r.right, r.bottom});
}

ui::Rect inflate(const ui::Rect& r, int by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

}  // namespace

int DebGridCompareCells(const GridSortCell& first, const GridSortCell& second, int flags) {
  const bool swap = flags & kGridSortDescending;
  const GridSortCell& a = swap ? second : first;
  const GridSortCell& b = swap ? first : second;
  switch (a.type) {
    case GridSortCell::kText:
      // Two blank cells are equal whether their text is missing or empty; compare_texts alone
      // would tell these apart.
      if (!has_text(a) && !has_text(b)) return 0;
      return compare_texts(a, b);
    case GridSortCell::kNumber2:
    case GridSortCell::kNumber3:
    case GridSortCell::kNumber5:
      return a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
    default:
      return compare_texts(a, b);
  }
}

GridFocusFrame DebGridFocusFrame(const GridFrameInput& in) {
  GridFocusFrame f;
  const bool selection_mode = in.highlight_option & 0x3;
  ui::Rect r = in.given;
  bool left = true, top = true, full = true;
  if (!selection_mode) {
    f.redraw_first_column = in.current_column - 1, f.redraw_last_column = in.current_column + 1;
    f.redraw_first_row = in.current_row - 1, f.redraw_last_row = in.current_row + 1;
  } else if (in.multiple_selections > 1) {
    full = false;
  } else {
    // A range wholly outside the visible cells returns with drawn still false and no lines.
    // Otherwise an edge is left out when the range begins before the view: first_column 2 with
    // visible_left 4 has no left edge.
    if (in.last_column < in.visible_left || in.first_column > in.visible_right || in.last_row < in.visible_top ||
        in.first_row > in.visible_bottom)
      return f;
    r = in.range_rect;
    left = in.first_column >= in.visible_left;
    top = in.first_row >= in.visible_top;
    // One cell more on each side, because the frame's outer lines lie outside the range's
    // rectangle.
    f.redraw_first_column = in.first_column - 1, f.redraw_last_column = in.last_column + 1;
    f.redraw_first_row = in.first_row - 1, f.redraw_last_row = in.last_row + 1;
  }
  f.drawn = true;
  outline(f.lines, kBlack, r, left, top);
  outline(f.lines, kWhite, inflate(r, -1), left, top);
  if (full) {
    const ui::Rect outer = inflate(r, 1);
    outline(f.lines, kBlack, outer, left, top);
    // Five pixels square, centred on the corner: r.right 100 gives 98 to 103.
    f.handle = ui::Rect{r.right - kHandle / 2, r.bottom - kHandle / 2, r.right + kHandle / 2 + 1,
                        r.bottom + kHandle / 2 + 1};
    const ui::Rect shadow = inflate(r, 2);
    if (top) f.lines.push_back({kShadow, shadow.left, shadow.top, shadow.right, shadow.top});
    if (left) f.lines.push_back({kShadow, shadow.left, shadow.top, shadow.left, shadow.bottom});
    f.lines.push_back({kShadow, shadow.right, shadow.top, shadow.right, shadow.bottom});
  }
  return f;
}
