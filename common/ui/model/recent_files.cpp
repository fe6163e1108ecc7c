/*
 * Keeps the path list in memory and moves it to and from storage through the caller's callbacks,
 * so the code never touches the settings itself.
 */
#include "common/ui/model/recent_files.h"

#include <algorithm>

namespace ui {
namespace {

std::string entry_name(size_t i) { return "File" + std::to_string(i + 1); }

}  // namespace

void RecentFileList::load(const std::function<std::string(const std::string& name)>& read) {
  paths_.clear();
  for (size_t i = 0; i < limit_; ++i) {
    std::string p = read(entry_name(i));
    if (p.empty()) break;
    paths_.push_back(std::move(p));
  }
}

void RecentFileList::add(const std::string& path) {
  if (path.empty() || limit_ == 0) return;
  // Erasing first makes a reopened path move instead of repeat: with limit 3, adding C to A, B, C
  // gives C, A, B and drops nothing.
  std::erase(paths_, path);
  paths_.insert(paths_.begin(), path);
  if (paths_.size() > limit_) paths_.resize(limit_);
}

void RecentFileList::remove(size_t index) {
  if (index < paths_.size()) paths_.erase(paths_.begin() + static_cast<long>(index));
}

void RecentFileList::save(const std::function<void(const std::string& name, const std::string* value)>& write) const {
  for (size_t i = 0; i < limit_; ++i) write(entry_name(i), i < paths_.size() ? &paths_[i] : nullptr);
}

}  // namespace ui
