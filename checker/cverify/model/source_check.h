// The check of the open sources when the checker becomes the active
// program again: a source whose file has another modification time than
// when it was read is offered for reading again (message 65350).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace cverify {

struct OpenSource {
  std::string path;
  // The file's modification time when the document read it (ns, as
  // srcgui::file_modification_time gives it).
  int64_t loaded_mtime = 0;
};

// Asks, in order, of every source whose time differs (a file that has gone
// counts as changed); reopen runs for each Yes. True when something was
// asked. A No asks again at the next activation.
bool CheckModifiedSources(const std::vector<OpenSource>& sources, const std::function<void(size_t index)>& reopen);

}  // namespace cverify
