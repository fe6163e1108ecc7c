// The Japanese texts of the editor's dialogs, Shift JIS bytes by control
// id (0 the title), and their showing in the Japanese interface.
#pragma once

#include <span>

#include "common/ui/model/dialog_template.h"

namespace ui::qt {
class Dialog;
}

namespace cmn::qt {

struct FindFilesText {
  int id;
  const char* ja;
};
extern const std::span<const FindFilesText> kFindFilesJapanese;
// The find dialog's and the keyword list's.
extern const std::span<const FindFilesText> kFindJapanese;
extern const std::span<const FindFilesText> kKeywordListJapanese;
extern const std::span<const FindFilesText> kJumpJapanese;

// The text of a template's control in the interface's language: null in
// the English one, or where the template's own text stands.
const char* japanese_text(std::span<const FindFilesText> texts, const ui::ControlSpec& c);
// Writes the texts into a dialog made from its template (the Japanese
// interface only).
void show_japanese(ui::qt::Dialog& dialog, std::span<const FindFilesText> texts);

}  // namespace cmn::qt
