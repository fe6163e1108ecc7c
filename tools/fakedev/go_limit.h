// How long an emulator model's go runs before it stops as if aborted: a
// program that never reaches a break must not keep the model's thread for
// ever, yet a host that aborts it itself (once its own poll limit is
// reached, which a loaded machine stretches) must still find it running.
// So the bound is a time, far past the hosts' 25 s, and not a count of
// instructions, which a slowed host's polls would meet sooner or later.
#pragma once

#include <chrono>

namespace fakedev {

class GoLimit {
 public:
  // True once the go has run its time; looked at every 4096 instructions.
  bool reached(long instructions) const {
    return (instructions & 0xFFF) == 0 && std::chrono::steady_clock::now() >= end_;
  }

 private:
  static constexpr auto kLongestGo = std::chrono::seconds(60);
  std::chrono::steady_clock::time_point end_ = std::chrono::steady_clock::now() + kLongestGo;
};

}  // namespace fakedev
