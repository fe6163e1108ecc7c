/*
 * Turns mouse presses into changes of selection and check state. OnLButtonDown decides whether a
 * press counts for the box, and hands the rest to ordinary_click, which applies the rules of the
 * list's selection mode. Both ignore an index outside the list, such as -1 for a press on no item.
 */
#include "ide/manager/project_settings/sheet/check_list.h"

int CManGuiCheckListBox::AddString(const std::string& text) {
  items_.push_back(Item{text});
  return GetCount() - 1;
}

void CManGuiCheckListBox::SetSel(int index, bool on) {
  if (index < 0 || index >= GetCount()) return;
  if (on && selection_ == Selection::kSingle)
    for (Item& i : items_) i.selected = false;
  item(index).selected = on;
}

int CManGuiCheckListBox::GetSelCount() const {
  int n = 0;
  for (const Item& i : items_) n += i.selected ? 1 : 0;
  return n;
}

void CManGuiCheckListBox::ordinary_click(int index, bool ctrl, bool shift) {
  if (index < 0 || index >= GetCount()) return;
  if (selection_ == Selection::kSingle) {
    SetSel(index, true);
  } else if (selection_ == Selection::kMultiple) {
    // A multiple-selection list toggles the clicked item.
    item(index).selected = !item(index).selected;
  } else if (shift && anchor_ >= 0) {
    const int lo = anchor_ < index ? anchor_ : index, hi = anchor_ < index ? index : anchor_;
    if (!ctrl)
      for (Item& i : items_) i.selected = false;
    for (int k = lo; k <= hi; ++k) item(k).selected = true;
    // Returns without moving the anchor, so further shift clicks pivot on the same item: after a
    // click on 2, shift on 5 selects 2 to 5 and shift on 0 then selects 0 to 2.
    return;
  } else if (ctrl) {
    item(index).selected = !item(index).selected;
  } else {
    for (Item& i : items_) i.selected = false;
    item(index).selected = true;
  }
  anchor_ = index;
}

void CManGuiCheckListBox::OnLButtonDown(int index, bool in_box, bool ctrl, bool shift) {
  if (index < 0 || index >= GetCount()) return;
  const bool user_checks = style_ == CheckStyle::kAutoCheckBox || style_ == CheckStyle::kAutoThreeState;
  if (item(index).enabled && user_checks && in_box) {
    const int m = style_ == CheckStyle::kAutoThreeState ? 3 : 2;
    // Two states run 0, 1, 0; three run 0, 1, 2, 0.
    int next = (item(index).check + 1) % m;
    if (next == m) next = 0;
    item(index).check = next;
    if (selection_ != Selection::kSingle && item(index).selected) {
      // Every selected item takes the clicked one's state, disabled ones
      // too: the box is the selection's, the press only names the state.
      for (Item& i : items_)
        if (i.selected) i.check = next;
    } else {
      // A press in the box of an unselected item also selects it.
      ordinary_click(index, ctrl, shift);
    }
    // Called once, after all states are set, however many items changed.
    if (on_check_change) on_check_change();
    return;
  }
  ordinary_click(index, ctrl, shift);
}

CManGuiCheckListBox::Look CManGuiCheckListBox::LookOf(int index) const {
  Look look;
  const Item& i = item(index);
  look.grey = !window_enabled || !i.enabled;
  if (window_enabled && i.selected) {
    look.highlight_back = true;
    look.highlight_text = i.enabled;
  }
  return look;
}
