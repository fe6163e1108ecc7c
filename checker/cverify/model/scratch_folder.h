// The private scratch folder of a running checker: "tmp" and six letters
// or digits (mkdtemp's) in the settings folder. The checker holds a lock
// on it for as long as it runs, and notes its name in the settings
// folder's list of the scratch folders checkers made (kScratchList). A
// checker ended by a signal leaves its folder behind; the next start
// removes those of the list that are empty and that no running checker
// holds, and never a folder the list does not name (a user's own).
#pragma once

#include <string>

namespace cverify {

inline constexpr const char* kScratchList = "scratch-folders.lst";

class ScratchFolder {
 public:
  ScratchFolder() = default;
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // In settings (ending in '/'): the leftovers of the list removed (those
  // empty, still the user's own folders and held by no running checker),
  // a new folder made, held and listed. False, errno set, when it cannot
  // be made.
  bool make(const std::string& settings);
  // The folder's path without a final '/', empty before make.
  const std::string& path() const { return path_; }
  // Lets the folder go (its files must have gone first): removed and
  // taken off the list when empty, and no longer held.
  void release();

 private:
  std::string settings_, path_;
  int lock_ = -1;
};

}  // namespace cverify
