#include "common/msg/prepared_line.h"

#include <cstdio>
#include <cstring>

#include "platform/signals.h"

namespace msg {

void PreparedLine::set(std::string_view line) {
  size_ = line.size() < kRoom ? line.size() : kRoom - 1;
  std::memcpy(text_, line.data(), size_);
  text_[size_++] = '\n';
}

void PreparedLine::write() const {
  // What the stream holds comes first, as it would for any other line.
  std::fflush(stdout);
  plat::write_fully(1, text_, size_);
}

}  // namespace msg
