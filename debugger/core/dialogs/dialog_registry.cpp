/*
 * Routes each dialog request to a runner registered under the dialog's name, and falls back to the
 * host when there is none. Registration wraps the runner in the shared registry's form, so the
 * same lookup serves plain dialogs and the file chooser, which has one fixed name and passes its
 * model along.
 */
#include "debugger/core/dialogs/dialog_registry.h"

#include "debugger/core/dialogs/files/file_dialog.h"

namespace {

inline constexpr char kFileChooserName[] = "CFileDialog";

}  // namespace

void DebRegisterDialog(const char* name, DebDialogRunner runner) {
  ui::register_dialog<ui::NoModel, ide::DialogRequest>(
      name, [runner = std::move(runner)](ui::NoModel*, ide::DialogRequest& r) { return runner(r); });
}

bool DebHasDialogRunner(const char* name) { return ui::has_dialog(name); }

int DebShowDialog(ide::DialogRequest& request) {
  // An empty result means no runner took the request. A runner's own Cancel is a real answer and
  // does not fall through to the host.
  if (auto answer = ui::show_dialog(request.name, request)) return *answer;
  ide::HostServicesLink* host = ide::host();
  return host ? host->dialog(request) : ide::kAnswerCancel;
}

void DebRegisterFileChooser(DebFileChooserRunner runner) {
  ui::register_dialog<CDebFileDialog, ide::FileChooserRequest>(
      kFileChooserName,
      [runner = std::move(runner)](CDebFileDialog* d, ide::FileChooserRequest& r) { return runner(r, *d); });
}

bool DebHasFileChooser() { return ui::has_dialog(kFileChooserName); }

int DebShowFileChooser(ide::FileChooserRequest& request, CDebFileDialog& dialog) {
  if (auto answer = ui::show_dialog(kFileChooserName, &dialog, request)) return *answer;
  // The fallback goes through the chooser's model, not straight to the host as for other dialogs,
  // because the model carries the extra controls.
  return dialog.RunOnHost(request);
}
