// An auto-reset event between the threads of one process: a set wakes
// one waiter and the event clears as that waiter takes it; a set with no
// waiter stays until the next wait or take.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace plat {

class AutoEvent {
 public:
  AutoEvent() = default;
  AutoEvent(const AutoEvent&) = delete;
  AutoEvent& operator=(const AutoEvent&) = delete;

  void set();
  // Takes the event when it is set, without waiting; whether it was.
  bool take();
  // Waits until the event is set and takes it.
  void wait();
  // As wait, giving up after the milliseconds; whether it was taken.
  bool wait_for(int64_t milliseconds);

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool set_ = false;
};

}  // namespace plat
