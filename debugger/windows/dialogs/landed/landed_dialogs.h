// The windows of the core's own dialog models: the jump, register
// selection and register edit, function call and call result dialogs
// (modal), and the line assembler, call stack, back trace and find and
// replace dialogs that stay open beside the windows. Each is a view model
// over the core's model: it hands out that model's controls and turns the
// view's input into its steps.
#pragma once

#include "debugger/core/dialogs/call_dialogs.h"
#include "debugger/core/dialogs/call_stack.h"
#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/dialogs/jump_dialog.h"
#include "debugger/core/dialogs/line_assemble.h"
#include "debugger/core/dialogs/register_dialogs.h"
#include "debugger/windows/dialogs/base/dialog_model.h"

inline constexpr int kTemplateJump = CJumpDlg::kTemplate, kTemplateRegisterSelect = CViewRegSelectDlg::kTemplate,
                     kTemplateRegisterEdit = CEditRegisterDlg::kTemplate, kTemplateFunctionCall = 2222,
                     kTemplateFunctionResult = 2223, kTemplateLineAssemble = CLineAsmDlg::kTemplate,
                     kTemplateCallStack = CCallStackDlg::kTemplate, kTemplateBackTrace = CBackTraceDlg::kTemplate,
                     kTemplateFind = 1540, kTemplateReplace = 1541;

// A window over a core model that keeps the controls' values and the
// focus itself.
template <class Model>
class CoreModelDialog : public DebModalDialog {
 public:
  explicit CoreModelDialog(Model& d) : d_(d) {}
  DialogControls& Controls() override { return d_.controls; }
  int& Focus() override { return d_.focus; }

 protected:
  Model& d_;
};

class JumpDialog : public CoreModelDialog<CJumpDlg> {
 public:
  explicit JumpDialog(CJumpDlg& d);
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override { sync(); }
  void OnSelChange(int id) override;
  bool OnOK() override { return d_.OnOK() != 0; }

 private:
  void sync();
  CHistoryComboBox formats_, windows_;
};

class RegisterSelectDialog : public DebModalDialog {
 public:
  static constexpr int kListed = 2833, kAdd = 2834, kShown = 2836, kDelete = 2837, kReset = 2838;
  explicit RegisterSelectDialog(CViewRegSelectDlg& d);
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override { sync(); }
  void OnCommand(int id) override;
  bool OnOK() override;
  CDebListBox listed, shown;

 private:
  void sync();
  CViewRegSelectDlg& d_;
};

class RegisterEditDialog : public CoreModelDialog<CEditRegisterDlg> {
 public:
  explicit RegisterEditDialog(CEditRegisterDlg& d);
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override { sync(); }
  void OnSelChange(int id) override;
  bool OnOK() override { return d_.OnOK() != 0; }

 private:
  void sync();
  CHistoryComboBox registers_;
};

class FunctionCallDialog : public DebModalDialog {
 public:
  static constexpr int kCall = 3261, kShowValue = 3262;
  explicit FunctionCallDialog(CFuncCallDlg& d) : d_(d) {}
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  void OnCommand(int id) override;
  bool OnOK() override;

 private:
  CFuncCallDlg& d_;
};

class FunctionResultDialog : public DebModalDialog {
 public:
  static constexpr int kFunction = 3263, kResult = 3264;
  explicit FunctionResultDialog(CFuncResultDlg& d) : d_(d) {}
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;

 private:
  CFuncResultDlg& d_;
};

class LineAssembleDialog : public CoreModelDialog<CLineAsmDlg> {
 public:
  using CoreModelDialog::CoreModelDialog;
  const ui::DialogSpec& Template() const override;
  void OnCommand(int id) override;
  void OnSetFocus(int id) override;
  void OnCancel() override { d_.OnClose(); }
};

class CallStackDialog : public DebModalDialog {
 public:
  static constexpr int kList = CFrameListBox::kControl;
  explicit CallStackDialog(CCallStackDlg& d);
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override { sync(); }
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void OnDoubleClick(int id, int row) override;
  void OnCancel() override { d_.OnCancel(); }
  // The list again from the model (after a stop moved the scope).
  void sync();
  CReportListCtrl frames;

 private:
  CCallStackDlg& d_;
};

// The back-trace dialog as a member of the dialog set.
class BackTraceDialog : public ModelessDialog, public DebModalDialog {
 public:
  BackTraceDialog() : ModelessDialog(CBackTraceDlg::kName, CBackTraceDlg::kTemplate) {}
  const ui::DialogSpec& Template() const override;
  DialogControls& Controls() override { return d_.controls; }
  int& Focus() override { return d_.focus; }
  void OnInitDialog() override;
  void OnCommand(int id) override;
  void OnCancel() override;
  CBackTraceDlg& model() { return d_; }

 private:
  CBackTraceDlg d_;
};

// The find and replace dialog over the set's find state: its buttons go to
// the find handler as the notices of the original's dialog.
class FindDialog : public DebModalDialog {
 public:
  static constexpr int kFind = 1152, kReplace = 1153, kMatchCase = 1041, kUp = 1056, kDown = 1057, kFindNext = 1,
                       kReplaceOne = 1024, kReplaceAll = 1025;
  explicit FindDialog(FindState& find) : find_(find) {}
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  void OnCommand(int id) override;
  bool OnOK() override;
  void OnCancel() override;

 private:
  void notify(int kind);
  FindState& find_;
};
