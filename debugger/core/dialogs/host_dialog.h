// A model dialog as the host shows it: the request is filled afresh for
// each showing, and each answer goes back to the model until the model
// takes it (its exchange accepted the fields, or the user left by another
// button). The model's initial step runs only when there is a host to show
// the dialog; without one the dialog answers as Cancel.
#pragma once

#include "ide/shared/host_link.h"

template <class Init, class Fill, class Take>
int DebRunHostDialog(const char* name, Init init, Fill fill, Take take) {
  ide::HostServicesLink* host = ide::host();
  if (!host) return ide::kAnswerCancel;
  init();
  for (;;) {
    ide::DialogRequest d;
    d.name = name;
    fill(d);
    const int answer = host->dialog(d);
    if (take(d, answer)) return answer;
  }
}
