/*
 * Keeps the emulator's data breaks in a report list and turns a typed address, or a detail
 * dialog's answer, into engine calls. FillList reads the breaks back from the engine and then
 * refreshes the buttons and the remaining count, so handlers that change breaks call it
 * afterwards. Selecting a row copies its record into templ, which SetBreak later uses as the base
 * of a new break. The family read in OnInitDialog decides which columns, record fields and detail
 * template apply. The modified flag marks an address that was typed but not yet set.
 */
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/emulator/env_support.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/sheets/breaks/break_sheet.h"
#include "debugger/windows/sheets/breaks/break_text.h"
#include "debugger/windows/sheets/breaks/emu_pages.h"

namespace {

inline constexpr uint32_t kAllOnes = 0xFFFFFFFFu, kAddressMask = 0xFFFFFF;
inline constexpr int32_t kSizeAny = 3, kSourceCpu = 1;
inline constexpr int kTwoDataBreaks = 2;

void refresh_windows() {
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
}

// Keeps the low 16 bits as a non-negative number: 0x10002 gives 2 and -1 gives 65535.
int low16(int32_t v) { return static_cast<uint16_t>(v); }

}  // namespace

CRunBrkNCDataPage::CRunBrkNCDataPage() : CRunBrkPage(kTemplateEmuDataPage) {
  DebRegisterBreakTexts();
  title = DebDialogText(8209);
  BindReport(kList, list.ctrl);
}

// With save true the control is read into address, with false it is written out. On failure the
// focus moves to the field that failed, and callers stop before they use address.
bool CRunBrkNCDataPage::Exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebAddress(dx, kAddress, address);
  if (dx.failed()) FocusControl(dx.focus());
  return !dx.failed();
}

bool CRunBrkNCDataPage::OnInitDialog() {
  DialogControls& c = Controls();
  // An initial address that does not parse shows its messages, but the page still opens.
  if (CRunBrkSheet* s = brk_sheet(); s && !s->initial_address.empty())
    if (address.ParseAddress(s->initial_address) != 0) DebShowPendingMessages();
  family = emu::family();
  const bool m336 = family == emu::kFamily336;
  c.show(kEventList, m336), c.enable(kEventList, m336);
  templ.command = nullptr;
  list.columns = {};
  BrkAddColumn(list.ctrl, list.columns, &BrkColumns::status, 9054, 64);
  BrkAddColumn(list.ctrl, list.columns, &BrkColumns::address, 9056, 84);
  BrkAddColumn(list.ctrl, list.columns, &BrkColumns::attributes, 9058, 90);
  if (m336) BrkAddColumn(list.ctrl, list.columns, &BrkColumns::pass, 9062, 100);
  BrkAddColumn(list.ctrl, list.columns, &BrkColumns::symbol, 9064, 150);
  FillList();
  Exchange(false);
  return true;
}

void CRunBrkNCDataPage::ShowRemaining() {
  // Model 336 asks the engine for its free events. The other models allow two data breaks, so with
  // one set the page shows 1.
  const int left = family == emu::kFamily336 ? low16(brk_free_data_events()) : kTwoDataBreaks - low16(brk_data_count());
  Controls().text[kRemaining] = std::to_string(left);
}

void CRunBrkNCDataPage::FillList() {
  BrkListFill(brk_data_count, brk_get_data, list);
  UpdateButtons();
  ShowRemaining();
}

void CRunBrkNCDataPage::UpdateButtons() {
  DialogControls& c = Controls();
  const int selected = list.ctrl.GetSelectedCount();
  // The jump button belongs to the sheet, so a page in the background must leave its state alone.
  if (CRunBrkSheet* s = brk_sheet(); s && s->GetActivePage() == this) s->EnableJump(selected == 1);
  const bool rows = list.ctrl.GetItemCount() > 0;
  c.enable(kDeleteAll, rows);
  for (int id : {kDelete, kEnable, kDisable}) c.enable(id, rows && selected > 0);
  c.enable(kChange, rows && selected == 1);
}

// Returns -1 when the address cannot be read or errors are pending, 1 when the engine refuses the
// break, and 0 when it is set. OnCommand clears modified on 0 and 1, while ApplyPending accepts
// just 0.
int CRunBrkNCDataPage::SetBreak() {
  if (!Exchange(true)) return -1;
  if (err_count() > 0) {
    DebShowPendingMessages();
    return -1;
  }
  // Fields not assigned below keep the value of the row selected last, such as word24 outside
  // model 336.
  BreakRecord r = templ;
  r.address = address.address();
  // In a data break end_address carries the address mask, not an end. 0xFFFFFF has all 24 bits
  // set.
  r.end_address = kAddressMask;
  r.count = 1;
  // Bit 0 stands for read and bit 1 for write, so 3 stops on both.
  r.access = 3;
  r.enabled = 1;
  r.compare = 0;
  r.word26 = 0;
  r.value = i64_value{};
  r.mask = i64_value{0, kAllOnes, 0};
  r.word18 = 0;
  r.stop = 1;
  r.command = nullptr;
  if (family == emu::kFamily336) {
    r.word24 = kSourceCpu;
    r.compare_mode = kSizeAny;
  } else {
    r.compare_mode = 0;
  }
  if (brk_set_data(&r) != 0) {
    DebShowPendingMessages();
    return 1;
  }
  refresh_windows();
  FillList();
  return 0;
}

bool CRunBrkNCDataPage::ApplyPending() {
  const int r = SetBreak();
  if (r == 0) modified = false;
  return r == 0;
}

void CRunBrkNCDataPage::OnCommand(int id) {
  switch (id) {
    case kSet:
      if (SetBreak() >= 0) modified = false;
      return;
    case kDetails: Details(); return;
    case kChange: Change(); return;
    case kEventList:
      if (DebCmdEmuDialogByKind(nullptr) == 0) FillList();
      return;
    case kDelete:
    case kEnable:
    case kDisable:
      // One call serves three buttons; the id picks the engine function that is applied to the
      // selected rows.
      BrkListApplyToSelected(id == kDelete ? brk_cancel_data : id == kEnable ? brk_enable_data : brk_disable_data,
                             list);
      FillList();
      return;
    case kDeleteAll:
      DebCmdRefreshBreaks(nullptr);
      FillList();
      return;
    default: return;
  }
}

void CRunBrkNCDataPage::Details() {
  if (!Exchange(true)) return;
  const bool m336 = family == emu::kFamily336;
  CRunBrkDataDetailDlg d(m336);
  d.address = address;
  // Any size is preset because a plain Set on model 336 also uses kSizeAny.
  if (m336) d.any_size = 1;
  if (!BrkRunDetail(d, m336 ? kEmuDataDetail336 : kEmuDataDetail)) return;
  // The dialog's address goes back to the page even if the engine then refuses the break, so the
  // field shows what was tried.
  address = d.address;
  const BreakRecord b = d.Record();
  if (brk_set_data_ex(&b) != 0) {
    DebShowPendingMessages();
  } else {
    refresh_windows();
    FillList();
  }
  modified = false;
  Exchange(false);
}

// A break is changed by cancelling the old record and setting a new one. The dialog's Record
// always comes back enabled, so a break that was disabled before is disabled again after the set.
void CRunBrkNCDataPage::Change() {
  BrkRow row;
  if (!BrkListReadSelected(list, row)) return;
  const bool m336 = family == emu::kFamily336;
  CRunBrkDataDetailDlg d(m336);
  d.Take(row.record);
  if (!BrkRunDetail(d, m336 ? kEmuDataDetail336 : kEmuDataDetail)) return;
  BreakRecord old = row.record;
  old.command = nullptr;
  // A cancel that fails does not keep the new break from being set.
  if (brk_cancel_data(&old) != 0) DebShowPendingMessages();
  const BreakRecord b = d.Record();
  if (brk_set_data_ex(&b) != 0) DebShowPendingMessages();
  else if (old.enabled != 1 && brk_disable_data(&b) != 0) DebShowPendingMessages();
  FillList();
  refresh_windows();
}

void CRunBrkNCDataPage::OnSelChange(int id) {
  if (id != kList) return;
  BrkRow row;
  if (BrkListReadSelected(list, row)) {
    templ = row.record;
    BreakRecord engine{};
    // The engine's own record replaces the row's copy when one is found at that address; otherwise
    // the row's copy stays as the template.
    if (brk_find_data_at(&row.record.address, &engine) == 1) templ = engine;
    templ.command = nullptr;
    address.address() = templ.address;
    address.SetEmpty(0);
    Exchange(false);
    // Cleared after the exchange, so an edit notice raised by writing the field cannot leave the
    // page marked as changed.
    modified = false;
  }
  UpdateButtons();
}

void CRunBrkNCDataPage::OnEditChange(int id) {
  if (id != kAddress) return;
  modified = true;
  SetDefaultButton(kSet);
}

bool CRunBrkNCDataPage::OnSetActive() {
  // On model 336 the free count comes from the engine and may have changed while another page was
  // in front.
  if (family == emu::kFamily336) FillList();
  UpdateButtons();
  // Set directly as well, so the result does not depend on whether the sheet already reports this
  // page as active.
  if (CRunBrkSheet* s = brk_sheet()) s->EnableJump(list.ctrl.GetSelectedCount() == 1);
  return true;
}

int CRunBrkNCDataPage::OnJump() {
  deb_addr at{};
  if (BrkListSelectedAddress(list, at) != 0) return -1;
  BrkShowInMemory(at);
  return 0;
}
