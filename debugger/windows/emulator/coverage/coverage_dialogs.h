// The coverage measurement's set-up (on or off, which accesses count, the
// areas measured: set from a range, deleted, or set from the program's
// debug information) and the ratios of its areas.
#pragma once

#include <functional>
#include <vector>

#include "debugger/core/state/values.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/windows/dialogs/base/dialog_model.h"

inline constexpr int kTemplateCovSet = 2225, kTemplateCovRatio = 2224;

class CCovSetDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CCovSetDlg";
  static constexpr int kEnable = 3268, kDisable = 3269, kAttrGroup = 3271, kCode = 3272, kRead = 3273,
                       kWrite = 3274, kAutoSet = 3275, kStart = 3278, kEnd = 3280, kSet = 3281, kDelete = 3282,
                       kList = 3283, kFree = 3285;
  CCovSetDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  void OnCommand(int id) override;
  void OnEditChange(int id) override;
  void OnCancel() override;

  void LoadState();
  void FillList();
  // A click of an access kind's box.
  void OnAttrClick();
  void OnSet() { ApplyPending(); }
  // True when the range went to the engine (whatever it answered).
  bool ApplyPending();
  void OnDelete();
  void OnAutoSet();
  // The list's key: Delete deletes the selected areas.
  void OnListKeyDown(int key);
  // Closing: asks about a range not set, then sends the state and the
  // access kinds; false stays open.
  bool Close();

  int changed = 0;
  DebValue start, end;
  CReportListCtrl list;
  int code = 0, read = 0, write = 0;
  int state = -1;
  // How the dialog beeps (the view's; a test counts).
  std::function<void()> beep;

 private:
  bool Exchange(bool save);
  void MakeSetDefault();
  bool simulator_ = false;
};

class CCovRatioDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CCovRatioDlg";
  static constexpr int kTotal = 3265, kList = 3266;
  CCovRatioDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;

  CReportListCtrl list;
  std::string total;
};

// The key code of Delete in a list's key notification.
inline constexpr int kKeyDelete = 46;
