/*
 * Plays the device end of a framed link: run() receives a request, gets a reply from the responder
 * or the script, applies the scenario's fault and sends the frame. options_ decides both how
 * receive_request() parses and how send_frame() builds, and switch_modes() may change it once a
 * reply has gone out. Both directions share wire_, so a request's data is copied out before a
 * reply is built. Link results steer the loop: closed, idle and stopped end the run, while other
 * receive errors cost just that frame.
 */
#include "tools/fakedev/device.h"

#include <poll.h>

#include <algorithm>

#include "platform/device_wait.h"
#include "targets/transport/result_codes.h"

namespace fakedev {
namespace {

// The raw format's request ends at a carriage return or a quiet line.
inline constexpr int kRawQuietMs = 50;
// What the endless and noise faults send: more than any wire buffer.
inline constexpr size_t kFloodBytes = 70000;
inline constexpr uint8_t kSwitchCommand = 0xF8;
// How often a deferred reply is looked for.
inline constexpr int kDeferredPollMs = 2;
// A longer request is logged by its first bytes and its length.
inline constexpr size_t kLoggedBytes = 32;

const char* format_name(trans::FrameFormat f) {
  switch (f) {
    case trans::FrameFormat::kHexAscii: return "hex";
    case trans::FrameFormat::kDleBinary: return "dle";
    case trans::FrameFormat::kLengthPrefixed: return "length";
    case trans::FrameFormat::kRaw: return "raw";
  }
  return "?";
}

// Anything but idle or stopped maps to kLinkClosed, frame errors included, so call it only with a
// result that really ends the run.
RunEnd end_of(int r) {
  switch (r) {
    case kIdle: return RunEnd::kIdle;
    case kStopped: return RunEnd::kStopped;
    default: return RunEnd::kLinkClosed;
  }
}

bool ends_run(int r) { return r == kLinkClosed || r == kIdle || r == kStopped; }

}  // namespace

FrameDevice::FrameDevice(Link& link, ReplyScript script, Scenario scenario, DeviceOptions options, std::FILE* log)
    : link_(link), script_(std::move(script)), scenario_(std::move(scenario)), options_(options), log_(log) {}

// The link's transfers are taken even when log_ is null; only the printing depends on it.
void FrameDevice::flush_transfers() {
  for (const std::string& t : link_.take_transfer_log())
    if (log_) std::fprintf(log_, "%s\n", t.c_str());
  if (log_) std::fflush(log_);
}

// Transfers are flushed first, so they stand above the line of the request they carried. A 40-byte
// request shows 32 bytes and then "... (40 bytes)".
void FrameDevice::log_request(const char* format, const Request& r) {
  flush_transfers();
  if (!log_) return;
  std::fprintf(log_, "%s %02X %02X", format, r.channel, r.sequence);
  size_t shown = std::min(r.data.size(), kLoggedBytes);
  for (size_t i = 0; i < shown; ++i) std::fprintf(log_, " %02X", r.data[i]);
  if (shown < r.data.size()) std::fprintf(log_, " ... (%zu bytes)", r.data.size());
  std::fputc('\n', log_);
  std::fflush(log_);
}

int FrameDevice::receive_raw(Request* r) {
  uint8_t b;
  if (int e = link_.Read(&b, 1)) return e;
  r->data.push_back(b);
  // From the second byte on, a gap of 50 ms ends the request.
  link_.SetTimeout(kRawQuietMs);
  while (b != '\r') {
    int e = link_.Read(&b, 1);
    // Silence is the normal end of a request without a carriage return, so it leaves the loop as
    // success; other errors go to the caller.
    if (e == trans::kReadFailed) break;
    if (e) return e;
    r->data.push_back(b);
  }
  return 0;
}

// Returns 0 with the request filled in, or the error of the link or frame. The format is worked
// out anew on each call because the previous reply may have switched it.
int FrameDevice::receive_request(Request* r) {
  *r = Request{};
  link_.await_request();
  trans::FrameFormat f = trans::send_format(options_.format, options_.framing);
  if (f == trans::FrameFormat::kRaw) return receive_raw(r);
  trans::StoredFrame frame{wire_};
  if (f == trans::FrameFormat::kLengthPrefixed) {
    uint8_t first;
    for (;;) {
      if (int e = link_.Read(&first, 0)) return e;
      // 0x0D can also be the high byte of a length, so it is skipped only on a link that says it
      // drops carriage returns.
      if (!(first == 0x0D && link_.drops_carriage_returns())) break;
    }
    // The peeked byte goes back so that the readers below see the frame from its first byte.
    link_.unread(first);
    // Under protocol 1 the host's acknowledgements are DLE frames between
    // the length-prefixed requests.
    if (first != trans::kDle || options_.protocol != 1) {
      // Under protocol 0 a first byte equal to DLE is still read as part of a length.
      if (int e = trans::receive_length_body(link_, frame)) return e;
    } else if (int e = trans::wait_frame_start(link_); e || (e = trans::receive_dle_body(link_, true, frame))) {
      return e;
    }
  } else {
    if (int e = trans::wait_frame_start(link_)) return e;
    bool binary = f == trans::FrameFormat::kDleBinary;
    if (int e = trans::receive_dle_body(link_, binary, frame)) return e;
    if (!binary) {
      size_t n = 0;
      // Decoded in place: two characters become one byte, so the output cannot overtake the input.
      if (int e = trans::decode_hex(frame.bytes, frame.count, frame.bytes, &n)) return e;
      frame.count = n;
    }
  }
  // Channel and sequence are required; a frame of exactly two bytes passes as a request with empty
  // data.
  if (frame.count < 2) return trans::kFrameFormat;
  r->channel = frame.bytes[0];
  r->sequence = frame.bytes[1];
  r->data.assign(frame.bytes + 2, frame.bytes + frame.count);
  r->ack = options_.protocol == 1 && r->data.size() == 1 && r->data[0] == 0;
  return 0;
}

bool FrameDevice::send_bytes(const std::vector<uint8_t>& bytes) { return link_.write(bytes.data(), bytes.size()); }

// Returns false when no frame was built or the link refused the write; run() treats both as a
// closed link.
bool FrameDevice::send_frame(uint8_t channel, uint8_t sequence, const std::vector<uint8_t>& body, const Fault& fault) {
  if (fault.kind == FaultKind::kWrongChannel) ++channel;
  // Two ahead, wrapping at 256 (0xFF becomes 0x01), which differs from the request's number and
  // from the one before it that kOldSequence uses.
  if (fault.kind == FaultKind::kWrongSequence) sequence = static_cast<uint8_t>(sequence + 2);
  bool hex = options_.framing == 0;
  size_t n = 0;
  if (options_.format == 0) {
    n = hex ? trans::build_hex_frame(channel, sequence, body.data(), body.size(), wire_, sizeof wire_)
            : trans::build_dle_frame(channel, sequence, body.data(), body.size(), wire_, sizeof wire_);
    if (n && fault.kind == FaultKind::kBadCheck) {
      if (hex) {
        // The altered character stays a hex digit, so the frame fails on its check and not on an
        // invalid character.
        wire_[n - 1] = wire_[n - 1] == '0' ? '1' : '0';
      } else {
        wire_[n - 1] ^= 0xFF;
      }
    }
  } else if (options_.protocol == 0 && options_.format == 2) {
    // This form has no header: the reply's bytes go out followed by the prompt, without channel or
    // sequence.
    std::vector<uint8_t> text = body;
    for (char c : {'T', 'M', '>'}) text.push_back(static_cast<uint8_t>(c));
    return send_bytes(text);
  } else if (hex) {
    // The length receiver's frame whose body the host reads as hex.
    std::vector<uint8_t> chars;
    auto put = [&](uint8_t b) {
      static constexpr char kDigits[] = "0123456789ABCDEF";
      chars.push_back(static_cast<uint8_t>(kDigits[b >> 4]));
      chars.push_back(static_cast<uint8_t>(kDigits[b & 15]));
    };
    put(channel);
    put(sequence);
    for (uint8_t b : body) put(b);
    // The length counts its own two bytes. Channel 1, sequence 2 and body {0} give the characters
    // "010200", so the total is 8 and the frame starts 00 08.
    size_t total = chars.size() + 2;
    wire_[0] = static_cast<uint8_t>(total >> 8);
    wire_[1] = static_cast<uint8_t>(total);
    std::copy(chars.begin(), chars.end(), wire_ + 2);
    n = total;
  } else {
    n = trans::build_length_frame(channel, sequence, body.data(), body.size(), wire_, sizeof wire_);
  }
  return n && link_.write(wire_, n);
}

void FrameDevice::switch_modes(const std::vector<uint8_t>& request, const std::vector<uint8_t>& reply) {
  // A reply whose first byte is not 0 means the switch failed, and the modes stay.
  if (request.size() < 3 || request[0] != kSwitchCommand || reply.empty() || reply[0] != 0) return;
  // The switch at open carries 0 before its mode byte.
  uint8_t mode = request[1] != 0 ? request[1] : request[2];
  // For the request F8 00 82 the mode byte is 0x82: bit 7 selects protocol 1 and bit 1 selects
  // format 1.
  options_.protocol = (mode & 0x80) ? 1 : 0;
  options_.format = (mode & 2) ? 1 : 0;
}

FrameDevice::Deferred FrameDevice::await_deferred(std::vector<uint8_t>* reply, RunEnd* end) {
  // A notice from before the request (the purge after the host's last
  // exchange) is no break.
  link_.take_flush_notice();
  for (;;) {
    // Looked at before the line, so a reply that is ready wins over a break arriving at the same
    // moment.
    if (auto done = deferral_.finished()) {
      *reply = std::move(*done);
      return Deferred::kReplied;
    }
    const int e = link_.wait_input(kDeferredPollMs);
    if (link_.take_flush_notice()) {
      deferral_.abandon();
      flush_transfers();
      if (log_) {
        std::fprintf(log_, "break\n");
        std::fflush(log_);
      }
      return Deferred::kAbandoned;
    }
    // kIdle is left out on purpose: a quiet line is normal while the started work runs.
    if (e == kLinkClosed || e == kStopped) {
      deferral_.abandon();
      *end = end_of(e);
      return Deferred::kEnded;
    }
  }
}

RunEnd FrameDevice::drain() {
  // Idle during connect means no host came, which is reported apart from a host that went quiet
  // later.
  if (int e = link_.connect()) return e == kIdle ? RunEnd::kNoHost : end_of(e);
  for (;;) {
    link_.await_request();
    uint8_t b;
    int e = link_.Read(&b, 1);
    flush_transfers();
    if (ends_run(e)) return end_of(e);
  }
}

RunEnd FrameDevice::run() {
  if (int e = link_.connect()) return e == kIdle ? RunEnd::kNoHost : end_of(e);
  for (;;) {
    Request r;
    int e = receive_request(&r);
    if (ends_run(e)) {
      flush_transfers();
      return end_of(e);
    }
    if (e != 0) {
      // A frame the device cannot take: the host hears a NAK and sends
      // it again.
      flush_transfers();
      // Only a check error earns the NAK; other bad frames are dropped in silence.
      if (e == trans::kCheckError) send_bytes({trans::kNakByte});
      continue;
    }
    trans::FrameFormat f = trans::send_format(options_.format, options_.framing);
    if (r.ack) {
      log_request("ack", r);
      continue;
    }
    log_request(format_name(f), r);
    // Resends are counted too, acknowledgements are not. If request 3 is dropped, its resend looks
    // up the fault for number 4.
    Fault fault = scenario_.fault_of(++requests_);

    std::vector<uint8_t> reply;
    if (have_last_ && r.sequence == last_sequence_) {
      reply = last_reply_;
    } else {
      reply = responder_ ? responder_(r.data) : script_.reply_to(r.data);
      // Without set_deferral() the function is empty, and calling it would throw.
      if (deferral_.pending && deferral_.pending()) {
        RunEnd end = RunEnd::kLinkClosed;
        const Deferred d = await_deferred(&reply, &end);
        if (d == Deferred::kEnded) {
          flush_transfers();
          return end;
        }
        if (d == Deferred::kAbandoned) {
          have_last_ = false;
          continue;
        }
      }
      // Must come before last_reply_ is overwritten. The first request has no predecessor, so its
      // own reply stands in.
      previous_reply_ = have_last_ ? last_reply_ : reply;
      last_reply_ = reply;
      last_sequence_ = r.sequence;
      have_last_ = true;
    }
    // Faults act after the command has run and its reply is stored, so the resend of a dropped
    // request gets that reply. Each continue also skips switch_modes(), which keeps the old format
    // until a reply gets through.
    switch (fault.kind) {
      case FaultKind::kDrop: continue;
      case FaultKind::kClose: return RunEnd::kClosedByScenario;
      case FaultKind::kNak: send_bytes({trans::kNakByte}); continue;
      case FaultKind::kNoise: send_bytes(std::vector<uint8_t>(kFloodBytes, 0x55)); continue;
      case FaultKind::kHalfFrame: send_bytes({trans::kDle, trans::kStx, r.channel, r.sequence, 0x02}); continue;
      // Unlike kNoise this opens with DLE STX, so the host starts taking a frame that does not
      // end.
      case FaultKind::kEndless: {
        std::vector<uint8_t> flood(kFloodBytes, 0x55);
        flood[0] = trans::kDle;
        flood[1] = trans::kStx;
        send_bytes(flood);
        continue;
      }
      case FaultKind::kDelay: {
        const plat::WaitCancel* stop = link_.stop();
        // Waiting on the stop descriptor lets a stop cut the delay short.
        plat::wait_ready(stop ? stop->fd() : -1, POLLIN, fault.ms, nullptr);
        break;
      }
      default: break;
    }
    if (options_.protocol == 1) {
      // The acknowledgement's body is 0, or 1 for a refusal, which gets no reply. It is sent
      // without the fault, so a damaged frame is the reply and not the acknowledgement.
      std::vector<uint8_t> ack = {static_cast<uint8_t>(fault.kind == FaultKind::kRefuse ? 1 : 0)};
      send_frame(r.channel, r.sequence, ack, {});
      if (fault.kind == FaultKind::kRefuse) continue;
    }
    // The previous reply again, as a device that repeats itself sends it.
    if (fault.kind == FaultKind::kOldSequence)
      send_frame(r.channel, static_cast<uint8_t>(r.sequence - 1), previous_reply_, {});
    if (!send_frame(r.channel, r.sequence, reply, fault)) {
      flush_transfers();
      return RunEnd::kLinkClosed;
    }
    // Comes after the send, because the host expects the answer to a switch in the format it asked
    // in.
    switch_modes(r.data, reply);
  }
}

}  // namespace fakedev
