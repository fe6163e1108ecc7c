/*
 * Keeps a counted list of the files a session is reading, by device and inode, and tells the
 * platform layer when a file becomes an input and when it stops being one. SessionInputHold and
 * DebSetLoadedModuleInput share hold and release, so a file held by both stays an input until the
 * last hold goes. DebRefuseSessionInput asks the platform layer, not this list.
 */
#include "debugger/core/menu/session_inputs.h"

#include <sys/stat.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

#include "debugger/engine/files/open_refusal.h"
#include "platform/run_inputs.h"

namespace {

struct Held {
  dev_t device;
  ino_t inode;
  int count;
};

// The mutex guards both the list and the module's identity.
struct Registry {
  std::mutex mutex;
  std::vector<Held> files;
  std::optional<std::pair<dev_t, ino_t>> module;
};

Registry& registry() {
  static Registry r;
  return r;
}

std::optional<std::pair<dev_t, ino_t>> identity(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
  return std::pair{st.st_dev, st.st_ino};
}

// Counts a hold on the file; the first one makes it a run input. The
// identity it was held under, which the release takes, even when the name
// names another file by then.
std::optional<std::pair<dev_t, ino_t>> hold(const std::string& path) {
  const auto id = identity(path);
  if (!id) return std::nullopt;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = std::find_if(r.files.begin(), r.files.end(),
                         [&](const Held& h) { return h.device == id->first && h.inode == id->second; });
  if (it != r.files.end()) {
    ++it->count;
  } else {
    r.files.push_back({id->first, id->second, 1});
    plat::note_input_identity(path, id->first, id->second);
  }
  return id;
}

void release(std::pair<dev_t, ino_t> id) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = std::find_if(r.files.begin(), r.files.end(),
                         [&](const Held& h) { return h.device == id.first && h.inode == id.second; });
  // An identity not in the list is ignored. A count of 2 drops to 1 and the file stays an input.
  if (it == r.files.end() || --it->count > 0) return;
  r.files.erase(it);
  plat::forget_input_identity(id.first, id.second);
}

}  // namespace

SessionInputHold::SessionInputHold(const std::string& path) {
  // A path that cannot be looked up leaves held_ false, and the destructor then releases nothing.
  if (auto id = hold(path)) {
    device_ = id->first;
    inode_ = id->second;
    held_ = true;
  }
}

SessionInputHold::~SessionInputHold() {
  if (held_) release({static_cast<dev_t>(device_), static_cast<ino_t>(inode_)});
}

void DebSetLoadedModuleInput(const std::string& path) {
  Registry& r = registry();
  std::optional<std::pair<dev_t, ino_t>> before;
  {
    // The lock ends with this block because release and hold take the same mutex, which is not
    // recursive.
    std::lock_guard<std::mutex> lock(r.mutex);
    before = r.module;
    r.module.reset();
  }
  if (before) release(*before);
  const auto id = hold(path);
  std::lock_guard<std::mutex> lock(r.mutex);
  r.module = id;
}

bool DebRefuseSessionInput(const std::string& path) {
  if (!plat::input_at(path)) return false;
  err_push_session_input(path);
  return true;
}
