#include "debugger/core/dialogs/event_sheet.h"

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/emulator/env_support.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "ide/shared/host_link.h"

namespace {

inline constexpr uint32_t kErrSingleTraceMode = 1051, kErrMultiTraceMode = 1052;
inline constexpr int32_t kModeSingleTrace = 0, kModeMultiTrace = 1;

void (*g_hit_rebuild)() = nullptr;
void (*g_hit_update)() = nullptr;

int show(const char* name) {
  ide::DialogRequest sheet;
  sheet.name = name;
  sheet.values = {CallWvdiEnvGetMonitorID()};
  DebShowDialog(sheet);
  return 0;
}

}  // namespace

int DebCmdOpenEventSheet(const DebCmdRequest*) {
  CDebStateGuard guard;
  switch (CallWvdiEnvGetMonitorID()) {
    case emu::kModel320: return 0;
    case emu::kModel336: return show(kPerformanceSheetName);
    case emu::kModel328: {
      int32_t mode = -1;
      // A mode that cannot be read is told, and the sheet opens anyway.
      if (evt_get_mode(&mode) != 0) DebShowPendingMessages();
      else if (mode == kModeSingleTrace) return err_push(kErrSingleTraceMode);
      else if (mode == kModeMultiTrace) return err_push(kErrMultiTraceMode);
      return show(kPerformanceSheetName);
    }
    default: return show(kEventSheetName);
  }
}

int DebCmdOpenSeqSheet(const DebCmdRequest*) {
  CDebStateGuard guard;
  return show(kSequencerSheetName);
}

int DebCmdEventHitInfo(const DebCmdRequest*) {
  CDebStateGuard guard;
  CDebDialogSet& set = DebDialogSet();
  if (!set.created() || !set.member(CDebDialogSet::kEventHit)) return 0;
  set.Show(CDebDialogSet::kEventHit, false);
  return 0;
}

void DebSetEventHitHooks(void (*rebuild)(), void (*update)()) {
  g_hit_rebuild = rebuild;
  g_hit_update = update;
}

int DebEventHitRefresh() {
  if (g_hit_rebuild) g_hit_rebuild();
  return 0;
}

int DebEventHitUpdate() {
  if (g_hit_update) g_hit_update();
  return 0;
}
