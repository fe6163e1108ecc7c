/*
 * Ties the names of the analysis set-up dialogs to code that shows them and turns the view's
 * result into an OK or Cancel answer. Sheets are built while the request runs, but single dialogs
 * get their model from the caller: the sequencer page's RunDetail fills one, asks for it by name
 * and reads its fields after OK.
 */
#include "debugger/windows/analysis_setup/qt/analysis_views.h"

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/windows/analysis_setup/conditions/condition_dialogs.h"
#include "debugger/windows/analysis_setup/events/event_page.h"
#include "debugger/windows/analysis_setup/performance/performance_page.h"
#include "debugger/windows/analysis_setup/sequencer/probe_page.h"
#include "debugger/windows/analysis_setup/sequencer/transition_dialogs.h"
#include "debugger/windows/analysis_setup/trace/trace_sheet.h"
#include "debugger/windows/dialogs/qt/dialog_view.h"
#include "debugger/windows/dialogs/qt/sheet_view.h"

namespace {

template <class Sheet>
int run_sheet(ide::DialogRequest&) {
  // The sheet lives only for this call, so what its pages are to keep must have left it before the
  // return.
  Sheet sheet;
  // A sheet that ended up without pages answers Cancel and no view opens.
  if (sheet.GetPageCount() == 0) return ide::kAnswerCancel;
  DebSheetView view(sheet, DebDialogParent());
  return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
}

// A dialog whose model the caller fills and reads back.
template <class Dialog>
void register_model() {
  DebRegisterDialog<Dialog>(Dialog::kName,
                            std::function<int(Dialog&, ide::DialogRequest&)>([](Dialog& d, ide::DialogRequest&) {
                              // The view works on the caller's own model, so the edits are there
                              // when the request returns.
                              DebDialogView view(d, DebDialogParent());
                              return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
                            }));
}

}  // namespace

void DebRegisterAnalysisSetupViews() {
  DebRegisterAnalysisPictures();
  DebRegisterDialog(kEventSheetDialog, run_sheet<CAnlEvtSheet>);
  DebRegisterDialog(kSequencerSheetDialog, [](ide::DialogRequest& r) {
    // The sheet comes from AnlRunSequencerSheet; this callback only shows it.
    return AnlRunSequencerSheet(r, [](CAnlSeqSheet& sheet) {
      DebSheetView view(sheet, DebDialogParent());
      return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
    });
  });
  DebRegisterDialog(kPerformanceSheetDialog, run_sheet<CAnlPfmSheet>);
  register_model<CAnlSeqDetailDlg>();
  register_model<CAnlEvtDetailDlg>();
  register_model<CAnlWatchTrgDetailDlg>();
  register_model<CAnlSeqLevelDetailDlg>();
  register_model<CAnlSeqTransDlg>();
  register_model<CAnlSeqFromLevelDlg>();
  DebRegisterDialog(kTraceSheetDialog, [](ide::DialogRequest& r) {
    return AnlRunTraceSheet(r, [](CAnlTrcSetSheet& sheet) {
      if (sheet.GetPageCount() == 0) return ide::kAnswerCancel;
      DebSheetView view(sheet, DebDialogParent());
      return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
    });
  });
  register_model<CTrcTrgDetailDlg>();
  register_model<CAnlTrgDetailDlg>();
}
