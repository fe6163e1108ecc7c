/*
 * Decides whether a save may write to a path: it asks the platform and the core about their
 * inputs, and compares the file there with the loaded module by device and inode.
 */
#include "debugger/engine/files/protected_files.h"

#include <sys/stat.h>

#include <string>

#include "debugger/engine/commands/core_operations.h"
#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/files/open_refusal.h"
#include "debugger/engine/source/source_files.h"
#include "platform/run_inputs.h"

namespace {

struct FileIdentity {
  dev_t device;
  ino_t inode;
};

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

int output_path_check(const char* path) {
  FileIdentity target{};
  // A path with nothing at it yet cannot be an input, so a new file passes at once.
  if (!identity_of(path, &target)) return 0;
  bool refused = plat::input_at(path).has_value() || DebIsSessionInput(path) != 0;
  FileIdentity module{};
  const dbg_info* info = dbg_model();
  // A module that can no longer be found on disk has no identity to compare and refuses nothing.
  if (info && info->file_name && identity_of(info->file_name.get(), &module) && same(module, target)) refused = true;
  return refused ? err_push_session_input(path) : 0;
}
