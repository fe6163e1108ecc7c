// The controls the debugger's dialogs and pages fill as models: the
// drop-down lists (CHistoryComboBox), the report lists with a datum per
// row (CReportListCtrl), the colour combo box with its swatches
// (CDebColorComboBox) and the colour list box with its 20-pixel swatches
// (CDebColorListBox). A view shows them and hands back what the user
// chose; the models hold no widget.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/ui/model/canvas.h"
#include "debugger/core/dialogs/data_exchange.h"

class CHistoryComboBox {
 public:
  int AddString(const std::string& text);
  void ResetContent();
  int GetCount() const { return static_cast<int>(entries_.size()); }
  int GetCurSel() const { return selection_; }
  // -1 (or an index out of the list) selects nothing.
  void SetCurSel(int index);
  const std::string& GetText(int index) const { return entries_[static_cast<size_t>(index)]; }
  const std::vector<std::string>& entries() const { return entries_; }
  // A view's choice (the user picked an entry).
  void Choose(int index) { SetCurSel(index); }

 private:
  std::vector<std::string> entries_;
  int selection_ = -1;
};

// An entry whose datum is a colour: drawn as a swatch of that colour.
class CDebColorComboBox : public CHistoryComboBox {
 public:
  static constexpr int kItemHeight = 16;
  // An empty entry whose datum is the colour.
  int AddColor(ui::Colorref colour);
  ui::Colorref GetColor(int index) const { return colours_[static_cast<size_t>(index)]; }
  const std::vector<ui::Colorref>& colours() const { return colours_; }
  void ResetColors();

 private:
  std::vector<ui::Colorref> colours_;
};

// A report-style list: columns with their header texts and widths, rows
// with their texts and a datum, a selection of any number of rows; rows
// may be renamed in place when label editing is on.
class CReportListCtrl {
 public:
  struct Column {
    std::string header;
    int width = 0;
  };
  struct Row {
    std::vector<std::string> texts;
    uint32_t data = 0;
    bool selected = false;
  };

  void InsertColumn(const std::string& header, int width);
  int InsertItem(const std::string& text);
  void SetItemText(int row, int column, const std::string& text);
  const std::string& GetItemText(int row, int column) const;
  void SetItemData(int row, uint32_t data) { rows_[static_cast<size_t>(row)].data = data; }
  uint32_t GetItemData(int row) const { return rows_[static_cast<size_t>(row)].data; }
  void DeleteAllItems() { rows_.clear(); }
  int GetItemCount() const { return static_cast<int>(rows_.size()); }
  int GetSelectedCount() const;
  // The selected rows in order.
  std::vector<int> GetSelectedItems() const;
  void SetSelected(int row, bool on);
  void ClearSelection();
  const std::vector<Column>& columns() const { return columns_; }
  const std::vector<Row>& rows() const { return rows_; }
  bool label_editing = false;
  // Each row's datum is a colour, drawn as a swatch before its first text.
  bool swatch_data = false;
  // A column narrower than its texts in the view's font widens to them
  // (the widths are the original font's pixels), so that no text is cut.
  bool fit_text = false;
  // The face of the list's font, empty for the dialog's.
  std::string font_face;
  int font_tenths = 0;

 private:
  std::vector<Column> columns_;
  std::vector<Row> rows_;
};

// One row of a colour list: the colour and the string of its label.
struct DebColorRow {
  ui::Colorref colour = 0;
  int string_id = 0;
};

class CDebColorListBox {
 public:
  static constexpr int kItemHeight = 20, kSwatch = 20;
  int AddRow(DebColorRow* row);
  void ResetContent() { rows_.clear(), selection_ = -1; }
  int GetCount() const { return static_cast<int>(rows_.size()); }
  DebColorRow* GetRow(int index) const { return rows_[static_cast<size_t>(index)]; }
  int GetCurSel() const { return selection_; }
  void SetCurSel(int index) { selection_ = index >= 0 && index < GetCount() ? index : -1; }

 private:
  std::vector<DebColorRow*> rows_;
  int selection_ = -1;
};

// A list box of names in several columns with any number of lines chosen
// (the register lists), or of one text line each (one_column: the port
// settings), scrolled sideways when a line is wider than the box.
class CDebListBox {
 public:
  bool one_column = false;
  void ResetContent() { lines_.clear(), selected_.clear(); }
  int AddString(const std::string& text);
  void DeleteString(int index);
  int GetCount() const { return static_cast<int>(lines_.size()); }
  const std::string& GetText(int index) const { return lines_[static_cast<size_t>(index)]; }
  const std::vector<std::string>& lines() const { return lines_; }
  std::vector<int> GetSelItems() const;
  void SetSel(int index, bool on);
  bool GetSel(int index) const { return selected_[static_cast<size_t>(index)]; }
  void ClearSelection();

 private:
  std::vector<std::string> lines_;
  std::vector<bool> selected_;
};

// Shows the controls in the debugger's fixed-pitch font (the set-up's):
// lists and fields of addresses whose columns must line up.
void DebUseFixedFont(DialogControls& controls, std::initializer_list<int> ids);
