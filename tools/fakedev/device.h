// The device side of the transport's frames: requests received in the
// current format, answered from a reply script, with the scenario's
// faults; a repeated sequence number gets the last reply again without
// running its command. Under protocol 1 every request is acknowledged
// before its reply. A switch command (0xF8) that succeeds changes the
// device's protocol and format after its reply, as a monitor's does.
#pragma once

#include <cstdio>
#include <functional>
#include <optional>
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

  // A model that answers in place of the script.
  using Responder = std::function<std::vector<uint8_t>(const std::vector<uint8_t>&)>;
  void set_responder(Responder r) { responder_ = std::move(r); }
  // A model whose reply may come later, when the work a request started
  // ends (a monitor's go): pending says the responder's reply is deferred;
  // finished gives it once it has come (nullopt meanwhile); abandon ends
  // the work. While a reply is deferred the device answers nothing else;
  // a flush notice of the host (the break of its abort, over a pty)
  // abandons the request, which gets no reply, and the next request is
  // run even if it carries the same sequence number (the host's abort
  // does not count the abandoned exchange).
  struct Deferral {
    std::function<bool()> pending;
    std::function<std::optional<std::vector<uint8_t>>()> finished;
    std::function<void()> abandon;
  };
  void set_deferral(Deferral d) { deferral_ = std::move(d); }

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
  enum class Deferred { kReplied, kAbandoned, kEnded };
  Deferred await_deferred(std::vector<uint8_t>* reply, RunEnd* end);
  void switch_modes(const std::vector<uint8_t>& request, const std::vector<uint8_t>& reply);

  Link& link_;
  ReplyScript script_;
  Responder responder_;
  Deferral deferral_;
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
