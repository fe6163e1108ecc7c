/*
 * Connects the event sheet's dialog request to a Qt window: run_sheet builds the sheet, runs its
 * view and turns the result into the IDE's answer.
 */
#include "debugger/windows/analysis-setup/qt/analysis_views.h"

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/windows/analysis-setup/events/event_page.h"
#include "debugger/windows/dialogs/qt/dialog_view.h"
#include "debugger/windows/dialogs/qt/sheet_view.h"

namespace {

template <class Sheet>
int run_sheet(ide::DialogRequest&) {
  Sheet sheet;
  // A sheet without pages answers Cancel and opens no window.
  if (sheet.GetPageCount() == 0) return ide::kAnswerCancel;
  DebSheetView view(sheet, DebDialogParent());
  return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
}

}  // namespace

void DebRegisterAnalysisSetupViews() {
  DebRegisterDialog(kEventSheetDialog, run_sheet<CAnlEvtSheet>);
}
