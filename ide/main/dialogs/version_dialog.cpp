/*
 * Builds the system report once, when the dialog object is made, and lets the user read it or save
 * it to a file. ShowVersionDialog first offers the object to a registered view and, when that
 * gives no answer, hands the runner a request whose presses go to Press. Pressing File Output
 * leaves the dialog open, whether or not the file was written.
 */
#include "ide/main/dialogs/version_dialog.h"

#include "common/ui/model/dialog_registry.h"
#include "common/ui/model/prompts.h"
#include "ide/main/app/ide_app.h"
#include "ide/main/dialogs/file_write_dialog.h"
#include "ide/main/texts/strings.h"

namespace hq {
namespace {

inline constexpr int kStrTextFilter = 8206;

}  // namespace

CVersionDlg::CVersionDlg(CIdeApp& app) : app_(app), english_(app.englishUi() != 0) {
  text_ = SystemReport(app_, cpu_);
}

bool CVersionDlg::FileOutput() {
  CFileWriteDlg chooser(0, ".TXT", std::string(pair_text(kStrTextFilter, english_)), kReportFileName);
  const std::optional<std::string> path = chooser.Run();
  // Leaving the chooser without a path is not an error, so no message is shown.
  if (!path) return false;
  if (WriteSystemReport(*path, text_)) return true;
  app_.messages().SetPendingMessage(kMsgFileOpenError, *path);
  app_.messages().ShowPendingMessage();
  return false;
}

bool CVersionDlg::Press(int button) {
  if (button == kFileOutputButton) {
    FileOutput();
    return false;
  }
  return button == ui::kOk || button == ui::kCancel;
}

int ShowVersionDialog(CIdeApp& app) {
  CVersionDlg dialog(app);
  if (std::optional<int> answer = ui::show_dialog(kVersionDialogName, dialog)) return *answer;
  ui::ModalRequest request;
  request.template_id = kVersionTemplate;
  request.press = [&dialog](int button) { return dialog.Press(button); };
  return ui::runner().modal(request);
}

}  // namespace hq
