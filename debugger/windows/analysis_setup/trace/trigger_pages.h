// The trace triggers of the probe emulators (models 320 and 328): code and
// data triggers and, with the FPGA bit, data-watch triggers and the
// sequencer's conditions. The page's lists are its own edit buffer until
// Apply replaces the engine's trace triggers with them.
#pragma once

#include <cstdint>
#include <vector>

#include "debugger/core/state/values.h"
#include "debugger/engine/analysis/event_slots.h"
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/windows/analysis_setup/conditions/condition_dialogs.h"
#include "debugger/windows/dialogs/base/debug_sheet.h"

inline constexpr int kTemplateTrcTrgPage = 2298, kTemplateTrcTrgDetail = 2299;

// One code or data trigger's whole condition; without the FPGA bit the
// action is trace start or stop.
class CTrcTrgDetailDlg : public CAnlConditionDlg {
 public:
  static constexpr char kName[] = "CTrcTrgDetailDlg";
  static constexpr int kTraceGroup = 4112, kStart = 4113, kStop = 4114, kActionLabel = 4238, kAction = 4239;
  static constexpr Ids kIds{4110, 4111, 4115, 4116, 4117, 4118, 4119, 4120, 4121, 4122,
                            4123, 4124, 4125, 4126, 4127, 4128, 4129};
  CTrcTrgDetailDlg();
  int trace_stop = 0, action = 0;
  CHistoryComboBox actions;

 protected:
  void ExchangeOwn(CDataExchange& dx) override;
  void InitOwn() override;
};

// A row of the sequencer list.
struct TrcSeqRow {
  int level = 0;  // 0 RESTART, 1 to 3 LEVEL1 to LEVEL3
  int kind = 1;
  int function = 0;
  uint32_t address = 0;
};

class CAnlTrcKIVETrgPage : public DebPropertyPage {
 public:
  static constexpr int kAddressLabel = 4091, kAddress = 4092, kKindLabel = 4093, kKind = 4094,
                       kActionLabel = 4095, kAction = 4096, kRemainLabel = 4097, kRemain = 4098, kSet = 4099,
                       kDetail = 4100, kEventList = 4101, kGroup = 4102, kTriggers = 4103, kWatches = 4104,
                       kEnable = 4105, kDisable = 4106, kDelete = 4107, kDeleteAll = 4108, kChange = 4109,
                       kSequence = 4153, kSequences = 4236, kHitLabel = 4274;
  enum Kind { kCode, kData, kDataWatch, kSequenceKind };

  CAnlTrcKIVETrgPage() : CAnlTrcKIVETrgPage(false) {}
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void OnEditChange(int id) override;
  bool Exchange(bool save);
  // Set: false when the fields do not read or a message is pending.
  bool ApplyPending();

  void FillTriggerList();
  void FillWatchList();
  void FillSequenceList();
  // The row of the record (-1 when refused with 295).
  int PutTriggerRow(const trtrg_record& r);
  int PutWatchRow(const trtrg4_record& r);
  // The shown list.
  CReportListCtrl& current();
  int remaining() const { return std::max(capacity - rows, 0); }

  CReportListCtrl triggers, watches, sequences;
  CHistoryComboBox kinds, actions;
  DebValue address;
  int kind = kCode, action = 0;
  int rows = 0, capacity = 0;
  bool modified = false;
  // Each row's record, in row order.
  std::vector<trtrg_record> trigger_records;
  std::vector<trtrg4_record> watch_records;
  std::vector<TrcSeqRow> sequence_rows;

 protected:
  explicit CAnlTrcKIVETrgPage(bool multi);

 private:
  void Recount();
  void Capacity();
  void UpdateButtons();
  void UpdateRemaining();
  void KindChanged();
  void Detail();
  void Change();
  void SetState(int state);
  void DeleteSelected();
  void DeleteAll();
  void EventList();
  void Sequence();
  void WriteTriggerRow(int row, const trtrg_record& r);
  void WriteWatchRow(int row, const trtrg4_record& r);
  int32_t ActionOf(int position) const;
  int PositionOf(int32_t code, bool watch) const;
  bool multi_;
};

class CAnlTrcKIVEMltTrgPage : public CAnlTrcKIVETrgPage {
 public:
  CAnlTrcKIVEMltTrgPage() : CAnlTrcKIVETrgPage(true) {}
};
