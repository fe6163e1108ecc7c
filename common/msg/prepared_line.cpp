#include "common/msg/prepared_line.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace msg {

void PreparedLine::set(std::string_view line) {
  size_ = line.size() < kRoom ? line.size() : kRoom - 1;
  std::memcpy(text_, line.data(), size_);
  text_[size_++] = '\n';
}

void PreparedLine::write() const {
  // What the stream holds comes first, as it would for any other line.
  std::fflush(stdout);
  size_t done = 0;
  while (done < size_) {
    const ssize_t n = ::write(1, text_ + done, size_ - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
}

}  // namespace msg
