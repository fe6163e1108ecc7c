// The four frame formats on the wire, their builders and receivers. The
// builders write into a buffer of a given capacity and answer the frame's
// length (0 when it does not fit); the receivers read through a byte
// source. The host's worker and the stand-in devices use the same code,
// each from its own end.
#pragma once

#include <cstddef>
#include <cstdint>

namespace trans {

inline constexpr uint8_t kDle = 0x10;
inline constexpr uint8_t kStx = 0x02;
inline constexpr uint8_t kEtx = 0x03;
inline constexpr uint8_t kEtb = 0x17;
inline constexpr uint8_t kNakByte = 0x15;

// Frames are built in and received into a buffer of this size.
inline constexpr size_t kWireBufferSize = 65640;
// The DLE receiver's time-out within a frame: between its bytes, and for
// the whole of it.
inline constexpr int kInFrameTimeoutMs = 25000;

enum class FrameFormat { kHexAscii, kDleBinary, kLengthPrefixed, kRaw };
enum class Receiver { kDle, kLength, kPrompt };

// The send format of communication format F with framing flag B.
constexpr FrameFormat send_format(int format, int framing) {
  if (format == 2) return FrameFormat::kRaw;
  if (framing == 0) return FrameFormat::kHexAscii;
  return format == 0 ? FrameFormat::kDleBinary : FrameFormat::kLengthPrefixed;
}

// The receiver of protocol P and format F.
constexpr Receiver reply_receiver(int protocol, int format) {
  if (format == 0) return Receiver::kDle;
  if (protocol == 0 && format == 2) return Receiver::kPrompt;
  return Receiver::kLength;
}

size_t build_hex_frame(uint8_t channel, uint8_t sequence, const uint8_t* data, size_t n, uint8_t* out, size_t capacity);
size_t build_dle_frame(uint8_t channel, uint8_t sequence, const uint8_t* data, size_t n, uint8_t* out, size_t capacity);
size_t build_length_frame(uint8_t channel, uint8_t sequence, const uint8_t* data, size_t n, uint8_t* out,
                          size_t capacity);
size_t build_frame(FrameFormat format, uint8_t channel, uint8_t sequence, const uint8_t* data, size_t n, uint8_t* out,
                   size_t capacity);
// The host's acknowledgement of a good reply under protocol 1.
size_t build_ack_frame(uint8_t channel, uint8_t sequence, uint8_t* out, size_t capacity);

// Where the receivers read: a byte at a time, in read mode 1 for byte
// streams and 0 for a length-prefixed frame; a time-out the DLE receiver
// raises for the rest of a frame. Reads answer 0 or the device's error.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual int Read(uint8_t* byte, int mode) = 0;
  virtual int GetTimeout() = 0;
  virtual int SetTimeout(int ms) = 0;
  // A moment of the monotonic clock (platform/clock) after which reads
  // fail as timed out, whatever their time-out; 0 for none. A source
  // whose reads never wait has no use for it.
  virtual void SetDeadline(int64_t) {}
  virtual int64_t GetDeadline() { return 0; }
};

// A frame as the receivers stored it: the bytes after the start and
// before the end, without doubled DLEs; for hex-ASCII frames the
// characters. overrun tells a peer that sent more than the wire buffer
// holds, before a frame start or within one: its refusal (7) is no fault
// a repeated request mends.
struct StoredFrame {
  uint8_t* bytes;  // capacity kWireBufferSize
  size_t count = 0;
  bool overrun = false;
};

// Reads up to a byte 0x02 (DLE STX, or a lone STX). 33 for a NAK, 7
// after more bytes than the wire buffer holds (frame.overrun set), or the
// read's error.
int wait_frame_start(ByteSource& source, StoredFrame* frame = nullptr);
// The DLE receiver after the start: binary frames end at DLE ETX and
// their check byte, hex-ASCII frames (binary false) at DLE ETB and two
// check characters. 29 for a wrong check, 9 for check characters that
// are not hex digits, 7 for another byte after DLE or a frame longer than
// the wire buffer; the device's time-out is restored in every case.
// in_frame_ms is the time-out after the start (0: the device's own); the
// whole frame must arrive within it too, never later than the source's
// own deadline.
int receive_dle_body(ByteSource& source, bool binary, StoredFrame& frame, int in_frame_ms = kInFrameTimeoutMs);
// The length receiver: the two length bytes, then the rest; stored are
// the bytes after the length. 7 for a length below 4 or above the wire
// buffer.
int receive_length_body(ByteSource& source, StoredFrame& frame);
// The prompt receiver: the bytes up to "TM>", which are dropped. 7 for a
// reply longer than the wire buffer.
int receive_prompt(ByteSource& source, StoredFrame& frame);

// Hex-ASCII characters in pairs into bytes (in place is allowed); 9 for
// a character that is not '0'-'9' or 'A'-'F', or an odd count.
int decode_hex(const uint8_t* chars, size_t n, uint8_t* out, size_t* count);

// 0 for the current sequence number, 5 for the one before it (a repeated
// reply), else 6.
constexpr int sequence_rule(uint8_t got, uint8_t current) {
  if (got == current) return 0;
  return got == static_cast<uint8_t>(current - 1) ? 5 : 6;
}

// The settings a host-side receive follows.
struct ReplyRules {
  int protocol = 0;
  int format = 0;
  int framing = 1;
  uint8_t channel = 0;
  uint8_t sequence = 0;
  bool check_binary_channel = false;  // a binary DLE frame's channel compared too
  int in_frame_ms = kInFrameTimeoutMs;  // the DLE receiver's time-out after the start; 0: the device's
};

// Receives one reply frame and takes it apart: the receiver of the
// settings, the hex decoding for framing 0, the channel and sequence
// rules; the data, cut to capacity, copied to data and counted in
// *length. Answers 0, 5 for a repeated reply, or the error; *overrun
// (when given) tells a refusal of more bytes than the wire buffer holds.
int receive_reply(ByteSource& source, const ReplyRules& rules, uint8_t* wire, uint8_t* data, int capacity,
                  int* length, bool* overrun = nullptr);

}  // namespace trans
