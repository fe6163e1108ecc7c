// The input a program asks for when it reads a simulated input port that
// has no data file: characters (a port of raw bytes) or values (a port of
// text data). What is typed joins the session's pending input, of which
// the read takes one unit; the rest feeds later reads without asking.
// Cancel stops the program (the read answers as cancelled).
#pragma once

#include <cstdint>
#include <string>

#include "debugger/core/state/values.h"
#include "debugger/windows/dialogs/base/dialog_model.h"

inline constexpr char kInputDialogName[] = "CDebInputDlg";
inline constexpr int kTemplateInputDialog = 2249;

class CDebInputDlg : public DebModalDialog {
 public:
  static constexpr int kCharacters = 3533, kPendingCharacters = 3534, kValues = 3536, kPendingValues = 3537,
                       kInput = 3538;
  // 0 characters, 1 values.
  explicit CDebInputDlg(int mode_of_read = 0) : mode(mode_of_read) {}
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  bool OnOK() override;
  void OnCommand(int id) override;
  // The next pending unit of the dialog's mode; false when none.
  bool GetNextInput(uint32_t& unit);

  int mode;
  std::string port;  // the port read, for the caption line

 private:
  void show_pending();
  CDebValueList values_;
};

// The pending input as the dialog shows it: the characters as typed, the
// values in hexadecimal.
std::string DebPendingValuesText();
