// What every wait on a communication device shares: a cancel that ends
// the waits watching it at once (an eventfd in their poll), and the
// outcome of one transfer.
#pragma once

#include <cstddef>

namespace plat {

// Once set, every wait that watches it ends as cancelled, until it is
// cleared. Set and cleared from any thread.
class WaitCancel {
 public:
  WaitCancel();
  ~WaitCancel();
  WaitCancel(const WaitCancel&) = delete;
  WaitCancel& operator=(const WaitCancel&) = delete;

  void set();
  void clear();
  bool is_set() const;
  // The descriptor that is readable while set; -1 when none could be made
  // (then the waits are only bounded by their time-outs).
  int fd() const { return fd_; }

 private:
  int fd_;
};

enum class IoStatus {
  kDone,       // count bytes moved (at least one, or the request was empty)
  kTimedOut,   // nothing within the time-out
  kCancelled,  // the cancel was set
  kClosed,     // the peer closed the link
  kFailed,     // the system refused the transfer
};

struct IoResult {
  IoStatus status = IoStatus::kFailed;
  size_t count = 0;
  bool ok() const { return status == IoStatus::kDone; }
};

enum class Ready { kReady, kTimedOut, kCancelled, kFailed };

// Waits until fd has any of the poll events, the time-out passes
// (milliseconds; below 0 waits without bound) or the cancel is set
// (null: none). A hang-up or error on fd counts as ready, so the
// transfer that follows sees it.
Ready wait_ready(int fd, short events, int timeout_ms, const WaitCancel* cancel);

// Milliseconds left of a time-out that started at start_ms of the
// monotonic clock (below 0 stays below 0: no bound); 0 once it passed.
int remaining_ms(long long start_ms, int timeout_ms);

// What a wait that did not end ready makes of a transfer.
IoStatus status_of(Ready r);

// Writes a whole block to a non-blocking descriptor, one call of
// write_some (a system write: the count, or -1 with errno) at a time,
// waiting for room within the time-out. A peer that has gone (EPIPE) is
// kClosed.
using WriteSome = long (*)(int fd, const void* data, size_t n);
IoResult write_all(int fd, const void* data, size_t n, int timeout_ms, const WaitCancel* cancel,
                   WriteSome write_some);

// The next connection of a non-blocking listener within the time-out,
// in *fd.
Ready accept_one(int listener, int* fd, int timeout_ms, const WaitCancel* cancel);

}  // namespace plat
