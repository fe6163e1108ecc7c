#include "debugger/core/exec/gui_calls.h"

#include <atomic>
#include <memory>
#include <vector>

#include "debugger/core/exec/engine_lock.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/engine/errors.h"
#include "ide/shared/host_link.h"
#include "platform/auto_event.h"

namespace {

thread_local bool t_exec_thread = false;
std::atomic<bool> g_waits_cancelled{false};
// How often a waiting execution thread looks whether it must quit.
inline constexpr int64_t kQuitLookMs = 50;

}  // namespace

void mark_exec_thread() { t_exec_thread = true; }
bool on_exec_thread() { return t_exec_thread; }
void cancel_gui_waits(bool on) { g_waits_cancelled = on; }

bool call_on_gui_thread(std::function<void()> call) {
  if (!t_exec_thread) {
    call();
    return true;
  }
  ide::MainWindowSink* w = ide::main_window();
  if (!w) return false;
  // The call may still be queued when the thread gives up waiting: what
  // it shares with the thread lives as long as either needs it.
  auto done = std::make_shared<plat::AutoEvent>();
  w->post_call([call = std::move(call), done] {
    call();
    done->set();
  });
  EngineLockRelease released;
  while (!done->wait_for(kQuitLookMs))
    if (g_waits_cancelled) return false;
  return true;
}

void post_to_gui_thread(std::function<void()> call) {
  if (!t_exec_thread) {
    call();
    return;
  }
  if (ide::MainWindowSink* w = ide::main_window()) w->post_call(std::move(call));
}

void hand_pending_messages_to_gui() {
  const int n = err_count();
  if (n == 0) return;
  std::vector<deb_error_entry> entries;
  entries.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) entries.push_back(*err_entry_at(i));
  err_clear();
  post_to_gui_thread([entries = std::move(entries)] {
    CDebStateGuard guard;
    ErrorStackState& stack = error_stack_state();
    for (const deb_error_entry& e : entries)
      if (stack.count < kErrorStackDepth) stack.entries[stack.count++] = e;
    DebShowPendingMessages();
  });
}
