/*
 * Resolves file names and probes whether a file may be written, turning errno values into
 * SaveCause numbers.
 */
#include "ide/common/editor/file_checks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace cmn {

std::string canonical_path(const std::string& path) {
  // realpath fills a buffer of PATH_MAX bytes, terminator included, so longer names come back
  // unresolved.
  if (path.empty() || path.size() >= PATH_MAX) return path;
  char buf[PATH_MAX];
  if (!::realpath(path.c_str(), buf)) return path;
  return buf;
}

int save_cause_of(int error) {
  switch (error) {
    case 0: return kCauseNone;
    case ENOENT: return kCauseNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return kCauseAccessDenied;
    case EMFILE:
    case ENFILE: return kCauseTooManyOpen;
    case ENAMETOOLONG:
    case ENOTDIR: return kCauseBadPath;
    case ENOSPC: return kCauseDiskFull;
    default: return kCauseGeneric;
  }
}

// The open has neither O_CREAT nor O_TRUNC, so the probe does not make a missing file or empty an
// existing one.
int can_save_file(const char* path) {
  if (!path || !*path) return kCauseNotFound;
  // A directory opens for reading, never for writing: it is no file to save over.
  const int fd = ::open(path, O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return save_cause_of(errno);
  ::close(fd);
  return kCauseNone;
}

}  // namespace cmn
