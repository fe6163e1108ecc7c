/*
 * Runs the last-minute parameter dialog: OnClose writes the typed text back whichever button
 * closed it, and any answer but OK becomes Cancel.
 */
#include "ide/manager/projectwindow/environment_dialog/general/add_param.h"

#include "ide/manager/util/list_state.h"
#include "ide/manager/util/host.h"

int RunAddParamDialog(const std::string& command, std::string& parameters) {
  CManGuiAddParam dialog(command, parameters);
  dialog.OnInitDialog();
  const int answer = ManRunDialog("CManGuiAddParam", man_add_param_ids::kDialog, dialog);
  dialog.OnClose();
  return answer == kManAnswerOk ? kManAnswerOk : kManAnswerCancel;
}
