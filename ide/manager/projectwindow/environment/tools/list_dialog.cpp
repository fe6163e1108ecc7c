/*
 * Keeps typed but unset fields of a settings dialog from being lost at OK: OnOK asks about them
 * and stores them through set_entry, while OnSelect shows another entry and drops them.
 */
#include "ide/manager/projectwindow/environment/tools/list_dialog.h"

#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"

namespace {

// String 8707; it carries no code, so the box shows it as it is.
constexpr char kPendingJa[] = "変更された個所があります。設定しますか？";
constexpr char kPendingEn[] = "There are changes that were not set. Set them?";

}  // namespace

bool ManSettingsListDialog::OnOK() {
  if (modified && set_enabled) {
    const bool japanese = ManGetHost().language_id() == kManLanguageJapanese;
    const int answer =
        ManMessageBox(0, japanese ? kPendingJa : kPendingEn, {}, 0, kManBoxYesNoCancel | kManIconQuestion);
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
  // Cleared last, so that filling the fields for the new row does not count as typing.
  modified = false;
}
