// A grid in a pretend window: 8 x 16 pixel cells, the focus held, every
// surface call counted.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debugger/windows/bases/grid/text_grid.h"
#include "debugger/windows/bases/services/clipboard.h"

// Gives grid tests a recorded window, a clipboard and a base fixture that need no real screen.
// SetUp attaches the counting surface and fixed cell metrics to the view; a test then sizes the
// grid, mostly through make, and uses px and py to turn cells into the pixels it clicks. The
// double-byte mode is set through a static call and outlives a single view, so TearDown resets it.
class RecordingSurface : public GridSurface {
 public:
  void invalidate(const ui::Rect* rect) override {
    ++invalidations;
    if (!rect) ++whole;
  }
  void scroll_area(int dx, int dy, const ui::Rect&) override { scrolls.push_back({dx, dy}); }
  void caret_changed() override { ++caret_changes; }
  bool has_focus() const override { return focus; }
  bool can_split() const override { return splittable; }
  void start_split() override { ++splits; }

  int invalidations = 0, whole = 0, caret_changes = 0, splits = 0;
  std::vector<std::pair<int, int>> scrolls;
  bool focus = true, splittable = false;
};

// Closing open plays a clipboard held by another program: both calls fail, and neither text nor
// the caller's output changes.
class FakeClipboard : public DebClipboard {
 public:
  bool set_text(std::string_view t) override {
    if (!open) return false;
    text = t;
    return true;
  }
  bool get_text(std::string& out) const override {
    if (!open) return false;
    out = text;
    return true;
  }
  std::string text;
  bool open = true;
};

inline constexpr int kCellW = 8, kCellH = 16;

// The pixel point inside a cell.
inline int px(int column, int margin = 0) { return (column + margin) * kCellW + 3; }
inline int py(int line) { return line * kCellH + 5; }

class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CCmnView::set_double_byte(CCmnView::DoubleByte::kNone);
    CCmnView::set_allocation_limit(static_cast<size_t>(-1));
    view.set_surface(&surface);
    view.SetMetrics(kCellW, kCellH);
  }
  void TearDown() override { CCmnView::reset_double_byte(); }

  // A grid of the size shown whole in a window that fits it.
  void make(int columns, int lines) {
    view.SetGridSize(columns, lines);
    view.RecalcLayout(columns * kCellW, lines * kCellH);
  }
  std::string line_text(int grid_line) { return view.GetGridText(0, grid_line, view.columns()); }
  uint8_t kind(int column, int grid_line) { return cell_kind(view.GetCellAttr(column, grid_line)); }
  bool selected(int column, int grid_line) { return view.GetCellAttr(column, grid_line) & kCellSelected; }
  // Every cell's selected mark against what the selection says.
  void expect_marks_match() {
    // A failing ASSERT_EQ leaves this helper only; the test that called it goes on.
    for (int g = 0; g < view.lines(); ++g)
      for (int c = 0; c < view.columns(); ++c)
        ASSERT_EQ(selected(c, g), view.IsInSelection(c, g) != 0) << "cell " << c << "," << g;
  }

  // Declared before the view, so it is destroyed after the view that was given its address.
  RecordingSurface surface;
  CCmnView view;
};
