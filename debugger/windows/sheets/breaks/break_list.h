// The break lists of the break-point sheet's pages. Each row keeps the
// break it shows (its record and its own copy of the command list) as item
// data, so reading a row back never depends on the texts shown, which
// follow the user's language and the address formatter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "debugger/engine/breaks/break_list.h"
#include "debugger/windows/dialogs/base/controls.h"

// The column of each item, -1 when the page has none.
struct BrkColumns {
  int status = -1, address = -1, attributes = -1, kind = -1, pass = -1, symbol = -1;
};

// A break as its row keeps it.
struct BrkRow {
  BreakRecord record{};
  std::string command;
};

struct BrkList {
  CReportListCtrl ctrl;
  BrkColumns columns;
  std::vector<BrkRow> rows;  // by item data
};

using BrkCountFn = int32_t (*)();
using BrkGetFn = int (*)(int32_t, BreakRecord*);
using BrkOperationFn = int (*)(const BreakRecord*);

// A column of the list, its index noted in the item of the set.
void BrkAddColumn(CReportListCtrl& ctrl, BrkColumns& columns, int BrkColumns::*item, int header, int width);
// Rebuilds the rows from the engine's list (the breaks keep takes, when
// given).
void BrkListFill(BrkCountFn count, BrkGetFn get, BrkList& list, bool (*keep)(const BreakRecord&) = nullptr);
// 1 with the first selected row's break, 0 without a selection.
int BrkListReadSelected(const BrkList& list, BrkRow& out);
// The operation on every selected row's break, in row order: a refusal
// shows its messages, a success refreshes the windows.
void BrkListApplyToSelected(BrkOperationFn op, const BrkList& list);
// 0 with the address when exactly one row is selected, else -1.
int BrkListSelectedAddress(const BrkList& list, deb_addr& out);
// The item count; index is the first selected row, or -1.
int BrkListFindSelected(const BrkList& list, int& index);
