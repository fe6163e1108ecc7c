// What a run of a user tool or customize-build command asks of its host:
// the additional-parameter dialog's record, and the programs it started
// on their own, whose temporary files go when they end.
#pragma once

#include <string>

// The dialog's template id as the host knows it.
inline constexpr int kManAddParameterDialogId = 5200;

// The additional-parameter dialog: the command shown ("program args"),
// the parameters typed (at most 255 characters; OK takes them).
struct ManAddParameterDialog {
  std::string command_text;
  std::string add_option;
};

// The desktop's own form of the dialog, once its views are loaded: it
// answers 1 (OK) or 2 (Cancel), or -1 to leave the question to the host.
using ManAddParameterRunner = int (*)(ManAddParameterDialog& dialog);
void ManSetAddParameterRunner(ManAddParameterRunner runner);

// Deletes the temporary files of the started programs that have ended
// (with wait, waits for each first, as the module does when it ends): the
// count of those still running.
int ManReapStartedTools(int wait);
