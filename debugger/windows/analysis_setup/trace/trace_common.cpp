/*
 * Asks the bound target afresh for the facts the trace pages depend on, and holds their shared
 * message, refresh and text helpers.
 */
#include "debugger/windows/analysis_setup/trace/trace_common.h"

#include <cstdio>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/emulator/env_support.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/state/values.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/windows/analysis_setup/trace/trace_sheet.h"

namespace trcset {

int32_t monitor() { return CallWvdiEnvGetMonitorID(); }

bool family() {
  const int32_t m = monitor();
  return m == emu::kModel320 || m == emu::kModel328 || m == emu::kModel336;
}

bool fpga() { return (CallWvdi16EnvReadFPGAInfo() & 1) != 0; }

int32_t event_mode() {
  int32_t mode = 0;
  // The error is cleared here, or the next output() would print it for a page that goes on without
  // the mode.
  if (evt_get_mode(&mode) != 0) {
    err_clear();
    return -1;
  }
  return mode;
}

bool running() {
  CDebCore* core = DebGetCore();
  return core && core->IsTargetRunning();
}

void output() { DebShowPendingMessages(); }

void refresh_windows() {
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
}

// A page without a sheet, or in another kind of sheet, gives a null cast and marks nothing.
void mark_applied(ui::PropertyPage& page) {
  if (auto* s = dynamic_cast<CAnlTrcSetSheet*>(page.sheet())) s->applied = 1;
}

void make_active(ui::PropertyPage& page) {
  if (ui::PropertySheet* s = page.sheet()) {
    const int at = s->GetPageIndex(&page);
    if (at >= 0 && s->GetActiveIndex() != at) s->SetActivePage(at);
  }
}

std::string address_text(uint32_t word) {
  DebValue v;
  return v.SetIntAndFormat(&word);
}

// Access 3 gives read/write, and 2 gives four spaces and /write, so the columns line up; the ten
// characters and the terminator fit in 16 bytes.
std::string attribute_text(int32_t access) {
  char text[16];
  std::snprintf(text, sizeof text, "%4s/%5s", access & 1 ? "read" : "", access & 2 ? "write" : "");
  return text;
}

}  // namespace trcset
