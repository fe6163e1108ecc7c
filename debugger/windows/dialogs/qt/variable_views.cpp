// The views of the variable, array-range, watch, logging and boot-ROM
// dialogs: the generic view over each model, run by request.
#include "debugger/windows/dialogs/qt/request_runner.h"
#include "debugger/windows/dialogs/qt/views.h"
#include "debugger/windows/dialogs/variables/variable_dialogs.h"
#include "debugger/windows/dialogs/variables/variable_requests.h"

void DebRegisterVariableDialogViews() {
  DebRegisterRequestDialog<CEditVariableDlg>(CEditVariableDlg::kName);
  DebRegisterRequestDialog<CViewArrayRangeDlg>(CViewArrayRangeDlg::kName);
  DebRegisterRequestDialog<CViewWatchDlg>(CViewWatchDlg::kName);
  DebRegisterRequestDialog<CCmdLogSettingDlg>(CCmdLogSettingDlg::kName, [](const ide::DialogRequest& r) {
    return std::make_unique<CCmdLogSettingDlg>(r.texts.empty() ? std::string() : r.texts[0]);
  });
  DebRegisterRequestDialog<CRunBootRomDlg>(CRunBootRomDlg::kName);
}
