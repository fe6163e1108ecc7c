// Tool output cut into the lines the output window shows, for the common
// module's command runner and the build's tools run side by side. A line
// ends at LF, after CR LF as after a bare LF (every tool of the suite
// writes LF on Linux). With line ends kept (the runner's way) it is
// handed on ending in CR LF, a CR anywhere else staying in the line;
// without, it is handed on as the tool wrote it before the LF. A line
// longer than kLongLine is handed on in pieces of kLongLine without a line
// end as it grows, the rest with its end, so that a tool writing megabytes
// without a break neither holds them all nor shows nothing until it ends.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class ManLineSplitter {
 public:
  static constexpr size_t kLongLine = 64 * 1024;
  using Sink = std::function<void(const std::string&)>;

  explicit ManLineSplitter(bool line_ends = true) : line_ends_(line_ends) {}

  void feed(std::string_view chunk, const Sink& sink);
  // What is left of the last line (no line end), emptied.
  std::string take_rest();

 private:
  bool line_ends_;
  std::string pending_;
};
