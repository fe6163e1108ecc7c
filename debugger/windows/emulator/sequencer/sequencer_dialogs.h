// The emulator's sequencer set-up outside its sheet: one level's
// transition (an event counted a number of times, or the timer, leading to
// the next level or END with the trace switched on or off), the sequencer
// switched on or off or wiped, and the delay count after its end.
#pragma once

#include "debugger/core/state/values.h"
#include "debugger/windows/dialogs/base/dialog_model.h"

inline constexpr int kTemplateSeqLevel = 2231, kTemplateSeqControl = 2232, kTemplateSeqDelay = 2226;

class CSeqLevelDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CSeqLevelDlg";
  static constexpr int kLevel = 3314, kEvent = 3316, kJump = 3318, kPassLabel = 3319, kPass = 3320,
                       kTimeoutLabel = 3321, kTimeout = 3322, kTraceOn = 3324, kTraceOff = 3325;
  // The level (1 to 8) and the event (1 to 8; 0 with the timer flag for
  // the timer) the dialog opens on.
  CSeqLevelDlg(int level = 1, int event = 1, int timer = 0);
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  void OnSelChange(int id) override;
  bool OnOK() override;
  void OnEventChange();
  void OnLevelChange();

  DebValue pass_count, timeout;
  int trace_choice = 0;
  int level, event, timer;
  int level_count = 8, event_count = 8;
  CHistoryComboBox jump_levels, events, levels;

 private:
  bool Exchange(bool save);
  void ShowTimer(bool on);
  // The level's record of the transition into the fields; false when the
  // level has none (or could not be read).
  bool ReadTransition(int at_level, bool for_timer, int at_event, int& next, int& trace, uint32_t& value);
};

class CSeqControlDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CSeqControlDlg";
  static constexpr int kEnable = 3327, kDisable = 3328, kDeleteAll = 3329;
  CSeqControlDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  void OnCommand(int id) override;
  bool OnOK() override;
  void OnDeleteAll();

  int state = -1;
};

class CSeqDelayDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CSeqDelayDlg";
  static constexpr int kDelay = 3287, kBreak = 3289, kNoBreak = 3290;
  CSeqDelayDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  bool OnOK() override;

  DebValue delay;
  int break_choice = -1;

 private:
  bool Exchange(bool save);
};
