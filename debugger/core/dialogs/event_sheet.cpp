/*
 * Picks the event or sequencer sheet that suits the connected emulator, going by the monitor ID
 * and, on some models, the current event mode. Each command holds a CDebStateGuard for its whole
 * run, message boxes and sheets included. The event hit window is reached in two ways: the command
 * shows it through the dialog set, while refreshes and updates go through two hooks shared as
 * file-level pointers.
 */
#include "debugger/core/dialogs/event_sheet.h"

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/emulator/env_support.h"
#include "debugger/core/interp/message_boxes.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/analysis/sequencer.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "ide/shared/host_link.h"

namespace {

inline constexpr uint32_t kErrPerformanceMode = 1050, kErrSingleTraceMode = 1051, kErrMultiTraceMode = 1052,
                          kAskDeleteSequence = 9401;
inline constexpr int32_t kModeSingleTrace = 0, kModeMultiTrace = 1, kModePerformance = 2;
// Who set the sequencer events last on model 336: the transition dialogs.
inline constexpr int kSequenceByTransitions = 2;

// Both stay null until DebSetEventHitHooks is called, so a refresh or update before that does
// nothing and still returns 0.
void (*g_hit_rebuild)() = nullptr;
void (*g_hit_update)() = nullptr;

// The monitor ID travels as the sheet's only value. The result of DebShowDialog is dropped, so
// callers get 0 however the sheet was closed.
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
      // Starts at a value that matches no mode, so only a successful read can lead to a refusal.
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

int DebCmdSequence(const DebCmdRequest*) {
  CDebStateGuard guard;
  const int32_t model = CallWvdiEnvGetMonitorID();
  if (model == emu::kModel336) {
    if (seq_get_change_state() == kSequenceByTransitions) {
      // The three-level sheet cannot show a sequence of transitions.
      const auto any_on = [](int32_t max, int (*get)(int32_t, EventRecord*)) {
        // Event numbers run from 1 up to and including the maximum. A number whose read fails is
        // passed over as not enabled.
        for (int32_t n = 1; n <= max; ++n) {
          EventRecord r{};
          if (get(n, &r) == 0 && r.enabled == 1) return true;
        }
        return false;
      };
      const bool held = any_on(evt_code_max(), evt_get) || any_on(evt_data_max(), evt_get_data);
      // Drops errors that failed reads in the scan may have left, so they do not surface with the
      // question or the sheet.
      err_clear();
      if (held) {
        // Any answer but Yes leaves before the change state is reset, so the events stay and the
        // next command asks again.
        if (DebMessageBoxYesNo(kAskDeleteSequence, 0, 0) != ide::kAnswerYes) return -1;
        for (int32_t n = 1; n <= evt_code_max(); ++n) {
          EventRecord r{};
          if (evt_get(n, &r) == 0 && r.enabled != 0) evt_cancel(1, &n);
        }
        for (int32_t n = 1; n <= evt_data_max(); ++n) {
          EventRecord r{};
          if (evt_get_data(n, &r) == 0 && r.enabled != 0) evt_cancel_data(1, &n);
        }
        err_clear();
        // The windows are refreshed only after both kinds of event are cancelled, so they do not
        // show a half-deleted sequence.
        if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
      }
      // Also reached when no event was enabled; with the state at 0 the next command goes straight
      // to the sheet.
      seq_set_change_state(0);
    }
    return show(kSequencerSheetName);
  }
  // Model 336 has already returned, so this check covers the remaining models. If the mode cannot
  // be read, the messages are shown and the command carries on.
  int32_t mode = -1;
  if (evt_get_mode(&mode) != 0) DebShowPendingMessages();
  else if (mode == kModePerformance) return err_push(kErrPerformanceMode);
  if (model == emu::kModel328) return show(kSequencerSheetName);
  // The other targets show their sequence in the sequencer window.
  if (CDebCore* core = DebGetCore()) core->window_list().OpenKind(kKindSequence);
  return 0;
}
