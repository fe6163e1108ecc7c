// The event sheet of the emulators outside the three families: their
// numbered code events (an address and its mask, data and its mask, the
// access kind, the external probe's data), edited one at a time and sent
// to the emulator at once. The list always shows what the emulator holds;
// the page keeps nothing between openings.
#pragma once

#include <cstdint>
#include <vector>

#include "debugger/core/state/values.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/windows/dialogs/base/debug_sheet.h"

inline constexpr char kEventSheetDialog[] = "CAnlEvtSheet";
inline constexpr int kTemplateEventPage = 2241, kEventSheetCaption = 8140;

class CAnlEvtPage : public DebPropertyPage {
 public:
  static constexpr int kNumberLabel = 3409, kNumber = 3410, kAddressLabel = 3411, kAddress = 3412, kSymbol = 3413,
                       kMaskLabel = 3414, kMask = 3415, kDataLabel = 3416, kData = 3417, kDataMaskLabel = 3418,
                       kDataMask = 3419, kProbeLabel = 3420, kProbe = 3421, kProbeMaskLabel = 3422,
                       kProbeMask = 3423, kPassLabel = 3424, kPass = 3425, kLengthLabel = 3426, kLength = 3427,
                       kListGroup = 3428, kList = 3429, kEnable = 3430, kDisable = 3431, kDelete = 3432,
                       kDeleteAll = 3433, kSet = 3434, kAccessLabel = 3435, kAccess = 3436, kNot = 3437;
  // The access entries in their order (the run mode may leave only the first).
  enum Access { kCode, kRead, kWrite, kReadCode, kReadWrite, kModify };

  CAnlEvtPage();
  bool OnInitDialog() override;
  bool OnKillActive() override;
  bool OnApply() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void OnEditChange(int id) override;
  // Set: true when the emulator took the event.
  bool ApplyPending();
  // The event the fields give; false (the message told, the focus on the
  // field) when one does not parse.
  bool BuildEvent(EventRecord& out);

  void FillList();
  // The event of that number in the fields (the default event when the
  // emulator has none).
  void LoadEvent(int number);

  CReportListCtrl list;
  CHistoryComboBox access, length, numbers;
  DebValue address, pass_count;
  int negate = 0;
  CDebValueBuffer mask_text, data_text, data_mask_text, probe_text, probe_mask_text;
  int highest = 0;
  std::vector<uint16_t> row_numbers;
  bool changed = false;

 private:
  bool Exchange(bool save);
  void ShowByCapability();
  void UpdateButtons();
  void AccessChanged();
  void ForSelected(int (*operation)(int32_t, const int32_t*));
};

class CAnlEvtSheet : public DebPropertySheet {
 public:
  CAnlEvtSheet();
  bool OnClose() override;
  CAnlEvtPage page;
};
