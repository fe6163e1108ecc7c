// The break-point sheet and its detail dialogs, the memory-map sheet and
// its area dialog, run by request.
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/windows/dialogs/qt/dialog_view.h"
#include "debugger/windows/dialogs/qt/sheet_view.h"
#include "debugger/windows/dialogs/qt/views.h"
#include "debugger/windows/sheets/breaks/break_sheet.h"
#include "debugger/windows/sheets/breaks/event_list.h"
#include "debugger/windows/sheets/maps/add_map.h"
#include "debugger/windows/sheets/maps/map_sheet.h"

namespace {

// Used as a handler by itself: the dialog is created anew for each request and nothing of it is
// handed back but the answer.
template <class Dialog>
int run_event_list(ide::DialogRequest&) {
  Dialog d;
  DebDialogView view(d, DebDialogParent());
  return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
}

// A dialog whose model the page keeps.
template <class Dialog>
void register_model(const char* name) {
  // The dialog arrives by reference and belongs to the caller, which can read the results from it
  // after the view has closed. The handler itself creates only the view.
  DebRegisterDialog<Dialog>(name, std::function<int(Dialog&, ide::DialogRequest&)>([](Dialog& d, ide::DialogRequest&) {
                              DebDialogView view(d, DebDialogParent());
                              return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
                            }));
}

}  // namespace

// Ties each dialog name to a handler that runs the Qt view until it closes. The handlers turn
// ui::kOk into kAnswerOk and any other result into kAnswerCancel. A new dialog with a model of its
// own needs the typed form; one built from the request uses the plain form.
void DebRegisterSheetViews() {
  DebRegisterDialog(kBreakSheetName, [](ide::DialogRequest& r) {
    std::unique_ptr<CRunBrkSheet> sheet = DebBreakSheetOf(r);
    // A request that yields no sheet counts as cancelled, and no window appears.
    if (!sheet) return ide::kAnswerCancel;
    // The view works on the sheet by reference. The sheet is declared first, so it is destroyed
    // after the view.
    DebSheetView view(*sheet, DebDialogParent());
    return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
  });
  // Does the same as register_model would for this type.
  DebRegisterDialog<CRunBrkDetailDlg>(
      CRunBrkDetailDlg::kName, std::function<int(CRunBrkDetailDlg&, ide::DialogRequest&)>(
                                   [](CRunBrkDetailDlg& d, ide::DialogRequest&) {
                                     DebDialogView view(d, DebDialogParent());
                                     return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
                                   }));
  register_model<CRunBrkWatchDetailDlg>(CRunBrkWatchDetailDlg::kName);
  register_model<CRunBrkHardDetailDlg>(CRunBrkHardDetailDlg::kName);
  register_model<CRunBrkDataDetailDlg>(CRunBrkDataDetailDlg::kName);
  DebRegisterDialog(CEvtListDlg::kName, run_event_list<CEvtListDlg>);
  DebRegisterDialog(CEvtListExDlg::kName, run_event_list<CEvtListExDlg>);
  DebRegisterDialog(kAddMapSheetName, [](ide::DialogRequest& r) {
    // The optional must stay in this scope for the whole run, because the sheet is given a pointer
    // to the area inside it. Without an area the sheet gets null, as when the tests open it on
    // nothing.
    const std::optional<map_area> area = DebMapAreaOf(r);
    CSetupAddMapSheet sheet(area ? &*area : nullptr);
    DebSheetView view(sheet, DebDialogParent());
    return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
  });
  DebRegisterDialog(kMirrorDialogName, [](ide::DialogRequest& r) {
    const std::optional<map_area> area = DebMapAreaOf(r);
    // As above, the area has to outlive the dialog built on it; null is passed when the request
    // carries none.
    CSetupMirrorAreaDlg d(area ? &*area : nullptr);
    DebDialogView view(d, DebDialogParent());
    return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
  });
  DebRegisterDialog(kMapSheetName, [](ide::DialogRequest& r) {
    std::unique_ptr<CSetupMapSheet> sheet = DebMapSheetOf(r);
    if (!sheet) return ide::kAnswerCancel;
    DebSheetView view(*sheet, DebDialogParent());
    // Reset is this sheet's OK button and leaves it open, so closing it normally ends here as
    // Cancel.
    return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
  });
  DebRegisterDialog<CSetupMapAreaDlg>(
      CSetupMapAreaDlg::kName, std::function<int(CSetupMapAreaDlg&, ide::DialogRequest&)>(
                                   [](CSetupMapAreaDlg& d, ide::DialogRequest&) {
                                     // The list page's Settings command reaches this handler with
                                     // a dialog already set to the selected area.
                                     DebDialogView view(d, DebDialogParent());
                                     return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
                                   }));
}
