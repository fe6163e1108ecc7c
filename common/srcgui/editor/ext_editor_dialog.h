// The external-editor dialog as a model: a working copy of the list, the
// switch and the four fields, the rule that enables its controls, the
// checks of Add and Change, and what OK asks before it takes the list.
// Its ids and the rules that differ between the tools are the program's
// (ext_editor_rules.h).
#pragma once

#include <string>
#include <vector>

#include "common/srcgui/editor/ext_editor_rules.h"
#include "common/srcgui/editor/ext_editor_settings.h"

namespace srcgui {

class CExtEditorDlg {
 public:
  CExtEditorDlg(const ExtEditorRules& rules, const CExtEditorSettings& settings);

  const ExtEditorRules& rules;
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

  // Each answers the check that refused (message 0: none did).
  FieldRefusal add();
  FieldRefusal change();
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
  // Help: the dialog's topic of the program's help file; false, and the
  // program's notice, when that file is not there.
  bool help(const std::string& help_file) const;
};

// Before the dialog opens: editors whose program has gone leave the list,
// and the user is told which (the notice, then a name or a program path a
// line, as the rules say). The entries removed, in order.
std::vector<ExtEditorEntry> drop_and_tell_missing_editors(const ExtEditorRules& rules, CExtEditorSettings& settings);

}  // namespace srcgui
