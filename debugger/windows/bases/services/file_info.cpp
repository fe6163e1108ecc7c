/*
 * Asks the operating system about files and volumes and returns 64-bit amounts as two 32-bit
 * words. The functions that take a name or path and return a status call DebChdirToProject first,
 * so relative names resolve there. Volume questions go to the directory part of the path, so the
 * file itself need not exist. Output parameters are reset before the system is asked, so a failure
 * leaves zeros or empty text.
 */
#include "debugger/windows/bases/services/file_info.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <ctime>
#include <string_view>

#include "debugger/windows/bases/services/window_paths.h"
#include "platform/paths.h"

namespace {

// The file systems by name and the largest file each holds.
struct FileSystemLimit {
  const char* name;
  uint32_t high, low;
};
inline constexpr FileSystemLimit kFileSystemLimits[] = {
    {"NTFS", 0xFFFFFFFF, 0xFFFFFFFF},
    {"FAT32", 0, 0xFFFFFFFF},
    {"FAT", 0, 0x7FFFFFFF},
};

// vfat and msdos volumes both report the MS-DOS magic.
constexpr long kMsdosMagic = 0x4d44;

std::string volume_dir(const std::string& path) {
  size_t sep = plat::last_separator(path);
  // The separator is kept, so /a gives / rather than an empty path.
  return sep == std::string::npos ? std::string(".") : path.substr(0, sep + 1);
}

i64_value make_i64(uint32_t high, uint32_t low) {
  i64_value v{};
  v.low = low;
  v.high = static_cast<int32_t>(high);
  return v;
}

}  // namespace

int DebGetFileInfoByHandle(int fd, uint32_t& size_high, uint32_t& size_low, std::string& time_text) {
  size_high = size_low = 0;
  time_text.clear();
  struct stat st {};
  // A failed query still returns 0, with the size and time left empty as set above.
  if (fstat(fd, &st) != 0) return 0;
  uint64_t size = static_cast<uint64_t>(st.st_size);
  // A size of 5 GiB, 0x140000000, gives high 1 and low 0x40000000.
  size_high = static_cast<uint32_t>(size >> 32);
  size_low = static_cast<uint32_t>(size);
  struct tm local {};
  if (localtime_r(&st.st_mtime, &local)) {
    char text[128];
    if (std::strftime(text, sizeof text, "%H:%M:%S %A, %B %d, %Y", &local) > 0) time_text = text;
  }
  return 0;
}

int DebGetFileInfo(const std::string& name, uint32_t& size_high, uint32_t& size_low, std::string& time_text) {
  DebChdirToProject();
  size_high = size_low = 0;
  time_text.clear();
  int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  DebGetFileInfoByHandle(fd, size_high, size_low, time_text);
  close(fd);
  return 0;
}

int DebGetDiskFreeSpace(const std::string& path, i64_value& out) {
  DebChdirToProject();
  out = make_i64(0, 0);
  struct statvfs vs {};
  if (statvfs(volume_dir(path).c_str(), &vs) != 0) return -1;
  // f_bavail leaves out blocks reserved for the superuser and counts in units of f_frsize, not
  // f_bsize; widening both first makes this a 64-bit product.
  uint64_t bytes = static_cast<uint64_t>(vs.f_bavail) * static_cast<uint64_t>(vs.f_frsize);
  out = make_i64(static_cast<uint32_t>(bytes >> 32), static_cast<uint32_t>(bytes));
  return 0;
}

// Leaves the current directory as it is; DebGetMaxFileSize changes it before calling.
std::string DebFileSystemName(const std::string& path) {
  struct statfs fs {};
  if (statfs(volume_dir(path).c_str(), &fs) != 0) return {};
  return static_cast<long>(fs.f_type) == kMsdosMagic ? "FAT32" : "NTFS";
}

int DebGetMaxFileSize(const std::string& path, i64_value& out) {
  DebChdirToProject();
  out = make_i64(0, 0);
  std::string name = DebFileSystemName(path);
  if (name.empty()) return -1;
  for (const FileSystemLimit& row : kFileSystemLimits)
    if (name == row.name) {
      out = make_i64(row.high, row.low);
      return 0;
    }
  out = make_i64(kFileSystemLimits[0].high, kFileSystemLimits[0].low);
  return 0;
}
