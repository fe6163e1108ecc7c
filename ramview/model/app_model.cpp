/*
 * Keeps the recent-file list in memory between load and save, and forms small texts and one
 * setting for the frame. The profile changes only in save, so a path that is added without a later
 * save is not kept there.
 */
#include "ramview/model/app_model.h"

#include "platform/paths.h"

namespace ramview {

void RecentFiles::load() {
  paths_.clear();
  for (int i = 1; i <= kRecentFiles; ++i) {
    // Empty entries are skipped, so with only File1 and File3 present the list has two paths, and
    // the next save numbers them 1 and 2.
    const std::string p = profile_.get_string("Recent File List", "File" + std::to_string(i));
    if (!p.empty()) paths_.push_back(p);
  }
}

void RecentFiles::add(const std::string& path) {
  // Paths compare exactly, as Linux names do: Run.srl and run.srl are two
  // files.
  for (auto it = paths_.begin(); it != paths_.end();) it = *it == path ? paths_.erase(it) : std::next(it);
  paths_.insert(paths_.begin(), path);
  if (paths_.size() > static_cast<size_t>(kRecentFiles)) paths_.resize(kRecentFiles);
}

void RecentFiles::save() {
  for (int i = 1; i <= kRecentFiles; ++i) {
    const std::string key = "File" + std::to_string(i);
    // Numbers past the end of the list are removed, or a shorter list would leave old entries
    // behind.
    if (static_cast<size_t>(i) <= paths_.size())
      profile_.write_string("Recent File List", key, paths_[static_cast<size_t>(i - 1)]);
    else
      profile_.remove_entry("Recent File List", key);
  }
  profile_.flush();
}

std::string period_text(uint64_t us) { return std::to_string(us / 1000) + "ms/sample"; }

std::string count_text(uint64_t samples) { return std::to_string(samples); }

std::string help_file(const std::string& program_path, bool japanese) {
  return plat::directory_of(program_path) + plat::base_name_of(program_path) + (japanese ? ".chm" : "E.chm");
}

int lost_view_mode(const plat::AppProfile& profile) {
  const int v = profile.get_int("", "LostViewMode", 0);
  return v == 1 ? 1 : 0;
}

}  // namespace ramview
