// The bookmark sheet's and the add dialog's views, run by request.
#include "debugger/windows/dialogs/bookmarks/bookmark_dialogs.h"
#include "debugger/core/menu/edit_menu.h"
#include "debugger/windows/dialogs/qt/request_runner.h"
#include "debugger/windows/dialogs/qt/sheet_view.h"
#include "debugger/windows/dialogs/qt/views.h"

void DebRegisterBookmarkDialogViews() {
  DebRegisterDialog(kBookmarkSheet, [](ide::DialogRequest& r) {
    std::unique_ptr<CEditBookMarkSheet> sheet = DebBookmarkSheetOf(r);
    DebSheetView view(*sheet, DebDialogParent());
    return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
  });
  DebRegisterDialog(kBookmarkAddDialog, [](ide::DialogRequest& r) {
    std::unique_ptr<CEditBookMarkAddDlg> d = DebBookmarkAddOf(r);
    DebDialogView view(*d, DebDialogParent());
    return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
  });
}
