#include "debugger/windows/dialogs/registration.h"

#include "debugger/windows/dialogs/base/dialog_text.h"

void DebRegisterDialogModels() {
  static bool done = false;
  if (done) return;
  done = true;
  DebRegisterDialogTexts();
}
