#include "debugger/core/exec/run_operations.h"

#include "debugger/core/object/core.h"
#include "debugger/engine/commands/run_operations.h"
#include "debugger/engine/commands/run_settings.h"
#include "debugger/engine/errors.h"

namespace {

inline constexpr uint32_t kStartMasked = 1, kStartTrace = 2, kStartSkipInterrupt = 4;

RunSetup setup_of(const RunRequest& r) {
  RunSetup s;
  switch (r.kind) {
    case kRunRequestStepInto: s.kind = kExecStepIn; break;
    case kRunRequestStepOver: s.kind = kExecStepOver; break;
    case kRunRequestReturn: s.kind = kExecStepOut; break;
    default: s.kind = kExecGo; break;
  }
  const bool go = s.kind == kExecGo || s.kind == kExecStepOut;
  s.step_unit = go ? 0 : r.step_mode;
  s.count = r.count;
  s.flags = (r.mask == kMaskOn ? kStartMasked : 0) |
            (go ? (r.trace_control == kTraceOn ? kStartTrace : 0) : (r.int_skip == kIntSkipOn ? kStartSkipInterrupt : 0));
  return s;
}

int run(const RunRequest& r) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  const int result = core->RunAndWait(setup_of(r));
  return result == 0 && err_count() == 0 ? 0 : -1;
}

int is_running() {
  const CDebCore* core = DebGetCore();
  return core ? core->IsTargetRunning() : 0;
}

constexpr RunOperations kOperations{run, is_running, nullptr, nullptr};

}  // namespace

void install_core_run_operations(bool on) { install_run_operations(on ? &kOperations : nullptr); }
