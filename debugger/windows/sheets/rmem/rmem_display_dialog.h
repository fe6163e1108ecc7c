// How the real-time memory window shows its data: bits, or units of one
// of the target's data sizes, with or without an ASCII column. The
// window's active view answers through DebRMemDisplay, which the window
// registers while it is open; OK opens the window when none is.
#pragma once

#include "debugger/windows/dialogs/base/dialog_model.h"

inline constexpr int kTemplateRMemDisplay = 2155;

// The active view of the real-time memory window as the dialog sees it.
class DebRMemDisplay {
 public:
  virtual ~DebRMemDisplay() = default;
  virtual int DisplayKind() const = 0;  // 0 bits, 1 byte, 2 word, 3 long
  virtual int Ascii() const = 0;
  // The new display: the caret goes to the first address shown, at the
  // first column valid for the kind.
  virtual void SetDisplay(int kind, int ascii) = 0;
};
// The window's view, null while none is open.
void DebSetRMemDisplay(DebRMemDisplay* view);
DebRMemDisplay* DebGetRMemDisplay();

class CRMemDispDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CRMemDispDlg";
  static constexpr int kKind = 2821, kAscii = 2822;
  CRMemDispDlg() { BindCombo(kKind, kinds); }
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  bool OnOK() override;

  CHistoryComboBox kinds;
  int ascii = 1;
  int display_kind = 1;
};
