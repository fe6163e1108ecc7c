/*
 * Holds the print settings dialog's values between opening and OK. ValuesFromSettings fills them,
 * PrintSetModel builds the keyword list and follows the selection, Ok checks the margin texts and
 * the room on the page, and StoreValues writes the result back. An emphasis kind of -1 means no
 * emphasis throughout.
 */
#include "ide/editor/print/print_set_dialog.h"

#include <cctype>

namespace uxo {

PrintSetValues ValuesFromSettings(const PrintSettings& s, bool cpp_support) {
  PrintSetValues v;
  v.column_choice = s.columns - 1;
  v.header = s.header;
  v.footer = s.footer;
  v.numbers = s.numbers;
  v.emphasise = s.emphasis_kind != -1;
  v.emphasis_kind = s.emphasis_kind;
  // Settings hold tenths of a millimetre and the dialog whole ones, so 125 is shown as 12.
  v.top_mm = int(s.top_margin / 10);
  v.left_mm = int(s.left_margin / 10);
  v.header_name = s.header_parts.name;
  v.header_date = s.header_parts.date;
  v.header_page = s.header_parts.page;
  v.footer_name = s.footer_parts.name;
  v.footer_date = s.footer_parts.date;
  v.footer_page = s.footer_parts.page;
  v.cpp_support = cpp_support;
  return v;
}

void StoreValues(const PrintSetValues& v, PrintSettings& s) {
  s.columns = v.column_choice + 1;
  s.header = v.header;
  s.footer = v.footer;
  s.numbers = v.numbers;
  s.top_margin = uint32_t(v.top_mm) * 10;
  s.left_margin = uint32_t(v.left_mm) * 10;
  s.emphasis_kind = int16_t(v.emphasise ? v.emphasis_kind : -1);
  // With the header switched off its parts are left as they were, so the earlier choice is there
  // when it is switched on again.
  if (v.header) s.header_parts = {v.header_name, v.header_date, v.header_page};
  if (v.footer) s.footer_parts = {v.footer_name, v.footer_date, v.footer_page};
}

bool ParseMillimetres(const std::string& text, int& mm) {
  size_t a = 0, b = text.size();
  while (a < b && text[a] == ' ') ++a;
  while (b > a && text[b - 1] == ' ') --b;
  // Five digits at most keep n far below overflow. A sign or a decimal point is refused, and mm is
  // untouched on failure.
  if (a == b || b - a > 5) return false;
  int n = 0;
  for (size_t i = a; i < b; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    n = n * 10 + (text[i] - '0');
  }
  mm = n;
  return true;
}

PrintSetModel::PrintSetModel(const PrintSetValues& values, const std::array<std::string, 4>& kind_names,
                             bool japanese)
    : v_(values), opening_kind_(values.emphasis_kind), japanese_(japanese) {
  // Compiled as code page 932.
  items_.push_back({japanese_ ? "Cｷｰﾜｰﾄﾞ" : "C keywords", 0});
  items_.push_back({japanese_ ? "ASMｷｰﾜｰﾄﾞ" : "ASM keywords", 1});
  items_.push_back({japanese_ ? "拡張ｷｰﾜｰﾄﾞ" : "Extended keywords", 2});
  if (v_.cpp_support) items_.push_back({japanese_ ? "C++ｷｰﾜｰﾄﾞ" : "C++ keywords", 3});
  bool separated = false;
  for (int k = 0; k < 4; ++k) {
    if (kind_names[size_t(k)].empty()) continue;
    // The separator goes in once, just before the first named kind, so an item always follows it.
    if (!separated) items_.push_back({"----------------", -1});
    separated = true;
    items_.push_back({kind_names[size_t(k)], 4 + k});
  }
  Refresh();
}

void PrintSetModel::Refresh() {
  // Handled apart because a search for -1 would stop at the separator, whose data is -1 too.
  if (opening_kind_ == -1) {
    if (v_.kind_index < 0) v_.kind_index = 0;  // the C kind when emphasis is switched on
    return;
  }
  // Stays -1 when the opening kind is not listed, as with kind 3 without C++ support.
  v_.kind_index = -1;
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].data == opening_kind_) {
      v_.kind_index = int(i);
      break;
    }
}

int PrintSetModel::Select(int index) {
  // Choosing the separator moves on to the item after it; the returned index is the one now
  // selected.
  if (index >= 0 && size_t(index) < items_.size() && items_[size_t(index)].data == -1 &&
      size_t(index) + 1 < items_.size())
    ++index;
  v_.kind_index = index;
  return index;
}

ui::Exchange PrintSetModel::Ok(const std::string& top, const std::string& left, const Fits& fits,
                               const std::string& no_room) {
  const char* whole = japanese_ ? "整数を入力してください。" : "Please enter an integer.";
  // The values are written as they are parsed, so a refusal of the left margin leaves the new top
  // margin in v_.
  if (!ParseMillimetres(top, v_.top_mm)) return ui::ExchangeRefusal{whole, kTopMarginEdit};
  if (!ParseMillimetres(left, v_.left_mm)) return ui::ExchangeRefusal{whole, kLeftMarginEdit};
  if (fits && !fits(v_)) {
    // The focus goes to the field whose value takes the room: the columns
    // when one column fits, else the margin without which it would.
    PrintSetValues one = v_;
    one.column_choice = 0;
    // With three columns chosen column_choice is 2, and the focus goes to kColumn1 + 2.
    if (fits(one)) return ui::ExchangeRefusal{no_room, kColumn1 + v_.column_choice};
    PrintSetValues no_left = one;
    no_left.left_mm = 0;
    PrintSetValues no_top = one;
    no_top.top_mm = 0;
    // The left margin is blamed only when clearing it alone helps and clearing the top alone does
    // not; in the other cases the focus goes to the top.
    const int blamed = fits(no_left) && !fits(no_top) ? kLeftMarginEdit : kTopMarginEdit;
    return ui::ExchangeRefusal{no_room, blamed};
  }
  const bool item = v_.kind_index >= 0 && size_t(v_.kind_index) < items_.size();
  v_.emphasis_kind = v_.emphasise && item ? items_[size_t(v_.kind_index)].data : -1;
  return std::nullopt;
}

}  // namespace uxo
