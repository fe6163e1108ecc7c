/*
 * Decides what becomes of typed but unset fields when OK is pressed or another line is chosen,
 * leaving storage and display to the derived dialogs.
 */
#include "ide/manager/projectwindow/environment_dialog/tools/list_dialog.h"

#include "ide/manager/util/host.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"

bool ManSettingsListDialog::OnOK() {
  // Changed fields that Set would not take are dropped without a question.
  if (modified && set_enabled) {
    // The question carries no code, so the box shows it as it is.
    const int answer =
        ManMessageBox(0, ManLoadString(kManStrAskApplyChanges), {}, 0, kManBoxYesNoCancel | kManIconQuestion);
    if (answer == kManAnswerCancel) return false;
    if (answer == kManAnswerYes && !set_entry()) return false;
  }
  modified = false;
  return true;
}

void ManSettingsListDialog::OnSelect(int row) {
  sel = row >= 0 && row < count() ? row : -1;
  show_selection();
  update_controls();
  modified = false;
}
