#include "targets/transport/frames.h"

#include <algorithm>
#include <cstring>

#include "platform/clock.h"
#include "targets/transport/records.h"
#include "targets/transport/result_codes.h"

namespace trans {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

int hex_value(uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A frame writer that stops at the capacity: a frame that does not fit
// is answered with length 0.
struct Out {
  uint8_t* p;
  size_t capacity;
  size_t n = 0;
  bool full = false;
  void put(uint8_t b) {
    if (n == capacity) {
      full = true;
      return;
    }
    p[n++] = b;
  }
  void put_doubled(uint8_t b) {
    put(b);
    if (b == kDle) put(b);
  }
  size_t length() const { return full ? 0 : n; }
};

}  // namespace

size_t build_hex_frame(uint8_t channel, uint8_t sequence, const uint8_t* data, size_t n, uint8_t* out,
                       size_t capacity) {
  if (2 * n + 10 > capacity) return 0;
  Out o{out, capacity};
  uint8_t sum = 0;
  auto put_hex = [&](uint8_t b) {
    uint8_t hi = static_cast<uint8_t>(kHexDigits[b >> 4]);
    uint8_t lo = static_cast<uint8_t>(kHexDigits[b & 15]);
    sum = static_cast<uint8_t>(sum + hi + lo);
    o.put(hi);
    o.put(lo);
  };
  o.put(kDle);
  o.put(kStx);
  put_hex(channel);
  put_hex(sequence);
  for (size_t i = 0; i < n; ++i) put_hex(data[i]);
  o.put(kDle);
  o.put(kEtb);
  uint8_t check = static_cast<uint8_t>(~sum);
  o.put(static_cast<uint8_t>(kHexDigits[check >> 4]));
  o.put(static_cast<uint8_t>(kHexDigits[check & 15]));
  return o.length();
}

size_t build_dle_frame(uint8_t channel, uint8_t sequence, const uint8_t* data, size_t n, uint8_t* out,
                       size_t capacity) {
  if (2 * n + 9 <= capacity) {
    // Room for the longest frame: no byte needs a test of the room left
    // (15 host instructions a byte before, 9 now).
    uint8_t* p = out;
    uint8_t sum = static_cast<uint8_t>(channel + sequence);
    *p++ = kDle;
    *p++ = kStx;
    for (uint8_t b : {channel, sequence}) {
      *p++ = b;
      if (b == kDle) *p++ = b;
    }
    for (size_t i = 0; i < n; ++i) {
      uint8_t b = data[i];
      sum = static_cast<uint8_t>(sum + b);
      *p++ = b;
      if (b == kDle) *p++ = b;
    }
    *p++ = kDle;
    *p++ = kEtx;
    *p++ = static_cast<uint8_t>(~sum);
    return static_cast<size_t>(p - out);
  }
  Out o{out, capacity};
  o.put(kDle);
  o.put(kStx);
  o.put_doubled(channel);
  o.put_doubled(sequence);
  uint8_t sum = static_cast<uint8_t>(channel + sequence);
  for (size_t i = 0; i < n && !o.full; ++i) {
    o.put_doubled(data[i]);
    sum = static_cast<uint8_t>(sum + data[i]);
  }
  o.put(kDle);
  o.put(kEtx);
  o.put(static_cast<uint8_t>(~sum));
  return o.length();
}

size_t build_length_frame(uint8_t channel, uint8_t sequence, const uint8_t* data, size_t n, uint8_t* out,
                          size_t capacity) {
  size_t total = n + 4;
  if (total > capacity || total > 0xFFFF) return 0;
  out[0] = static_cast<uint8_t>(total >> 8);
  out[1] = static_cast<uint8_t>(total);
  out[2] = channel;
  out[3] = sequence;
  if (n) std::memcpy(out + 4, data, n);
  return total;
}

size_t build_frame(FrameFormat format, uint8_t channel, uint8_t sequence, const uint8_t* data, size_t n, uint8_t* out,
                   size_t capacity) {
  switch (format) {
    case FrameFormat::kHexAscii: return build_hex_frame(channel, sequence, data, n, out, capacity);
    case FrameFormat::kDleBinary: return build_dle_frame(channel, sequence, data, n, out, capacity);
    case FrameFormat::kLengthPrefixed: return build_length_frame(channel, sequence, data, n, out, capacity);
    case FrameFormat::kRaw:
      if (n > capacity || n == 0) return 0;
      std::memcpy(out, data, n);
      return n;
  }
  return 0;
}

size_t build_ack_frame(uint8_t channel, uint8_t sequence, uint8_t* out, size_t capacity) {
  const uint8_t zero = 0;
  return build_dle_frame(channel, sequence, &zero, 1, out, capacity);
}

int wait_frame_start(ByteSource& source, StoredFrame* frame) {
  uint8_t b = 0;
  for (size_t passed = 0;; ++passed) {
    if (passed > kWireBufferSize) {
      if (frame) frame->overrun = true;
      return kFrameFormat;
    }
    if (int r = source.Read(&b, 1)) return r;
    // After a DLE the next byte is read at once and takes the test.
    if (b == kDle) {
      if (int r = source.Read(&b, 1)) return r;
    }
    if (b == kNakByte) return kNak;
    if (b == kStx) return kOk;
  }
}

int receive_dle_body(ByteSource& source, bool binary, StoredFrame& frame, int in_frame_ms) {
  int kept_timeout = source.GetTimeout();
  if (in_frame_ms) source.SetTimeout(in_frame_ms);
  // The frame as a whole within its time-out: a peer that sends a byte
  // now and then never holds the receiver longer.
  const int64_t kept_deadline = source.GetDeadline();
  const int frame_ms = in_frame_ms ? in_frame_ms : kept_timeout;
  if (frame_ms > 0) {
    const int64_t frame_end = plat::monotonic_ms() + frame_ms;
    source.SetDeadline(kept_deadline && kept_deadline < frame_end ? kept_deadline : frame_end);
  }
  auto end = [&](int result) {
    source.SetTimeout(kept_timeout);
    source.SetDeadline(kept_deadline);
    return result;
  };
  uint8_t sum = 0;
  frame.count = 0;
  auto store = [&](uint8_t b) {
    if (frame.count == kWireBufferSize) {
      frame.overrun = true;
      return false;
    }
    frame.bytes[frame.count++] = b;
    sum = static_cast<uint8_t>(sum + b);
    return true;
  };
  uint8_t b = 0;
  for (;;) {
    if (int r = source.Read(&b, 1)) return end(r);
    if (b != kDle) {
      if (!store(b)) return end(kFrameFormat);
      continue;
    }
    if (int r = source.Read(&b, 1)) return end(r);
    switch (b) {
      case kStx:
        frame.count = 0;
        sum = 0;
        continue;
      case kDle:
        if (!store(kDle)) return end(kFrameFormat);
        continue;
      case kEtx:
        if (binary) {
          source.SetTimeout(kept_timeout);
          uint8_t check = 0;
          const int r = source.Read(&check, 1);
          source.SetDeadline(kept_deadline);
          if (r) return r;
          return check == static_cast<uint8_t>(~sum) ? kOk : kCheckError;
        }
        if (!store(kEtx)) return end(kFrameFormat);
        continue;
      case kEtb: {
        if (binary) {
          if (!store(kEtb)) return end(kFrameFormat);
          continue;
        }
        uint8_t chars[2];
        for (uint8_t& c : chars)
          if (int r = source.Read(&c, 1)) return end(r);
        int hi = hex_value(chars[0]), lo = hex_value(chars[1]);
        if (hi < 0 || lo < 0) return end(kNotHex);
        return end(static_cast<uint8_t>(hi * 16 + lo) == static_cast<uint8_t>(~sum) ? kOk : kCheckError);
      }
      default: return end(kFrameFormat);
    }
  }
}

int receive_length_body(ByteSource& source, StoredFrame& frame) {
  frame.count = 0;
  uint8_t head[2];
  for (uint8_t& b : head)
    if (int r = source.Read(&b, 0)) return r;
  size_t total = size_t{head[0]} * 256 + head[1];
  if (total < 4) return kFrameFormat;
  if (total > kWireBufferSize) {
    frame.overrun = true;
    return kFrameFormat;
  }
  for (size_t i = 0; i < total - 2; ++i)
    if (int r = source.Read(&frame.bytes[i], 0)) return r;
  frame.count = total - 2;
  return kOk;
}

int receive_prompt(ByteSource& source, StoredFrame& frame) {
  frame.count = 0;
  auto store = [&](uint8_t b) {
    if (frame.count == kWireBufferSize) {
      frame.overrun = true;
      return false;
    }
    frame.bytes[frame.count++] = b;
    return true;
  };
  uint8_t b = 0;
  for (;;) {
    if (int r = source.Read(&b, 1)) return r;
    if (b == 'T') {
      if (int r = source.Read(&b, 1)) return r;
      if (b == 'M') {
        if (int r = source.Read(&b, 1)) return r;
        if (b == '>') return kOk;
        if (!store('T') || !store('M') || !store(b)) return kFrameFormat;
        continue;
      }
      if (!store('T') || !store(b)) return kFrameFormat;
      continue;
    }
    if (!store(b)) return kFrameFormat;
  }
}

int decode_hex(const uint8_t* chars, size_t n, uint8_t* out, size_t* count) {
  if (n % 2) return kNotHex;
  for (size_t i = 0; i < n; i += 2) {
    int hi = hex_value(chars[i]), lo = hex_value(chars[i + 1]);
    if (hi < 0 || lo < 0) return kNotHex;
    out[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
  }
  *count = n / 2;
  return kOk;
}

int receive_reply(ByteSource& source, const ReplyRules& rules, uint8_t* wire, uint8_t* data, int capacity,
                  int* length, bool* overrun) {
  *length = 0;
  StoredFrame frame{wire};
  Receiver receiver = reply_receiver(rules.protocol, rules.format);
  bool hex = rules.framing == 0;
  int r = kOk;
  switch (receiver) {
    case Receiver::kDle:
      r = wait_frame_start(source, &frame);
      if (r == kOk) r = receive_dle_body(source, !hex, frame, rules.in_frame_ms);
      break;
    case Receiver::kLength: r = receive_length_body(source, frame); break;
    case Receiver::kPrompt: r = receive_prompt(source, frame); break;
  }
  if (overrun) *overrun = frame.overrun;
  if (r != kOk) return r;

  const uint8_t* body = frame.bytes;
  size_t count = frame.count;
  size_t cap = static_cast<size_t>(std::clamp(capacity, 0, kFrameBytes));
  if (receiver == Receiver::kPrompt) {
    count = std::min(count, cap);
    std::memcpy(data, body, count);
    *length = static_cast<int>(count);
    return kOk;
  }
  if (hex) {
    // Decoded in place: the bytes are never longer than their characters.
    if (int e = decode_hex(frame.bytes, frame.count, frame.bytes, &count)) return e;
  }
  if (count < 2) return kFrameFormat;
  // A binary DLE frame's channel is compared only where the rules ask.
  bool channel_checked = hex || receiver == Receiver::kLength || rules.check_binary_channel;
  if (channel_checked && body[0] != rules.channel) return kWrongChannel;
  if (int s = sequence_rule(body[1], rules.sequence)) return s;
  count = std::min(count - 2, cap);
  std::memcpy(data, body + 2, count);
  *length = static_cast<int>(count);
  return kOk;
}

}  // namespace trans
