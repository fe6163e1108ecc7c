// The grid control of spreadsheet-like debug windows: a table of cells
// with texts and background colours, column and row sizes, column
// defaults, the current cell and the last mouse point. The widget that
// shows it (or a test) stands behind GridCtrlSurface.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/model/canvas.h"
#include "debugger/windows/bases/grid/text_grid.h"

// Column and row -1 are the side and top headings.
inline constexpr int kGridHeading = -1;
// The column default that centres in both directions, and the border the
// framed columns get.
inline constexpr int kAlignCentred = 36;
inline constexpr int kBorderStyleFramed = 1, kBorderPenWidth = 2;
inline constexpr ui::Colorref kBorderColour = 0x969696;
// The grid's background where a cell has no colour of its own.
inline constexpr ui::Colorref kGridWindowColour = 0xFFFFFF;

class GridCtrlSurface {
 public:
  virtual ~GridCtrlSurface() = default;
  virtual void grid_changed() {}
  // The cell under a point of the grid's client area (false off the cells).
  virtual bool cell_at(int x, int y, int& column, int& row) const {
    (void)x, (void)y, (void)column, (void)row;
    return false;
  }
  virtual void start_edit(int column, int row, int key) { (void)column, (void)row, (void)key; }
  virtual void font_changed() {}
};

class CDebGridCtrl {
 public:
  struct Cell {
    std::string text;
    std::optional<ui::Colorref> back;
  };
  struct ColumnDefault {
    int alignment = 0;
    int border_style = 0, border_width = 0;
    ui::Colorref border_colour = 0;
  };

  void set_surface(GridCtrlSurface* surface) { surface_ = surface ? surface : &null_; }

  void GetCellText(std::string& out, int column, int row) const;
  void QuickSetText(const std::string& text, int column, int row);
  // Column counts outside 0 to 32000 are refused (1).
  int SetGridSize(int columns, int rows);
  void GetCurrentCell(int& column, int& row) const;
  void SetCurrentCell(int column, int row);
  int SetColumnWidth(int column, int width);
  int SetRowHeight(int row, int height);
  void SetCellText(int column, int row, const std::string& text);
  void CenterColumn(int column);
  void FrameColumn(int column);
  void GetCellAtLastPoint(int& column, int& row) const;
  void SetLastPoint(int x, int y) { last_x_ = x, last_y_ = y; }
  int SetCellBackColor(int column, int row, ui::Colorref colour);
  ui::Colorref GetCellBackColor(int column, int row) const;
  int StartEditCurrent(const int* key);
  int SetHighlightOption(int value);
  int SetSelectionMode(int value);
  int SetFont(const GridFont& font);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  int column_width(int column) const;
  int row_height(int row) const;
  const ColumnDefault& column_default(int column) const;
  const std::optional<GridFont>& font() const { return font_; }
  // 0 none, else the selection kind: 2, 32 with the highlight option, or 1.
  int selection_kind() const { return selection_kind_; }

 private:
  Cell* cell(int column, int row);
  const Cell* cell(int column, int row) const;

  GridCtrlSurface null_;
  GridCtrlSurface* surface_ = &null_;
  int columns_ = 0, rows_ = 0;
  // Headings included: index 0 is column (row) -1.
  // The heading corner exists before any size is set.
  std::vector<Cell> cells_ = std::vector<Cell>(1);
  std::vector<int> widths_ = std::vector<int>(1, 64), heights_ = std::vector<int>(1, 20);
  std::vector<ColumnDefault> defaults_ = std::vector<ColumnDefault>(1);
  int current_column_ = 0, current_row_ = 0;
  int last_x_ = 0, last_y_ = 0;
  int highlight_ = 0, selection_kind_ = 0;
  std::optional<GridFont> font_;
};
