// The debug-environment sheet, run by request: on the page of the command
// it was asked for.
#include "debugger/windows/sheets/environment/qt/env_views.h"

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/windows/dialogs/commands/qt/command_views.h"
#include "debugger/windows/dialogs/ports/qt/port_views.h"
#include "debugger/windows/dialogs/simulation/qt/simulation_views.h"
#include "debugger/windows/dialogs/qt/sheet_view.h"
#include "debugger/windows/dialogs/qt/dialog_view.h"
#include "debugger/windows/dialogs/environment/colour_dialog.h"
#include "debugger/windows/sheets/environment/env_sheet.h"
#include "debugger/windows/sheets/environment/env_text.h"

void DebRegisterEnvironmentViews() {
  DebRegisterEnvironmentTexts();
  // The port sheet and the interrupts are reached from the same Setup menu.
  DebRegisterPortViews();
  DebRegisterSimulationViews();
  DebRegisterCommandViews();
  DebRegisterDialog(kEnvSheetName, [](ide::DialogRequest& r) {
    std::unique_ptr<CSetupEnvSheet> sheet = DebEnvSheetOf(r);
    DebSheetView view(*sheet, DebDialogParent());
    return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
  });
  DebRegisterDialog(kColourDialogName, [](ide::DialogRequest&) {
    CSetupColorDlg d;
    DebDialogView view(d, DebDialogParent());
    return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
  });
}
