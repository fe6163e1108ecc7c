#include "common/srcgui/editor/ext_editor_dialog.h"

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "platform/nocase.h"

namespace srcgui {

CExtEditorDlg::CExtEditorDlg(const CExtEditorSettings& s) : use(s.use != 0), rows(s.entries) {
  if (!rows.empty()) select(s.selected >= 0 && s.selected < static_cast<int>(rows.size()) ? s.selected : 0);
}

void CExtEditorDlg::select(int row) {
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
  e.add = !fields.name.empty() && !fields.path.empty();
  return e;
}

int CExtEditorDlg::add() {
  if (const int m = check_editor_fields(rows, -1, fields)) return m;
  rows.push_back(fields);
  selected = static_cast<int>(rows.size()) - 1;
  return 0;
}

int CExtEditorDlg::change() {
  if (selected < 0) return 0;
  if (const int m = check_editor_fields(rows, selected, fields)) return m;
  rows[static_cast<size_t>(selected)] = fields;
  return 0;
}

void CExtEditorDlg::remove() {
  if (selected < 0) return;
  rows.erase(rows.begin() + selected);
  if (rows.empty()) {
    selected = -1;
    fields = {};
    return;
  }
  select(std::min(selected, static_cast<int>(rows.size()) - 1));
}

int CExtEditorDlg::ok_question() const {
  if (!use) return 0;
  if (selected < 0) return ext_editor_ids::kNoneChosen;
  const ExtEditorEntry& r = rows[static_cast<size_t>(selected)];
  const bool differ = !plat::equal_nocase(r.name, fields.name) || !plat::equal_nocase(r.path, fields.path) ||
                      !plat::equal_nocase(r.dir, fields.dir) || !plat::equal_nocase(r.command_line, fields.command_line);
  return differ ? ext_editor_ids::kFieldsDiffer : 0;
}

int CExtEditorDlg::confirm_ok() const {
  const int q = ok_question();
  if (q == ext_editor_ids::kNoneChosen) {
    ui::message_box(ui::text(ext_editor_ids::kNoneChosen), ui::Icon::kWarning, ui::Buttons::kOk);
    return ext_editor_ids::kList;
  }
  if (q == ext_editor_ids::kFieldsDiffer &&
      ui::message_box(ui::text(ext_editor_ids::kFieldsDiffer), ui::Icon::kQuestion, ui::Buttons::kYesNo) != ui::kYes) {
    ui::message_box(ui::text(ext_editor_ids::kFieldsKept), ui::Icon::kInformation, ui::Buttons::kOk);
    return ext_editor_ids::kName;
  }
  return 0;
}

CExtEditorSettings CExtEditorDlg::result(const CExtEditorSettings& base) const {
  CExtEditorSettings s = base;
  s.use = use ? 1 : 0;
  s.entries = rows;
  s.selected = selected >= 0 ? selected : 0;
  if (s.entries.empty()) s.use = 0;
  return s;
}

std::vector<std::string> drop_and_tell_missing_editors(CExtEditorSettings& settings) {
  const std::vector<std::string> removed = drop_missing_editors(settings);
  if (!removed.empty()) {
    std::string text(ui::text(ext_editor_ids::kRemoved));
    for (const std::string& n : removed) text += n + "\n";
    ui::message_box(text, ui::Icon::kWarning, ui::Buttons::kOk);
  }
  return removed;
}

}  // namespace srcgui
