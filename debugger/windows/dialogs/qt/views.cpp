/*
 * Runs the dialog families' view registrations in turn, texts first; a static flag makes a second
 * call do nothing.
 */
#include "debugger/windows/dialogs/qt/views.h"

#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/sheets/environment/qt/env_views.h"

void DebRegisterDialogViews() {
  static bool done = false;
  if (done) return;
  // Set before the calls, so a nested call would return too.
  done = true;
  DebRegisterDialogTexts();
  DebRegisterVariableDialogViews();
  DebRegisterPropertyDialogViews();
  DebRegisterBookmarkDialogViews();
  DebRegisterMemoryDialogViews();
  DebRegisterLandedDialogViews();
  DebRegisterFileDialogViews();
  DebRegisterModelessDialogViews();
  DebRegisterEnvironmentViews();
  DebRegisterSheetViews();
}
