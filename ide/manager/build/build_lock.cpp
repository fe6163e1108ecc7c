#include "ide/manager/build/build_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <utility>

#include "ide/manager/model/project/project.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"

namespace {

// The project and the sub-projects below it, each once.
void gather(CManProject* project, std::vector<CManProject*>& out, std::set<CManProject*>& seen) {
  if (project == nullptr || !seen.insert(project).second) return;
  out.push_back(project);
  for (ManPos p = project->GetFirstChildProjectPos(); p != nullptr;) gather(project->GetNextChildProject(p), out, seen);
}

}  // namespace

bool ManBuildLock::take(CManProject* project) {
  release();
  std::vector<CManProject*> projects;
  std::set<CManProject*> seen;
  gather(project, projects, seen);
  // Projects that share a folder share its lock: a second lock of it from
  // this program would refuse this program's own build.
  std::set<std::pair<dev_t, ino_t>> folders;
  for (CManProject* p : projects) {
    const std::string folder = p->GetFolder();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !folders.insert({st.st_dev, st.st_ino}).second) {
      ::close(fd);
      continue;
    }
    int r;
    while ((r = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (r == 0) {
      held_.push_back(fd);
      continue;
    }
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    if (!busy) continue;
    release();
    // The hold is the folder's: another project there (its objects go to
    // the same folders) is refused as much as this one.
    ManMessageBox(kManStrBuildHeldElsewhere, {}, "\n" + folder);
    return false;
  }
  return true;
}

void ManBuildLock::release() {
  for (int fd : held_) ::close(fd);
  held_.clear();
}
