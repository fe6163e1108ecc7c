// The frames programs send an IDE window over a local socket: copied data
// (the copy-data message), a registered window message by its name, and
// the reply each send waits for. Little-endian:
//   u32 length (of what follows), u32 kind, u32 sender window's handle,
//   copy-data: u32 dwData, u32 size, size bytes;
//   registered message: u32 name length, the name, u64 wparam, i64 lparam;
//   reply: i64 result, and where the reply carries text (a title query)
//   u32 size, size bytes.
// A frame longer than 16 MiB, shorter than its kind needs or of an unknown
// kind is an error: the receiver closes that connection.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ide::ipc {

enum class FrameKind : uint32_t { kCopyData = 1, kMessage = 2, kReply = 3 };
inline constexpr uint32_t kFrameLimit = 16u * 1024 * 1024;

struct Frame {
  FrameKind kind = FrameKind::kReply;
  uint32_t sender = 0;
  uint32_t dwData = 0;
  std::string data;  // the copied bytes; a reply's text
  std::string name;  // the registered message's name
  uint64_t wparam = 0;
  int64_t lparam = 0;
  int64_t result = 0;
};

std::string encode_frame(const Frame& frame);

// Takes the bytes of a connection as they come and gives its frames.
class FrameReader {
 public:
  enum class Status { kFrame, kNeedMore, kError };
  void feed(std::string_view bytes) { buffer_.append(bytes); }
  // The next whole frame; kNeedMore until one has come, kError (and the
  // reason) for a frame that must close the connection.
  Status next(Frame& out);
  const std::string& error() const { return error_; }

 private:
  std::string buffer_;
  std::string error_;
};

}  // namespace ide::ipc
