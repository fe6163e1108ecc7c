// Tool output cut into the lines the output window shows. A line ends at
// LF, after CR LF as after a bare LF (every tool of the suite writes LF on
// Linux), and is handed on ending in CR LF; a CR anywhere else stays in
// the line. A line that grows past kLongLine without its end is handed on
// as it stands, without a line end, so that a tool writing megabytes
// without a break neither holds them all nor shows nothing until it ends.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace cmn {

class LineSplitter {
 public:
  static constexpr size_t kLongLine = 64 * 1024;
  using Sink = std::function<void(const std::string&)>;

  void feed(std::string_view chunk, const Sink& sink);
  // What is left of the last line (no line end), emptied.
  std::string take_rest();

 private:
  std::string pending_;
};

}  // namespace cmn
