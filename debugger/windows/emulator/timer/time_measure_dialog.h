// The execution timer's window beside the debug windows: the run time,
// cycle count and step count the target measures, each since the
// initialisation and for the last execution, in up to six lines, and the
// timer cleared on request (not while the program runs).
#pragma once

#include <string>

#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/windows/dialogs/base/dialog_model.h"

inline constexpr int kTemplateTimeMeasure = 2221;

class CTimeMeasureDlg : public ModelessDialog, public DebModalDialog {
 public:
  static constexpr char kName[] = "CTimeMeasureDlg";
  static constexpr int kLines[6] = {3250, 3251, 3253, 3254, 3255, 3256};
  static constexpr int kClear = 3257, kComment = 3258;
  CTimeMeasureDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  void OnCommand(int id) override;
  void OnCancel() override { open = 0; }
  void OnDestroy() override { open = 0; }
  bool OnChange(uint32_t flags) override;

  // The timer read into the lines: 0, or what the read answered.
  int Fill();
  // Fill, its messages shown.
  void Refresh();
  void EnableClear(bool on);
  void OnClear();

  std::string lines[6];
};

// The dialog's model in the session's set of dialogs.
void DebRegisterTimeMeasureDialog();
