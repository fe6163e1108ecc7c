#include "debugger/windows/bases/trees/session_host.h"

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/errors.h"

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
    const std::string shown = std::string(ui::text(message)) + text;
    const ui::Buttons buttons = message == kMsgLargeArray ? ui::Buttons::kOkCancel : ui::Buttons::kYesNo;
    const int answer = ui::message_box(shown, ui::Icon::kQuestion, buttons);
    return answer == ui::kOk || answer == ui::kYes;
  };
  host.clear_messages = [] { err_clear(); };
  host.output_messages = [] { DebShowPendingMessages(); };
  host.refresh_all_windows = [] {
    if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
  };
  return host;
}
