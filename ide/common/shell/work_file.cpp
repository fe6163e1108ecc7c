#include "ide/common/shell/work_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

namespace cmn {

bool WorkFile::open(const std::string& path) {
  discard();
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%06x", static_cast<unsigned>(random() & 0xFFFFFF));
    work_ = path + suffix;
    fd_ = ::open(work_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      target_ = path;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

void WorkFile::write(const char* data, size_t size) {
  while (fd_ >= 0 && size > 0) {
    const ssize_t n = ::write(fd_, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    size -= static_cast<size_t>(n);
  }
}

bool WorkFile::finish() {
  if (fd_ < 0) return true;
  ::close(fd_);
  fd_ = -1;
  if (::rename(work_.c_str(), target_.c_str()) == 0) return true;
  ::unlink(work_.c_str());
  return false;
}

void WorkFile::discard() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  ::unlink(work_.c_str());
}

}  // namespace cmn
