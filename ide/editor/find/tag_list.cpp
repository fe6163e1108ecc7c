/*
 * Mirrors the control's marked lines as a list of 1-based numbers. The constructor copies the
 * current records and then registers as listener; from there the list changes only through
 * MarkListChanged. Releases go to the control, and the item leaves when the notice comes back.
 */
#include "ide/editor/find/tag_list.h"

#include <algorithm>

#include "ide/editor/control/uxoed_ctrl.h"

namespace uxo {

TagListModel::TagListModel(EditorControl& control) : control_(&control) {
  for (const MarkRecord& r : control.engine().marks().records()) lines_.push_back(r.line + 1);
  control.engine().set_mark_listener(this);
}

TagListModel::~TagListModel() { Detach(); }

void TagListModel::Detach() {
  if (control_) control_->engine().set_mark_listener(nullptr);
  control_ = nullptr;
}

bool TagListModel::release_all_enabled() const {
  return control_ && !control_->engine().marks().records().empty();
}

void TagListModel::Release(int selected) {
  if (!control_ || !release_enabled(selected)) return;
  // Taken by value, since the notice from ResetTag may erase this element of lines_.
  const uint32_t line = lines_[size_t(selected)];
  control_->SetFocus();
  control_->ResetTag(int32_t(line));
}

void TagListModel::ReleaseAll() {
  if (!control_) return;
  control_->SetFocus();
  control_->ResetTagAllLines();
}

void TagListModel::MarkListChanged(MarkNotice notice, uint32_t line) {
  const uint32_t n = line + 1;
  const auto at = std::lower_bound(lines_.begin(), lines_.end(), n);
  const int index = int(at - lines_.begin());
  switch (notice) {
    case MarkNotice::kAdded:
      if (at != lines_.end() && *at == n) return;
      lines_.insert(at, n);
      if (observer_) observer_->Inserted(index);
      break;
    case MarkNotice::kRemoved:
      if (at == lines_.end() || *at != n) return;
      lines_.erase(at);
      if (observer_) observer_->Removed(index);
      break;
    case MarkNotice::kCleared:
      lines_.clear();
      if (observer_) observer_->Cleared();
      break;
  }
}

}  // namespace uxo
