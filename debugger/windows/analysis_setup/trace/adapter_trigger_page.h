// The trace triggers of the adapter emulators (model 336): code and data
// events that start or stop the trace once they have hit as often as their
// pass count says. The two lists are the page's own until Apply replaces
// every trace-trigger event of the emulator with them.
#pragma once

#include <cstdint>
#include <vector>

#include "debugger/core/state/values.h"
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/windows/analysis_setup/conditions/condition_dialogs.h"
#include "debugger/windows/dialogs/base/debug_sheet.h"

inline constexpr int kTemplateTrgDetail = 2342;

class CAnlTrgDetailDlg : public CAnlConditionDlg {
 public:
  static constexpr char kName[] = "CAnlTrgDetailDlg";
  static constexpr int kTraceGroup = 4471, kStart = 4472, kStop = 4473, kPassLabel = 4478, kPass = 4479,
                       kIgnoreSize = 4480, kDetect = 4494, kCpu = 4495, kDma = 4496;
  static constexpr Ids kIds{4474, 4475, 4476, 4477, 4481, 4482, 4483, 4484, 4485, 4486,
                            4487, 4488, 4489, 4490, 4491, 4492, 4493};
  CAnlTrgDetailDlg();
  void OnInitDialog() override;
  void OnCommand(int id) override;
  // The newer evaluation chips refuse a word at an odd address and ask
  // about a byte there.
  bool OnOK() override;
  int trace_stop = 0, ignore_size = 0, cpu = 1, dma = 0;
  DebValue pass_count;

 protected:
  void ExchangeOwn(CDataExchange& dx) override;

 private:
  void EnableSize();
};

class CAnlTrcEQ7098TrgPage : public DebPropertyPage {
 public:
  static constexpr int kAddress = 4092, kKind = 4094, kActionLabel = 4095, kAction = 4096, kRemainLabel = 4097,
                       kRemain = 4098, kSet = 4099, kDetail = 4100, kEventList = 4101, kGroup = 4102,
                       kCodeList = 4103, kDataList = 4104, kEnable = 4105, kDisable = 4106, kDelete = 4107,
                       kDeleteAll = 4108, kChange = 4109, kSequence = 4153, kSequences = 4236, kHitLabel = 4274;
  CAnlTrcEQ7098TrgPage();
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void OnEditChange(int id) override;
  bool Exchange(bool save);
  bool SetTrigger();
  void FillCodeList();
  void FillDataList();
  // The row of the record, -1 when refused with 295.
  int AddEntry(const evt_record& r, bool data);
  int remaining() const { return std::max(free_events - rows_added, 0); }

  CReportListCtrl code_list, data_list;
  CHistoryComboBox kinds, actions;
  DebValue address;
  int kind = 0, action = 0;
  int code_loaded = 0, data_loaded = 0, rows_added = 0, free_events = 0;
  bool modified = false;
  std::vector<evt_record> codes, datas;
  // The hit count of each row (0 for a row made here).
  std::vector<uint32_t> code_hits, data_hits;

 private:
  void Fill(bool data);
  void Render(bool data, std::vector<int> keep);
  void Recount();
  int FreeOf(bool data) const;
  void UpdateButtons();
  void UpdateRemaining();
  void KindChanged();
  void Detail();
  void Change();
  evt_record FromDialog(CAnlTrgDetailDlg& d, bool data) const;
  CReportListCtrl& shown() { return kind ? data_list : code_list; }
};
