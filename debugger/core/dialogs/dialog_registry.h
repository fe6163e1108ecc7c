// The one runner of the debugger module's dialogs. Every place that asks
// for a dialog by name (the command bodies, the windows, the pages) calls
// DebShowDialog with the request the host used to be given; a dialog the
// module shows itself has a runner registered under its name, which runs
// the dialog's model and its view (the views register theirs with the
// desktop build), so a test answers it by its template id and a UI script
// by the same. Without a registered runner (a console host, dbgrun, a
// build without the desktop views) the request goes to the host as it
// always did, and Cancel comes back without a host.
//
// A runner gets the request and, for a dialog whose model the caller keeps
// (the jump dialog, the register edit), the caller's model:
//
//   DebRegisterDialog("CViewWatchDlg", [](ide::DialogRequest& r) { ...; return answer; });
//   DebRegisterDialog<CJumpDlg>(CJumpDlg::kName, [](CJumpDlg& d, ide::DialogRequest&) { ... });
//
//   ide::DialogRequest r; r.name = "CViewWatchDlg"; ...; DebShowDialog(r);
//   DebShowDialog(r, dialog);   // with the caller's model
//
// The file choosers go the same way: a chooser's request and its model
// (the extra controls' values and their checks) reach the registered
// chooser view, else the host's choose_file.
#pragma once

#include <functional>

#include "common/ui/model/dialog_registry.h"
#include "ide/shared/host_link.h"

class CDebFileDialog;

using DebDialogRunner = std::function<int(ide::DialogRequest&)>;
void DebRegisterDialog(const char* name, DebDialogRunner runner);
template <class Model>
void DebRegisterDialog(const char* name, std::function<int(Model&, ide::DialogRequest&)> runner) {
  ui::register_dialog<Model, ide::DialogRequest>(
      name, [runner = std::move(runner)](Model* m, ide::DialogRequest& r) { return runner(*m, r); });
}
// Whether the module shows that dialog itself.
bool DebHasDialogRunner(const char* name);

// The runner's answer, else the host's (Cancel without a host).
int DebShowDialog(ide::DialogRequest& request);
template <class Model>
int DebShowDialog(ide::DialogRequest& request, Model& model) {
  if (auto answer = ui::show_dialog(request.name, &model, request)) return *answer;
  ide::HostServicesLink* host = ide::host();
  return host ? host->dialog(request) : ide::kAnswerCancel;
}

// The chooser view: runs the dialog (its model sets the extra controls up
// and checks the name chosen) and leaves the chosen path in the request.
using DebFileChooserRunner = std::function<int(ide::FileChooserRequest&, CDebFileDialog&)>;
void DebRegisterFileChooser(DebFileChooserRunner runner);
bool DebHasFileChooser();
// kAnswerOk with the path in the request, or kAnswerCancel: the view's,
// else the host's chooser (given the extras' values and handing back the
// user's).
int DebShowFileChooser(ide::FileChooserRequest& request, CDebFileDialog& dialog);
