// The emulator's two option dialogs: the lower limit of the user system's
// supply voltage that power-on debugging watches, and the optional debug
// function of the chip that the emulator runs with.
#pragma once

#include <string>

#include "debugger/windows/dialogs/base/dialog_model.h"

inline constexpr int kTemplatePowerVoltage = 2215, kTemplateDebugFunction = 2319;

class CPowerVoltageDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CPowerVoltageDlg";
  static constexpr int kVoltage = 5043;
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  // Refuses an empty text (5) and one that is no number (6).
  bool OnOK() override;

  std::string voltage;
};

class CDebugFunctionDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CDebugFunctionDlg";
  static constexpr int kList = 3595;
  CDebugFunctionDlg() { BindListBox(kList, list); }
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  // Selects the chosen function; its errors are shown and the dialog ends
  // anyway.
  bool OnOK() override;
  void OnDoubleClick(int id, int row) override;
  // One line stays chosen: the one the user picked last.
  void OnSelChange(int id) override;
  void Choose(int line);

  CDebListBox list;
  int chosen = -1;
};

// The volts of a text as the C library's "%lf" reads them, whatever the
// user's locale: false when the text does not start with a number.
bool DebParseVolts(const std::string& text, double& volts);
