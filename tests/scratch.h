// The folder the tests make their scratch folders in: the system's
// temporary folder, never $TMP: the tools under test take their work
// folder from it and tests set it to good and bad values, and the
// standard library's temp_directory_path reads it and throws on a bad one.
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/tempfile.h"

namespace m513_test {

inline std::filesystem::path scratch_root() { return plat::system_temp_dir(); }

// A new folder of this process's own in parent, named from the prefix.
// One that cannot be made fails the test that asked for it, the folder
// and the cause in its message: a fixture without its folder would write
// its files wherever it stands.
inline std::filesystem::path unique_dir_in(const std::filesystem::path& parent, const std::string& prefix) {
  std::string name = (parent / (prefix + "XXXXXX")).string();
  if (::mkdtemp(name.data()) == nullptr)
    throw std::filesystem::filesystem_error("no scratch folder can be made", name,
                                            std::error_code(errno, std::generic_category()));
  return name;
}

// A new folder of this process's own in the scratch folder, named from the
// prefix. A name made from the process id alone is not enough: ids come
// round again within one test run, and a crashed run leaves its folder.
inline std::filesystem::path unique_dir(const std::string& prefix) { return unique_dir_in(scratch_root(), prefix); }

// A new folder of this process's own in /tmp, whatever TMPDIR says: for
// sockets, whose paths hold at most 107 bytes, for which a scratch folder
// deep down may leave no room.
inline std::filesystem::path short_dir(const std::string& prefix) { return unique_dir_in("/tmp", prefix); }

// A folder of unique_dir's that goes, with all it holds, when the object
// does.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& prefix) : path_(unique_dir(prefix)) {}
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace m513_test
