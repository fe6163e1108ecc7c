// The adapter emulators' transition dialogs, which the sequencer graph
// opens: one whole transition event (the levels it goes from and to, its
// action and its condition), and the from level alone of an event whose
// address, number and to level the graph chose. Both set the event on OK
// and mark the sequence as made by the transitions.
#pragma once

#include <string>
#include <vector>

#include "debugger/engine/analysis/event_tables.h"
#include "debugger/windows/analysis_setup/conditions/condition_dialogs.h"

inline constexpr int kTemplateSeqTransition = 2348, kTemplateSeqFromLevel = 2349;

// The level names for a sequencer of n levels: "START", "LEVEL 1" to
// "LEVEL n-2", and for the to level "END" after them.
std::vector<std::string> AnlSeqLevelNames(int levels, bool with_end);

class CAnlSeqTransDlg : public CAnlConditionDlg {
 public:
  static constexpr char kName[] = "CAnlSeqTransDlg";
  static constexpr int kFrom = 4597, kTo = 4599, kNoAction = 4601, kBreak = 4602, kAction = 4603,
                       kTraceControl = 4604, kPass = 4610, kIgnoreSize = 4611, kDetect = 4625, kCpu = 4626,
                       kDma = 4627;
  static constexpr Ids kIds{4605, 4606, 4607, 4608, 4612, 4613, 4614, 4615, 4616, 4617,
                            4618, 4619, 4620, 4621, 4622, 4623, 4624};
  CAnlSeqTransDlg();
  void OnInitDialog() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  bool OnOK() override;
  // The event OK sets.
  evt_record Event();

  int number = 0;
  int from_preset = 0, to_preset = 0, action_preset = 0;
  int trace_control = 0, cpu = 1, dma = 0, ignore_size = 1;
  DebValue pass_count;
  CHistoryComboBox from_levels, to_levels, actions;

 protected:
  void ExchangeOwn(CDataExchange& dx) override;

 private:
  void ShowAction();
  void EnableSize();
};

class CAnlSeqFromLevelDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CAnlSeqFromLevelDlg";
  static constexpr int kFrom = 4629;
  CAnlSeqFromLevelDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  bool OnOK() override;
  evt_record Event();

  int data_event = 0, number = 0, to_level = 0;
  DebValue address;
  CHistoryComboBox from_levels;
};
