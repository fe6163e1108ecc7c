/*
 * Passes the core's requests around a logged run on to the one RAM-checker document. The holder
 * creates documents through the given function, and document() looks the first one up anew for
 * each request, so a closed window is met with a neutral answer instead of a stale pointer.
 */
#include "debugger/windows/analysis/ramcheck/ramcheck_kind.h"

#include "debugger/core/windows/window_list.h"
#include "debugger/engine/emulator/ram_checker.h"

CRChkWindowKind::CRChkWindowKind(int32_t id, std::shared_ptr<RamCheckPort> port)
    : CDebKindHolder(id, [port](int32_t) { return std::make_unique<CRChkDoc>(port); }), port_(port) {}

CRChkDoc* CRChkWindowKind::document() const {
  return documents().empty() ? nullptr : dynamic_cast<CRChkDoc*>(documents().front().get());
}

// Returns 0 and leaves the period untouched when there is nothing to monitor. An interval of zero
// or less falls back to 100 milliseconds.
int CRChkWindowKind::GetMonitoringPeriod(int& milliseconds) {
  CRChkDoc* doc = document();
  if (!doc) return 0;
  RamCheckPort& port = doc->port();
  if (!port.CommandEnabled(kCmdRamCheckWindow) || !port.Usable() || !port.IsEnabled()) return 0;
  milliseconds = ramchk_state().monitor_interval > 0 ? ramchk_state().monitor_interval : 100;
  return 1;
}

int CRChkWindowKind::StartLog() {
  CRChkDoc* doc = document();
  // Without a window (a host without a display) the GO runs unlogged.
  if (!doc || !doc->port().IsEnabled()) return 1;
  return doc->StartLog();
}

int CRChkWindowKind::WriteLogHeader() {
  CRChkDoc* doc = document();
  return doc ? doc->WriteLogHeader() : 0;
}

int CRChkWindowKind::UpdateLog() {
  CRChkDoc* doc = document();
  return doc ? doc->UpdateLog() : 0;
}

int CRChkWindowKind::StopLog() {
  CRChkDoc* doc = document();
  // Without a document there is no file to close, so this counts as success.
  return doc ? doc->StopLog() : 0;
}

void DebRegisterRamCheckWindow() {
  DebRegisterWindowKind(kKindRamCheck, [](int32_t id) { return std::make_unique<CRChkWindowKind>(id); });
}
