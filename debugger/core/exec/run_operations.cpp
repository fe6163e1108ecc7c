#include "debugger/core/exec/run_operations.h"

#include "debugger/core/menu/watch_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/commands/run_operations.h"
#include "debugger/engine/commands/run_settings.h"
#include "debugger/engine/errors.h"

namespace {

inline constexpr uint32_t kStartMasked = 1, kStartTrace = 2, kStartSkipInterrupt = 4;
inline constexpr int32_t kWatchTypedMode = 2, kWatchNoExtra = -65534;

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

// SET WATCH through the watch body the exported API uses: the window's
// number, the radix and the element range as its attribute record, the
// type as its type code, the display mode by the type (typed when one is
// named).
int watch_add(const WatchRequest& w) {
  if (!w.expression || !*w.expression) return -1;
  int32_t words[kWatchWordCount] = {};
  words[kWatchWindowWord] = w.window;
  words[kWatchExpandWord] = 1;
  words[kWatchRadixWord] = w.radix;
  words[kWatchFirstWord] = w.first;
  words[kWatchSecondWord] = w.last;
  words[kWatchExtra1Word] = kWatchNoExtra;
  DebCmdRequest r;
  r.flags = kRequestText | kRequestRecord;
  r.text = w.expression;
  r.record = words;
  if (w.type >= 0) {
    r.flags |= kRequestValue | kRequestValue3;
    r.value = kWatchTypedMode;
    r.value3 = w.type;
  }
  return DebCmdWatchAddItem(&r);
}

int watch_cancel(int32_t window, const char* expression) {
  DebCmdRequest r;
  r.flags = kRequestText | kRequestValue;
  r.text = expression ? expression : "";
  r.value = window;
  return DebCmdWatchRemoveItem(&r);
}

constexpr RunOperations kOperations{run, is_running, watch_add, watch_cancel};

}  // namespace

void install_core_run_operations(bool on) { install_run_operations(on ? &kOperations : nullptr); }
