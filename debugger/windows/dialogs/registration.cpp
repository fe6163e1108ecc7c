/*
 * Registers the dialog texts and gives the dialog set one maker for each of four modeless dialogs.
 * A maker builds its model when it is called, so no dialog exists yet after registration.
 */
#include "debugger/windows/dialogs/registration.h"

#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/dialogs/landed/landed_dialogs.h"
#include "debugger/windows/dialogs/memory/memory_dialogs.h"

void DebRegisterDialogModels() {
  static bool done = false;
  if (done) return;
  done = true;
  // DebRegisterDialogViews makes this call too, under its own flag.
  DebRegisterDialogTexts();
  CDebDialogSet::RegisterMaker(CDebDialogSet::kMemorySearch, [] { return std::make_unique<CViewMemSearchDlg>(); });
  CDebDialogSet::RegisterMaker(CDebDialogSet::kMemoryCompare, [] { return std::make_unique<CViewMemCompareDlg>(); });
  CDebDialogSet::RegisterMaker(CDebDialogSet::kMemoryEdit, [] { return std::make_unique<CViewMemEditDlg>(); });
  CDebDialogSet::RegisterMaker(CDebDialogSet::kBackTrace, [] { return std::make_unique<BackTraceDialog>(); });
}
