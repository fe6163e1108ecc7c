#include "checker/cverify/model/scratch_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <string_view>
#include <vector>

namespace cverify {

namespace {

// The names mkdtemp makes of "tmpXXXXXX", and no other.
bool scratch_name(std::string_view name) {
  if (name.size() != 9 || name.substr(0, 3) != "tmp") return false;
  for (char c : name.substr(3))
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) return false;
  return true;
}

// The list, opened and locked against the other checkers' starts for as
// long as it is held; -1 when it cannot be opened.
class ListLock {
 public:
  explicit ListLock(const std::string& settings)
      : fd_(::open((settings + kScratchList).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)) {
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~ListLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  ListLock(const ListLock&) = delete;
  ListLock& operator=(const ListLock&) = delete;
  bool held() const { return fd_ >= 0; }

  std::vector<std::string> names() const {
    std::string bytes;
    char buf[4096];
    for (off_t at = 0;;) {
      const ssize_t n = ::pread(fd_, buf, sizeof buf, at);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      bytes.append(buf, static_cast<size_t>(n));
      at += n;
      // A list of absurd length is no list of this program's.
      if (bytes.size() > (size_t{1} << 20)) return {};
    }
    std::vector<std::string> out;
    size_t from = 0;
    while (from < bytes.size()) {
      size_t end = bytes.find('\n', from);
      if (end == std::string::npos) end = bytes.size();
      out.push_back(bytes.substr(from, end - from));
      from = end + 1;
    }
    return out;
  }

  void write(const std::vector<std::string>& names) const {
    std::string bytes;
    for (const std::string& n : names) bytes += n + "\n";
    if (::ftruncate(fd_, 0) != 0) return;
    for (size_t at = 0; at < bytes.size();) {
      const ssize_t n = ::pwrite(fd_, bytes.data() + at, bytes.size() - at, static_cast<off_t>(at));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      at += static_cast<size_t>(n);
    }
  }

 private:
  int fd_;
};

enum class Leftover { kGone, kRemoved, kKept };

// One name of the list: a folder of the user's that no checker holds is
// removed when empty (rmdir removes nothing else); anything else in its
// place is left alone and forgotten.
Leftover clear_leftover(const std::string& settings, const std::string& name) {
  if (!scratch_name(name)) return Leftover::kGone;
  const std::string path = settings + name;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? Leftover::kGone : Leftover::kKept;
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return Leftover::kGone;
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return Leftover::kKept;
  Leftover result = Leftover::kKept;
  // A running checker holds its own: that one is in use, empty or not.
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::rmdir(path.c_str()) == 0) result = Leftover::kRemoved;
  ::close(fd);
  return result;
}

void clear_leftovers(const std::string& settings, std::vector<std::string>& names) {
  std::vector<std::string> kept;
  for (const std::string& n : names)
    if (clear_leftover(settings, n) == Leftover::kKept) kept.push_back(n);
  names.swap(kept);
}

}  // namespace

ScratchFolder::~ScratchFolder() {
  if (lock_ >= 0) ::close(lock_);
}

bool ScratchFolder::make(const std::string& settings) {
  release();
  const ListLock list(settings);
  std::vector<std::string> names;
  if (list.held()) {
    names = list.names();
    clear_leftovers(settings, names);
  }
  std::string made = settings + "tmpXXXXXX";
  if (::mkdtemp(made.data()) == nullptr) {
    const int error = errno;
    if (list.held()) list.write(names);
    errno = error;
    return false;
  }
  // Held before it is listed: a start that reads the list finds it in use.
  lock_ = ::open(made.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ >= 0 && ::flock(lock_, LOCK_EX) != 0) {
    ::close(lock_);
    lock_ = -1;
  }
  if (list.held() && lock_ >= 0) {
    names.push_back(made.substr(settings.size()));
    list.write(names);
  } else if (list.held()) {
    list.write(names);
  }
  settings_ = settings;
  path_ = made;
  return true;
}

void ScratchFolder::release() {
  if (!path_.empty() && ::rmdir(path_.c_str()) == 0) {
    const ListLock list(settings_);
    if (list.held()) {
      std::vector<std::string> names = list.names();
      std::erase(names, path_.substr(settings_.size()));
      list.write(names);
    }
  }
  if (lock_ >= 0) ::close(lock_);
  lock_ = -1;
  path_.clear();
}

}  // namespace cverify
