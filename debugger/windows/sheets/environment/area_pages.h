// The pages of the debug-environment sheet over the emulator's small
// address tables: the debug areas of the break map (1 MB banks on models
// 328 and 320, whose first two areas are fixed; 512 KB banks elsewhere)
// and the two 256-byte areas of the real-time memory monitor. Each page
// edits a copy of its table (Set takes the fields into the copy and the
// list shows it) and sends the whole table at OK.
#pragma once

#include <optional>
#include <vector>

#include "debugger/core/state/values.h"
#include "debugger/windows/dialogs/base/debug_sheet.h"
#include "targets/iface/records.h"

inline constexpr int kTemplateEnvDebugArea = 2270, kTemplateEnvRealtimeArea = 2284;

class CSetupEnvDbgPage : public DebPropertyPage {
 public:
  static constexpr int kBank = 3714, kAttributeLabel = 3715, kAttribute = 3716, kSet = 3717, kList = 3718,
                       kArea = 3719;
  // The attributes a set area takes.
  static constexpr int32_t kRead = 1, kWrite = 2, kReadWrite = 3, kCode = 4;
  CSetupEnvDbgPage();
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void OnEditChange(int id) override;
  // The list again, with area number `area` (of the combo, from 1) the
  // one chosen and its values in the fields.
  void RefreshAreaList(int area);
  // Set: the fields into the copy; false (told) when refused.
  bool ApplyPending();

  CHistoryComboBox areas, attributes;
  CReportListCtrl list;
  DebValue bank;
  int count = 0;
  bool modified = false;
  // The page's copy, area 1 first; an area that could not be read has none.
  std::vector<std::optional<WvdiMapRecord>> table;

 private:
  bool exchange(bool save);
  void edited();
  // Areas 1 and 2 are fixed on the models with four.
  bool fixed_pair_ = false;
};

class CSetupEnvRMemPage : public DebPropertyPage {
 public:
  static constexpr int kArea = 3892, kStart = 3893, kSet = 3894, kCopy = 3895, kList = 3896;
  CSetupEnvRMemPage();
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void OnEditChange(int id) override;
  void RefreshAreaList(int area);
  bool ApplyPending();

  CHistoryComboBox areas;
  CReportListCtrl list;
  DebValue start;
  int copy = 0;
  int count = 0;
  bool modified = false;
  // An address of 0xFFFFFFFF: the area is not set.
  std::vector<std::optional<deb_addr>> table;

 private:
  bool exchange(bool save);
  void edited();
};
