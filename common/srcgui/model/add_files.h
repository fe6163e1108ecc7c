// The file-kind choice of the add-files dialog: the kinds by their
// position in its combo box, and the check its OK makes before the file
// dialog may close (a stack file must be chosen as one).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/model/file_chooser.h"

namespace srcgui {

struct FileKindRow {
  int text_id;
  int kind;  // the project file kind; -1 by extension
};
// By combo position.
inline constexpr std::array<FileKindRow, 5> kFileKindChoices = {{
    {3744, -1},
    {3746, 1},
    {3747, 2},
    {3748, 3},
    {3749, 5},
}};
inline constexpr int kStackKindPosition = 3;
static_assert(kFileKindChoices[kStackKindPosition].kind == 3);

// The dialog's template, its controls and texts.
struct AddFilesIds {
  int title = 3234;
  int refused = 3750;
  int template_id = 660;
  int kind_combo = 1352;
  int kind_label = 1354;
  int cancel = 1356;
  int ok = 1360;
};

// With the stack-file kind the file type must be the stack files'
// (position 2) or all files' (3); with all files every extension in the
// file-name text (a dot up to the next blank or double quote) must be
// ".stk" in any case. Other kinds are never refused.
bool add_files_selection_accepted(int kind_position, int type_position, std::string_view names);

// The add-files dialog as a file chooser of the UI layer: many existing
// files, the kind row below the list, and the kind checked against the
// chosen files before the chooser may close.
class CAddFilesModel : public ui::FileChooserModel {
 public:
  // filter in the resources' form, type the filter position shown first,
  // kind the kind position.
  CAddFilesModel(std::string filter_text, std::string folder, int type, int kind, AddFilesIds ids = {});
  bool OnFileNamesOK(const std::vector<std::string>& chosen, const std::string& typed) override;
  int kind_position = 0;
  // The project file kind of the choice (-1: by extension).
  int kind() const { return kFileKindChoices[static_cast<size_t>(kind_position)].kind; }
  AddFilesIds ids;
};
// The template of its kind row.
const ui::DialogSpec& add_files_template();

}  // namespace srcgui
