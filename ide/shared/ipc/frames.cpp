/*
 * Turns frames into bytes and back, both sides keeping the same field order. encode_frame() builds
 * the body first and then puts its length in front. FrameReader::next() waits until the length and
 * the whole body are buffered, reads the fields through a Cursor and removes the frame, so one
 * feed may give several frames or none.
 */
#include "ide/shared/ipc/frames.h"

#include <cstring>

namespace ide::ipc {
namespace {

void put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void put64(std::string& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Reads fields in order and keeps at_ no greater than the size, so the subtraction that gives the
// bytes left never wraps. A read that would run past the end returns false and does not move at_.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : bytes_(bytes) {}
  bool u32(uint32_t& v) {
    if (bytes_.size() - at_ < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes_[at_ + i])) << (8 * i);
    at_ += 4;
    return true;
  }
  bool u64(uint64_t& v) {
    if (bytes_.size() - at_ < 8) return false;
    v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(static_cast<unsigned char>(bytes_[at_ + i])) << (8 * i);
    at_ += 8;
    return true;
  }
  bool text(uint32_t n, std::string& out) {
    if (bytes_.size() - at_ < n) return false;
    out.assign(bytes_.substr(at_, n));
    at_ += n;
    return true;
  }
  bool done() const { return at_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

}  // namespace

std::string encode_frame(const Frame& f) {
  std::string body;
  put32(body, static_cast<uint32_t>(f.kind));
  put32(body, f.sender);
  switch (f.kind) {
    case FrameKind::kCopyData:
      put32(body, f.dwData);
      put32(body, static_cast<uint32_t>(f.data.size()));
      body += f.data;
      break;
    case FrameKind::kMessage:
      put32(body, static_cast<uint32_t>(f.name.size()));
      body += f.name;
      put64(body, f.wparam);
      put64(body, static_cast<uint64_t>(f.lparam));
      break;
    case FrameKind::kReply:
      put64(body, static_cast<uint64_t>(f.result));
      if (!f.data.empty()) {
        put32(body, static_cast<uint32_t>(f.data.size()));
        body += f.data;
      }
      break;
  }
  // The length leaves out its own four bytes: a message with a 10-character name has a body of 4 +
  // 4 + 4 + 10 + 8 + 8 = 38 bytes and goes out as 42.
  std::string out;
  put32(out, static_cast<uint32_t>(body.size()));
  return out + body;
}

FrameReader::Status FrameReader::next(Frame& out) {
  // An error is final for this reader; feeding it more bytes does not clear it.
  if (!error_.empty()) return Status::kError;
  if (buffer_.size() < 4) return Status::kNeedMore;
  uint32_t length = 0;
  Cursor head(std::string_view(buffer_).substr(0, 4));
  head.u32(length);
  // Refused before its bytes are waited for: a frame claiming gigabytes
  // never makes the reader keep them.
  if (length > kFrameLimit) {
    error_ = "frame longer than 16 MiB";
    return Status::kError;
  }
  if (buffer_.size() - 4 < length) return Status::kNeedMore;
  Cursor c(std::string_view(buffer_).substr(4, length));
  Frame f;
  uint32_t kind = 0, n = 0;
  uint64_t v = 0;
  bool ok = c.u32(kind) && c.u32(f.sender);
  if (ok) {
    switch (kind) {
      case static_cast<uint32_t>(FrameKind::kCopyData):
        ok = c.u32(f.dwData) && c.u32(n) && c.text(n, f.data);
        break;
      case static_cast<uint32_t>(FrameKind::kMessage):
        ok = c.u32(n) && c.text(n, f.name) && c.u64(f.wparam) && c.u64(v);
        f.lparam = static_cast<int64_t>(v);
        break;
      case static_cast<uint32_t>(FrameKind::kReply):
        // A body that ends after the result is a reply without text.
        ok = c.u64(v) && (c.done() || (c.u32(n) && c.text(n, f.data)));
        f.result = static_cast<int64_t>(v);
        break;
      default: error_ = "unknown frame kind"; return Status::kError;
    }
  }
  // Bytes left over are refused just as missing ones are.
  if (!ok || !c.done()) {
    error_ = "frame of the wrong length";
    return Status::kError;
  }
  f.kind = static_cast<FrameKind>(kind);
  // The fields were copied into f, so the buffer they were read from can shrink now.
  buffer_.erase(0, 4 + length);
  out = std::move(f);
  return Status::kFrame;
}

}  // namespace ide::ipc
