/*
 * Guards one flag with a mutex and a condition variable; whoever sees it set clears it under the
 * same lock, so one set satisfies one taker.
 */
#include "platform/auto_event.h"

#include <chrono>

namespace plat {

void AutoEvent::set() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    set_ = true;
  }
  changed_.notify_one();
}

bool AutoEvent::take() {
  std::lock_guard<std::mutex> lock(mutex_);
  const bool was = set_;
  set_ = false;
  return was;
}

void AutoEvent::wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  // The predicate covers spurious wakes and a set made before the wait.
  changed_.wait(lock, [this] { return set_; });
  set_ = false;
}

bool AutoEvent::wait_for(int64_t milliseconds) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!changed_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return set_; })) return false;
  set_ = false;
  return true;
}

}  // namespace plat
