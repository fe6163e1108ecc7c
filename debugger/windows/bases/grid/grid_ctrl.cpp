/*
 * Keeps the table behind a spreadsheet-like window in memory and tells a surface object when
 * something visible has changed. Texts and colours live in one flat array with the headings
 * included, and widths, heights and column defaults sit in arrays shifted by one for the same
 * reason. SetGridSize lays all of them out, so the other methods check their indexes against the
 * size it stored. An index outside the table changes nothing: setters with a result return 1, and
 * getters fall back to a neutral value.
 */
#include "debugger/windows/bases/grid/grid_ctrl.h"

#include <algorithm>

namespace {

constexpr int kMaxGridColumns = 32000;
constexpr int kDefaultWidth = 64, kDefaultHeight = 20;

}  // namespace

CDebGridCtrl::Cell* CDebGridCtrl::cell(int column, int row) {
  if (column < kGridHeading || row < kGridHeading || column >= columns_ || row >= rows_) return nullptr;
  // Row by row, heading first: with 3 columns a row takes 4 entries, so cell (0, 0) is entry 5 and
  // the heading corner is entry 0.
  return &cells_[static_cast<size_t>(row + 1) * static_cast<size_t>(columns_ + 1) + static_cast<size_t>(column + 1)];
}

const CDebGridCtrl::Cell* CDebGridCtrl::cell(int column, int row) const {
  return const_cast<CDebGridCtrl*>(this)->cell(column, row);
}

void CDebGridCtrl::GetCellText(std::string& out, int column, int row) const {
  const Cell* c = cell(column, row);
  out = c ? c->text : std::string();
}

void CDebGridCtrl::QuickSetText(const std::string& text, int column, int row) {
  if (Cell* c = cell(column, row)) {
    c->text = text;
    surface_->grid_changed();
  }
}

void CDebGridCtrl::SetCellText(int column, int row, const std::string& text) { QuickSetText(text, column, row); }

int CDebGridCtrl::SetGridSize(int columns, int rows) {
  if (columns < 0 || columns > kMaxGridColumns || rows < 0) return 1;
  // The cells that stay keep their contents.
  std::vector<Cell> cells(static_cast<size_t>(columns + 1) * static_cast<size_t>(rows + 1));
  // The row length depends on the column count, so each kept cell, headings included, is moved to
  // its new index. columns_ must hold the old count until this loop is done, because cell()
  // computes with it.
  for (int r = kGridHeading; r < std::min(rows, rows_); ++r)
    for (int c = kGridHeading; c < std::min(columns, columns_); ++c)
      cells[static_cast<size_t>(r + 1) * static_cast<size_t>(columns + 1) + static_cast<size_t>(c + 1)] =
          std::move(*cell(c, r));
  cells_ = std::move(cells);
  columns_ = columns;
  rows_ = rows;
  widths_.resize(static_cast<size_t>(columns + 1), kDefaultWidth);
  heights_.resize(static_cast<size_t>(rows + 1), kDefaultHeight);
  defaults_.resize(static_cast<size_t>(columns + 1));
  // With no columns or rows left the current position becomes 0, which is then no real cell;
  // StartEditCurrent checks for that.
  current_column_ = std::clamp(current_column_, 0, std::max(columns - 1, 0));
  current_row_ = std::clamp(current_row_, 0, std::max(rows - 1, 0));
  surface_->grid_changed();
  return 0;
}

void CDebGridCtrl::GetCurrentCell(int& column, int& row) const {
  column = current_column_;
  row = current_row_;
}

void CDebGridCtrl::SetCurrentCell(int column, int row) {
  if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return;
  current_column_ = column;
  current_row_ = row;
}

int CDebGridCtrl::SetColumnWidth(int column, int width) {
  if (column < kGridHeading || column >= columns_ || width < 0) return 1;
  widths_[static_cast<size_t>(column + 1)] = width;
  surface_->grid_changed();
  return 0;
}

int CDebGridCtrl::SetRowHeight(int row, int height) {
  if (row < kGridHeading || row >= rows_ || height < 0) return 1;
  heights_[static_cast<size_t>(row + 1)] = height;
  surface_->grid_changed();
  return 0;
}

int CDebGridCtrl::column_width(int column) const {
  return column >= kGridHeading && column < columns_ ? widths_[static_cast<size_t>(column + 1)] : 0;
}

int CDebGridCtrl::row_height(int row) const {
  return row >= kGridHeading && row < rows_ ? heights_[static_cast<size_t>(row + 1)] : 0;
}

const CDebGridCtrl::ColumnDefault& CDebGridCtrl::column_default(int column) const {
  // Static because a reference is returned. A reference into defaults_ is good only until
  // SetGridSize resizes it.
  static const ColumnDefault none;
  return column >= kGridHeading && column < columns_ ? defaults_[static_cast<size_t>(column + 1)] : none;
}

void CDebGridCtrl::CenterColumn(int column) {
  if (column < kGridHeading || column >= columns_) return;
  defaults_[static_cast<size_t>(column + 1)].alignment = kAlignCentred;
  surface_->grid_changed();
}

void CDebGridCtrl::FrameColumn(int column) {
  if (column < kGridHeading || column >= columns_) return;
  ColumnDefault& d = defaults_[static_cast<size_t>(column + 1)];
  d.border_style = kBorderStyleFramed;
  d.border_width = kBorderPenWidth;
  d.border_colour = kBorderColour;
  surface_->grid_changed();
}

void CDebGridCtrl::GetCellAtLastPoint(int& column, int& row) const {
  // -2 means no cell, since -1 is already a heading. It is set again on failure because the
  // surface may have written to the arguments.
  column = row = kGridHeading - 1;
  if (!surface_->cell_at(last_x_, last_y_, column, row)) column = row = kGridHeading - 1;
}

int CDebGridCtrl::SetCellBackColor(int column, int row, ui::Colorref colour) {
  Cell* c = cell(column, row);
  if (!c) return 1;
  c->back = colour;
  surface_->grid_changed();
  return 0;
}

ui::Colorref CDebGridCtrl::GetCellBackColor(int column, int row) const {
  const Cell* c = cell(column, row);
  return c && c->back ? *c->back : kGridWindowColour;
}

int CDebGridCtrl::StartEditCurrent(const int* key) {
  if (columns_ == 0 || rows_ == 0) return 1;
  surface_->start_edit(current_column_, current_row_, key ? *key : 0);
  return 0;
}

int CDebGridCtrl::SetHighlightOption(int value) {
  highlight_ = value;
  return 0;
}

int CDebGridCtrl::SetSelectionMode(int value) {
  // Reads the highlight option as it is now, so SetHighlightOption has to come first: a later
  // change leaves the kind at 2 or 32 until this is called again.
  selection_kind_ = value == 0 ? 0 : highlight_ ? 32 : 2;
  surface_->grid_changed();
  return 0;
}

int CDebGridCtrl::SetFont(const GridFont& font) {
  font_ = font;
  surface_->font_changed();
  return 0;
}
