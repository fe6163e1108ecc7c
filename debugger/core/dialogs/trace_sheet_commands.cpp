/*
 * Opens the trace set-up sheet on the page that fits the command and the emulator. Each handler
 * passes its own command number to show, which asks DebTraceStartPage for the page and sends it as
 * the request's only value. The choice depends on the monitor ID, the FPGA bit and, for the
 * trigger command, the event mode.
 */
#include "debugger/core/dialogs/trace_sheet_commands.h"

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/emulator/env_support.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"

namespace {

inline constexpr int kRefused = -1;
inline constexpr int32_t kModeMultiTrace = 1;

int show(int command) {
  CDebStateGuard guard;
  ide::DialogRequest sheet;
  sheet.name = kTraceSheetName;
  sheet.values = {DebTraceStartPage(command)};
  return DebShowDialog(sheet) == kRefused ? -1 : 0;
}

bool fpga() { return (CallWvdi16EnvReadFPGAInfo() & 1) != 0; }

bool multi_trace_mode() {
  int32_t mode = 0;
  // A mode that cannot be read counts as not multi-trace, and its message is dropped.
  if (evt_get_mode(&mode) != 0) {
    err_clear();
    return false;
  }
  return mode == kModeMultiTrace;
}

}  // namespace

int DebTraceStartPage(int command) {
  const bool adapter = CallWvdiEnvGetMonitorID() == emu::kModel336;
  switch (command) {
    case 35456: return adapter && !fpga() ? kTracePageAdapterFilter : kTracePageFilter;
    case 35457:
      // Decided before the FPGA bit, so the event mode is not asked for on this model.
      if (adapter) return kTracePageAdapterTrigger;
      return fpga() && multi_trace_mode() ? kTracePageMultiTrigger : kTracePageTrigger;
    // With the FPGA bit the sheet holds the families' multi-trace page.
    case 35465: return fpga() ? kTracePageFamilyMultiTrace : kTracePageMultiTrace;
    default: return kTracePageTrace;
  }
}

int DebCmdTrace35444(const DebCmdRequest*) { return show(35444); }
int DebCmdTraceFilter(const DebCmdRequest*) { return show(35456); }
int DebCmdTraceTrigger(const DebCmdRequest*) { return show(35457); }
int DebCmdMultiTraceSettings(const DebCmdRequest*) { return show(35465); }
