// The emulator's performance measurement: whether it breaks when its
// buffer is full, and the range the performance window shows (automatic,
// or from a lower limit in steps of an interval, in timer-scale units).
#pragma once

#include <string>

#include "debugger/core/state/values.h"
#include "debugger/windows/dialogs/base/dialog_model.h"

inline constexpr int kTemplatePfmControl = 2229, kTemplatePfmDisplay = 2230;

class CPfmControlDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CPfmControlDlg";
  static constexpr int kBreak = 3302, kNoBreak = 3303;
  CPfmControlDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  bool OnOK() override;

  int break_choice = -1;
};

class CPfmDisplayDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CPfmDisplayDlg";
  static constexpr int kAuto = 3305, kManual = 3306, kUnit = 3308, kLowerLabel = 3309, kLower = 3310,
                       kIntervalLabel = 3311, kInterval = 3312;
  CPfmDisplayDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  void OnCommand(int id) override;
  bool OnOK() override;
  void OnAuto() { EnableRange(false); }
  void OnManual() { EnableRange(true); }

  int mode_choice = 0;
  CDebValueBuffer lower, interval;
  std::string unit;
  int performance_mode = 0, scale_word = 0;

 private:
  bool Exchange(bool save);
  void EnableRange(bool on);
  // The field's number, or false with its error shown and the focus on it.
  bool Take(int id, const CDebValueBuffer& field, double least, double& out);
};
