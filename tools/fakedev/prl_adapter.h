// The parallel-port adapter a model of the emulator plays beside its
// communication device: the packets the host writes to a simulated port,
// read on a thread of their own, checked and counted; the emulator's
// poll takes the count of the packets taken since the last poll.
//
// Its own rule for a packet: DLE STX, a channel byte, then the body up
// to DLE ETX (a doubled DLE standing for one DLE), then a check byte
// that must be the ones' complement of the body's 8-bit sum; the body's
// first byte is the sequence number. Bytes outside a packet are passed
// over; a packet whose check fails, or a DLE before any other byte in
// the body, is not counted. Each packet is logged as
// "prl-packet SEQ ok" or "prl-packet bad".
#pragma once

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "tools/fakedev/links.h"

namespace fakedev {

class ParallelAdapter {
 public:
  ~ParallelAdapter() { join(); }
  // Reads the port's link until it closes or its stop is set.
  void start(Link& link, std::FILE* log);
  void join();
  // The packets taken since the last call, after waiting up to wait_ms
  // for one when none is there: the port's reader may still be on a
  // packet the host has written.
  int take_count(int wait_ms);
  void feed(uint8_t byte);

 private:
  enum class State { kOutside, kStart, kChannel, kBody, kBodyDle, kCheck };
  void end_packet(bool good);

  State state_ = State::kOutside;
  std::vector<uint8_t> body_;
  std::mutex lock_;
  std::condition_variable taken_;
  int count_ = 0;
  std::FILE* log_ = nullptr;
  std::thread reader_;
};

}  // namespace fakedev
