/*
 * Registers the command sheet under its name; a request builds the sheet on the page it asks for,
 * runs it in a view and is answered OK or Cancel.
 */
#include "debugger/windows/dialogs/commands/qt/command_views.h"

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/windows/dialogs/commands/command_sheet.h"
#include "debugger/windows/dialogs/qt/dialog_view.h"
#include "debugger/windows/dialogs/qt/sheet_view.h"

void DebRegisterCommandViews() {
  DebRegisterDialog(kCommandSheetName, [](ide::DialogRequest& r) {
    // Declared before the view that refers to it, so it is destroyed after the view.
    std::unique_ptr<CViewCmdSheet> sheet = DebCommandSheetOf(r);
    DebSheetView view(*sheet, DebDialogParent());
    return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
  });
}
