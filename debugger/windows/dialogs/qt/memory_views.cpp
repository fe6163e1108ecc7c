// The memory display settings and the memory-operation sheet, run by
// request.
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/menu/view_menu.h"
#include "debugger/windows/dialogs/memory/memory_dialogs.h"
#include "debugger/windows/dialogs/memory/memory_sheet.h"
#include "debugger/windows/dialogs/qt/dialog_view.h"
#include "debugger/windows/dialogs/qt/sheet_view.h"
#include "debugger/windows/dialogs/qt/views.h"

void DebRegisterMemoryDialogViews() {
  DebRegisterDialog(kMemoryDisplayDialog, [](ide::DialogRequest&) {
    CViewMemSettingDlg d;
    DebDialogView view(d, DebDialogParent());
    return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
  });
  DebRegisterDialog(kMemoryOperationSheet, [](ide::DialogRequest& r) {
    std::unique_ptr<CViewMemSheet> sheet = DebMemorySheetOf(r);
    if (!sheet) return ide::kAnswerCancel;
    DebSheetView view(*sheet, DebDialogParent());
    return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
  });
}
