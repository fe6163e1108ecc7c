#include "debugger/core/dialogs/event_sheet.h"

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/object/state_guard.h"
#include "ide/shared/host_link.h"

int DebCmdOpenEventSheet(const DebCmdRequest*) {
  CDebStateGuard guard;
  ide::HostServicesLink* host = ide::host();
  if (!host) return 0;
  ide::DialogRequest sheet;
  sheet.name = kEventSheetName;
  // The sheet's pages depend on the emulator model.
  sheet.values = {CallWvdiEnvGetMonitorID()};
  host->dialog(sheet);
  return 0;
}
