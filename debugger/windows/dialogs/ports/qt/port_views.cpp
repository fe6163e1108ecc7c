#include "debugger/windows/dialogs/ports/qt/port_views.h"

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/windows/dialogs/ports/port_sheet.h"
#include "debugger/windows/dialogs/qt/dialog_view.h"
#include "debugger/windows/dialogs/qt/sheet_view.h"

void DebRegisterPortViews() {
  DebRegisterDialog(kPortSheetName, [](ide::DialogRequest& r) {
    std::unique_ptr<CSetupPortSheet> sheet = DebPortSheetOf(r);
    DebSheetView view(*sheet, DebDialogParent());
    return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
  });
}
