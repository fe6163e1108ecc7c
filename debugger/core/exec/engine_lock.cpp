#include "debugger/core/exec/engine_lock.h"

void EngineLock::lock() {
  std::unique_lock<std::mutex> l(mutex_);
  const std::thread::id me = std::this_thread::get_id();
  if (levels_ > 0 && owner_ == me) {
    ++levels_;
    return;
  }
  // Callers are served in the order they came: a thread that lets go
  // and locks again at once (a command loop pumping between two locks)
  // would otherwise take it again before a woken waiter could.
  const uint64_t ticket = next_ticket_++;
  ++waiting_;
  changed_.wait(l, [this, ticket] { return levels_ == 0 && serving_ == ticket; });
  --waiting_;
  ++serving_;
  owner_ = me;
  levels_ = 1;
  // A thread letting waiters in learns that one more got its turn.
  changed_.notify_all();
}

void EngineLock::unlock() {
  {
    std::lock_guard<std::mutex> l(mutex_);
    if (levels_ == 0 || owner_ != std::this_thread::get_id()) return;
    if (--levels_ > 0) return;
    owner_ = {};
  }
  changed_.notify_all();
}

bool EngineLock::held() const {
  std::lock_guard<std::mutex> l(mutex_);
  return levels_ > 0 && owner_ == std::this_thread::get_id();
}

int EngineLock::release_all() {
  int levels = 0;
  {
    std::lock_guard<std::mutex> l(mutex_);
    if (levels_ == 0 || owner_ != std::this_thread::get_id()) return 0;
    levels = levels_;
    levels_ = 0;
    owner_ = {};
  }
  changed_.notify_all();
  return levels;
}

void EngineLock::retake(int levels) {
  if (levels <= 0) return;
  lock();
  std::lock_guard<std::mutex> l(mutex_);
  levels_ = levels;
}

void EngineLock::let_waiters_in() {
  std::unique_lock<std::mutex> l(mutex_);
  changed_.wait(l, [this] { return waiting_ == 0; });
}

EngineLock& engine_lock() {
  static EngineLock lock;
  return lock;
}
