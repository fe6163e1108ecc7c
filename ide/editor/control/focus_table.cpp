/*
 * Decides what a key means for a dialog's focus from an ordered table of entries. Each method
 * returns a step for the caller to carry out and changes nothing itself; a default step means the
 * table has no use for the key.
 */
#include "ide/editor/control/focus_table.h"

#include <cctype>

namespace uxo {

int FocusTable::index_of(int id) const {
  // Entries may carry id 0, which never counts as focused.
  if (id == 0) return -1;
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].id == id) return int(i);
  return -1;
}

FocusStep FocusTable::Tab(int focused, bool back, const Enabled& enabled) const {
  const int at = index_of(focused);
  if (at < 0) return {};
  const int n = int(entries_.size());
  for (int step = 1; step < n; ++step) {
    // Adding n keeps the index from going negative: with 5 entries, back from 0 gives -1, then 4.
    // The loop ends before coming round to the focused entry.
    const int i = ((back ? at - step : at + step) % n + n) % n;
    const FocusEntry& e = entries_[size_t(i)];
    if (e.id != 0 && enabled(e.id)) return {FocusAction::kFocus, e.id};
  }
  return {};
}

FocusStep FocusTable::Enter(int focused) const {
  const int at = index_of(focused);
  if (at >= 0 && entries_[size_t(at)].kind == kFocusButton) return {FocusAction::kPress, focused};
  return {};
}

FocusStep FocusTable::Space(int focused) const {
  const int at = index_of(focused);
  if (at < 0) return {};
  if (entries_[size_t(at)].kind == kFocusButton) return {FocusAction::kPress, focused};
  if (entries_[size_t(at)].kind == kFocusSpaceCheck) return {FocusAction::kToggle, focused};
  return {};
}

FocusStep FocusTable::Alt(char letter, const Enabled& enabled) const {
  const char up = char(std::toupper(static_cast<unsigned char>(letter)));
  for (const FocusEntry& e : entries_) {
    if (e.id == 0 || e.accelerator == 0 || e.accelerator != up) continue;
    // A disabled match ends the search; later entries with that letter are not tried.
    if (!enabled(e.id)) return {};
    if (e.kind == kFocusButton) return {FocusAction::kPress, e.id};
    if (e.kind == kFocusCheck || e.kind == kFocusSpaceCheck) return {FocusAction::kToggle, e.id};
    return {FocusAction::kFocus, e.id};
  }
  return {};
}

}  // namespace uxo
