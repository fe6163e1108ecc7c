// The external-editor dialog as a model: a working copy of the list, the
// switch and the four fields, the rule that enables its controls, the
// checks of Add and Change, and what OK asks before it takes the list.
#pragma once

#include <string>
#include <vector>

#include "common/srcgui/editor/ext_editor_settings.h"

namespace srcgui {

// Its messages.
namespace ext_editor_ids {
inline constexpr int kDialog = 600;
inline constexpr int kNameUsed = 3833, kNoProgram = 3239, kNoFolder = 3570, kNoFile = 3834;
inline constexpr int kFieldsDiffer = 3835, kFieldsKept = 3841, kNoneChosen = 3842;
inline constexpr int kRemoved = 3837, kEmptyName = 3838, kNameColumn = 3010, kCommandColumn = 3836;
inline constexpr int kUse = 1248, kName = 1272, kPath = 1253, kDir = 1033, kCommandLine = 1274;
inline constexpr int kList = 1462, kIcon = 1277, kNote = 1257, kAdd = 1264, kChange = 1270, kDelete = 1267;
inline constexpr int kBrowseProgram = 1255, kBrowseFolder = 1259, kHelp = 1463;
}  // namespace ext_editor_ids

class CExtEditorDlg {
 public:
  explicit CExtEditorDlg(const CExtEditorSettings& settings);

  bool use = false;
  std::vector<ExtEditorEntry> rows;
  int selected = -1;
  ExtEditorEntry fields;

  // A row chosen: its entry into the fields.
  void select(int row);

  struct Enabled {
    bool list = false, edits = false, add = false, change = false, remove = false;
  };
  Enabled enabled() const;

  // Each answers 0, or the message of the check that refused.
  int add();
  int change();
  void remove();

  // What OK asks first: nothing (0), the warning that no row is chosen,
  // or the question whether the edited fields may be left.
  int ok_question() const;
  // OK asks it: 0 when the dialog may close, else the control that gets
  // the focus (the list after the warning, the name field when the user
  // keeps the edited fields).
  int confirm_ok() const;
  // The list, the switch and the chosen row as the settings take them.
  CExtEditorSettings result(const CExtEditorSettings& base) const;
};

// Before the dialog opens: editors whose program has gone leave the list,
// and the user is told which (3837, then a name a line). The names
// removed, in order.
std::vector<std::string> drop_and_tell_missing_editors(CExtEditorSettings& settings);

}  // namespace srcgui
