// The entry guard and the engine lock it holds.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "debugger/core/exec/engine_lock.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/engine/errors.h"

namespace {

int early_return(bool early, void** seen) {
  // While the guard lives, the module given to DebSetResourceModule is the current one; its end
  // brings back the caller's, here null. The inner guard, reached only without the early return,
  // checks that nesting restores the same.
  CDebStateGuard guard;
  *seen = DebCurrentResourceModule();
  if (early) return -1;
  CDebStateGuard inner;
  return 0;
}

TEST(StateGuard, TheCallersResourceModuleComesBackOnEveryWayOut) {
  int resources = 0;
  // The address of a local serves as a recognisable handle, so it is withdrawn at the end of the
  // test.
  DebSetResourceModule(&resources);
  void* seen = nullptr;
  EXPECT_EQ(early_return(true, &seen), -1);
  EXPECT_EQ(seen, &resources);
  EXPECT_EQ(DebCurrentResourceModule(), nullptr);
  EXPECT_EQ(early_return(false, &seen), 0);
  EXPECT_EQ(DebCurrentResourceModule(), nullptr);
  EXPECT_FALSE(engine_lock().held());
  DebSetResourceModule(nullptr);
}

TEST(StateGuard, ExceptionsStopAtTheEntryAsItsFailure) {
  err_clear();
  // Running out of memory gives the entry's failure value and pushes message 264; the
  // runtime_error below gives the value alone.
  EXPECT_EQ(DebGuarded(-2, []() -> int { throw std::bad_alloc(); }), -2);
  ASSERT_EQ(err_count(), 1);
  EXPECT_EQ(err_number_at(0), 264u);
  err_clear();
  EXPECT_EQ(DebGuarded(-1, []() -> int { throw std::runtime_error("x"); }), -1);
  EXPECT_EQ(err_count(), 0);
  EXPECT_EQ(DebGuarded(-1, [] { return 7; }), 7);
  // The lock went with the guard: another thread takes it.
  std::thread other([] { EngineLockHold hold; });
  // The lock can be taken again by its own thread, so only a second thread shows that it is free;
  // otherwise this join would not return.
  other.join();
}

TEST(EngineLock, LettingGoForAWaitKeepsTheDepth) {
  EngineLockHold outer;
  EngineLockHold inner;
  {
    // Both levels must be given up here, or the other thread would block.
    EngineLockRelease released;
    EXPECT_FALSE(engine_lock().held());
    std::thread other([] { EngineLockHold hold; });
    other.join();
  }
  EXPECT_TRUE(engine_lock().held());
  engine_lock().unlock();
  EXPECT_TRUE(engine_lock().held()) << "one level of two given back";
  // The level is taken back because both holds still unlock when they end.
  engine_lock().lock();
}

// A caller that waits gets in before the polling thread's next poll.
TEST(EngineLock, AWaitingCallerIsServedBeforeTheNextPoll) {
  std::atomic<bool> stop{false};
  std::atomic<long> polls{0};
  std::thread poller([&] {
    while (!stop) {
      {
        EngineLockHold hold;
        ++polls;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
      // Called with the lock free; without it the loop could retake the lock at once.
      engine_lock().let_waiters_in();
    }
  });
  while (polls == 0) std::this_thread::yield();
  for (int i = 0; i < 20; ++i) {
    // Read before the lock is asked for, so one poll under way may still be counted.
    const long before = polls;
    {
      EngineLockHold hold;
      EXPECT_LE(polls - before, 1) << i;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  stop = true;
  poller.join();
}

}  // namespace
