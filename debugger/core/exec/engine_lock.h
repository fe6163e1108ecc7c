// The one lock over the engine and the target: whoever touches either
// holds it, the entry guard for a caller from outside, the execution
// thread for each step of a run. It is recursive, since an entry calls
// entries (a handler a callback, a box's pump a notice handler), and
// fair: callers are served in turn, and the thread, between two polls,
// lets every caller that waits in first.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

class EngineLock {
 public:
  void lock();
  void unlock();
  // Whether the calling thread holds it.
  bool held() const;
  // Lets go of every level the calling thread holds; the count, for
  // retake. Nothing (0) when it holds none.
  int release_all();
  void retake(int levels);
  // The execution thread between polls, holding nothing: returns when
  // every caller that was waiting has had its turn.
  void let_waiters_in();

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::thread::id owner_;
  int levels_ = 0;
  int waiting_ = 0;
  uint64_t next_ticket_ = 0, serving_ = 0;
};

EngineLock& engine_lock();

// Holds the lock for a scope.
class EngineLockHold {
 public:
  EngineLockHold() { engine_lock().lock(); }
  ~EngineLockHold() { engine_lock().unlock(); }
  EngineLockHold(const EngineLockHold&) = delete;
  EngineLockHold& operator=(const EngineLockHold&) = delete;
};

// Lets go of the lock for a scope (a wait for the other thread), taken
// back at its end at the depth it had.
class EngineLockRelease {
 public:
  EngineLockRelease() : levels_(engine_lock().release_all()) {}
  ~EngineLockRelease() { engine_lock().retake(levels_); }
  EngineLockRelease(const EngineLockRelease&) = delete;
  EngineLockRelease& operator=(const EngineLockRelease&) = delete;

 private:
  int levels_;
};
