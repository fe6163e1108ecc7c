/*
 * Finds the open sources whose file on disk no longer has the modification time noted at loading,
 * and asks about each in turn whether to reopen it.
 */
#include "checker/gui/model/source_check.h"

#include <sys/stat.h>

#include "checker/gui/model/ids.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"

namespace cverify {

int64_t modification_time(const std::string& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return -1;
  return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

bool CheckModifiedSources(const std::vector<OpenSource>& sources, const std::function<void(size_t)>& reopen) {
  bool asked = false;
  for (size_t i = 0; i < sources.size(); ++i) {
    const OpenSource& s = sources[i];
    // Any difference counts, an older time too. A file that is gone gives -1 and so differs from a
    // real time.
    if (s.path.empty() || modification_time(s.path) == s.loaded_mtime) continue;
    asked = true;
    if (ui::message_box(ui::format_text(ids::kSourceChanged, s.path), ui::Icon::kWarning, ui::Buttons::kYesNo) ==
            ui::kYes &&
        reopen)
      reopen(i);
  }
  // True means that a question was asked, even if the answer was No.
  return asked;
}

}  // namespace cverify
