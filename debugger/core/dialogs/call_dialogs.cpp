/*
 * Runs the two function-call dialogs as host requests and connects them to the engine's call
 * state. The last call text lives in one function-local string, so it outlasts each dialog object:
 * set-up copies it into the model, and a call the engine accepts is written back to it. Confirming
 * sets the call up first and then starts the target. The result dialog only reads what the engine
 * holds when it is set up.
 */
#include "debugger/core/dialogs/call_dialogs.h"

#include "common/ui/model/resources.h"
#include "debugger/core/dialogs/host_dialog.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/call/call_command.h"
#include "debugger/engine/call/call_frame.h"
#include "ide/shared/host_link.h"

namespace {

// Strings 9093 and 9094, and the template's texts.
const char* function_label() { return ui::in_language("Function:", "関数:"); }
const char* result_label() { return ui::in_language("Result:", "結果:"); }
inline constexpr int32_t kRunGo = 1;

std::string& last_call() {
  static std::string text;
  return text;
}

void remember(const std::string& text) { last_call() = text.substr(0, CFuncCallDlg::kLastCallLength); }

}  // namespace

CFuncCallDlg::CFuncCallDlg(const char* text) {
  if (text) remember(text);
}

const std::string& CFuncCallDlg::LastCallText() { return last_call(); }

void CFuncCallDlg::OnInitDialog() {
  call_text = last_call();
  call_func_set_mode(show_value ? 1 : 0);
}

void CFuncCallDlg::OnShowValueClicked(int checked) {
  show_value = checked ? 1 : 0;
  call_func_set_mode(show_value);
}

int CFuncCallDlg::OnOK() {
  CDebCore* core = DebGetCore();
  // The core is tested first, so without one no call is set up that nothing could start.
  if (!core || call_func_run(call_text.c_str(), 0) != 0) {
    DebShowPendingMessages();
    return 0;
  }
  // Stored once the engine has accepted the text, so a rejected call never replaces the last one,
  // while a failed start still keeps it.
  remember(call_text);
  if (core->StartExecution(kRunGo, 0, 1) != 0) {
    DebShowPendingMessages();
    return 0;
  }
  return 1;
}

int CFuncCallDlg::DoModal() {
  return DebRunHostDialog(
      *this, kName, [this] { OnInitDialog(); },
      [this](ide::DialogRequest& d) {
        d.texts = {call_text};
        d.values = {show_value};
      },
      [this](const ide::DialogRequest& d, int answer) {
        // The text and the box are kept whichever button left the dialog;
        // the box was clicked if the user left it changed.
        if (!d.texts.empty()) call_text = d.texts[0];
        // Both sides are reduced to true or false, so a host value of 2 against a stored 1 is no
        // change and the engine's mode is not set again.
        if (!d.values.empty() && (d.values[0] != 0) != (show_value != 0)) OnShowValueClicked(d.values[0]);
        return answer != ide::kAnswerOk || OnOK();
      });
}

void CFuncResultDlg::OnInitDialog() {
  function = function_label();
  result = result_label();
  call_active = call_func_active();
  const char* name = call_func_name();
  const char* value = call_func_result_text();
  // Without a name or a value both labels stay bare and the windows are not refreshed.
  if (!name || !value) return;
  function.append(" ").append(name);
  result.append(" ").append(value);
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
}

int CFuncResultDlg::DoModal() {
  return DebRunHostDialog(
      *this, kName, [this] { OnInitDialog(); }, [this](ide::DialogRequest& d) { d.texts = {function, result}; },
      [](const ide::DialogRequest&, int) { return true; });
}
