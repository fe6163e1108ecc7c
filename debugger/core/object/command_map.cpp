// The core's command routing: the availability rule over the engine's
// list of availability words, and the handlers that run a command's body
// the way every menu command runs.
#include "debugger/core/object/command_map.h"

#include <algorithm>
#include <iterator>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/object/command_table.h"
#include "debugger/core/object/command_update.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/engine/call/call_frame.h"
#include "debugger/engine/rtos/kernel_symbols.h"
#include "debugger/engine/target/menu_availability.h"

namespace {

// The real-time OS layer offers no task trace in this system.
inline constexpr int kTaskTraceSupported = 0;

struct BarToggle {
  uint16_t command;
  uint32_t control_id;
};
inline constexpr BarToggle kBarToggles[] = {{35493, 59426}, {35494, 59427}, {35535, 59445}};

bool listed(const int* list, int id) {
  for (; *list != -1; ++list)
    if (*list == id) return true;
  return false;
}

// A plain command: the body under the guard, with the request the row
// names, then its progress box closed and its messages shown.
int run_handler(const CommandRow& row) {
  CDebStateGuard guard;
  DebCmdRequest request;
  request.flags = row.request.flags;
  request.value = row.request.value;
  row.body(row.request.flags ? &request : nullptr);
  if (row.handling & kEndsProgress)
    if (CDebCore* core = DebGetCore()) core->EndProgress();
  if (!(row.handling & kQuiet)) DebShowPendingMessages();
  return 1;
}

}  // namespace

int DebIsCommandEnabled(int id) {
  const int index = menu_cmd_index(id);
  if (index < 0) return 0;
  CDebCore* core = DebGetCore();
  const int running = core ? core->IsTargetRunning() : 0;
  // Only rows that need the kernel look its symbol up (the engine caches
  // the answer until the next program).
  int kernel = 0;
  if ((menu_word(id) & kMenuNeedsKernel) && core && core->IsSessionOpen()) kernel = rtos_has_task_debug() ? 1 : 0;
  if (!menu_cmd_allowed(index, running, kernel)) return 0;
  if (listed(kTaskTraceCommands, id)) return kTaskTraceSupported;
  if (listed(kCallClearCommands, id)) return call_func_active() ? 1 : 0;
  if (listed(kFunctionCallCommands, id)) return call_func_active() ? 0 : 1;
  return 1;
}

CommandAvailability DebCommandAvailability(int id) {
  CommandAvailability a;
  if (menu_cmd_index(id) < 0) return {CommandRefusal::kUnknown, 0};
  const uint32_t word = menu_word(id);
  CDebCore* core = DebGetCore();
  const bool session = core && core->IsSessionOpen();
  const int32_t type = DebInfoGetDebugType();
  if (!session && (type == -1 ? !(word & kMenuWithoutTarget) : true)) return {CommandRefusal::kNoSession, 0};
  if (DebIsCommandEnabled(id)) return a;
  struct KindBits {
    int32_t type;
    uint32_t running, stopped;
    uint8_t mask;
  };
  constexpr KindBits kKinds[] = {{kDebugEmulator, kMenuEmulator, kMenuEmulatorStopped, kCommandOnEmulator},
                                 {kDebugSimulator, kMenuSimulator, kMenuSimulatorStopped, kCommandOnSimulator},
                                 {kDebugMonitor, kMenuMonitor, kMenuMonitorStopped, kCommandOnMonitor}};
  uint8_t offered = 0;
  const KindBits* current = nullptr;
  for (const KindBits& k : kKinds) {
    if (word & (k.running | k.stopped)) offered |= k.mask;
    if (k.type == type) current = &k;
  }
  if (!current || !(word & (current->running | current->stopped))) return {CommandRefusal::kOtherTarget, offered};
  if (core && core->IsTargetRunning() && (word & current->stopped)) return {CommandRefusal::kRunning, offered};
  if (word & kMenuNeedsKernel) return {CommandRefusal::kNeedsKernel, offered};
  return {CommandRefusal::kNotNow, offered};
}

uint32_t DebControlBarOf(int id) {
  for (const BarToggle& b : kBarToggles)
    if (b.command == id) return b.control_id;
  return 0;
}

int DebToggleControlBar(int id) {
  ide::HostServicesLink* host = ide::host();
  const uint32_t bar = DebControlBarOf(id);
  if (host && bar) host->show_bar(bar, !host->bar_visible(bar));
  return 1;
}

int CDebCore::OnCmdMsg(unsigned id, int code, void* extra, void*) {
  // The focused workspace page is offered the command first; the pages
  // take no command yet.
  if (code == ide::kCommandUpdate) return extra ? DebUpdateCommand(*static_cast<ide::CommandUpdate*>(extra)) : 0;
  const CommandRow* row = DebCommandRow(static_cast<int>(id));
  if (!row) return 0;
  // The active debug window is offered its commands first, as the host's
  // routing offers a command to its active child window before the
  // modules: the watch window's Edit Value edits its own selected item.
  const bool for_windows = row->kind == CommandKind::kBody || row->kind == CommandKind::kWindowMaps;
  if (code == ide::kCommandRun && for_windows && window_list().RunActiveCommand(static_cast<int>(id))) return 1;
  switch (row->kind) {
    case CommandKind::kBody: return code == ide::kCommandRun ? run_handler(*row) : 0;
    case CommandKind::kBarToggle: return code == ide::kCommandRun ? DebToggleControlBar(static_cast<int>(id)) : 0;
    case CommandKind::kNothing: return code == ide::kCommandRun ? 1 : 0;
    // The register box's change: the flag bar's own handler does nothing.
    case CommandKind::kNotification: return code == 1 ? 1 : 0;
    default: return 0;
  }
}
