#include "debugger/windows/bases/services/window_output.h"

#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/interp/command_output.h"
#include "debugger/core/object/core.h"

namespace {

// The records need the host's main window; the line records of kind 18
// also a session. The command window is opened for them when it is not.
int send(int32_t kind, const std::string& text, bool needs_session, bool opens) {
  if (!DebGetMainWnd()) return 0;
  CDebCore* core = DebGetCore();
  if (needs_session && !(core && core->IsSessionOpen())) return 0;
  if (opens && core && !DebCommandWindowOpen()) core->window_list().OpenKind(kCommandWindowKind);
  DebCommandOutput(kind, text);
  return 0;
}

}  // namespace

int DebCmdWndRequest16(const std::string& text) { return send(kOutEcho, text, false, true); }
int DebCmdWndRequest17(const std::string& text) { return send(kOutPart, text, false, true); }
int DebCmdWndRequest18(const std::string& text) { return send(kOutLine, text, true, true); }
int DebCmdWndNewLine() { return send(kOutPart, "\n", false, true); }
int DebCmdWndRequest31(const std::string& text) { return send(kOutRecord, text, false, false); }

int DebCmdWndOutputIfOpen(const std::string& text) {
  if (DebGetMainWnd() && DebCommandWindowOpen()) DebCommandOutput(kOutLine, text);
  return 0;
}

int DebOutputTargetText(const std::string& text) {
  if (DebGetEchoFlag()) {
    CallUviCmnDisplayString((text + "\n").c_str(), 0);
    return 0;
  }
  return DebCmdWndOutputIfOpen(text);
}

// The flag is the session's "@OM" option, which the core keeps.
void DebSetEchoFlag(int value) {
  if (CDebCore* core = DebGetCore()) core->SetOmOption(value ? 1 : 0);
}

int DebGetEchoFlag() {
  CDebCore* core = DebGetCore();
  return core && core->GetOmOption() ? 1 : 0;
}
