// The simulator's external-interrupt requests: each entry raises its
// interrupt once, or every time, after a number of cycles. The dialog
// lists the entries of the session's I/O-port object and adds, replaces
// and deletes them at once; Close asks about an edit not added.
#pragma once

#include <vector>

#include "debugger/core/state/values.h"
#include "debugger/windows/dialogs/base/dialog_model.h"

inline constexpr char kInterruptDialogName[] = "CDebExtIntDlg";
inline constexpr int kTemplateInterruptDialog = 2248;

class CDebExtIntDlg : public DebModalDialog {
 public:
  static constexpr int kNumber = 3521, kTiming = 3523, kCycles = 3525, kAdd = 3526, kList = 3529, kDelete = 3530,
                       kClose = 3531;
  // The timings by their entry: the entry's kind is its index + 1.
  static constexpr uint32_t kOnce = 1, kInterval = 2;
  CDebExtIntDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void OnEditChange(int id) override;
  void OnSetFocus(int id) override;
  // Close: an edit not added is asked about (8360); false stays open.
  // Escape (Cancel) drops it without asking.
  bool OnClose();
  // The fields as an entry; false (told) when refused.
  bool Add();

  int count = 0;
  bool modified = false;
  CDebListBox list;
  CHistoryComboBox timing;
  DebValue number, cycles;
  // The entry (its index from the first interrupt) of each line.
  std::vector<int32_t> rows;

 private:
  bool exchange(bool save);
  void fill();
  void show_selected();
  int32_t base_ = 0;
};

// The line of an entry: its interrupt number, its timing, its cycles.
std::string DebExtIntLine(int32_t number, uint32_t kind, uint32_t cycles);
