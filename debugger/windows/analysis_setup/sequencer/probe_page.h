// The sequencer page of the probe emulators (models 328 and 320): three
// levels passed in order and a RESTART condition that sends the sequencer
// back to its start, each one code or data event; the whole sequence on
// or off, and with the FPGA feature the action at its END. The fields
// hold the user's edits until Set; the list always shows what the
// emulator holds.
#pragma once

#include <functional>
#include <vector>

#include "debugger/core/state/values.h"
#include "debugger/engine/analysis/sequencer_events.h"
#include "debugger/windows/analysis_setup/sequencer/adapter_page.h"
#include "debugger/windows/dialogs/base/debug_sheet.h"
#include "ide/shared/host_link.h"

inline constexpr int kTemplateProbeSeqPage = 2293;

class CAnlSeqKIVEP2Page : public DebPropertyPage {
 public:
  // By level number: 0 RESTART, 1 to 3 LEVEL1 to LEVEL3.
  static constexpr int kKind[4] = {4019, 4003, 4008, 4013};
  static constexpr int kAddress[4] = {4020, 4004, 4009, 4014};
  static constexpr int kDetail[4] = {4021, 4005, 4010, 4015};
  static constexpr int kEnabled = 4025, kDisabled = 4026, kEndGroup = 4245, kEndBox = 4017, kEndLabel = 4275,
                       kEndAction = 4246, kSet = 4027, kList = 4029, kEventList = 4030, kDelete = 4031,
                       kReminder = 4248;
  enum Column { kCondition, kKindColumn, kState, kFunction, kAddressColumn, kPass, kSymbol, kColumns };
  static constexpr uint32_t kAskRestartTrace = 9378, kAskStartTrace = 9379, kAskDropLater = 8311,
                            kAskEndAction = 9358, kAskApply = 8360;

  CAnlSeqKIVEP2Page();
  bool OnInitDialog() override;
  bool OnSetActive() override { return true; }
  bool OnApply() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void OnEditChange(int id) override;

  // Set: true when the sequence the fields give is in the emulator.
  bool SetSequence();
  // The events to set, 0 for none, -1 when the set must stop.
  int CheckLevels();
  void LoadFromEngine();
  void RefreshList();
  // The detail dialog of a level's button; true after its OK.
  bool RunDetail(int level);
  // Deleting a row takes the rows it leads to with it.
  void DeleteSelected();
  // Whether the page has LEVEL1 (the close question needs one).
  bool HasFirstLevel() const { return !addresses[1].empty; }
  bool Exchange(bool save);

  DebValue addresses[4];
  int kinds[4] = {};
  int status = 0;      // 0 enabled, 1 disabled
  int end_action = 0;  // the END action combo's entry
  seqevt_record levels[4] = {};
  CReportListCtrl list;
  CHistoryComboBox kind_combos[4], end_actions;
  bool modified = false;
  int columns[kColumns] = {-1, -1, -1, -1, -1, -1, -1};
  // The level of each list row.
  std::vector<int> row_levels;

 private:
  void ResetLevel(int level);
  void FieldsToLevels();
  void MarkModified();
  void DeleteRow(int row);
  bool set_steps(bool& started_trace);
  bool held_[4] = {};
  seqevt_record held_records_[4] = {};
};

// The sequencer sheet: the probe page, or on model 336 the adapter page;
// no page while the sequencer command is not offered.
class CAnlSeqSheet : public DebPropertySheet {
 public:
  CAnlSeqSheet();
  bool OnClose() override;
  CAnlSeqKIVEP2Page probe;
  CAnlSeqEQ7098Page adapter;
};

inline constexpr char kSequencerSheetDialog[] = "CAnlSeqSheet";

// The runner's part without a view: the sheet built, the probe page given
// the END action that the request's first value proposes (the trace
// trigger page asks for the trace's end rather than a break; the levels
// the emulator holds still bring their own), then the view's run.
int AnlRunSequencerSheet(ide::DialogRequest& request, const std::function<int(CAnlSeqSheet&)>& run);
