// The dialogs that stay open beside the windows: the dialog set's hook
// makes a member's window when its command opens it, gives it the focus
// when it is open, shows its contents again after a stop and takes it away
// when the session closes its windows.
#include "debugger/windows/dialogs/landed/landed_dialogs.h"
#include "debugger/windows/dialogs/qt/dialog_view.h"
#include "debugger/windows/dialogs/qt/sheet_view.h"
#include "debugger/windows/sheets/trace_search/trace_search_sheet.h"
#include "debugger/windows/dialogs/qt/views.h"

#include <QPointer>
#include <map>
#include <memory>
#include <string>

namespace {

struct Window {
  QPointer<DebDialogView> view;
  // A member that is a property sheet (the trace search).
  QPointer<DebSheetView> sheet;
  // The view model over one of the core's models, when the member has no
  // view model of its own.
  std::unique_ptr<DebModalDialog> adapter;
};

std::map<std::string, Window>& windows() {
  static std::map<std::string, Window> w;
  return w;
}

// The view model of a member: its own, or one made over the core's model.
DebModalDialog* model_of(const std::string& name, Window& w) {
  CDebDialogSet& set = DebDialogSet();
  if (name == CLineAsmDlg::kName && set.line_assemble()) w.adapter = std::make_unique<LineAssembleDialog>(*set.line_assemble());
  else if (name == CCallStackDlg::kName && set.call_stack()) w.adapter = std::make_unique<CallStackDialog>(*set.call_stack());
  else if (name == FindState::kName) w.adapter = std::make_unique<FindDialog>(set.find());
  if (w.adapter) {
    w.adapter->OnInitDialog();
    return w.adapter.get();
  }
  for (int m = 0; m < CDebDialogSet::kMemberCount; ++m) {
    const auto member = static_cast<CDebDialogSet::Member>(m);
    if (name == CDebDialogSet::NameOf(member)) return dynamic_cast<DebModalDialog*>(set.member(member));
  }
  return nullptr;
}

void destroy(Window& w) {
  delete w.view.data();
  delete w.sheet.data();
  w.adapter.reset();
}

void show_member(const char* name, CDebDialogSet::Showing how, bool centred) {
  Window& w = windows()[name];
  using S = CDebDialogSet::Showing;
  switch (how) {
    case S::kDestroy: destroy(w); return;
    case S::kFocus:
      if (w.view) w.view->show_modeless(false);
      if (w.sheet) w.sheet->raise(), w.sheet->activateWindow();
      return;
    case S::kRefresh:
      if (!w.view) return;
      if (auto* stack = dynamic_cast<CallStackDialog*>(w.adapter.get())) stack->sync();
      w.view->binding().push();
      return;
    case S::kCreate: {
      destroy(w);
      if (auto* search = DebDialogSet().model<TraceSearchMember>(CDebDialogSet::kTraceSearch);
          search && std::string(name) == TraceSearchMember::kName) {
        if (!search->sheet() || search->sheet()->GetPageCount() == 0) return;
        w.sheet = new DebSheetView(*search->sheet(), DebDialogParent());
        w.sheet->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(w.sheet.data(), &QDialog::finished, [search] { search->open = 0; });
        if (!w.sheet->open_modeless()) destroy(w);
        return;
      }
      DebModalDialog* model = model_of(name, w);
      if (!model) return;
      w.view = new DebDialogView(*model, DebDialogParent(), DebDialogView::Kind::kModeless);
      w.view->show_modeless(centred);
      return;
    }
  }
}

}  // namespace

void DebRegisterModelessDialogViews() { DebDialogSet().set_host(show_member); }
