// The File menu's list of recently opened files: four paths, newest
// first, kept under "Recent File List" as "File1" to "File4" beside the
// program's other settings.
#pragma once

#include <string>
#include <vector>

#include "platform/registry_store.h"

namespace monload {

inline constexpr size_t kRecentFileCount = 4;

class RecentFileList {
 public:
  explicit RecentFileList(plat::RegistryStore& store) : store_(store) {}
  // The saved paths; a gap in the numbers ends the list.
  void load();
  // An opened path goes first, once (paths compare exactly: Linux file
  // names differ by case); the oldest beyond four drops off.
  void add(const std::string& path);
  // An entry that no longer opens leaves the list.
  void remove(size_t index);
  // Writes the list over the saved one (entries no longer held removed)
  // and flushes the store.
  void save();
  const std::vector<std::string>& paths() const { return paths_; }

 private:
  plat::RegistryStore& store_;
  std::vector<std::string> paths_;
};

}  // namespace monload
