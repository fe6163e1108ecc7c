// What the editor documents ask of a file name before they open or save:
// its canonical form and whether it may be written.
#pragma once

#include <string>

namespace cmn {

// The real path of a file that exists; the text unchanged otherwise.
std::string canonical_path(const std::string& path);

// The class library's file-exception causes.
enum SaveCause : int {
  kCauseNone = 0,
  kCauseGeneric = 1,
  kCauseNotFound = 2,
  kCauseBadPath = 3,
  kCauseTooManyOpen = 4,
  kCauseAccessDenied = 5,
  kCauseDiskFull = 13,
};
// The cause of errno as the class library numbers it.
int save_cause_of(int error);
// 0 when the file opens for reading and writing; 2 when it does not exist
// (a save may make it); else the cause that stops the save.
int can_save_file(const char* path);

}  // namespace cmn
