// The view base of debug windows whose contents are a grid of cells: it
// owns the grid control, passes it the debugger's font, offers the
// subclass the cell operations and turns the grid's notices into
// overridable operations.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "debugger/windows/bases/grid/grid_ctrl.h"

class CGridView {
 public:
  CGridView() = default;
  virtual ~CGridView() = default;
  CGridView(const CGridView&) = delete;
  CGridView& operator=(const CGridView&) = delete;

  // Notices of the grid; the base ignores them and allows editing.
  virtual void OnCellRButton(int column, int row, int down, int screen_x, int screen_y);
  virtual void OnCellLButton(int column, int row, int down, int screen_x, int screen_y);
  virtual void OnEditEnd(int column, int row, const std::string& text, int cancelled);
  virtual void OnEditNext(int column, int row, int& next_column, int& next_row);
  virtual void OnDeleteKey();
  virtual int OnCharKey(int character, int flags);
  virtual int OnEditBegin(int column, int row);
  // Creation: a subclass calls the base first, then sizes and fills the
  // grid. 0, or -1 to end creation.
  virtual int OnCreateGrid();

  // What the grid control reports; each calls the operation above and
  // does the grid's own part (the pop-up menu after a right button, the
  // current cell after an edit moved on).
  void NotifyRButton(int column, int row, int down, int screen_x, int screen_y);
  void NotifyLButton(int column, int row, int down, int screen_x, int screen_y);
  int NotifyEditBegin(int column, int row);
  void NotifyEditEnd(int column, int row, const std::string& text, int cancelled);
  void NotifyEditNext(int column, int row, int next_column, int next_row);
  void NotifyKeyDown(int key);
  int NotifyChar(int character, int flags);
  // The pop-up menu of the window at a screen point (the frame's).
  std::function<void(int screen_x, int screen_y)> show_context_menu;

  // Cell operations for the subclasses.
  void GetCellText(std::string& out, int column, int row) const { grid_.GetCellText(out, column, row); }
  void SetCellText(const std::string& text, int column, int row) { grid_.QuickSetText(text, column, row); }
  void SetCellTextFull(int column, int row, const std::string& text) { grid_.SetCellText(column, row, text); }
  void SetGridSize(int columns, int rows) { grid_.SetGridSize(columns, rows); }
  void GetCurrentCell(int& column, int& row) const { grid_.GetCurrentCell(column, row); }
  void GetMouseCell(int& column, int& row) const { grid_.GetCellAtLastPoint(column, row); }
  int SetColumnWidth(int column, int width) { return grid_.SetColumnWidth(column, width); }
  int SetRowHeight(int row, int height) { return grid_.SetRowHeight(row, height); }
  void SetColumnCentred(int column) { grid_.CenterColumn(column); }
  void SetColumnBorder(int column) { grid_.FrameColumn(column); }
  int SetCellBackColor(int column, int row, ui::Colorref colour) { return grid_.SetCellBackColor(column, row, colour); }
  ui::Colorref GetCellBackColor(int column, int row) const { return grid_.GetCellBackColor(column, row); }
  int StartEdit(const int* key) { return grid_.StartEditCurrent(key); }
  int SetHighlightOption(int value) { return grid_.SetHighlightOption(value); }
  int SetSelectionMode(int value) { return grid_.SetSelectionMode(value); }
  int SetFont(const GridFont& font) { return grid_.SetFont(font); }
  // The document's font, or without one the set-up's window font.
  int ApplyFont(const std::optional<GridFont>& document_font);
  void SpareOperation() {}

  CDebGridCtrl& grid() { return grid_; }
  const CDebGridCtrl& grid() const { return grid_; }

 private:
  CDebGridCtrl grid_;
};

// The set-up's default window font (the debugger's fixed font).
GridFont DebSetupWindowFont();
