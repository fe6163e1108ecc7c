#include "debugger/windows/bases/trees/session_host.h"

#include "common/ui/model/resources.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/symbols/engine_queries.h"
#include "ide/shared/host_link.h"

namespace {

inline constexpr char kEditVariableName[] = "CEditVariableDlg", kArrayRangeName[] = "CViewArrayRangeDlg";

}  // namespace

VarTreeHost DebSessionVarTreeHost() {
  VarTreeHost host;
  host.settings = [] {
    VarTreeSettings s;
    if (CDebCore* core = DebGetCore()) {
      const SetupEnvironment& e = core->setup().environment();
      s.check = e.watch_check;
      s.check_size = e.watch_check_size;
      s.mbuf = e.watch_mbuf;
      s.mode = e.watch_mode;
      s.watch_window = e.monitor_watch;
    }
    return s;
  };
  host.ask = [](int message, const std::string& text) {
    const int style = message == kMsgLargeArray ? kBoxOkCancel : kBoxYesNo;
    const int answer = DebMessageBox(static_cast<uint32_t>(message), style, text);
    return answer == ide::kAnswerOk || answer == ide::kAnswerYes;
  };
  // A target without the watch-read mode answers 0 without the export or
  // with a message of its own: nothing changes, and no message is left.
  host.watch_read = [](bool on) {
    const int32_t before = err_count();
    on ? CallWvdiMemSetWatchInf() : CallWvdiMemClearWatchInf();
    while (err_count() > before) err_remove(err_count() - 1);
  };
  host.ide_monitoring = [](bool on) { CallUviFrmEnableMonitoring(on ? 1 : 0); };
  // The sheet's pages come with the dialogs of the debugger; until then
  // the host is asked for it and its display type is taken on OK.
  host.variable_properties = [](VarPropertyPage& page) {
    ide::DialogRequest sheet;
    sheet.name = kPropertySheetName;
    sheet.page = kSheetVariable;
    sheet.texts = {page.expression, page.value, page.address};
    sheet.values = {kCaptionVariableSheet, page.radix, page.type_fixed ? 1 : 0, page.display_type};
    if (DebShowDialog(sheet) != ide::kAnswerOk) return false;
    if (sheet.values.size() > 3) page.display_type = sheet.values[3];
    return true;
  };
  // The edit-variable dialog, in the request's form the dialog's view
  // reads: it starts from the item's current value in the item's width,
  // and gives back its value record as text for the tree to write. Both
  // dialogs are the module's own: a host without them leaves the edit
  // undone and the range preset.
  host.edit_value = [](VarEditValue& edit) {
    if (!DebHasDialogRunner(kEditVariableName)) return false;
    ide::DialogRequest d;
    d.name = kEditVariableName;
    d.texts = {edit.name, edit.text};
    d.values = {edit.radix, edit.size, edit.floating ? 1 : 0, edit.has_number ? 1 : 0,
                static_cast<int32_t>(edit.number)};
    if (DebShowDialog(d) != ide::kAnswerOk || d.texts.size() < 2) return false;
    edit.text = d.texts[1];
    return true;
  };
  host.array_range = [](const std::string& caption, int count, int& first, int& last) {
    if (!DebHasDialogRunner(kArrayRangeName)) return true;
    ide::DialogRequest d;
    d.name = kArrayRangeName;
    d.texts = {caption};
    d.values = {count, first, last};
    if (DebShowDialog(d) != ide::kAnswerOk || d.values.size() < 3) return false;
    first = d.values[1];
    last = d.values[2];
    return true;
  };
  host.property_sheet = [](int kind, int caption, const std::vector<std::string>& texts) {
    DebShowPropertySheet(kind, static_cast<uint32_t>(caption), texts);
  };
  host.input_radix = [] { return radix_get_cmd(); };
  // The trees' commands follow the debugger's rule as its menus do (the
  // edit command is not offered while the target runs).
  host.command_enabled = [](int id) { return DebIsCommandEnabled(id) != 0; };
  host.clear_messages = [] { err_clear(); };
  host.output_messages = [] { DebShowPendingMessages(); };
  host.refresh_all_windows = [] {
    if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
  };
  // A find's found or not found goes where the source windows' goes.
  host.status_text = [](int id) {
    if (ide::HostServicesLink* link = ide::host()) link->set_pane_text(kPaneStatus, std::string(ui::text(id)));
  };
  return host;
}
