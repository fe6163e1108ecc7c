// A source file's text as the window shows it: one buffer, the lines
// stored back to back without their ends, one start offset per line and a
// final one. A physical line longer than the line limit keeps its first
// bytes up to the limit, a double-byte character never cut, and stays one
// line; bytes stay as they are (the view shows them in the language's
// code).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr size_t kSourceLineLimit = 2048;

class SourceText {
 public:
  // CR LF and LF end a line and are dropped.
  void Load(std::string_view bytes);
  void Clear();
  int line_count() const { return starts_.empty() ? 0 : static_cast<int>(starts_.size()) - 1; }
  // The longest line plus 9: the line number's prefix and a spare cell.
  int length_hint() const { return hint_; }
  // Empty at or past the end.
  std::string_view line(int index) const;
  const std::string& buffer() const { return buffer_; }
  size_t line_start(int index) const { return starts_[static_cast<size_t>(index)]; }
  // The line that holds a byte offset of the buffer.
  int LineOfOffset(size_t offset) const;

 private:
  std::string buffer_;
  std::vector<size_t> starts_;
  int hint_ = 9;
};
