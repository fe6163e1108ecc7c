// A model dialog shown by name. The module's own runner shows it when one
// is registered for the model (its view runs the model's steps itself);
// otherwise the host shows it: the request is filled afresh for each
// showing, and each answer goes back to the model until the model takes it
// (its exchange accepted the fields, or the user left by another button).
// The model's initial step runs only when someone shows the dialog;
// without a runner or a host the dialog answers as Cancel.
#pragma once

#include "debugger/core/dialogs/dialog_registry.h"
#include "ide/shared/host_link.h"

template <class Model, class Init, class Fill, class Take>
int DebRunHostDialog(Model& model, const char* name, Init init, Fill fill, Take take) {
  bool ready = false;
  if (DebHasDialogRunner(name)) {
    ide::DialogRequest shown;
    shown.name = name;
    init();
    ready = true;
    if (auto answer = ui::show_dialog(name, &model, shown)) return *answer;
  }
  ide::HostServicesLink* host = ide::host();
  if (!host) return ide::kAnswerCancel;
  if (!ready) init();
  for (;;) {
    ide::DialogRequest d;
    d.name = name;
    fill(d);
    const int answer = host->dialog(d);
    if (take(d, answer)) return answer;
  }
}
