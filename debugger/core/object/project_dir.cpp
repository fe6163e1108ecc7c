#include "debugger/core/object/project_dir.h"

#include <unistd.h>

#include <vector>

#include "debugger/core/bindings/ide_binders.h"

namespace {
constexpr size_t kProjectDirRoom = 2049;
}  // namespace

bool DebChdirToProject() {
  std::vector<char> dir(kProjectDirRoom, '\0');
  CallUviManGetProjectDir(dir.data(), static_cast<int32_t>(dir.size() - 1));
  // A directory that has gone leaves the current one as it is.
  return dir[0] != '\0' && ::chdir(dir.data()) == 0;
}
