// The folders of the projects an operation builds, held against another
// program's build of them (a second prjrun, the IDE): two builds of one
// project at once would write the same objects and module, each reading
// the other's half-written files. The second is refused at once, never
// kept waiting. The hold is an advisory lock on each folder itself, so no
// file is added to the user's folders, and it goes with the program.
#pragma once

#include <string>
#include <vector>

#include "platform/signals.h"

class CManProject;

class ManBuildLock {
 public:
  ManBuildLock() = default;
  ManBuildLock(const ManBuildLock&) = delete;
  ManBuildLock& operator=(const ManBuildLock&) = delete;
  ~ManBuildLock() { release(); }

  // Holds the folders of project and of every sub-project below it: true,
  // or false with nothing held and the refusal shown (in a box) when
  // another program holds one. A folder that cannot be locked for any
  // other reason (a file system without locks) is built unheld.
  bool take(CManProject* project);
  void release();

 private:
  std::vector<int> held_;
};

// What a build operation holds while it runs: its projects' folders, and
// the watch by which a stop signal to a host that takes none itself (the
// IDE, hqrun) ends the run's tools first, then the program, as it would
// have ended it. The lock goes before the watch ends.
struct ManOperationHold {
  plat::StopSignalWatch watch;
  ManBuildLock lock;
};
