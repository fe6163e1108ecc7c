// The sequencer page of the adapter emulators (model 336), whose sequence
// is made of ordinary events carrying sequencer levels: an event is
// watched only while the sequencer is in its from level and on a hit
// moves it to its to level (0 START, 7 END). The page edits the
// three-level form: LEVEL1 to LEVEL3 and a restart from LEVEL1 and from
// LEVEL2 back to START, each a code or a data event.
#pragma once

#include <vector>

#include "common/i64/i64.h"
#include "debugger/core/state/values.h"
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/windows/dialogs/base/debug_sheet.h"

inline constexpr int kTemplateAdapterSeqPage = 2343;

// One condition as the page keeps it.
struct SeqEventSlot {
  int32_t from = 0, to = 0;
  int32_t state = 1;  // 1 enabled, -1 disabled
  int32_t kind = 1;   // 1 code, 2 data
  int32_t pass_count = 1;
  deb_addr code_address{};
  uint32_t code_mask = 0xFFFFFFFF;
  deb_addr data_address{};
  uint32_t data_mask_address = 0xFFFFFFFF;
  int32_t size = 3;  // 0 byte, 1 word, 3 any
  int32_t access = 3;
  int32_t compare = 0, negate = 0;
  i64_value data{}, data_mask = i64_from_int(-1);
  int32_t detect = 1;  // bit 0 CPU, bit 1 DMA
  int32_t trace_end = 0;
  int32_t number = 0;
};

// One event a Set sends.
struct AdapterEvent {
  evt_record record;
  bool data;
};

class CAnlSeqEQ7098Page : public DebPropertyPage {
 public:
  // By condition: LEVEL1, LEVEL2, LEVEL3, RESTART-LV1, RESTART-LV2.
  static constexpr int kKind[5] = {4505, 4515, 4525, 4511, 4521};
  static constexpr int kAddress[5] = {4506, 4516, 4526, 4512, 4522};
  static constexpr int kDetail[5] = {4507, 4517, 4527, 4513, 4523};
  static constexpr int kEnabled = 4536, kDisabled = 4537, kEndAction = 4539, kSet = 4540, kList = 4542,
                       kEventList = 4543, kDelete = 4544;
  enum Column { kCondition, kKindColumn, kState, kFunction, kAddressColumn, kPass, kSymbol };
  static constexpr int kEnd = 7;

  CAnlSeqEQ7098Page();
  bool OnInitDialog() override;
  bool OnApply() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void OnEditChange(int id) override;

  // Set: true when every condition is in the emulator.
  bool SetSequence();
  // The events a Set sends, levels first, then the restarts (numbers not
  // yet given); the fields are made consistent first.
  std::vector<AdapterEvent> Records();
  // The events of one kind (0 code, 1 data, -1 both) a Set needs; -1
  // when it must stop (297, or Cancel of 8311 when asked).
  int CountEvents(int kind, bool ask);
  void LoadSlots();
  void FillList();
  bool RunDetail(int condition);
  bool HasFirstLevel() const { return !addresses[0].empty; }
  bool Exchange(bool save);

  DebValue addresses[5];
  int kinds[5] = {};
  int status = 0, end_action = 0;
  bool modified = false;
  SeqEventSlot condition_slots[6];
  CReportListCtrl list;
  CHistoryComboBox kind_combos[5], end_actions;

 private:
  void FieldsToSlots();
  void MarkModified();
  void DeleteRow(int row);
  std::vector<SeqEventSlot> row_slots_;  // of each list row
};
