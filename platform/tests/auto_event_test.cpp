/*
 * Checks that an AutoEvent keeps at most one set for a later wait or take, and that a set releases
 * a single waiter.
 */
#include "platform/auto_event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(AutoEvent, ASetWithoutWaiterIsKeptForOneTakeOnly) {
  plat::AutoEvent e;
  EXPECT_FALSE(e.take());
  e.set();
  e.set();
  EXPECT_TRUE(e.wait_for(0));
  EXPECT_FALSE(e.take()) << "two sets before a wait are one";
  EXPECT_FALSE(e.wait_for(20));
}

TEST(AutoEvent, EachSetReleasesOneWaiter) {
  plat::AutoEvent e;
  std::atomic<int> woken{0};
  std::thread a([&] { e.wait(), ++woken; });
  std::thread b([&] { e.wait(), ++woken; });
  e.set();
  while (woken.load() == 0) std::this_thread::yield();
  // Gives a second waiter time to wake wrongly before the count is read.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(woken.load(), 1);
  e.set();
  a.join();
  b.join();
  EXPECT_EQ(woken.load(), 2);
}

}  // namespace
