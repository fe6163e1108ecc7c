/*
 * Lists a folder, hands the regular files in it that match a job's patterns to a search pool, and
 * then recurses into the subfolders. A listing owns an open directory stream, and files are opened
 * by name relative to it or to a duplicate of its descriptor. The walk takes that duplicate before
 * it closes the listing, and closes the listing before it descends, so streams do not pile up with
 * depth.
 */
#include "ide/editor/find/files/walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "ide/editor/find/files/search_pool.h"
#include "platform/paths.h"

namespace uxo::files {

Listing::Listing(const std::string& path) {
  // A folder reached by the walk is never a link (see Entry); the root
  // the user named may be one.
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // On success the stream owns fd and closedir releases it; on failure fd is still ours to close.
  DIR* d = ::fdopendir(fd);
  if (!d) {
    ::close(fd);
    return;
  }
  dir_ = d;
  const int dfd = ::dirfd(d);
  while (const dirent* de = ::readdir(d)) {
    const char* n = de->d_name;
    if (std::strcmp(n, ".") == 0 || std::strcmp(n, "..") == 0) continue;
    struct stat st {};
    if (::fstatat(dfd, n, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;  // vanished meanwhile
    Entry e;
    e.name = n;
    if (S_ISLNK(st.st_mode)) {
      // Fills st again from the link's target, so the size, device and inode stored below are the
      // file's own. A dangling link fails here and is dropped.
      if (::fstatat(dfd, n, &st, 0) != 0 || !S_ISREG(st.st_mode)) continue;
    }
    if (S_ISDIR(st.st_mode)) e.kind = Entry::Kind::kFolder;
    else if (S_ISREG(st.st_mode)) e.kind = Entry::Kind::kFile;
    e.size = static_cast<uint64_t>(st.st_size);
    e.dev = st.st_dev;
    e.ino = st.st_ino;
    entries_.push_back(std::move(e));
  }
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
}

Listing::~Listing() { Close(); }

void Listing::Close() {
  if (dir_) ::closedir(static_cast<DIR*>(dir_));
  dir_ = nullptr;
}

int OpenEntry(int dirfd, const std::string& name) {
  if (dirfd < 0) return -1;
  // Non-blocking: a file swapped for a FIFO since the listing must not hang the walk.
  const int fd = ::openat(dirfd, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  // Checked on the open descriptor, since the name may have come to mean something else after the
  // listing.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

int Listing::OpenFile(const Entry& e) const {
  return dir_ ? OpenEntry(::dirfd(static_cast<DIR*>(dir_)), e.name) : -1;
}

int Listing::DupDescriptor() const {
  return dir_ ? ::fcntl(::dirfd(static_cast<DIR*>(dir_)), F_DUPFD_CLOEXEC, 0) : -1;
}

std::string WithPath(const std::string& message, const std::string& path) {
  std::string text = message;
  // Just the first "%s" is filled; a message without one comes back unchanged.
  const size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, path);
  return text;
}

void WalkFolder(Job& job, SearchPool& pool, const std::string& path) {
  if (!job.running()) return;
  Listing list(path);
  if (!list.ok()) return;  // unreadable: skipped, the walk goes on elsewhere
  Params& p = job.params;
  std::shared_ptr<FolderHandle> folder;
  for (const std::string& pattern : p.patterns) {
    if (!job.running()) return;
    for (const Entry& e : list.entries()) {
      if (!job.running()) return;
      if (e.kind != Entry::Kind::kFile || !MatchPattern(pattern, e.name)) continue;
      std::string full = plat::join(path, e.name);
      if (full.size() > PathLimit()) continue;
      if (e.size > p.max_size) continue;
      // Compared by device and inode, so the result file is left out under whatever path or link
      // it is met.
      if (job.have_result_id && e.dev == job.result_dev && e.ino == job.result_ino) continue;
      // Made at the first match, so a folder without one costs no extra descriptor; its files
      // share the handle.
      if (!folder) folder = std::make_shared<FolderHandle>(list.DupDescriptor());
      pool.Add(std::move(full), folder, e.name, e.size);
    }
  }
  // Close() leaves entries_ alone, so the loop below can still read it.
  list.Close();
  for (const Entry& e : list.entries()) {
    if (!job.running()) return;
    if (e.kind != Entry::Kind::kFolder) continue;
    const std::string full = plat::join(path, e.name);
    if (full.size() > PathLimit()) continue;
    WalkFolder(job, pool, full);
  }
}

}  // namespace uxo::files
