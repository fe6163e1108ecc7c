#include "ide/common/backup/backup_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <vector>

#include "ide/common/shell/profile.h"
#include "platform/paths.h"
#include "platform/registry_store.h"
#include "platform/tempfile.h"

namespace cmn {
namespace {

std::string section_of(const std::string& key) { return std::string(kSectionBackups) + "\\" + key; }

bool exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// The bytes of from into the open descriptor, fsynced; 0 or errno.
int copy_into(const std::string& from, int to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return errno;
  std::vector<char> buffer(1 << 16);
  int result = 0;
  for (;;) {
    const ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result = errno;
      break;
    }
    if (n == 0) break;
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(to, buffer.data() + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        result = w < 0 ? errno : EIO;
        break;
      }
      done += w;
    }
    if (result != 0) break;
  }
  ::close(in);
  if (result == 0 && ::fsync(to) != 0) result = errno;
  return result;
}

}  // namespace

bool valid_backup_key(const std::string& key) { return !key.empty() && key.find('\\') == std::string::npos; }

bool BackupFiles::Read(const std::string& key, BackupRecord& out) const {
  const std::string s = section_of(key);
  out.key = key;
  out.file = store_.get_string(s, "orgfile").value_or("");
  out.backup = store_.get_string(s, "backupfile").value_or("");
  return !out.file.empty() && !out.backup.empty();
}

int BackupFiles::Create(const std::string& key, const std::string& path) {
  if (!valid_backup_key(key)) return EINVAL;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return errno;
  std::string dir = plat::directory_of(path);
  if (dir.empty()) dir.assign(1, '.');
  const std::optional<std::string> made = plat::make_unique_file(plat::join(dir, "_wb"), ".tmp");
  if (!made) return errno;
  const std::string& name = *made;
  const int fd = ::open(name.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    ::unlink(name.c_str());
    return error;
  }
  int result = copy_into(path, fd);
  // The copy can be written over when it is put back, whatever the file was.
  if (result == 0 && ::fchmod(fd, (st.st_mode & 07777) | S_IWUSR) != 0) result = errno;
  ::close(fd);
  if (result != 0) {
    ::unlink(name.c_str());
    return result;
  }
  const std::string s = section_of(key);
  store_.set_string(s, "orgfile", path);
  store_.set_string(s, "backupfile", name);
  store_.flush();
  return 0;
}

int BackupFiles::Remove(const std::string& key) {
  BackupRecord r;
  if (!valid_backup_key(key) || !Read(key, r)) return 0;
  if (exists(r.backup) && ::unlink(r.backup.c_str()) != 0) return errno;
  store_.remove_key(section_of(key));
  store_.flush();
  return 0;
}

bool BackupFiles::Check(const std::string& key) const {
  BackupRecord r;
  return valid_backup_key(key) && Read(key, r) && exists(r.backup);
}

// One rename puts the copy in the file's place: at no moment is there
// neither.
int BackupFiles::Recover(const std::string& key) {
  BackupRecord r;
  if (!valid_backup_key(key) || !Read(key, r)) return 0;
  if (::rename(r.backup.c_str(), r.file.c_str()) != 0) return errno;
  store_.remove_key(section_of(key));
  store_.flush();
  return 0;
}

bool BackupFiles::Next(int& index, BackupRecord& out) {
  if (index == 0) keys_ = store_.subkeys(kSectionBackups);
  if (index < 0 || static_cast<size_t>(index) >= keys_.size()) return false;
  if (!Read(keys_[static_cast<size_t>(index)], out)) return false;
  ++index;
  return true;
}

}  // namespace cmn
