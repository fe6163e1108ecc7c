// The five small dialogs that other parts of the debugger fill, run and
// read back: a variable's new value, the shown range of an array, a new
// watch item, the command window's logging settings and the question
// whether the boot-ROM file runs after a reset. None of them changes the
// session itself; the caller takes what the user left on OK.
#pragma once

#include <string>

#include "debugger/core/state/values.h"
#include "debugger/windows/dialogs/base/dialog_model.h"

inline constexpr int kTemplateEditVariable = 2144, kTemplateArrayRange = 2150, kTemplateWatch = 2147,
                     kTemplateLogSettings = 2148, kTemplateBootRom = 2347;

class CEditVariableDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CEditVariableDlg";
  static constexpr int kNameLabel = 2830, kValueEdit = 2831;
  CEditVariableDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  bool OnOK() override;
  // The value the field starts with, in the record's width and radix: a
  // number, or a text the record reads. A text it cannot read shows the
  // engine's messages and stays in the field as it was, so that an
  // unchanged OK refuses it rather than writing another value.
  void SetCurrentValue(uint32_t number);
  void SetCurrentText(const std::string& text);
  DebValue value;
  std::string name;
  // A floating value: what is typed goes to the variable as typed (the
  // record reads a hexadecimal bit pattern as an integer).
  bool floating = false;

 private:
  std::string unread_;
  bool has_unread_ = false;
};

class CViewArrayRangeDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CViewArrayRangeDlg";
  static constexpr int kDescription = 3064, kFirstEdit = 3067, kLastEdit = 3068;
  CViewArrayRangeDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  // Ends with Cancel when the target started or stopped while it was open.
  bool OnOK() override;
  DebValue first, last;
  std::string description;
  int count = 1;
  int running = 0;

 private:
  bool exchange();
  void set_range(DebValue& v, uint32_t high);
};

class CViewWatchDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CViewWatchDlg";
  static constexpr int kNameEdit = 2844, kModeCombo = 2846, kWatchCombo = 2848;
  CViewWatchDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  bool OnOK() override;
  CHistoryComboBox modes, watches;
  CDebValueBuffer name;
  int mode = 0;   // 0 automatic, 1 C, 2 assembler
  int index = 0;  // the watch window, 0-3
};

class CCmdLogSettingDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CCmdLogSettingDlg";
  static constexpr int kNameLabel = 2849, kEnabled = 2851, kDisabled = 2852, kShow = 2854, kHide = 2855;
  explicit CCmdLogSettingDlg(const std::string& file);
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  bool OnOK() override;
  int state = 0;    // 0 enabled, 1 disabled
  int message = 0;  // 0 shown, 1 hidden
  std::string file;
  int has_name;
};

class CRunBootRomDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CRunBootRomDlg";
  static constexpr int kQuestion = 5206, kDoNotAsk = 5207, kYes = 6, kNo = 7;
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  void OnCommand(int id) override;
  int answer = -1;  // 0 yes, 1 no
  int do_not_ask = 1;
};
