/*
 * Turns a byte stream into a count of good packets. A reader thread feeds bytes one at a time to a
 * state machine, whose packet end raises the count, and a poll takes it. The lock guards only the
 * count; state and body belong to the feeding thread, so feed must not be called elsewhere while
 * the reader runs.
 */
#include "tools/fakedev/prl_adapter.h"

#include <chrono>
#include <utility>

namespace fakedev {
namespace {

inline constexpr uint8_t kDle = 0x10;
inline constexpr uint8_t kStx = 0x02;
inline constexpr uint8_t kEtx = 0x03;

}  // namespace

void ParallelAdapter::start(Link& link, std::FILE* log) {
  log_ = log;
  // The link is held by reference and must outlive this thread, so join before destroying it.
  reader_ = std::thread([this, &link] {
    if (link.connect() != 0) return;
    for (;;) {
      uint8_t b;
      link.await_request();
      if (link.Read(&b, 1) != 0) return;
      feed(b);
    }
  });
}

void ParallelAdapter::join() {
  if (reader_.joinable()) reader_.join();
}

int ParallelAdapter::take_count(int wait_ms) {
  std::unique_lock<std::mutex> hold(lock_);
  taken_.wait_for(hold, std::chrono::milliseconds(wait_ms), [this] { return count_ != 0; });
  return std::exchange(count_, 0);
}

void ParallelAdapter::end_packet(bool good) {
  if (good) {
    std::lock_guard<std::mutex> hold(lock_);
    ++count_;
    taken_.notify_all();
  }
  if (log_) {
    if (good) std::fprintf(log_, "prl-packet %02X ok\n", body_[0]);
    else std::fprintf(log_, "prl-packet bad\n");
    std::fflush(log_);
  }
  state_ = State::kOutside;
}

void ParallelAdapter::feed(uint8_t b) {
  switch (state_) {
    case State::kOutside:
      if (b == kDle) state_ = State::kStart;
      return;
    case State::kStart:
      // A repeated DLE keeps waiting, so DLE DLE STX still opens a packet.
      state_ = b == kStx ? State::kChannel : b == kDle ? State::kStart : State::kOutside;
      return;
    case State::kChannel:
      body_.clear();
      state_ = State::kBody;
      return;
    case State::kBody:
      if (b == kDle) state_ = State::kBodyDle;
      else body_.push_back(b);
      return;
    case State::kBodyDle:
      if (b == kDle) {
        body_.push_back(b);
        state_ = State::kBody;
      } else if (b == kEtx && !body_.empty()) {
        state_ = State::kCheck;
      } else {
        end_packet(false);
      }
      return;
    case State::kCheck: {
      uint8_t sum = 0;
      for (uint8_t v : body_) sum = static_cast<uint8_t>(sum + v);
      // Body 00 05 sums to 05 and needs FA; without the cast, ~ would give an int that equals no
      // byte.
      end_packet(static_cast<uint8_t>(~sum) == b);
      return;
    }
  }
}

}  // namespace fakedev
