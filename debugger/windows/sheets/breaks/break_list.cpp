#include "debugger/windows/sheets/breaks/break_list.h"

#include <cstdio>

#include "debugger/core/interp/message_boxes.h"
#include "debugger/core/object/core.h"
#include "debugger/core/state/values.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/dialogs/base/dialog_text.h"

namespace {

void set_text(CReportListCtrl& ctrl, int row, int column, const std::string& text) {
  if (column > 0) ctrl.SetItemText(row, column, text);
}

const BrkRow* row_of(const BrkList& list, int row) {
  const uint32_t at = list.ctrl.GetItemData(row);
  return at < list.rows.size() ? &list.rows[at] : nullptr;
}

}  // namespace

void BrkAddColumn(CReportListCtrl& ctrl, BrkColumns& columns, int BrkColumns::*item, int header, int width) {
  columns.*item = static_cast<int>(ctrl.columns().size());
  ctrl.InsertColumn(DebDialogText(header), width);
}

void BrkListFill(BrkCountFn count, BrkGetFn get, BrkList& list, bool (*keep)(const BreakRecord&)) {
  list.ctrl.DeleteAllItems();
  list.rows.clear();
  const BrkColumns& c = list.columns;
  const int n = static_cast<uint16_t>(count());
  CDebCore* core = DebGetCore();
  for (int i = 0; i < n; ++i) {
    BrkRow row;
    if (get(i, &row.record) != 0 || (keep && !keep(row.record))) continue;
    if (row.record.command) row.command = row.record.command;
    row.record.command = nullptr;
    DebValue v;
    const std::string address = v.SetIntAndFormat(&row.record.address.address);
    std::string symbol;
    if (!core || core->var_table().AddressToSymbolText(row.record.address.address, symbol) != 0) {
      symbol.clear();
      err_clear();
    }
    const int at = list.ctrl.InsertItem(row.record.enabled ? "enable" : "disable");
    list.ctrl.SetItemData(at, static_cast<uint32_t>(list.rows.size()));
    set_text(list.ctrl, at, c.address, address);
    char text[64];
    if (c.attributes >= 0) {
      std::snprintf(text, sizeof text, "%4s/%5s", row.record.access & 1 ? "read" : "",
                    row.record.access & 2 ? "write" : "");
      set_text(list.ctrl, at, c.attributes, text);
    }
    if (c.pass >= 0) {
      std::snprintf(text, sizeof text, "%5d(%5d)", row.record.count, row.record.count3);
      set_text(list.ctrl, at, c.pass, text);
    }
    if (c.kind >= 0) set_text(list.ctrl, at, c.kind, row.record.hardware ? "Hard" : "Soft");
    set_text(list.ctrl, at, c.symbol, symbol);
    list.rows.push_back(std::move(row));
  }
}

int BrkListFindSelected(const BrkList& list, int& index) {
  const std::vector<int> selected = list.ctrl.GetSelectedItems();
  index = selected.empty() ? -1 : selected.front();
  return list.ctrl.GetItemCount();
}

int BrkListReadSelected(const BrkList& list, BrkRow& out) {
  int index = -1;
  BrkListFindSelected(list, index);
  if (index < 0) return 0;
  const BrkRow* row = row_of(list, index);
  if (!row) return 0;
  out = *row;
  return 1;
}

void BrkListApplyToSelected(BrkOperationFn op, const BrkList& list) {
  for (int index : list.ctrl.GetSelectedItems()) {
    const BrkRow* row = row_of(list, index);
    if (!row) continue;
    BreakRecord r = row->record;
    r.command = row->command.empty() ? nullptr : row->command.c_str();
    if (op(&r) != 0) DebShowPendingMessages();
    else if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
  }
}

int BrkListSelectedAddress(const BrkList& list, deb_addr& out) {
  if (list.ctrl.GetSelectedCount() != 1) return -1;
  const BrkRow* row = row_of(list, list.ctrl.GetSelectedItems().front());
  if (!row) return -1;
  out = row->record.address;
  return 0;
}
