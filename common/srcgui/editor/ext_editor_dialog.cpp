/*
 * Edits a private copy of the external-editor list, so the caller's settings stay as they were
 * until result() builds new ones. Selecting a row copies it into the edit fields, and only add()
 * and change() carry the fields back into the rows, after the check passes. On OK, confirm_ok()
 * comes first and result() is taken once it returns 0. The rules are held by reference and must
 * outlive the dialog.
 */
#include "common/srcgui/editor/ext_editor_dialog.h"

#include "common/ui/model/help.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "platform/nocase.h"

namespace srcgui {

CExtEditorDlg::CExtEditorDlg(const ExtEditorRules& r, const CExtEditorSettings& s)
    : rules(r), use(s.use != 0), rows(s.entries) {
  // A stored selection outside the list falls back to row 0; with an empty list nothing is
  // selected and the fields stay blank.
  if (!rows.empty()) select(s.selected >= 0 && s.selected < static_cast<int>(rows.size()) ? s.selected : 0);
}

void CExtEditorDlg::select(int row) {
  // An invalid row clears the selection but leaves the typed fields alone.
  if (row < 0 || row >= static_cast<int>(rows.size())) {
    selected = -1;
    return;
  }
  selected = row;
  fields = rows[static_cast<size_t>(row)];
}

CExtEditorDlg::Enabled CExtEditorDlg::enabled() const {
  Enabled e;
  if (!use) return e;
  e.list = e.edits = true;
  e.change = e.remove = selected >= 0;
  // Adding needs no selected row, just a name and a program, so the first entry can be made in an
  // empty list.
  e.add = !fields.name.empty() && !fields.path.empty();
  return e;
}

FieldRefusal CExtEditorDlg::add() {
  if (FieldRefusal r = check_editor_fields(rules, rows, -1, fields); r.message != 0) return r;
  rows.push_back(fields);
  selected = static_cast<int>(rows.size()) - 1;
  return {};
}

FieldRefusal CExtEditorDlg::change() {
  if (selected < 0) return {};
  if (FieldRefusal r = check_editor_fields(rules, rows, selected, fields); r.message != 0) return r;
  rows[static_cast<size_t>(selected)] = fields;
  return {};
}

void CExtEditorDlg::remove() {
  if (selected < 0) return;
  rows.erase(rows.begin() + selected);
  if (rows.empty()) {
    selected = -1;
    fields = {};
    return;
  }
  // The row that moved into the gap is selected, or the new last one: deleting row 2 of three
  // gives min(2, 1) = 1.
  select(std::min(selected, static_cast<int>(rows.size()) - 1));
}

int CExtEditorDlg::ok_question() const {
  if (!use) return 0;
  if (selected < 0) return rules.ids.none_chosen;
  const ExtEditorEntry& r = rows[static_cast<size_t>(selected)];
  // A difference in letter case alone does not raise the question.
  const bool differ = !plat::equal_nocase(r.name, fields.name) || !plat::equal_nocase(r.path, fields.path) ||
                      !plat::equal_nocase(r.dir, fields.dir) || !plat::equal_nocase(r.command_line, fields.command_line);
  return differ ? rules.ids.fields_differ : 0;
}

bool CExtEditorDlg::help(const std::string& help_file) const {
  ui::HelpRequest r;
  r.file = help_file;
  if (rules.help.context != 0) {
    r.kind = ui::HelpRequest::Kind::kContext;
    r.context = rules.help.context;
  } else {
    r.kind = ui::HelpRequest::Kind::kKeyword;
    r.keyword = std::string(ui::text(rules.help.keyword));
  }
  // Without the file the help hook says so.
  return ui::request_help(r);
}

int CExtEditorDlg::confirm_ok() const {
  const ExtEditorIds& ids = rules.ids;
  const int q = ok_question();
  if (q == 0) return 0;
  if (q == ids.none_chosen) {
    ui::message_box(ui::text(ids.none_chosen), ui::Icon::kWarning, ui::Buttons::kOk);
    return ids.list;
  }
  // Yes lets the dialog close and drops the edits, since result() reads the rows and not the
  // fields.
  if (ui::message_box(ui::text(ids.fields_differ), ui::Icon::kQuestion, ui::Buttons::kYesNo) != ui::kYes) {
    ui::message_box(ui::text(ids.fields_kept), ui::Icon::kInformation, ui::Buttons::kOk);
    return ids.name;
  }
  return 0;
}

CExtEditorSettings CExtEditorDlg::result(const CExtEditorSettings& base) const {
  CExtEditorSettings s = base;
  s.use = use ? 1 : 0;
  s.entries = rows;
  s.selected = selected >= 0 ? selected : 0;
  // An empty list turns the switch off, whatever the check box says.
  if (s.entries.empty()) s.use = 0;
  return s;
}

std::vector<ExtEditorEntry> drop_and_tell_missing_editors(const ExtEditorRules& rules, CExtEditorSettings& settings) {
  // This changes the settings in place, so it must run before the dialog copies their entries.
  std::vector<ExtEditorEntry> removed = drop_missing_editors(settings);
  if (!removed.empty()) {
    std::string text(ui::text(rules.ids.removed));
    for (const ExtEditorEntry& e : removed) text += (rules.notice_lists_paths ? e.path : e.name) + "\n";
    ui::message_box(text, ui::Icon::kWarning, ui::Buttons::kOk);
  }
  return removed;
}

}  // namespace srcgui
