#include "targets/montools/monload/recent_files.h"

#include <algorithm>

namespace monload {
namespace {

inline constexpr char kSection[] = "Recent File List";

std::string entry_name(size_t i) { return "File" + std::to_string(i + 1); }

}  // namespace

void RecentFileList::load() {
  paths_.clear();
  for (size_t i = 0; i < kRecentFileCount; ++i) {
    std::optional<std::string> p = store_.get_string(kSection, entry_name(i));
    if (!p || p->empty()) break;
    paths_.push_back(*p);
  }
}

void RecentFileList::add(const std::string& path) {
  if (path.empty()) return;
  std::erase(paths_, path);
  paths_.insert(paths_.begin(), path);
  if (paths_.size() > kRecentFileCount) paths_.resize(kRecentFileCount);
}

void RecentFileList::remove(size_t index) {
  if (index < paths_.size()) paths_.erase(paths_.begin() + static_cast<long>(index));
}

void RecentFileList::save() {
  for (size_t i = 0; i < kRecentFileCount; ++i) {
    if (i < paths_.size())
      store_.set_string(kSection, entry_name(i), paths_[i]);
    else
      store_.remove_value(kSection, entry_name(i));
  }
  store_.flush();
}

}  // namespace monload
