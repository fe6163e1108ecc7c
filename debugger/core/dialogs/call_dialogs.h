// The two dialogs of a function call of the target program: the one the
// user types the call into, with whether its return value is shown, and
// the one that shows what the call returned. Each runs as one request
// to the host, which writes back what the user left.
#pragma once

#include <cstddef>
#include <string>

class CFuncCallDlg {
 public:
  static constexpr char kName[] = "CFuncCallDlg";
  static constexpr size_t kLastCallLength = 2051;

  // A text given replaces the last call text.
  explicit CFuncCallDlg(const char* text = nullptr);
  // The call text shown first: the last call made, process-wide.
  static const std::string& LastCallText();

  void OnInitDialog();
  // The check box sets the engine's call mode at once.
  void OnShowValueClicked(int checked);
  // 1 when the call was set up and the target started (the dialog
  // closes); 0 with the messages shown (the dialog stays open).
  int OnOK();
  // The host's answer when the dialog closed.
  int DoModal();

  std::string call_text;
  int show_value = 1;
};

class CFuncResultDlg {
 public:
  static constexpr char kName[] = "CFuncResultDlg";

  void OnInitDialog();
  int DoModal();

  std::string function, result;  // the statics' texts
  int call_active = 0;
};
