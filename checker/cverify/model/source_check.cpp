/*
 * Compares each open file's present modification time with the one noted at loading and puts a
 * separate Yes/No question for each difference.
 */
#include "checker/cverify/model/source_check.h"

#include "checker/cverify/model/ids.h"
#include "common/srcgui/editor/editor_document.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"

namespace cverify {

bool CheckModifiedSources(const std::vector<OpenSource>& sources, const std::function<void(size_t)>& reopen) {
  bool asked = false;
  for (size_t i = 0; i < sources.size(); ++i) {
    const OpenSource& s = sources[i];
    // Any difference counts, so a file replaced by an older copy is asked about too.
    if (s.path.empty() || srcgui::file_modification_time(s.path) == s.loaded_mtime) continue;
    asked = true;
    if (ui::message_box(ui::format_text(ids::kSourceChanged, s.path), ui::Icon::kWarning, ui::Buttons::kYesNo) ==
            ui::kYes &&
        reopen)
      reopen(i);
  }
  return asked;
}

}  // namespace cverify
