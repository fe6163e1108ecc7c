// The windows of the core's modal dialog models: the caller's model, set
// up by it, shown through its view model.
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/windows/dialogs/landed/landed_dialogs.h"
#include "debugger/windows/dialogs/qt/dialog_view.h"
#include "debugger/windows/dialogs/qt/views.h"

namespace {

template <class Core, class View>
void register_model(const char* name) {
  DebRegisterDialog<Core>(name, std::function<int(Core&, ide::DialogRequest&)>([](Core& d, ide::DialogRequest&) {
    View model(d);
    DebDialogView view(model, DebDialogParent());
    return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
  }));
}

}  // namespace

void DebRegisterLandedDialogViews() {
  register_model<CJumpDlg, JumpDialog>(CJumpDlg::kName);
  register_model<CViewRegSelectDlg, RegisterSelectDialog>(CViewRegSelectDlg::kName);
  register_model<CEditRegisterDlg, RegisterEditDialog>(CEditRegisterDlg::kName);
  register_model<CFuncCallDlg, FunctionCallDialog>(CFuncCallDlg::kName);
  register_model<CFuncResultDlg, FunctionResultDialog>(CFuncResultDlg::kName);
}
