// Who answers the pseudo-device's dialogs: the provider a test installs;
// else the Qt views, loaded when the process runs a QApplication; else
// nobody, and every dialog is Cancel. A dialog is asked on the thread
// that waits for the exchange that needs it, so that a program's GUI
// thread, blocked in the transport, shows it itself.
#pragma once

#include <string>

#include "targets/transport/pseudo_dialogs.h"
#include "targets/transport/sync.h"

namespace trans {

// The caller keeps the provider alive while installed; null returns to
// the views, or to nobody.
void install_pseudo_answers(PseudoAnswers* answers);
PseudoAnswers* pseudo_answers();

// The Qt views of the dialogs (pseudo_views_entry.h), loaded from the
// directory of the module that holds this transport on the first call
// that finds a QApplication in the process; null until then, and in a
// process without Qt Widgets nothing is loaded.
PseudoAnswers* pseudo_views();
// Where pseudo_views() loads them from.
std::string pseudo_views_path();

// Runs a dialog: asks the provider until its exchange accepts (true) or
// it cancels (false).
template <class Dialog, class Ask>
bool run_dialog(Dialog& d, Ask ask) {
  bool accepted = false;
  WaitingCaller::run([&] {
    PseudoAnswers* a = pseudo_answers();
    if (!a) return;
    for (int refused = kAccepted;;) {
      if (!ask(*a, d, refused)) return;
      refused = d.exchange();
      if (refused == kAccepted) break;
    }
    accepted = true;
  });
  return accepted;
}

}  // namespace trans
