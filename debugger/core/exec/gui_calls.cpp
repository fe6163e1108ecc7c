#include "debugger/core/exec/gui_calls.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "debugger/core/exec/engine_lock.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/engine/errors.h"
#include "ide/shared/host_link.h"
#include "platform/auto_event.h"

namespace {

// Thread-local data of a module the host loads at run time is kept in the
// loader's static block (initial-exec), as a program's is: the leak
// checker's scan of dynamically allocated blocks crashed at the exit of the
// desktop programs that load this module.
[[gnu::tls_model("initial-exec")]] thread_local bool t_exec_thread = false;
std::atomic<bool> g_waits_cancelled{false};
// How often a waiting execution thread looks whether it must quit.
inline constexpr int64_t kQuitLookMs = 50;

}  // namespace

void mark_exec_thread() { t_exec_thread = true; }
bool on_exec_thread() { return t_exec_thread; }
void cancel_gui_waits(bool on) { g_waits_cancelled = on; }

// What a waiting thread shares with its queued call. A call that has not
// begun when the thread gives up never runs (it would reach into the
// thread's frame); one that has begun is waited for.
struct GuiCall {
  std::mutex mutex;
  bool abandoned = false, begun = false;
  plat::AutoEvent done;
};

bool call_on_gui_thread(std::function<void()> call) {
  if (!t_exec_thread) {
    call();
    return true;
  }
  ide::MainWindowSink* w = ide::main_window();
  if (!w) return false;
  auto shared = std::make_shared<GuiCall>();
  w->post_call([call = std::move(call), shared] {
    {
      std::lock_guard<std::mutex> l(shared->mutex);
      if (shared->abandoned) return;
      shared->begun = true;
    }
    call();
    shared->done.set();
  });
  EngineLockRelease released;
  while (!shared->done.wait_for(kQuitLookMs)) {
    if (!g_waits_cancelled) continue;
    std::lock_guard<std::mutex> l(shared->mutex);
    if (!shared->begun) {
      shared->abandoned = true;
      return false;
    }
  }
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
