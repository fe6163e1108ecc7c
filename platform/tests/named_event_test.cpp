/*
 * Checks events that processes share by name, each backed by a named semaphore: creating, opening,
 * setting, waiting and watching them. The fixture gives each of its tests a name of its own and
 * unlinks it afterwards, since a named semaphore otherwise outlives the process that made it.
 */
#include "platform/named_event.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

using namespace std::chrono_literals;

// Names unique per process, since tests run in parallel.
class NamedEventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name holds both kinds of separator on purpose, so these tests also pass through their
    // replacement.
    name_ = "M513Test\\" + std::to_string(getpid()) + "/" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }
  void TearDown() override { plat::NamedEvent::unlink(name_); }
  std::string name_;
};

TEST(NamedEventName, SeparatorsBecomeUnderscores) {
  EXPECT_EQ(plat::event_semaphore_name("MeridaxCtrlC"), "/MeridaxCtrlC");
  EXPECT_EQ(plat::event_semaphore_name("a/b\\c"), "/a_b_c");
}

TEST_F(NamedEventTest, OpenNeverCreates) {
  EXPECT_EQ(plat::NamedEvent::open(name_), nullptr);
  auto owner = plat::NamedEvent::create(name_);
  ASSERT_NE(owner, nullptr);
  auto user = plat::NamedEvent::open(name_);
  ASSERT_NE(user, nullptr);
  // Unlinking takes away only the name: owner and user still hold the event, yet a new open finds
  // nothing.
  plat::NamedEvent::unlink(name_);
  EXPECT_EQ(plat::NamedEvent::open(name_), nullptr);
}

TEST_F(NamedEventTest, CreateNewTakesNoEventThatIsThere) {
  auto first = plat::NamedEvent::create_new(name_);
  ASSERT_NE(first, nullptr);
  first->set();
  EXPECT_EQ(plat::NamedEvent::create_new(name_), nullptr) << "an event of that name is there";
  plat::NamedEvent::unlink(name_);
  auto second = plat::NamedEvent::create_new(name_);
  ASSERT_NE(second, nullptr);
  // The first event is still held and set here, so the second must be a separate one.
  EXPECT_FALSE(second->is_set()) << "a new event, not the one left behind";
}

TEST_F(NamedEventTest, ManualResetStaysSetUntilReset) {
  auto owner = plat::NamedEvent::create(name_);
  ASSERT_NE(owner, nullptr);
  auto user = plat::NamedEvent::open(name_);
  ASSERT_NE(user, nullptr);
  EXPECT_FALSE(user->is_set());
  owner->set();
  owner->set();  // a second set changes nothing
  EXPECT_TRUE(user->is_set());
  user->wait();
  user->wait();  // waking does not consume the signal
  EXPECT_TRUE(owner->is_set());
  // One reset clears the event although it was set twice: sets do not add up.
  user->reset();
  EXPECT_FALSE(owner->is_set());
  // create() on an existing event opens it and keeps its state.
  owner->set();
  auto again = plat::NamedEvent::create(name_);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->is_set());
}

TEST_F(NamedEventTest, WatchCallsOnceAfterSetAndOutlivesItsEvent) {
  auto owner = plat::NamedEvent::create(name_);
  ASSERT_NE(owner, nullptr);
  std::mutex m;
  std::condition_variable cv;
  int calls = 0;
  {
    auto user = plat::NamedEvent::open(name_);
    ASSERT_NE(user, nullptr);
    ASSERT_TRUE(user->watch([&] {
      std::lock_guard<std::mutex> lock(m);
      ++calls;
      cv.notify_all();
    }));
  }  // the watcher keeps the semaphore open on its own
  // Gives a watcher that calls too early the time to do so before the count is checked.
  std::this_thread::sleep_for(50ms);
  {
    std::lock_guard<std::mutex> lock(m);
    EXPECT_EQ(calls, 0);
  }
  owner->set();
  std::unique_lock<std::mutex> lock(m);
  ASSERT_TRUE(cv.wait_for(lock, 10s, [&] { return calls > 0; }));
  // The callback needs this mutex, so it is released during the sleep; the event stays set, and a
  // watcher that kept looping would raise the count above 1.
  lock.unlock();
  std::this_thread::sleep_for(50ms);
  lock.lock();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(owner->is_set());
}

TEST_F(NamedEventTest, SignalCrossesProcesses) {
  auto owner = plat::NamedEvent::create(name_);
  ASSERT_NE(owner, nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    // The tool side: only told the name, waits until told to stop.
    auto ev = plat::NamedEvent::open(name_);
    // Exit code 1 means the event could not be opened, 2 that the wait ended without it being set.
    // _exit keeps the child from running TearDown, which would unlink the parent's name.
    if (!ev) _exit(1);
    ev->wait();
    _exit(ev->is_set() ? 0 : 2);
  }
  ASSERT_GT(pid, 0);
  // This lets the child reach its wait first; if it is slower, the event is still set when it gets
  // there.
  std::this_thread::sleep_for(50ms);
  owner->set();
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
