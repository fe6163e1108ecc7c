// The edit-property sheet's view: the sheet of the request's kind, its
// variable page's display type handed back on OK.
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/windows/dialogs/property/property_sheet.h"
#include "debugger/windows/dialogs/qt/dialog_view.h"
#include "debugger/windows/dialogs/qt/sheet_view.h"
#include "debugger/windows/dialogs/qt/views.h"

#include "common/ui/model/prompts.h"

void DebRegisterPropertyDialogViews() {
  DebRegisterDialog(kPropertySheetName, [](ide::DialogRequest& r) {
    std::unique_ptr<CEditPropertySheet> sheet = DebPropertySheetOf(r);
    if (sheet->GetPageCount() == 0) return ide::kAnswerCancel;
    DebSheetView view(*sheet, DebDialogParent());
    const int answer = view.run();
    if (answer != ui::kOk) return ide::kAnswerCancel;
    DebPropertySheetAnswer(*sheet, r);
    return ide::kAnswerOk;
  });
}
