#include "debugger/windows/main/source/source_text.h"

#include <algorithm>

void SourceText::Clear() {
  buffer_.clear();
  starts_.clear();
  hint_ = 9;
}

void SourceText::Load(std::string_view bytes) {
  Clear();
  buffer_.reserve(bytes.size() + 1);
  size_t longest = 0, at = 0;
  while (at < bytes.size()) {
    const size_t end = std::min(bytes.find('\n', at), bytes.size());
    size_t line_end = end;
    if (line_end > at && bytes[line_end - 1] == '\r') --line_end;
    // A long line is cut into pieces of the limit; its end goes with the
    // last piece.
    size_t piece = at;
    do {
      const size_t n = std::min(kSourceLineLimit, line_end - piece);
      starts_.push_back(buffer_.size());
      buffer_.append(bytes.substr(piece, n));
      longest = std::max(longest, n);
      piece += n;
    } while (piece < line_end);
    at = end + 1;
  }
  starts_.push_back(buffer_.size());
  hint_ = static_cast<int>(longest) + 9;
}

std::string_view SourceText::line(int index) const {
  if (index < 0 || index >= line_count()) return {};
  const size_t from = starts_[static_cast<size_t>(index)];
  return std::string_view(buffer_).substr(from, starts_[static_cast<size_t>(index) + 1] - from);
}

int SourceText::LineOfOffset(size_t offset) const {
  if (line_count() == 0) return 0;
  const auto it = std::upper_bound(starts_.begin(), starts_.end() - 1, offset);
  return std::max(0, static_cast<int>(it - starts_.begin()) - 1);
}
