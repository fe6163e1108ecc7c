/*
 * Connects the simulation dialogs' names to handlers that build the model, run it in a
 * DebDialogView and turn the result into an answer. Inputs come from the request's values and
 * texts, and each model lives only for its one run.
 */
#include "debugger/windows/dialogs/simulation/qt/simulation_views.h"

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/windows/dialogs/qt/dialog_view.h"
#include "debugger/windows/dialogs/simulation/ambiguity_dialog.h"
#include "debugger/windows/dialogs/simulation/input_dialog.h"
#include "debugger/windows/dialogs/simulation/interrupt_dialog.h"

void DebRegisterSimulationViews() {
  DebRegisterDialog(kInterruptDialogName, [](ide::DialogRequest&) {
    CDebExtIntDlg d;
    DebDialogView view(d, DebDialogParent());
    return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
  });
  DebRegisterDialog(kInputDialogName, [](ide::DialogRequest& r) {
    // A request without values asks for characters, mode 0.
    CDebInputDlg d(r.values.empty() ? 0 : r.values[0]);
    if (!r.texts.empty()) d.port = r.texts[0];
    DebDialogView view(d, DebDialogParent());
    return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
  });
  // The candidates come in the texts; the chosen index goes back in the
  // values.
  DebRegisterDialog(kAmbiguityDialogName, [](ide::DialogRequest& r) {
    CDebAmbiguityDlg d;
    d.names = r.texts;
    DebDialogView view(d, DebDialogParent());
    const int answer = view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
    // A cancelled choice is sent back as -1, whatever chosen holds by then.
    r.values = {answer == ide::kAnswerOk ? d.chosen : -1};
    return answer;
  });
}
