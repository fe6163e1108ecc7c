#include "ide/common/docking/drop_down_list.h"

#include <algorithm>

#include "ide/editor/control/member_interface.h"

namespace cmn {

CDropDownList::CDropDownList(int items) : selected_(static_cast<size_t>(std::max(items, 0)), false) {}

void CDropDownList::set_selected(int i, bool on) {
  if (i >= 0 && i < items()) selected_[static_cast<size_t>(i)] = on;
}

void CDropDownList::OnSelChange(int caret) {
  if (caret < 0 || caret >= items()) return;
  // Everything up to the caret entry is one block of steps.
  for (int i = 0; i < items(); ++i) selected_[static_cast<size_t>(i)] = i <= caret;
  count_ = std::to_string(caret + 1);
}

void CDropDownList::OnEnter(int caret) {
  const bool any = std::find(selected_.begin(), selected_.end(), true) != selected_.end();
  result_ = any && caret >= 0 ? caret + 1 : -1;
}

int undo_steps(uxo::DUxoEd2& control, bool redo, int n) {
  int done = 0;
  for (; done < n; ++done) {
    if (!(redo ? control.RedoSts() : control.UndoSts())) break;
    if (redo) control.Redo();
    else control.Undo();
  }
  return done;
}

}  // namespace cmn
