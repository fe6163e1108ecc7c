// The worker's synchronisation: auto-reset events, and the callers' lock,
// which its holder may take again and which an exchange begun by a send
// keeps reserved until a receive or an abort ends it, from whatever
// thread.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace trans {

// Not signalled when made; a wait that sees it signalled resets it.
class AutoEvent {
 public:
  void set() {
    {
      std::lock_guard<std::mutex> hold(m_);
      signalled_ = true;
    }
    cv_.notify_all();
  }
  void reset() {
    std::lock_guard<std::mutex> hold(m_);
    signalled_ = false;
  }
  void wait() {
    std::unique_lock<std::mutex> hold(m_);
    cv_.wait(hold, [&] { return signalled_; });
    signalled_ = false;
  }
  // False when the time passed first.
  bool wait_for(int ms) {
    std::unique_lock<std::mutex> hold(m_);
    if (!cv_.wait_for(hold, std::chrono::milliseconds(ms), [&] { return signalled_; })) return false;
    signalled_ = false;
    return true;
  }
  // Looks without waiting; a signal seen is taken.
  bool try_take() {
    std::lock_guard<std::mutex> hold(m_);
    bool was = signalled_;
    signalled_ = false;
    return was;
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool signalled_ = false;
};

// A reserved lock belongs to its exchange, not to a thread: every caller
// waits for the reservation's end, the thread that made it too.
class CallerLock {
 public:
  void take() {
    std::unique_lock<std::mutex> hold(m_);
    auto me = std::this_thread::get_id();
    cv_.wait(hold, [&] { return !reserved_ && (depth_ == 0 || owner_ == me); });
    owner_ = me;
    ++depth_;
  }
  // Takes the lock only when it is free or already this thread's.
  bool try_take() {
    std::lock_guard<std::mutex> hold(m_);
    auto me = std::this_thread::get_id();
    if (reserved_ || (depth_ != 0 && owner_ != me)) return false;
    owner_ = me;
    ++depth_;
    return true;
  }
  void release() {
    std::lock_guard<std::mutex> hold(m_);
    if (depth_ > 0 && --depth_ == 0) {
      owner_ = {};
      cv_.notify_all();
    }
  }
  // The holder's last take stays with the exchange it began.
  void reserve() {
    std::lock_guard<std::mutex> hold(m_);
    reserved_ = true;
  }
  bool reserved() {
    std::lock_guard<std::mutex> hold(m_);
    return reserved_;
  }
  // Ends the reservation, from any thread; nothing when there is none.
  void release_reservation() {
    std::lock_guard<std::mutex> hold(m_);
    if (!reserved_) return;
    reserved_ = false;
    if (depth_ > 0 && --depth_ == 0) owner_ = {};
    cv_.notify_all();
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  std::thread::id owner_;
  int depth_ = 0;
  bool reserved_ = false;
};

// Takes the lock for a scope.
class LockHeld {
 public:
  explicit LockHeld(CallerLock& lock) : lock_(lock) { lock_.take(); }
  ~LockHeld() {
    if (held_) lock_.release();
  }
  // The lock stays taken past the scope (a send's reservation).
  void keep() { held_ = false; }
  LockHeld(const LockHeld&) = delete;
  LockHeld& operator=(const LockHeld&) = delete;

 private:
  CallerLock& lock_;
  bool held_ = true;
};

}  // namespace trans
