#include "debugger/engine/files/protected_files.h"

#include <sys/stat.h>

#include <string>
#include <vector>

#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/source/source_files.h"

namespace {

inline constexpr uint32_t kErrCannotOpen = 515;

struct FileIdentity {
  dev_t device;
  ino_t inode;
};

// Taken when the file starts running: a later rename of another file to
// its name does not make that one protected.
std::vector<FileIdentity>& running_batches() {
  static std::vector<FileIdentity> v;
  return v;
}

bool identity_of(const char* path, FileIdentity* out) {
  if (!path || !*path) return false;
  char host[kPathMax + 1];
  path_to_host(path, host, sizeof host);
  struct stat st {};
  if (::stat(host, &st) != 0) return false;
  *out = {st.st_dev, st.st_ino};
  return true;
}

bool same(const FileIdentity& a, const FileIdentity& b) { return a.device == b.device && a.inode == b.inode; }

}  // namespace

void protected_batch_push(const char* path) {
  FileIdentity id{};
  // One that cannot be examined is pushed as nothing, so pops stay paired.
  if (!identity_of(path, &id)) id = {dev_t(-1), ino_t(-1)};
  running_batches().push_back(id);
}

void protected_batch_pop() {
  if (!running_batches().empty()) running_batches().pop_back();
}

int output_path_check(const char* path) {
  FileIdentity target{};
  if (!identity_of(path, &target)) return 0;
  bool refused = false;
  for (const FileIdentity& b : running_batches()) refused = refused || same(b, target);
  FileIdentity module{};
  const dbg_info* info = dbg_model();
  if (info && info->file_name && identity_of(info->file_name.get(), &module) && same(module, target)) refused = true;
  return refused ? err_push_text(kErrCannotOpen, path) : 0;
}
