// The interrupt vector table: every vector with its handler address, the
// symbol there and the interrupt factor the CPU information names; the
// selected vectors edited one after the other, and a jump to a vector's
// handler in the source windows.
#pragma once

#include <string>

#include "debugger/core/state/values.h"
#include "debugger/windows/dialogs/base/dialog_model.h"

inline constexpr int kTemplateVectorTable = 2121, kTemplateVectorEdit = 2123;
inline constexpr char kUnreadable[] = "????????", kSystemReserved[] = "System reserved";

class CVectorEditDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CVectorEditDlg";
  static constexpr int kNumber = 2668, kFactor = 2669, kAddress = 2671;
  CVectorEditDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  bool OnOK() override;

  DebValue vector;   // decimal, 0 to 255
  DebValue address;  // the handler
  std::string factor;
};

class CVectorTableDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CVectorTableDlg";
  static constexpr int kList = 2657, kEdit = 2659, kJump = 2660, kClose = 2;
  CVectorTableDlg() { BindReport(kList, list); }
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  void OnCommand(int id) override;
  // A click, a key or a header click in the list: one row stays selected.
  void OnSelChange(int id) override;
  void OnDoubleClick(int id, int row) override;

  void Fill();
  void UpdateRow(int row);
  // The first selected row at or after from, -1 when none.
  int FindSelected(int from) const;
  void KeepSelection();
  void OnEdit();
  void OnJump();

  CReportListCtrl list;
  int current = 0;

 private:
  void set_address_columns(int row);
};

// The factor name of a vector as the table shows it.
std::string DebVectorFactorText(int vector);
