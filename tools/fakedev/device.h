// The device side of the transport's frames: requests received in the
// current format, answered from a reply script, with the scenario's
// faults; a repeated sequence number gets the last reply again without
// running its command. Under protocol 1 every request is acknowledged
// before its reply. A switch command (0xF8) that succeeds changes the
// device's protocol and format after its reply, as a monitor's does.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "tools/fakedev/links.h"
#include "tools/fakedev/script.h"

namespace fakedev {

struct DeviceOptions {
  int protocol = 0;
  int format = 0;
  int framing = 1;  // 0: hex-ASCII frames
};

// How a run ended.
enum class RunEnd { kLinkClosed, kIdle, kStopped, kClosedByScenario, kNoHost };

class FrameDevice {
 public:
  // The log gets one line a frame received ("FORMAT CHANNEL SEQ DATA" in
  // hex; FORMAT is hex, dle, length, raw or ack, the last for the host's
  // acknowledgements) and the link's transfers; null for none.
  FrameDevice(Link& link, ReplyScript script, Scenario scenario, DeviceOptions options, std::FILE* log);

  RunEnd run();
  // A link without frames (the parallel port's): what arrives is only
  // logged, until the link closes.
  RunEnd drain();

  long requests() const { return requests_; }

 private:
  struct Request {
    uint8_t channel = 0;
    uint8_t sequence = 0;
    std::vector<uint8_t> data;
    bool ack = false;
  };
  int receive_request(Request* r);
  int receive_raw(Request* r);
  bool send_frame(uint8_t channel, uint8_t sequence, const std::vector<uint8_t>& body, const Fault& fault);
  bool send_bytes(const std::vector<uint8_t>& bytes);
  void log_request(const char* format, const Request& r);
  void flush_transfers();
  void switch_modes(const std::vector<uint8_t>& request, const std::vector<uint8_t>& reply);

  Link& link_;
  ReplyScript script_;
  Scenario scenario_;
  DeviceOptions options_;
  std::FILE* log_;
  long requests_ = 0;
  bool have_last_ = false;
  uint8_t last_sequence_ = 0;
  std::vector<uint8_t> last_reply_;
  std::vector<uint8_t> previous_reply_;
  uint8_t wire_[trans::kWireBufferSize];
};

}  // namespace fakedev
