// A message line composed while memory is there, to be written when it is
// not: the message that memory ran out must not need any to be shown.
#pragma once

#include <cstddef>
#include <string_view>

namespace msg {

class PreparedLine {
 public:
  static constexpr size_t kRoom = 512;

  PreparedLine() = default;
  // A fixed line, for the start, before any can be composed.
  explicit PreparedLine(std::string_view line) { set(line); }

  // Keeps the line and a line end (cut to the room, which no message of
  // the tools' files fills).
  void set(std::string_view line);
  bool empty() const { return size_ == 0; }
  // Standard output flushed, then the line written with write(2): no
  // allocation, whatever the stream's state.
  void write() const;

 private:
  char text_[kRoom];
  size_t size_ = 0;
};

}  // namespace msg
