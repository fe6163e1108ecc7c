// The viewer's application and frame as far as they hold rules: the
// title, the status panes' texts, the recent-file list, the help file's
// name, the enabling of Refresh, and the settings read at start.
#pragma once

#include <string>
#include <vector>

#include "platform/registry_store.h"
#include "ramview/model/settings/viewer_flags.h"

namespace ramview {

inline constexpr int kRecentFiles = 4;

class RecentFiles {
 public:
  explicit RecentFiles(plat::AppProfile& profile) : profile_(profile) {}
  void load();
  // A path opened: first in the list, once.
  void add(const std::string& path);
  void save();
  const std::vector<std::string>& paths() const { return paths_; }

 private:
  plat::AppProfile& profile_;
  std::vector<std::string> paths_;
};

// Status pane 1 ("%dms/sample") and pane 2 ("%d").
std::string period_text(uint64_t microseconds);
std::string count_text(uint64_t samples);
// The help file beside the program: base name and ".chm", or "E.chm"
// unless the system's language is Japanese.
std::string help_file(const std::string& program_path, bool japanese);
// "LostViewMode" of the profile.
int lost_view_mode(const plat::AppProfile& profile);

}  // namespace ramview
