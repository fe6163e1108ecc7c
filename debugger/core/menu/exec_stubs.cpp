// The core's run entries as the menu commands call them, until the
// execution thread gives them their bodies: a run is refused, so nothing
// touches the target behind the commands' backs.
#include "debugger/core/object/core.h"

int CDebCore::StartExecution(int, int, int) { return -1; }
int CDebCore::RunAndWait(int, int, int) { return -1; }
int CDebCore::StopExecution(int quick) { return exec_control_.StopExecution(quick); }
int CDebCore::IsTargetRunning() const { return exec_control_.IsRunning(); }
