// Before a check or compile of the project's files: the changed sources
// that have a file are named in one question (ten at most, then a line
// saying there are more) and saved together when the user says Yes.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace cverify {

inline constexpr int kSaveSourcesQuestion = 65353;
inline constexpr int kMoreSources = 65354;
inline constexpr size_t kSourcesNamed = 10;

struct OpenSourceDocument {
  std::string path;  // empty while it has never been saved
  bool modified = false;
  // Saves it where it was read from; false (the cause shown) when it
  // could not.
  std::function<bool()> save;
};

// The question's list: a line break, then a line break and a path for each
// changed source with a file, the eleventh a line break and 65354 instead;
// empty when there are none.
std::string changed_sources_list(const std::vector<OpenSourceDocument>& docs);

// False when the user cancels, or when a save he asked for failed (the run
// would check the file as it was); true otherwise.
bool SaveModifiedSources(const std::vector<OpenSourceDocument>& docs);

}  // namespace cverify
