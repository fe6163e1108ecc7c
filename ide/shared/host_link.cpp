/*
 * Links the modules to the host through three registered pointers and a notice queue. Notices
 * posted from any thread wait under the mutex until pump takes them, while send bypasses the queue
 * and calls the handler directly.
 */
#include "ide/shared/host_link.h"

#include <atomic>

namespace ide {
namespace {
std::atomic<MainWindowSink*> g_main_window{nullptr};
std::atomic<HostServicesLink*> g_host{nullptr};
std::atomic<ActiveViewQuery*> g_active_view{nullptr};
}  // namespace

intptr_t MainWindowSink::send(HostNotice notice) { return handler_ ? handler_(notice) : 0; }

bool MainWindowSink::post(HostNotice notice) {
  std::function<void()> wake;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    notice.posted = true;
    queued_.push_back(std::move(notice));
    // Copied under the lock but called after it is released: a wake that pumps or posts at once
    // would otherwise lock the same non-recursive mutex again.
    wake = wake_;
  }
  if (wake) wake();
  return true;
}

void MainWindowSink::set_wake(std::function<void()> wake) {
  std::lock_guard<std::mutex> lock(mutex_);
  wake_ = std::move(wake);
}

void MainWindowSink::set_event_pump(std::function<void()> pump) {
  std::lock_guard<std::mutex> lock(mutex_);
  event_pump_ = std::move(pump);
}

bool MainWindowSink::pump_events() {
  std::function<void()> pump;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    pump = event_pump_;
  }
  if (!pump) return false;
  pump();
  return true;
}

bool MainWindowSink::post_call(std::function<void()> call) {
  HostNotice n;
  n.call = std::move(call);
  return post(std::move(n));
}

size_t MainWindowSink::pump() {
  std::vector<HostNotice> batch;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Taking the whole queue lets handlers post without deadlock. If two notices are queued and
    // the first posts a third, this pump returns 2 and the third waits for the next.
    batch.swap(queued_);
  }
  for (const HostNotice& n : batch) {
    if (n.call) n.call();
    else if (handler_) handler_(n);
  }
  return batch.size();
}

void register_main_window(MainWindowSink* sink) { g_main_window = sink; }
MainWindowSink* main_window() { return g_main_window; }
void register_host(HostServicesLink* h) { g_host = h; }
HostServicesLink* host() { return g_host; }
void register_active_view(ActiveViewQuery* view) { g_active_view = view; }
ActiveViewQuery* active_view() { return g_active_view; }

}  // namespace ide
