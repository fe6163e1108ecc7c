/*
 * Lists the target's interrupt vectors with address, symbol and factor, and lets the user change
 * an address or jump to its source. Fill builds the table in vector order, so a row's index is
 * also its vector number, which the reads, writes and row updates rely on. OnEdit opens the small
 * edit dialog for each selected row and does the writing itself. Selection handlers end in
 * KeepSelection, which remembers a row to fall back on.
 */
#include "debugger/windows/emulator/vectors/vector_dialogs.h"

#include <algorithm>

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/menu/edit_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/ports/port_services.h"
#include "debugger/engine/symbols/symbol_texts.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "debugger/windows/dialogs/base/templates.h"

namespace {

inline constexpr int kVectorLimit = 256;

std::string address_text(uint32_t address) {
  DebValue v;
  v.SetInt(address);
  return v.Format();
}

}  // namespace

// Falls back to kSystemReserved without a core and when the factor's name is null or empty.
std::string DebVectorFactorText(int vector) {
  CDebCore* core = DebGetCore();
  const char* name = core ? core->mcu_info().VectorFactorName(vector) : nullptr;
  return name && *name ? name : kSystemReserved;
}

CVectorEditDlg::CVectorEditDlg() {
  vector = DebValue::InitInt(0, 0);
  // Vector numbers are decimal, as in the table's first column, and limited to 0 to 255.
  vector.radix = 10;
  vector.range_check = 1;
  vector.range_min = 0;
  vector.range_max = kVectorLimit - 1;
}

const ui::DialogSpec& CVectorEditDlg::Template() const { return DebTemplate(kTemplateVectorEdit); }

void CVectorEditDlg::OnInitDialog() {
  CDebStateGuard guard;
  DialogControls& c = Controls();
  c.text[kFactor] = ui::in_language("Factor: ", "要因: ") + factor;  // string 8914
  c.text[kNumber] = std::to_string(vector.GetInt());
  c.text[kAddress] = address.Format();
  c.enable(kNumber, false);
  FocusOn(kAddress);
}

bool CVectorEditDlg::OnOK() {
  CDebStateGuard guard;
  CDataExchange dx(Controls(), true);
  // An address that cannot be read keeps the dialog open with the focus on it. On success only the
  // member is updated; the caller writes the vector.
  if (!DDX_DebAddress(dx, kAddress, address)) {
    DebShowPendingMessages();
    FocusOn(kAddress);
    return false;
  }
  return true;
}

const ui::DialogSpec& CVectorTableDlg::Template() const { return DebTemplate(kTemplateVectorTable); }

void CVectorTableDlg::OnInitDialog() {
  CDebStateGuard guard;
  using ui::in_language;
  list.InsertColumn("No.", 36);                                 // string 8906
  list.InsertColumn(in_language("Address", "ｱﾄﾞﾚｽ"), 80);      // string 8908
  list.InsertColumn(in_language("Symbol", "ｼﾝﾎﾞﾙ"), 80);       // string 8910
  list.InsertColumn(in_language("Factor", "要因"), 150);        // string 8912
  Fill();
  current = 0;
  if (list.GetItemCount() > 0) list.SetSelected(0, true);
  KeepSelection();
  default_button = kClose;
}

void CVectorTableDlg::set_address_columns(int row) {
  uint32_t address = 0;
  // An unreadable vector is shown in its row and its error dropped, so one bad entry neither stops
  // the list nor raises a message.
  if (vec_read(row, &address) != 0) {
    err_clear();
    list.SetItemText(row, 1, kUnreadable);
    list.SetItemText(row, 2, kUnreadable);
    return;
  }
  const std::string text = address_text(address);
  list.SetItemText(row, 1, text);
  char symbol[512] = {};
  // Without a symbol the column repeats the address text.
  list.SetItemText(row, 2, addr_to_symbol_text(address, symbol, sizeof symbol) == 1 && *symbol ? symbol : text);
}

void CVectorTableDlg::Fill() {
  CDebCore* core = DebGetCore();
  list.DeleteAllItems();
  const int count = std::min(vec_count(), kVectorLimit);
  for (int i = 0; i < count; ++i) {
    // An abort keeps the rows listed so far, and EndProgress below still runs.
    if (core && core->CheckProgressAbort(1) != 0) break;
    const int row = list.InsertItem(std::to_string(i));
    set_address_columns(row);
    list.SetItemText(row, 3, DebVectorFactorText(i));
  }
  if (core) core->EndProgress();
}

void CVectorTableDlg::UpdateRow(int row) {
  if (row >= 0 && row < list.GetItemCount()) set_address_columns(row);
}

// Passing the last row plus one walks through the selection; -1 ends the walk.
int CVectorTableDlg::FindSelected(int from) const {
  for (int row : list.GetSelectedItems())
    if (row >= from) return row;
  return -1;
}

void CVectorTableDlg::KeepSelection() {
  // With nothing selected the remembered row is selected again; otherwise the first selected row
  // becomes the remembered one.
  const int first = FindSelected(0);
  if (first < 0) {
    if (current >= 0 && current < list.GetItemCount()) list.SetSelected(current, true);
  } else {
    current = first;
  }
  FocusOn(kList);
}

void CVectorTableDlg::OnSelChange(int id) {
  if (id == kList) KeepSelection();
}

void CVectorTableDlg::OnDoubleClick(int id, int) {
  if (id == kList) KeepSelection();
}

void CVectorTableDlg::OnCommand(int id) {
  if (id == kEdit) OnEdit();
  else if (id == kJump) OnJump();
}

void CVectorTableDlg::OnEdit() {
  CDebStateGuard guard;
  for (int row = FindSelected(0); row >= 0; row = FindSelected(row + 1)) {
    CVectorEditDlg edit;
    uint32_t number = 0;
    if (edit.vector.ParseToInt(list.GetItemText(row, 0), number) != 0) err_clear();
    edit.vector.SetInt(number);
    // The edit starts from the address shown in the table, not from a new read. A row showing
    // kUnreadable may not parse, and that error is dropped.
    if (edit.address.ParseWithPrefix(list.GetItemText(row, 1), "H'") != 0) err_clear();
    edit.factor = DebVectorFactorText(static_cast<int>(number));
    ide::DialogRequest request;
    request.name = CVectorEditDlg::kName;
    // Cancel ends the whole round, but rows already confirmed stay written.
    if (DebShowDialog(request, edit) != ide::kAnswerOk) break;
    if (vec_write(static_cast<int>(number), edit.address.address().address) != 0) DebShowPendingMessages();
    // The row is read again even after a failed write, so it shows what the target holds.
    UpdateRow(static_cast<int>(number));
  }
  KeepSelection();
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
}

void CVectorTableDlg::OnJump() {
  CDebStateGuard guard;
  // Only the first selected row is used, even if several are selected.
  const int row = FindSelected(0);
  if (row >= 0) {
    uint32_t address = 0;
    if (vec_read(row, &address) != 0) {
      DebShowPendingMessages();
    } else if (CDebCore* core = DebGetCore()) {
      DebWindowRequest show;
      show.kind = kRequestShowAddress;
      show.value = static_cast<int32_t>(address);
      core->window_list().RequestKind(kKindSource, show);
      // The table closes only once the source window has been asked to show the address; after a
      // failed read it stays open.
      end_with = ui::kOk;
    }
  }
  KeepSelection();
}
