// The current user's configuration folder, where the programs keep what
// they were specified to keep beside themselves or in the registry: an
// installed program's folder is not writable.
#pragma once

#include <string>

namespace plat {

// $XDG_CONFIG_HOME/meridax513/, else $HOME/.config/meridax513/ (an
// absolute XDG_CONFIG_HOME only, as the base-directory rules ask); ends
// in '/'. Not made here.
std::string user_config_dir();

// Makes every missing folder of dir (mode 0700 for new ones); false when
// one cannot be made, errno telling why (ENOTDIR for a file in the way).
bool make_directories(const std::string& dir);

}  // namespace plat
