// The transport's worker: the one thread that touches the device. Callers
// take the lock, put their request in the worker's slot and wait on its
// events; the handlers build and parse the frames, number them and retry
// failed exchanges.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <thread>

#include "platform/device_wait.h"
#include "targets/transport/device.h"
#include "targets/transport/frames.h"
#include "targets/transport/profile.h"
#include "targets/transport/records.h"
#include "targets/transport/sync.h"
#include "targets/transport/transport.h"

namespace trans {

// The process-wide values the worker reads at each exchange, kept by the
// front end whether or not a worker runs.
struct SharedSettings {
  std::atomic<int> timeout_ms{25000};
  std::atomic<int> protocol{0};
  std::atomic<int> format{0};
  // The tool's row; changed only while no worker runs.
  const TransProfile* profile = &kProfileStandard;
  // The last worker's next sequence number, for a row that numbers on.
  uint8_t saved_sequence = 0;
};

// The requests of the slot.
inline constexpr int kPostExchange = 1025;
inline constexpr int kPostOpen = 1026;
inline constexpr int kPostClose = 1027;
inline constexpr int kPostTimeout = 1029;
inline constexpr int kPostBulk = 1032;
inline constexpr int kPostReceiveByte = 1033;
inline constexpr int kPostSendByte = 1034;

inline constexpr size_t kDeviceNameMax = 64;
// How long a start may take before it counts as failed.
inline constexpr int kStartBoundMs = 10000;
// How often a caller's wait looks at the process's abort flag (SIGINT,
// SIGTERM), and how long an exchange begun while it is up may take: long
// enough for an emulator that answers to be told to stop.
inline constexpr int kAbortPollMs = 50;
inline constexpr int kAbortGraceMs = 300;

class TransThread {
 public:
  explicit TransThread(SharedSettings& settings);
  ~TransThread();
  TransThread(const TransThread&) = delete;
  TransThread& operator=(const TransThread&) = delete;

  // True on a thread that answers a device's dialog for the exchange now
  // running (a GUI thread, whose event loop runs on under the dialog):
  // the worker waits for that thread, so nothing it asks of the worker
  // meanwhile can be waited for, and it is refused instead.
  static bool held_up_by_this_thread() { return AutoEvent::in_handed_work(); }

  // Starts the thread and waits, within a bound, until it runs.
  bool start();
  // Ends the thread once its handler returns; waits for it.
  void quit();

  int Open(const TransOpenRequest* request);
  int Transact(TransFrame* frame);
  int TransactBulk(TransBulkFrame* frame, int mode);
  int Send(TransFrame* frame);
  int Receive(TransFrame* frame);
  void SetWriteLength(int length);
  int GetWriteLength();
  int Close();
  int Abort();
  int SetTimeout(int ms);
  // One byte without framing, numbering or retry.
  int SendByte(uint8_t byte);
  int ReceiveByte(uint8_t* byte);
  int GetTimeout() const { return settings_.timeout_ms; }
  int IsReplyReady();
  int CheckLink();
  int IsOpen();

  // Ends what runs on the device at once, so that a close never waits
  // for a stalled peer: a send's exchange is aborted, any other wait is
  // cancelled, and no new exchange starts until the close is done.
  void begin_close();

  int device_type() const { return device_type_; }
  // The number the next frame carries; read once the worker has ended.
  uint8_t sequence() const { return sequence_; }
  const char* device_name() const { return name_; }
  void set_channel(int channel);
  int channel();
  void set_receive_capacity(int n);
  // For the front end's direct device operations; null when none.
  TransDev* device() { return device_.get(); }

 private:
  struct Area {
    int32_t send_length;
    uint8_t send[kFrameBytes];
    int32_t receive_length;
    uint8_t receive[kFrameBytes];
    int32_t bulk_length;
    void* bulk;
  };
  struct Post {
    int kind;
    intptr_t wparam;
    intptr_t lparam;
  };

  void run();
  void post(int kind, intptr_t wparam = 0, intptr_t lparam = 0);
  void handle(const Post& p);
  void handle_exchange(bool wait_reply, bool bulk, int mode);
  int receive_one(int capacity, bool* overrun);
  // Waits for a handler's signal. Once the abort flag rises, a handler
  // begun before it has the waits of its device ended at once; one begun
  // after it ends by the grace of its exchange.
  void wait_handler(AutoEvent& done);
  // An exchange was ended by the abort flag, which is still up: the peer
  // does not answer in time, and no further exchange is begun.
  bool cut_off();
  bool usable();
  // Fills the request area from a frame; false for a send length the
  // area cannot hold.
  bool load(const TransFrame* frame);

  SharedSettings& settings_;
  std::thread thread_;
  std::mutex slot_mutex_;
  std::condition_variable slot_cv_;
  std::deque<Post> slot_;
  bool quit_ = false;

  int result_ = 0;
  int send_result_ = 0;
  AutoEvent started_, exchange_done_, frame_sent_, open_done_, close_done_, timeout_done_, abort_, byte_done_;
  uint8_t byte_ = 0;
  CallerLock lock_;
  plat::WaitCancel cancel_;
  std::atomic<bool> closing_{false};
  std::atomic<bool> exchanging_{false};
  std::atomic<bool> aborting_{false};  // the exchange running ends without a retry
  std::atomic<bool> cut_off_{false};

  std::mutex device_mutex_;  // guards the device's replacement against the lock-free queries
  std::atomic<int> open_{0};
  std::unique_ptr<TransDev> device_;
  TransOpenRequest request_{};
  uint8_t channel_ = 0;
  uint8_t sequence_ = 0;
  int device_type_ = 0;
  int framing_ = 1;
  Area area_{};
  uint8_t wire_[kWireBufferSize];
  char name_[kDeviceNameMax + 1] = {};
};

}  // namespace trans
