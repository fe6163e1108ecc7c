/*
 * Connects dialog names to code that builds the dialog, runs it in a Qt view and returns an
 * answer. Callers ask the registry by name, so the registration must come before the first such
 * request.
 */
#include "debugger/windows/emulator/options/qt/feature_views.h"

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/windows/dialogs/qt/dialog_view.h"
#include "debugger/windows/emulator/options/option_dialogs.h"
#include "debugger/windows/emulator/vectors/vector_dialogs.h"
#include "debugger/windows/sheets/rmem/rmem_display_dialog.h"
#include "debugger/windows/sheets/rtos/syscall_dialog.h"

namespace {

// Anything but OK, such as a closed window, counts as cancel.
int run(DebModalDialog& d) {
  DebDialogView view(d, DebDialogParent());
  return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
}

// For dialogs that need nothing from the request: each opening makes a fresh object, so no state
// survives from the last one.
template <class Dialog>
void register_plain() {
  DebRegisterDialog(Dialog::kName, [](ide::DialogRequest&) {
    Dialog d;
    return run(d);
  });
}

}  // namespace

void DebRegisterFeatureDialogViews() {
  register_plain<CVectorTableDlg>();
  register_plain<CPowerVoltageDlg>();
  register_plain<CDebugFunctionDlg>();
  register_plain<CRMemDispDlg>();
  // The table fills the edit dialog and reads it back.
  DebRegisterDialog<CVectorEditDlg>(
      CVectorEditDlg::kName,
      std::function<int(CVectorEditDlg&, ide::DialogRequest&)>([](CVectorEditDlg& d, ide::DialogRequest&) { return run(d); }));
  // The call chosen first comes as the request's value.
  DebRegisterDialog(CIssueSysCallDlg::kName, [](ide::DialogRequest& r) {
    // -1 stands for no call chosen beforehand.
    CIssueSysCallDlg d(r.values.empty() ? -1 : r.values[0]);
    return run(d);
  });
}
