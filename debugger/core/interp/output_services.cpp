#include "debugger/core/interp/output_services.h"

#include <cstring>

#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/exec/gui_calls.h"
#include "debugger/core/interp/command_output.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/engine/host_services.h"
#include "platform/clock.h"

namespace {

inline constexpr size_t kOutputLineRoom = 2048;
inline constexpr int32_t kDisplayFlag = 0;

}  // namespace

std::string DebStampedLine(const char* text) {
  if (!DebGetTimeStamp()) return text ? text : "";
  char now[16] = "";
  plat::local_time_ms_text(now);
  return std::string(now) + " : " + (text ? text : "");
}

void DebCorePrintLine(const char* line) {
  if (!line) return;
  // The window is the GUI thread's: a line the engine prints during a run
  // is shown there, in order with the run's other output.
  if (on_exec_thread()) {
    post_to_gui_thread([copy = std::string(line)] {
      CDebStateGuard guard;
      DebCorePrintLine(copy.c_str());
    });
    return;
  }
  CDebCore* core = DebGetCore();
  if (core && core->IsSessionOpen() && DebGetMainWnd() && !DebCommandWindowOpen())
    core->window_list().OpenKind(kCommandWindowKind);
  DebCommandOutput(kOutLine, line);
}

int DebPrintRecord(const char* text) {
  if (DebGetMainWnd() && text) DebCommandOutput(kOutRecord, text);
  return 0;
}

int DebOutputMessage(const char* text) {
  if (DebCommandWindowOpen()) DebCommandOutput(kOutLine, DebStampedLine(text));
  return 0;
}

int DebOutputLine(const char* text) {
  std::string line = DebStampedLine(text);
  if (line.size() >= kOutputLineRoom) line.resize(kOutputLineRoom - 1);
  CDebCore* core = DebGetCore();
  if (core && core->GetOmOption()) {
    line += '\n';
    CallUviCmnDisplayString(line.c_str(), kDisplayFlag);
    return 0;
  }
  if (DebCommandWindowOpen()) DebCommandOutput(kOutLine, line);
  return 0;
}
