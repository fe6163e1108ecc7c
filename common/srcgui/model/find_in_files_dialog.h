// The source tools' find-in-files dialog: the text, the folder and the
// file types with their histories, whether case matters and whether only
// whole words count, and Find, which the program's search answers (its
// hits go where that program lists them). One layout; what differs
// between the programs is data: the template and control ids, the texts,
// the histories, the folder it starts in and the search.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "common/ui/model/dialog_template.h"
#include "common/ui/model/find_history.h"
#include "common/ui/model/prompts.h"

namespace srcgui {

struct FindInFilesIds {
  int dialog, text, folder, types, match_case, whole_word, find, browse;
  int browse_title = 0;  // the folder browser's title (a string id; 0 none)
};

// English template texts (the program's translations give the others).
struct FindInFilesTexts {
  const char *caption, *text, *folder, *types, *match_case, *whole_word, *find, *browse, *close;
};

struct FindInFilesLayout {
  FindInFilesIds ids;
  FindInFilesTexts texts;
  int browse_width;  // dialog units; the folder box gives way to it
};

constexpr std::array<ui::ControlSpec, 11> find_in_files_controls(const FindInFilesLayout& l) {
  using ui::ControlKind;
  const FindInFilesIds& id = l.ids;
  const FindInFilesTexts& t = l.texts;
  // The labels have room for their Japanese texts.
  constexpr int box_x = 94, box_end = 270;
  const int browse_x = box_end - l.browse_width;
  return {{
      {ControlKind::kLabel, -1, t.text, 8, 10, 84, 10},
      {ControlKind::kCombo, id.text, nullptr, box_x, 8, box_end - box_x, 80},
      {ControlKind::kLabel, -1, t.folder, 8, 28, 84, 10},
      {ControlKind::kCombo, id.folder, nullptr, box_x, 26, browse_x - 4 - box_x, 80},
      {ControlKind::kButton, id.browse, t.browse, browse_x, 26, l.browse_width, 13},
      {ControlKind::kLabel, -1, t.types, 8, 46, 84, 10},
      {ControlKind::kCombo, id.types, nullptr, box_x, 44, box_end - box_x, 80},
      {ControlKind::kCheck, id.match_case, t.match_case, 8, 64, 130, 12},
      {ControlKind::kCheck, id.whole_word, t.whole_word, 150, 64, 120, 12},
      {ControlKind::kDefaultButton, id.find, t.find, 278, 8, 54, 14},
      {ControlKind::kButton, ui::kCancel, t.close, 278, 26, 54, 14},
  }};
}

constexpr ui::DialogSpec find_in_files_spec(const FindInFilesLayout& l, std::span<const ui::ControlSpec> controls) {
  return {l.ids.dialog, 0, l.texts.caption, "Sans Serif", 9, 340, 84, controls};
}

struct FindInFilesRequest {
  std::string text, folder, types;
  bool match_case = false, whole_word = false;
};

struct FindInFilesHost {
  ui::FindHistory* texts = nullptr;
  ui::FindHistory* folders = nullptr;
  ui::FindHistory* types = nullptr;
  std::function<void()> load_histories, save_histories;
  // False when there is nothing to search with (no editor is active).
  std::function<bool(const FindInFilesRequest&)> search;
};

class FindInFilesDialog {
 public:
  // The histories are loaded; each field starts at its newest entry, the
  // text at initial_text when that is given, an empty types field at
  // "*.*", an empty folder at default_folder.
  FindInFilesDialog(FindInFilesHost host, std::string_view initial_text, const std::string& default_folder);

  FindInFilesRequest fields;  // as the controls show them
  const ui::FindHistory& texts() const { return *host_.texts; }
  const ui::FindHistory& folders() const { return *host_.folders; }
  const ui::FindHistory& types() const { return *host_.types; }
  bool find_enabled() const { return !fields.text.empty(); }

  // Searches with the fields; after a search the three go in front of
  // their histories, which are saved. False when nothing was searched.
  bool Find();

 private:
  FindInFilesHost host_;
};

}  // namespace srcgui
