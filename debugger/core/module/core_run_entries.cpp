// The core's run operations until the execution thread exists: a run
// cannot start, and a stop asks the engine as the session end does.
#include "debugger/core/object/core.h"
#include "debugger/engine/errors.h"

namespace {
inline constexpr uint32_t kErrNoThread = 8707;
}

int CDebCore::StartExecution(int, int, int) { return err_push(kErrNoThread); }
int CDebCore::RunAndWait(int, int, int) { return err_push(kErrNoThread); }
int CDebCore::StopExecution(int quick) { return exec_control_.StopExecution(quick); }
int CDebCore::IsTargetRunning() const { return exec_control_.IsRunning(); }
