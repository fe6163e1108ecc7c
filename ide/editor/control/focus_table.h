// The keys of the control's modeless dialogs by their focus table: the
// order Tab walks, what Enter and Space do to each entry, and the Alt
// letters. The table names controls by id; the view answers which exist,
// which are enabled and which has the focus.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace uxo {

enum FocusKind : uint8_t {
  kFocusButton = 0,       // Enter, Space and its letter press it
  kFocusCheck = 1,        // its letter toggles it
  kFocusSpaceCheck = 2,   // Space and its letter toggle it
  kFocusOther = 3,        // its letter gives it the focus
};

struct FocusEntry {
  int id = 0;  // 0: an entry without a window
  uint8_t kind = kFocusOther;
  char accelerator = 0;  // an upper-case letter, 0 for none
};

enum class FocusAction { kNone, kPress, kToggle, kFocus };

struct FocusStep {
  FocusAction action = FocusAction::kNone;
  int id = 0;
};

class FocusTable {
 public:
  using Enabled = std::function<bool(int id)>;
  explicit FocusTable(std::span<const FocusEntry> entries) : entries_(entries.begin(), entries.end()) {}
  const std::vector<FocusEntry>& entries() const { return entries_; }
  // Tab (Shift+Tab back) from the focused control: the next enabled
  // entry, wrapping; kNone when the walk comes back or none is focused.
  FocusStep Tab(int focused, bool back, const Enabled& enabled) const;
  // Enter or Space on the focused control.
  FocusStep Enter(int focused) const;
  FocusStep Space(int focused) const;
  // Alt and a letter.
  FocusStep Alt(char letter, const Enabled& enabled) const;

 private:
  int index_of(int id) const;
  std::vector<FocusEntry> entries_;
};

}  // namespace uxo
