#include "debugger/core/dialogs/event_sheet.h"

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/object/state_guard.h"
#include "ide/shared/host_link.h"

int DebCmdOpenEventSheet(const DebCmdRequest*) {
  CDebStateGuard guard;
  ide::DialogRequest sheet;
  sheet.name = kEventSheetName;
  // The sheet's pages depend on the emulator model.
  sheet.values = {CallWvdiEnvGetMonitorID()};
  DebShowDialog(sheet);
  return 0;
}
