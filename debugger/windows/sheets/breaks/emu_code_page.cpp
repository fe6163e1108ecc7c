/*
 * Runs the emulators' code break page: it lists the breaks, sets, changes and removes them, and
 * shows how many are left. The combo box row in selection and the target family together give
 * kind_row, which picks the engine functions from kKindOps and, through SwitchKind, the visible
 * list. Actions pass evbrk_record entries to those functions, and the code kinds turn them into
 * BreakRecord on the way. After a change the lists are read again from the engine, then the
 * remaining count and the buttons are brought up to date. OnInitDialog must have set family and
 * flags before the other methods work.
 */
#include <algorithm>
#include <cstdio>

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/emulator/env_support.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/core/menu/setup_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/sheets/breaks/break_sheet.h"
#include "debugger/windows/sheets/breaks/break_text.h"
#include "debugger/windows/sheets/breaks/emu_pages.h"

namespace {

inline constexpr uint32_t kAllOnes = 0xFFFFFFFFu, kAddressMask = 0xFFFFFF;
// More than 10 left is shown as "no limit": 10 appears as "10", 11 as the text.
inline constexpr int kNoLimitText = 9316, kNoLimitAbove = 10;
inline constexpr int kKindTexts[] = {9303, 9304, 9305};

using Page = CRunBrkNCCodePage;

// The code kinds' record of an entry: the engine's own break at the
// address when it holds one.
BreakRecord code_record(const evbrk_record& e) {
  // A lookup that does not answer 1 may still have written to the record, so it is cleared again
  // and only the address is filled in.
  BreakRecord r{};
  if (brk_find_at(&e.code_address, &r) != 1) {
    r = BreakRecord{};
    r.address = e.code_address;
  }
  return r;
}

// The hardware argument, 1 or 0, decides which of the two lists the break will appear in. The
// field end_address holds the address mask here, set to 0xFFFFFF.
int set_code(const evbrk_record& e, int hardware) {
  BreakRecord r{};
  r.address = e.code_address;
  r.hardware = hardware;
  r.count = 1;
  r.stop = 1;
  r.end_address = kAddressMask;
  return brk_set(&r);
}

// The engine function is a template argument, so each use is an ordinary function that fits the
// table's pointer type and still gets a full BreakRecord.
template <int (*Op)(const BreakRecord*)>
int on_code(const evbrk_record& e) {
  const BreakRecord r = code_record(e);
  return Op(&r);
}

// Only the low 16 bits count: 0x10003 gives 3.
int low16(int32_t v) { return static_cast<uint16_t>(v); }

// The rows are indexed by kind_row: hardware, watch, software. The first row's 0x10000 stands for
// families without a count of free code events; ShowRemaining writes "no limit" for them and does
// not ask for it.
const BrkKindOps kKindOps[] = {
    {[] { return low16(brk_code_count()); },
     [] { return emu::family() == emu::kFamily336 ? low16(brk_free_code_events()) : 0x10000; },
     [](const evbrk_record& e) { return set_code(e, 1); }, on_code<brk_cancel>, on_code<brk_enable>,
     on_code<brk_disable>},
    {evt_count_kind1, evt_free_count_kind1, [](const evbrk_record& e) { return evt_set_kind1(&e); },
     [](const evbrk_record& e) { return evt_cancel_kind1(&e); },
     [](const evbrk_record& e) { return evt_enable_kind1(&e); },
     [](const evbrk_record& e) { return evt_disable_kind1(&e); }},
    {[] { return low16(brk_soft_count()); }, [] { return low16(brk_free_soft()); },
     [](const evbrk_record& e) { return set_code(e, 0); }, on_code<brk_cancel>, on_code<brk_enable>,
     on_code<brk_disable>},
};

evbrk_record entry_of(const deb_addr& at) {
  evbrk_record e{};
  e.state = 1;
  e.code_address = at;
  return e;
}

// The condition a break set without the detail dialog watches: every
// access to any address, no data compared.
void default_watch(evbrk_record& e) {
  e.data_address = {};
  e.addr_mask = kAllOnes;
  e.size = 0;
  // Bit 0 is read and bit 1 is write, the way FillWatchList prints them, so 3 is both.
  e.access = 3;
  e.data_cond = 0;
  e.negate = 0;
  e.data = i64_value{};
  e.data_mask = i64_value{0, kAllOnes, 0};
}

void refresh_windows() {
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
}

// Bit 0 keeps the Debug area button. The values 6 and 4 are compared whole in OnInitDialog and
// give the page its kind box.
int flags_of(int32_t model) {
  return model == emu::kModel328 ? 6 : model == emu::kModel320 ? 1 : model == emu::kModel336 ? 4 : 0;
}

}  // namespace

// A kind out of range gets the nearest row: -1 gives hardware, 5 gives software.
const BrkKindOps& BrkKindOpsOf(int kind) { return kKindOps[std::clamp(kind, 0, 2)]; }

CRunBrkNCCodePage::CRunBrkNCCodePage() : CRunBrkPage(kTemplateEmuCodePage) {
  // The title below is looked up by number, so the strings have to be registered first.
  DebRegisterBreakTexts();
  title = DebDialogText(8208);
  BindReport(kHardList, hard.ctrl);
  BindReport(kWatchList, watch.ctrl);
  BindReport(kSoftList, soft.ctrl);
  BindCombo(kKind, kinds);
}

bool CRunBrkNCCodePage::Exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebAddress(dx, kAddress, address);
  // An empty combo box, as on the models without kinds, reports a negative row, which becomes 0,
  // the hardware list.
  if (save) selection = std::max(kinds.GetCurSel(), 0);
  else kinds.SetCurSel(selection);
  if (dx.failed()) FocusControl(dx.focus());
  return !dx.failed();
}

bool CRunBrkNCCodePage::OnInitDialog() {
  DialogControls& c = Controls();
  // An address that cannot be parsed is reported, and the page opens all the same.
  if (CRunBrkSheet* s = brk_sheet(); s && !s->initial_address.empty())
    if (address.ParseAddress(s->initial_address) != 0) DebShowPendingMessages();
  const int32_t model = emu::model();
  family = emu::family();
  flags = flags_of(model);
  const auto hide = [&c](int id) { c.show(id, false), c.enable(id, false); };
  kinds.ResetContent();
  if (flags == 6 || flags == 4) {
    kinds.AddString(DebDialogText(kKindTexts[0]));
    if (model == emu::kModel328) {
      // The performance event mode has no watch breaks and no event list.
      const int32_t pending = err_count();
      event_list_offered = evt_require_mode(2) != 0;
      while (err_count() > pending) err_remove(pending);
      if (event_list_offered) kinds.AddString(DebDialogText(kKindTexts[1]));
      c.enable(kEventList, event_list_offered);
    }
    // Row 1 of the box therefore means software on model 336 but watch on model 328, and selection
    // has to be read together with family. While the target runs, 336 has row 0 only, and the
    // check below resets a selection that no longer exists.
    if (model == emu::kModel336 && !BrkTargetRunning()) kinds.AddString(DebDialogText(kKindTexts[2]));
    if (selection >= kinds.GetCount()) selection = 0;
    watch.columns = {};
    BrkAddColumn(watch.ctrl, watch.columns, &BrkColumns::status, 9054, 64);
    BrkAddColumn(watch.ctrl, watch.columns, &BrkColumns::address, 9056, 84);
    BrkAddColumn(watch.ctrl, watch.columns, &BrkColumns::kind, 9060, 120);
    BrkAddColumn(watch.ctrl, watch.columns, &BrkColumns::attributes, 9058, 90);
    BrkAddColumn(watch.ctrl, watch.columns, &BrkColumns::symbol, 9064, 150);
    hide(kWatchList);
    if (model == emu::kModel328) FillWatchList();
  } else {
    for (int id : {kKindLabel, kKind, kDetails, kEventList, kWatchList}) hide(id);
  }
  if (!(flags & 1)) hide(kDebugArea);
  templ.command = nullptr;
  if (family == emu::kFamily336) {
    soft.columns = {};
    BrkAddColumn(soft.ctrl, soft.columns, &BrkColumns::status, 9054, 64);
    BrkAddColumn(soft.ctrl, soft.columns, &BrkColumns::address, 9056, 84);
    BrkAddColumn(soft.ctrl, soft.columns, &BrkColumns::symbol, 9064, 150);
    FillSoftwareList();
  }
  hide(kSoftList);
  hard.columns = {};
  BrkAddColumn(hard.ctrl, hard.columns, &BrkColumns::status, 9054, 64);
  BrkAddColumn(hard.ctrl, hard.columns, &BrkColumns::address, 9056, 84);
  if (model == emu::kModel328) BrkAddColumn(hard.ctrl, hard.columns, &BrkColumns::kind, 9060, 120);
  if (family == emu::kFamily336) BrkAddColumn(hard.ctrl, hard.columns, &BrkColumns::pass, 9062, 100);
  BrkAddColumn(hard.ctrl, hard.columns, &BrkColumns::symbol, 9064, 150);
  FillHardwareList();
  // Comes last because it needs the filled lists; it shows the one that belongs to the selection
  // and writes the address into its field.
  SwitchKind();
  return true;
}

void CRunBrkNCCodePage::FillHardwareList() {
  // Hardware and software breaks come from the same engine list, and the filter on the hardware
  // field divides them.
  BrkListFill(brk_code_count, brk_get, hard, [](const BreakRecord& r) { return r.hardware == 1; });
  UpdateButtons();
}

void CRunBrkNCCodePage::FillSoftwareList() {
  BrkListFill(brk_code_count, brk_get, soft, [](const BreakRecord& r) { return r.hardware == 0; });
  UpdateButtons();
}

void CRunBrkNCCodePage::FillWatchList() {
  watch.ctrl.DeleteAllItems();
  watch.rows.clear();
  const int n = evt_count_kind1();
  if (n > 0) {
    std::vector<evbrk_record> got(static_cast<size_t>(n));
    // A failed read leaves the list empty, since the old rows were dropped above.
    if (evt_list_kind1(n, got.data()) != 0) {
      UpdateButtons();
      DebShowPendingMessages();
      return;
    }
    // Kept in ascending order of the break address, whatever order the
    // engine lists them in.
    std::stable_sort(got.begin(), got.end(), [](const evbrk_record& a, const evbrk_record& b) {
      return a.code_address.address < b.code_address.address;
    });
    CDebCore* core = DebGetCore();
    for (const evbrk_record& r : got) {
      const int at = watch.ctrl.InsertItem(r.state == 1 ? "enable" : "disable");
      // The item keeps its index in watch.rows, taken before the record is appended below. Readers
      // go through this value, not the row number, and check it against the size.
      watch.ctrl.SetItemData(at, static_cast<uint32_t>(watch.rows.size()));
      DebValue v;
      uint32_t a = r.code_address.address;
      watch.ctrl.SetItemText(at, watch.columns.address, v.SetIntAndFormat(&a));
      std::string symbol;
      // An address without a symbol is no error for the user: the column stays empty and the
      // pending errors are cleared.
      if (!core || core->var_table().AddressToSymbolText(a, symbol) != 0) symbol.clear(), err_clear();
      watch.ctrl.SetItemText(at, watch.columns.symbol, symbol);
      char text[32];
      // The fixed widths keep the slash in one place: write alone gives four blanks, then
      // "/write".
      std::snprintf(text, sizeof text, "%4s/%5s", r.access & 1 ? "read" : "", r.access & 2 ? "write" : "");
      watch.ctrl.SetItemText(at, watch.columns.attributes, text);
      watch.ctrl.SetItemText(at, watch.columns.kind, "Hard/data watch");
      watch.rows.push_back(r);
    }
  }
  UpdateButtons();
}

void CRunBrkNCCodePage::ShowRemaining() {
  const BrkKindOps& ops = BrkKindOpsOf(kind_row);
  std::string text;
  if (family == emu::kFamily336) {
    text = std::to_string(ops.remaining());
  } else if (selection == 1) {
    const int left = ops.remaining();
    text = left > kNoLimitAbove ? DebDialogText(kNoLimitText) : std::to_string(left);
  } else {
    text = DebDialogText(kNoLimitText);
  }
  Controls().text[kRemaining] = text;
}

void CRunBrkNCCodePage::UpdateDetailButtons() {
  DialogControls& c = Controls();
  // Details and the event list apply to hardware breaks on family 336 and to watch breaks
  // elsewhere.
  const bool on = family == emu::kFamily336 ? kind_row < kKindSoft : selection == 1;
  if (c.is_shown(kDetails)) c.enable(kDetails, on);
  if (c.is_shown(kEventList) && event_list_offered) c.enable(kEventList, on);
}

int CRunBrkNCCodePage::ShownList() const {
  if (family == emu::kFamily336) return selection == 1 ? kSoftList : kHardList;
  return selection == 1 ? kWatchList : kHardList;
}

void CRunBrkNCCodePage::UpdateButtons() {
  DialogControls& c = Controls();
  const int shown = ShownList();
  const CReportListCtrl& ctrl = shown == kSoftList ? soft.ctrl : shown == kWatchList ? watch.ctrl : hard.ctrl;
  const int selected = ctrl.GetSelectedCount();
  // Jump is shared by the sheet's pages, so a page that fills its lists while another one is
  // active must leave it alone.
  if (CRunBrkSheet* s = brk_sheet(); s && s->GetActivePage() == this) s->EnableJump(selected == 1);
  const bool rows = ctrl.GetItemCount() > 0;
  c.enable(kDeleteAll, rows);
  for (int id : {kDelete, kEnable, kDisable}) c.enable(id, rows && selected > 0);
  const bool change_kind = family == emu::kFamily336 ? selection == 0 : selection == 1;
  c.enable(kChange, rows && selected == 1 && change_kind);
}

void CRunBrkNCCodePage::SwitchKind() {
  DialogControls& c = Controls();
  const auto place = [&c](int id, bool on) { c.show(id, on), c.enable(id, on); };
  // Set before the calls below, which read kind_row for the count and the detail buttons.
  if (selection == 0) kind_row = kKindHard;
  else kind_row = family == emu::kFamily336 ? kKindSoft : kKindWatch;
  place(kHardList, kind_row == kKindHard);
  place(kWatchList, kind_row == kKindWatch);
  place(kSoftList, kind_row == kKindSoft);
  ShowRemaining();
  UpdateDetailButtons();
  UpdateButtons();
  Exchange(false);
}

// Returns copies, so the caller can cancel breaks and refill the lists while it walks them.
// Entries of the code kinds carry little more than the address; code_record looks up the rest.
std::vector<evbrk_record> CRunBrkNCCodePage::SelectedEntries() const {
  std::vector<evbrk_record> out;
  const int shown = ShownList();
  if (shown == kWatchList) {
    for (int row : watch.ctrl.GetSelectedItems())
      if (const uint32_t at = watch.ctrl.GetItemData(row); at < watch.rows.size()) out.push_back(watch.rows[at]);
    return out;
  }
  const BrkList& l = shown == kSoftList ? soft : hard;
  for (int row : l.ctrl.GetSelectedItems())
    if (const uint32_t at = l.ctrl.GetItemData(row); at < l.rows.size()) out.push_back(entry_of(l.rows[at].record.address));
  return out;
}

// Gives -1 when the field is refused or errors are pending, 1 when the engine refuses the break
// and 0 when it is set.
int CRunBrkNCCodePage::SetBreak() {
  if (!Exchange(true)) return -1;
  if (err_count() > 0) {
    DebShowPendingMessages();
    return -1;
  }
  evbrk_record e = entry_of(address.address());
  if (family == emu::kFamily336 || selection == 1) default_watch(e);
  if (BrkKindOpsOf(kind_row).set(e) != 0) {
    DebShowPendingMessages();
    return 1;
  }
  RefillAfterSet();
  return 0;
}

void CRunBrkNCCodePage::RefillAfterSet() {
  // On family 336 both lists are read again, whichever is shown. The lists come before
  // UpdateButtons, which counts their rows and selections.
  if (family == emu::kFamily336) {
    FillSoftwareList();
    FillHardwareList();
  } else if (selection == 1) {
    FillWatchList();
  } else {
    FillHardwareList();
  }
  refresh_windows();
  ShowRemaining();
  UpdateButtons();
}

bool CRunBrkNCCodePage::ApplyPending() {
  const int r = SetBreak();
  // After a refusal the edit stays pending, so the page or the sheet stays open.
  if (r == 0) modified = false;
  return r == 0;
}

void CRunBrkNCCodePage::OnCommand(int id) {
  const BrkKindOps& ops = BrkKindOpsOf(kind_row);
  switch (id) {
    case kSet:
      // The engine's refusal, 1, also ends the edit here; only -1 leaves it pending.
      if (SetBreak() >= 0) modified = false;
      return;
    case kDetails: Details(); break;
    case kChange: Change(); break;
    case kEventList: OnEventList(); return;
    case kDebugArea: DebCmdEnvDebugArea(nullptr); return;
    case kDelete:
    case kEnable:
    case kDisable: {
      const auto op = id == kDelete ? ops.cancel : id == kEnable ? ops.enable : ops.disable;
      bool changed = false;
      // One refused entry is reported and the rest are still tried.
      for (const evbrk_record& e : SelectedEntries()) {
        if (op(e) != 0) DebShowPendingMessages();
        else changed = true;
      }
      RefillAfterSet();
      if (!changed) return;
      break;
    }
    case kDeleteAll: {
      const int shown = ShownList();
      // Collected in full before the first cancel. Only the shown kind is deleted: with the
      // hardware list in front, software breaks stay.
      std::vector<evbrk_record> all;
      if (shown == kWatchList) all = watch.rows;
      else
        for (const BrkRow& r : (shown == kSoftList ? soft : hard).rows) all.push_back(entry_of(r.record.address));
      for (const evbrk_record& e : all)
        if (ops.cancel(e) != 0) DebShowPendingMessages();
      RefillAfterSet();
      break;
    }
    default: return;
  }
  UpdateButtons();
}

void CRunBrkNCCodePage::Details() {
  if (family != emu::kFamily336) {
    if (!Exchange(true)) return;
    CRunBrkWatchDetailDlg d;
    d.address = address;
    if (!BrkRunDetail(d, kWatchBreakDetail)) return;
    // Taken back from the dialog so that the page's field shows the address that was used.
    address = d.address;
    if (BrkKindOpsOf(kind_row).set(d.Entry()) != 0) DebShowPendingMessages();
    else RefillAfterSet();
    modified = false;
    Exchange(false);
    return;
  }
  if (kind_row != kKindHard || !Exchange(true)) return;
  CRunBrkHardDetailDlg d;
  d.address = address;
  if (!BrkRunDetail(d, kHardBreakDetail)) return;
  address = d.address;
  const BreakRecord b = d.Record();
  if (brk_set(&b) != 0) DebShowPendingMessages();
  RefillAfterSet();
  Exchange(false);
}

void CRunBrkNCCodePage::Change() {
  if (family != emu::kFamily336) {
    const std::vector<int> rows = watch.ctrl.GetSelectedItems();
    if (rows.empty() || watch.ctrl.GetItemData(rows.front()) >= watch.rows.size()) return;
    // A copy, because the refill at the end replaces watch.rows while the old state is still
    // needed after the cancel.
    const evbrk_record old = watch.rows[watch.ctrl.GetItemData(rows.front())];
    CRunBrkWatchDetailDlg d;
    d.Take(old);
    if (!BrkRunDetail(d, kWatchBreakDetail)) return;
    const BrkKindOps& ops = BrkKindOpsOf(kind_row);
    // The old break goes before the new one is set, as both may have the same address.
    if (ops.cancel(old) != 0) DebShowPendingMessages();
    const evbrk_record fresh = d.Entry();
    if (ops.set(fresh) != 0) {
      DebShowPendingMessages();
    } else if (old.state == -1 && ops.disable(fresh) != 0) {
      DebShowPendingMessages();
    }
    RefillAfterSet();
    return;
  }
  if (selection != 0) return;
  BrkRow row;
  if (!BrkListReadSelected(hard, row)) return;
  CRunBrkHardDetailDlg d;
  d.address.address() = row.record.address;
  // The record keeps the mask in end_address, so it goes into the mask field, not into an address
  // range.
  d.mask.address().address = row.record.end_address;
  d.pass_count.SetInt(static_cast<uint32_t>(row.record.count));
  if (!BrkRunDetail(d, kHardBreakDetail)) return;
  if (brk_cancel(&row.record) != 0) DebShowPendingMessages();
  const BreakRecord b = d.Record();
  if (brk_set(&b) != 0) DebShowPendingMessages();
  else if (row.record.enabled != 1 && brk_disable(&b) != 0) DebShowPendingMessages();
  RefillAfterSet();
}

void CRunBrkNCCodePage::OnEventList() {
  // The event list can change the events, so on success the lists that depend on them are read
  // again; any other answer leaves the page as it is.
  if (DebCmdEmuDialogByKind(nullptr) != 0) return;
  if (family == emu::kFamily336) FillHardwareList();
  if (family == emu::kFamily328) FillWatchList();
  ShowRemaining();
}

void CRunBrkNCCodePage::OnSelChange(int id) {
  if (id == kKind) {
    if (!Exchange(true)) return;
    SwitchKind();
    return;
  }
  // Notices from a hidden list are ignored, so they cannot overwrite the address field.
  if (id != ShownList()) return;
  deb_addr at{};
  bool found = false;
  if (id == kWatchList) {
    const std::vector<int> rows = watch.ctrl.GetSelectedItems();
    if (!rows.empty() && watch.ctrl.GetItemData(rows.front()) < watch.rows.size())
      at = watch.rows[watch.ctrl.GetItemData(rows.front())].code_address, found = true;
  } else {
    BrkRow row;
    if (BrkListReadSelected(id == kSoftList ? soft : hard, row)) {
      templ = row.record;
      BreakRecord engine{};
      // The engine's present record is preferred to the copy made when the list was filled.
      if (brk_find_at(&row.record.address, &engine) == 1) templ = engine;
      // templ outlives the local row, so it keeps no pointer to a command text.
      templ.command = nullptr;
      at = templ.address, found = true;
    }
  }
  if (found) {
    address.address() = at;
    address.SetEmpty(0);
    Exchange(false);
    // Cleared after the field is written, so an edit notice caused by that writing cannot leave
    // the page marked as changed.
    modified = false;
  }
  UpdateButtons();
}

void CRunBrkNCCodePage::OnEditChange(int id) {
  if (id != kAddress) return;
  modified = true;
  SetDefaultButton(kSet);
}

bool CRunBrkNCCodePage::OnSetActive() {
  if (family == emu::kFamily336) {
    FillHardwareList();
    ShowRemaining();
  }
  UpdateButtons();
  // Set directly because UpdateButtons touches Jump only when this page already counts as the
  // active one.
  if (CRunBrkSheet* s = brk_sheet()) s->EnableJump(SelectedEntries().size() == 1);
  return true;
}

int CRunBrkNCCodePage::OnJump() {
  const int shown = ShownList();
  if (shown == kWatchList) {
    const std::vector<int> rows = watch.ctrl.GetSelectedItems();
    // None or several selected rows give -1, which keeps the sheet open; a place that was shown
    // gives 0 and closes it.
    if (rows.size() != 1 || watch.ctrl.GetItemData(rows.front()) >= watch.rows.size()) return -1;
    BrkShowInSource(watch.rows[watch.ctrl.GetItemData(rows.front())].code_address);
    return 0;
  }
  deb_addr at{};
  if (BrkListSelectedAddress(shown == kSoftList ? soft : hard, at) != 0) return -1;
  BrkShowInSource(at);
  return 0;
}
