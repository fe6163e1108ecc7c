// The sequencer's two latches: the branch each one latches the emulator's
// timer on (a source level to a destination level or END), and the times
// latched with the span between them.
#pragma once

#include <string>

#include "debugger/windows/dialogs/base/dialog_model.h"

inline constexpr int kTemplateSeqLatch = 2227, kTemplateSeqLatchView = 2228;

class CSeqLatchDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CSeqLatchDlg";
  static constexpr int kLatch = 3292, kSource = 3294, kDestination = 3296, kSet = 3297, kClose = 3298,
                       kDelete = 3299;
  CSeqLatchDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void OnCancel() override;

  void LoadLatch(int latch);
  void OnSet() { ApplyPending(); }
  // True when the branch chosen was set, or there was none to set.
  bool ApplyPending();
  void OnDelete();
  // The close button and Escape: a branch chosen and not set is asked
  // about (8360); false stays open.
  bool Close();

  CHistoryComboBox destinations, sources, latches;
  int changed = 0;
};

class CSeqLatchViewDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CSeqLatchViewDlg";
  static constexpr int kText = 3300;
  CSeqLatchViewDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;

  std::string text;
};
