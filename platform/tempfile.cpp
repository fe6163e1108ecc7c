#include "platform/tempfile.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/paths.h"
#include "platform/phase_hold.h"
#include "platform/signals.h"

namespace plat {

namespace {

constexpr const char* kTemporaryPrefix = "__";
constexpr const char* kTemporaryTemplate = "__XXXXXX";

}  // namespace

std::string temp_dir() {
  for (const char* name : {"TMP", "TMPDIR"}) {
    if (auto dir = env(name); dir && !dir->empty()) return with_trailing_separator(*dir);
  }
  // Not the current folder: work files do not belong among the user's.
  return "/tmp/";
}

std::string system_temp_dir() {
  const std::optional<std::string> dir = env("TMPDIR");
  struct stat st;
  // A folder the user may not make a file in (root's own, of mode 0755,
  // in a process that dropped to another user) is passed over as one
  // that is not there.
  if (dir && !dir->empty() && ::stat(dir->c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
      ::access(dir->c_str(), W_OK | X_OK) == 0)
    return *dir;
  return "/tmp";
}

std::optional<std::string> make_temporary(const std::string& dir) {
  auto name = make_unique_file(dir + kTemporaryPrefix);
  if (name) {
    register_cleanup_file(*name);
    hold_point(HoldPoint::kTemporary);
  }
  return name;
}

std::string temporary_template(const std::string& dir) { return dir + kTemporaryTemplate; }

void remove_temporary(const std::string& name) {
  if (name.empty()) return;
  std::remove(name.c_str());
  unregister_cleanup_file(name);
}

std::optional<std::string> make_unique_file(const std::string& prefix, const std::string& suffix) {
  // The name is whole before the file is made, so memory running out
  // cannot leave a file nobody knows of.
  std::optional<std::string> name(prefix + "XXXXXX" + suffix);
  int fd = mkstemps(name->data(), static_cast<int>(suffix.size()));
  if (fd < 0) return std::nullopt;
  ::close(fd);
  return name;
}

bool replace_file(const std::string& tmp, const std::string& target, int mode) {
  // The unique file was made readable by its owner only; an output gets
  // the mode an ordinary new file gets, unless the caller keeps another.
  mode_t mask = ::umask(0);
  ::umask(mask);
  const std::string path = resolve_links(target);
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return false;
  }
  ::chmod(tmp.c_str(), mode >= 0 ? static_cast<mode_t>(mode) : 0666 & ~mask);
  return std::rename(tmp.c_str(), path.c_str()) == 0;
}

bool rename_no_replace(const std::string& from, const std::string& target) {
#ifdef RENAME_NOREPLACE
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
#endif
  // A hard link fails when the target exists, which makes the test and the
  // rename one step.
  if (::link(from.c_str(), target.c_str()) != 0) return false;
  if (::unlink(from.c_str()) != 0) {
    ::unlink(target.c_str());
    return false;
  }
  return true;
}

}  // namespace plat
