/*
 * Offers candidate names in a list and turns the selected line into an index in chosen. The caller
 * fills names before OnInitDialog copies them to the list; a double click selects its line and
 * goes through OnOK.
 */
#include "debugger/windows/dialogs/simulation/ambiguity_dialog.h"

#include "common/ui/model/prompts.h"
#include "debugger/windows/dialogs/base/templates.h"

CDebAmbiguityDlg::CDebAmbiguityDlg() {
  list.one_column = true;
  BindListBox(kList, list);
}

const ui::DialogSpec& CDebAmbiguityDlg::Template() const { return DebTemplate(kTemplateAmbiguityDialog); }

void CDebAmbiguityDlg::OnInitDialog() {
  list.ResetContent();
  for (const std::string& n : names) list.AddString(n);
  if (list.GetCount() > 0) list.SetSel(0, true);
  FocusOn(kList);
}

bool CDebAmbiguityDlg::OnOK() {
  // The list keeps the candidates' order, so a line is its index.
  const std::vector<int> selected = list.GetSelItems();
  chosen = selected.empty() ? 0 : selected.front();
  // With no names, 0 >= 0 holds and chosen becomes -1; a stray index falls back to 0.
  if (chosen >= static_cast<int>(names.size())) chosen = names.empty() ? -1 : 0;
  return true;
}

void CDebAmbiguityDlg::OnDoubleClick(int id, int row) {
  if (id != kList || row < 0 || row >= list.GetCount()) return;
  list.ClearSelection();
  list.SetSel(row, true);
  if (OnOK()) end_with = ui::kOk;
}
