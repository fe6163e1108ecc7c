#include "ide/manager/options/include_list.h"

#include <unistd.h>

#include <string_view>
#include <unordered_set>

#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/paths.h"
#include "platform/input_file.h"
#include "platform/paths.h"

void ManReadIncludeList(std::string_view run_folder, const std::string& list_file, std::vector<std::string>& files,
                        std::vector<std::string>& notes) {
  // Only a regular file, within a bound no real list comes near: a FIFO
  // or a device under the list's name must not hold the build.
  plat::InputFile in;
  plat::InputFileOptions options;
  options.max = size_t{64} << 20;
  options.note = false;
  if (in.read(list_file, options) != plat::InputFault::kNone) return;
  const std::string_view text(reinterpret_cast<const char*>(in.bytes().data()), in.size());
  std::string base(run_folder);
  if (base.empty()) {
    char cwd[plat::kPathMax];
    if (::getcwd(cwd, sizeof cwd) != nullptr) base = cwd;
  }
  // Names compare with case: on this system a.h and A.h are two headers.
  std::unordered_set<std::string> known(files.begin(), files.end());
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string entry = ManTrim(text.substr(at, end - at));
    at = end + 1;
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
