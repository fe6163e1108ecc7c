// The access-width page of the debug-environment sheet: the address areas
// in which the debugger reaches memory with a chosen bus width. The areas
// live in the target; the page edits a copy, kept sorted and merged as
// the target keeps its own, and sends the whole list at OK.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "debugger/core/state/values.h"
#include "debugger/windows/dialogs/base/debug_sheet.h"

inline constexpr int kTemplateEnvAccessWidth = 2279;

// An area with its width code (0 to 4: 1, 2, 4, 8 or 16 bytes).
struct DebAccessArea {
  uint32_t start = 0, end = 0;
  int32_t width = 0;
  bool operator==(const DebAccessArea&) const = default;
};

// The most areas the page holds: an insertion that needs more is refused.
inline constexpr size_t kAccessAreaLimit = 16;

// Enters [start, end] of width code `width` into the sorted list: both
// ends cut to 24 bits and widened to whole units of the width; areas of
// the same width it overlaps or touches are joined to it, areas of
// another width cut back around it (a piece shorter than its unit
// dropped). 0, or the message refusing it (13 an end below the start, 6
// a list that would need the limit's number of areas or more), the list
// then unchanged.
uint32_t DebAccessAreaInsert(std::vector<DebAccessArea>& list, uint32_t start, uint32_t end, int32_t width);

class CSetupEnvAccPage : public DebPropertyPage {
 public:
  static constexpr int kStart = 3815, kEnd = 3817, kWidth = 3819, kList = 3821, kAdd = 3822, kDelete = 3823;
  CSetupEnvAccPage();
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void OnEditChange(int id) override;
  void OnSetFocus(int id) override;

  // The list again, area `current` (else the first) in the fields; its
  // line stays selected when the user chose it.
  void ShowList(size_t current, bool chosen = false);
  // Add: the fields into the copy; false (told) when refused.
  bool AddPending();
  bool pending() const { return pending_.pending(); }

  CHistoryComboBox widths;
  CDebListBox list;
  DebValue start, end;
  // The widths the target offers, in the combo's order, by width code.
  std::vector<int32_t> width_codes;
  std::vector<DebAccessArea> areas;

 private:
  bool exchange(bool save);
  void edited();
  DebPendingEntry pending_;
};
