#include "debugger/windows/bases/trees/session_host.h"

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/symbols/engine_queries.h"
#include "ide/shared/host_link.h"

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
    ide::HostServicesLink* link = ide::host();
    if (!link) return false;
    ide::DialogRequest sheet;
    sheet.name = kPropertySheetName;
    sheet.page = kSheetVariable;
    sheet.texts = {page.expression, page.value, page.address};
    sheet.values = {kCaptionVariableSheet, page.radix, page.type_fixed ? 1 : 0, page.display_type};
    if (link->dialog(sheet) != ide::kAnswerOk) return false;
    if (sheet.values.size() > 3) page.display_type = sheet.values[3];
    return true;
  };
  host.property_sheet = [](int kind, int caption, const std::vector<std::string>& texts) {
    ide::HostServicesLink* link = ide::host();
    if (!link) return;
    ide::DialogRequest sheet;
    sheet.name = kPropertySheetName;
    sheet.page = kind;
    sheet.texts = texts;
    sheet.values = {caption};
    link->dialog(sheet);
  };
  host.input_radix = [] { return radix_get_cmd(); };
  host.clear_messages = [] { err_clear(); };
  host.output_messages = [] { DebShowPendingMessages(); };
  host.refresh_all_windows = [] {
    if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
  };
  return host;
}
