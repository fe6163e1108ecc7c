#include "debugger/windows/dialogs/base/controls.h"

#include <algorithm>

#include "debugger/core/object/core.h"

int CHistoryComboBox::AddString(const std::string& text) {
  entries_.push_back(text);
  return GetCount() - 1;
}

void CHistoryComboBox::ResetContent() {
  entries_.clear();
  selection_ = -1;
}

void CHistoryComboBox::SetCurSel(int index) { selection_ = index >= 0 && index < GetCount() ? index : -1; }

int CDebColorComboBox::AddColor(ui::Colorref colour) {
  colours_.push_back(colour);
  return AddString({});
}

void CDebColorComboBox::ResetColors() {
  colours_.clear();
  ResetContent();
}

void CReportListCtrl::InsertColumn(const std::string& header, int width) { columns_.push_back({header, width}); }

int CReportListCtrl::InsertItem(const std::string& text) {
  Row r;
  r.texts.assign(std::max<size_t>(columns_.size(), 1), std::string());
  r.texts[0] = text;
  rows_.push_back(std::move(r));
  return GetItemCount() - 1;
}

void CReportListCtrl::SetItemText(int row, int column, const std::string& text) {
  std::vector<std::string>& t = rows_[static_cast<size_t>(row)].texts;
  if (static_cast<size_t>(column) >= t.size()) t.resize(static_cast<size_t>(column) + 1);
  t[static_cast<size_t>(column)] = text;
}

const std::string& CReportListCtrl::GetItemText(int row, int column) const {
  static const std::string kNone;
  const std::vector<std::string>& t = rows_[static_cast<size_t>(row)].texts;
  return static_cast<size_t>(column) < t.size() ? t[static_cast<size_t>(column)] : kNone;
}

int CReportListCtrl::GetSelectedCount() const {
  int n = 0;
  for (const Row& r : rows_) n += r.selected;
  return n;
}

std::vector<int> CReportListCtrl::GetSelectedItems() const {
  std::vector<int> out;
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].selected) out.push_back(static_cast<int>(i));
  return out;
}

void CReportListCtrl::SetSelected(int row, bool on) {
  if (row >= 0 && row < GetItemCount()) rows_[static_cast<size_t>(row)].selected = on;
}

void CReportListCtrl::ClearSelection() {
  for (Row& r : rows_) r.selected = false;
}

int CDebColorListBox::AddRow(DebColorRow* row) {
  rows_.push_back(row);
  return GetCount() - 1;
}

int CDebListBox::AddString(const std::string& text) {
  lines_.push_back(text);
  selected_.push_back(false);
  return GetCount() - 1;
}

void CDebListBox::DeleteString(int index) {
  if (index < 0 || index >= GetCount()) return;
  lines_.erase(lines_.begin() + index);
  selected_.erase(selected_.begin() + index);
}

std::vector<int> CDebListBox::GetSelItems() const {
  std::vector<int> out;
  for (size_t i = 0; i < selected_.size(); ++i)
    if (selected_[i]) out.push_back(static_cast<int>(i));
  return out;
}

void CDebListBox::SetSel(int index, bool on) {
  if (index >= 0 && index < GetCount()) selected_[static_cast<size_t>(index)] = on;
}

void CDebListBox::ClearSelection() { selected_.assign(selected_.size(), false); }

void DebUseFixedFont(DialogControls& controls, std::initializer_list<int> ids) {
  CDebCore* core = DebGetCore();
  if (!core) return;
  const SetupFont& f = core->setup().font(SetupFontRole::kFixed);
  for (int id : ids) controls.fonts[id] = {f.face, f.tenths};
}
