// The choice among several symbols a name stands for: the look-up lists
// the candidates, the user picks one (Enter or a double click), and the
// look-up goes on with it; Cancel leaves the choice at -1.
#pragma once

#include <string>
#include <vector>

#include "debugger/windows/dialogs/base/dialog_model.h"

inline constexpr char kAmbiguityDialogName[] = "CDebAmbiguityDlg";
inline constexpr int kTemplateAmbiguityDialog = 2156;

class CDebAmbiguityDlg : public DebModalDialog {
 public:
  static constexpr int kList = 2861;
  CDebAmbiguityDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  bool OnOK() override;
  void OnDoubleClick(int id, int row) override;

  CDebListBox list;
  int chosen = -1;
  // Filled by the caller, one line per candidate.
  std::vector<std::string> names;
};
