// The compiler option files of a project folder: the default switch text
// of each family written when its file is missing, with the default keys
// that go with it into the scratch settings file.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "analyzer/cinspect/options/comp_opt_settings.h"

namespace plat {
class ProfileFile;
}

namespace cinspect {

// The family's default switch text, each switch followed by a blank.
// The 742 text gives "-J c " only when the target family last read is
// ANSI32.
std::string default_option_text(int family, int last_target_family);
// The keys written with a new 742, 513 or 318 option file.
void write_default_keys(int family, plat::ProfileFile& scratch, bool japanese_interface);

struct OptionFiles {
  std::string scratch;  // the scratch settings file, "" when none could be made
  std::array<std::string, kFamilyCount> paths;
};
// The folder's option files, a missing one written with its default text
// once can_create made it (an existing one is never touched), and a new
// scratch settings file "ANA....tmp" in the folder holding the default
// keys of the files written.
OptionFiles prepare_option_files(const std::string& folder, int last_target_family, bool japanese_interface,
                                 const std::function<bool(const std::string&)>& can_create);
// A new empty temporary file in the folder, named prefix + a unique part
// + ".tmp"; "" when none can be made.
std::string make_temp_file(const std::string& folder, const std::string& prefix);

}  // namespace cinspect
