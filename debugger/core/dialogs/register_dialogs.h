// The register window's two modal dialogs: the choice of the registers it
// shows, and the change of one register's value. Both apply their effect
// themselves on OK; the host shows them and hands back what the user left
// in them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "debugger/core/dialogs/data_exchange.h"
#include "debugger/core/menu/cmd_request.h"
#include "debugger/core/state/values.h"

// The register window's answer: the code of the register its caret is in.
inline constexpr int32_t kQueryCurrentRegister = 110;

class CViewRegSelectDlg {
 public:
  static constexpr char kName[] = "CViewRegSelectDlg";
  static constexpr int kTemplate = 2145;

  void OnInitDialog();
  // Buttons 2834 (the lines of the listable list), 2837 (the lines of the
  // shown list) and 2838.
  void OnAdd(const std::vector<int>& lines);
  void OnDelete(std::vector<int> lines);
  void OnReset();
  // Writes every row's shown flag and rebuilds the register windows.
  void OnOK();
  int DoModal();

  // One byte a table row: 1 to be shown.
  std::vector<uint8_t> show;
  // The table row of each line of the listable list, and the two lists.
  std::vector<int> listed_rows;
  std::vector<std::string> listed, shown;

 private:
  void rebuild_shown();
};

class CEditRegisterDlg {
 public:
  static constexpr char kName[] = "CEditRegisterDlg";
  static constexpr int kTemplate = 2146, kCombo = 2840, kValueEdit = 2842;

  CEditRegisterDlg();
  void OnInitDialog();
  // The combo's selection moved to the line; false (the messages shown)
  // when its register cannot be read.
  bool OnRegisterChange(int line);
  // 1 when the value was written (the dialog closes); 0 when it stays.
  int OnOK();
  int DoModal();

  // The table row of each combo line and its name.
  std::vector<int> rows;
  std::vector<std::string> names;
  int line = 0;
  DebValue value;
  DialogControls controls;
  int focus = 0;

 private:
  bool read(int at);
};

int DebCmdSelectRegisters(const DebCmdRequest* request);
int DebCmdEditRegister(const DebCmdRequest* request);
