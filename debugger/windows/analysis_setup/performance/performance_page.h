// The sections of the emulator's performance measurement: each area runs
// from a START event to an END event. Model 336 has two areas, each a pair
// of performance triggers on code addresses; the other emulators four,
// area n being the events numbered 2n+1 (START) and 2n+2 (END) of the
// performance event table, code or data events with their whole
// condition. The list always shows what the emulator holds.
#pragma once

#include <cstdint>
#include <vector>

#include "common/i64/i64.h"
#include "debugger/core/state/values.h"
#include "debugger/windows/dialogs/base/debug_sheet.h"

inline constexpr int kTemplatePerformancePage = 2327;
inline constexpr char kPerformanceSheetDialog[] = "CAnlPfmSheet";

// One half of an area: its event.
struct PfmHalf {
  int32_t kind = 1;  // 1 code, 2 data
  int32_t pass_count = 1;
  deb_addr code_address{};
  deb_addr data_address{};
  uint32_t mask = 0xFFFFFFFF;
  int32_t size = 0;
  int32_t access = 3;  // bit 0 read, bit 1 write
  int32_t compare = 0, negate = 0;
  i64_value data{}, data_mask = i64_from_int(-1);
};

struct PfmAreaRec {
  int32_t set_index = -1;  // the area last programmed from it
  int32_t state = 1;
  PfmHalf half[2];  // START, END
};

class CAnlPfmKIVEP2Page : public DebPropertyPage {
 public:
  static constexpr int kArea = 4156, kStartKind = 4158, kStartAddress = 4159, kStartDetail = 4160,
                       kEndKind = 4163, kEndAddress = 4164, kEndDetail = 4165, kEnabled = 4168, kDisabled = 4169,
                       kSet = 4170, kList = 4172, kEventList = 4173, kDelete = 4174;
  static constexpr int kKind[2] = {kStartKind, kEndKind}, kAddress[2] = {kStartAddress, kEndAddress};
  enum Column { kAreaColumn, kState, kStartKindColumn, kStartAddressColumn, kDash, kEndKindColumn,
                kEndAddressColumn };
  static constexpr uint32_t kAskApply = 8360;

  CAnlPfmKIVEP2Page();
  bool OnInitDialog() override;
  bool OnKillActive() override;
  bool OnApply() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void OnEditChange(int id) override;

  // Set: false when it stopped before reaching the emulator.
  bool SetArea();
  void LoadFromEngine();
  void RefreshList();
  // The detail dialog of START (0) or END (1); true after its OK.
  bool RunDetail(int half);
  bool Exchange(bool save);
  // Model 336: two trigger pairs on code addresses.
  static bool trigger_pairs();

  CReportListCtrl list;
  CHistoryComboBox areas, kind_combos[2];
  DebValue addresses[2];
  int kinds[2] = {}, status = 0, area = 0;
  bool modified = false;
  PfmAreaRec records[4];
  // The area of each list row.
  std::vector<int> row_areas;

 private:
  void ResetArea(int n);
  void MarkModified();
  void DeleteRow(int row);
  void RowChosen();
  void AreaChosen();
};

class CAnlPfmSheet : public DebPropertySheet {
 public:
  CAnlPfmSheet();
  bool OnClose() override;
  CAnlPfmKIVEP2Page page;
};
