// The worker's synchronisation: auto-reset events, and the callers' lock,
// which its holder may take again and which an exchange begun by a send
// keeps reserved until a receive or an abort ends it, from whatever
// thread.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace trans {

// Not signalled when made; a wait that sees it signalled resets it. The
// thread that waits also runs what another thread hands it meanwhile
// (run_in_waiter).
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
    for (;;) {
      cv_.wait(hold, [&] { return signalled_ || work_ != nullptr; });
      if (work_ == nullptr) break;
      run_handed(hold);
    }
    signalled_ = false;
  }
  // As wait, but stop is asked every poll_ms: once it answers true the
  // wait gives up (false) and the event stays as it is.
  bool wait_unless(int poll_ms, const std::function<bool()>& stop) {
    std::unique_lock<std::mutex> hold(m_);
    for (;;) {
      cv_.wait_for(hold, std::chrono::milliseconds(poll_ms), [&] { return signalled_ || work_ != nullptr; });
      if (work_ != nullptr) {
        run_handed(hold);
        continue;
      }
      if (signalled_) {
        signalled_ = false;
        return true;
      }
      if (stop()) return false;
    }
  }
  // Runs work on the thread that waits on this event, or next will, and
  // returns when it has run. Only for an event that is surely waited on
  // before it is set.
  void run_in_waiter(const std::function<void()>& work) {
    std::unique_lock<std::mutex> hold(m_);
    work_ = &work;
    work_done_ = false;
    cv_.notify_all();
    cv_.wait(hold, [&] { return work_done_; });
  }
  // True on a thread that runs work handed to it in a wait: the thread
  // that handed it stays blocked until the work ends, so nothing that
  // thread must do can be waited for meanwhile.
  static bool in_handed_work() { return handed_work_depth_ > 0; }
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
  // Runs the work handed to the waiter, the lock let go meanwhile.
  void run_handed(std::unique_lock<std::mutex>& hold) {
    const std::function<void()>* work = work_;
    work_ = nullptr;
    hold.unlock();
    ++handed_work_depth_;
    try {
      (*work)();
    } catch (...) {
      // What failed is the work's own affair; the waiter goes on.
    }
    --handed_work_depth_;
    hold.lock();
    work_done_ = true;
    cv_.notify_all();
  }

  std::mutex m_;
  std::condition_variable cv_;
  bool signalled_ = false;
  const std::function<void()>* work_ = nullptr;
  bool work_done_ = false;
  // In the loader's static block: the target modules are loaded at run
  // time, and their dynamically allocated thread-local blocks are what the
  // leak checker's exit scan crashed on.
  [[gnu::tls_model("initial-exec")]] static inline thread_local int handed_work_depth_ = 0;
};

// The event on which the caller of the exchange that this thread (the
// worker) runs now waits, for a scope: what must run on the caller's
// thread is handed to it there.
class WaitingCaller {
 public:
  explicit WaitingCaller(AutoEvent* waited) : previous_(current_) { current_ = waited; }
  ~WaitingCaller() { current_ = previous_; }
  WaitingCaller(const WaitingCaller&) = delete;
  WaitingCaller& operator=(const WaitingCaller&) = delete;

  // Runs work on the waiting caller's thread; without one (outside an
  // exchange, or once its caller has stopped waiting) on this thread.
  static void run(const std::function<void()>& work) {
    if (current_ != nullptr) {
      current_->run_in_waiter(work);
    } else {
      work();
    }
  }

 private:
  [[gnu::tls_model("initial-exec")]] static inline thread_local AutoEvent* current_ = nullptr;
  AutoEvent* previous_;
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
