#include "debugger/windows/main/source/source_text.h"

#include <algorithm>

#include "platform/kanji.h"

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
    // A longer line shows its first bytes up to the limit and stays one
    // line, so the line numbers of the debug information still name the
    // rows below it; a double-byte character the limit would cut goes.
    size_t n = line_end - at;
    if (n > kSourceLineLimit) {
      size_t kept = 0;
      while (kept < n) {
        const size_t step = plat::is_sjis_lead(static_cast<unsigned char>(bytes[at + kept])) ? 2 : 1;
        if (kept + step > kSourceLineLimit) break;
        kept += step;
      }
      n = kept;
    }
    starts_.push_back(buffer_.size());
    buffer_.append(bytes.substr(at, n));
    longest = std::max(longest, n);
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
