#include "ide/manager/options/include_list.h"

#include <unistd.h>

#include <sstream>
#include <unordered_set>

#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/paths.h"
#include "platform/input_file.h"
#include "platform/paths.h"

void ManReadIncludeList(std::string_view run_folder, const std::string& list_file, std::vector<std::string>& files,
                        std::vector<std::string>& notes) {
  // The compiler's list of the headers read: a FIFO or a device under its
  // name is neither waited for nor read.
  std::string text;
  if (plat::read_user_file(list_file, text, size_t{64} << 20) != plat::InputFault::kNone) return;
  std::istringstream in(text);
  std::string base(run_folder);
  if (base.empty()) {
    char cwd[plat::kPathMax];
    if (::getcwd(cwd, sizeof cwd) != nullptr) base = cwd;
  }
  // Names compare with case: on this system a.h and A.h are two headers.
  std::unordered_set<std::string> known(files.begin(), files.end());
  std::string line;
  while (std::getline(in, line)) {
    const std::string entry = ManTrim(line);
    if (entry.empty()) continue;
    if (entry[0] == '*') {
      notes.push_back(entry);
      continue;
    }
    std::string full;
    if (!ManMakeFullPath(entry, full, base) || !ManCheckFileExists(full, 0)) continue;
    if (known.insert(full).second) files.push_back(std::move(full));
  }
}
