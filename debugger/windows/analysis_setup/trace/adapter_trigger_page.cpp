/*
 * Edits two private lists of trace triggers, one for code and one for data, and sends them to the
 * emulator on Apply. Fill loads the emulator's trigger events sorted by address; SetTrigger,
 * Detail and Change build an evt_record and hand it to AddEntry, which merges it into the vectors
 * that Render then draws. A row index is valid for the list control, the records and the hit
 * counts alike, so the three must change together. After a change in the number of rows, Recount
 * has to run before UpdateRemaining, because the remaining count is worked out from rows_added.
 * OnApply cancels the old triggers before it writes the rows.
 */
#include "debugger/windows/analysis_setup/trace/adapter_trigger_page.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/target_settings.h"
#include "debugger/windows/analysis_setup/trace/trace_common.h"
#include "debugger/windows/analysis_setup/trace/trace_text.h"
#include "debugger/windows/bases/services/window_helpers.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "ide/shared/host_link.h"

using namespace trcset;

namespace {

inline constexpr int kEnabled = 1, kDisabled = -1, kSizeAny = 3;
inline constexpr uint32_t k24Bits = 0xFFFFFF, kAskOddByte = 9402, kErrOddWord = 1054, kPassMax = 65535;

// The engine calls take an EventRecord while the page works on evt_record. The bytes are copied
// across unchanged, so both types must keep the same layout; the static_assert catches a
// difference in size, but not reordered fields.
EventRecord as_record(const evt_record& x) {
  EventRecord r{};
  static_assert(sizeof x == sizeof r);
  std::memcpy(&r, &x, sizeof r);
  return r;
}

// Returns false when the engine reports an error for number n, and out is then left untouched. The
// engine's error stays queued, so the callers clear it.
bool read_event(bool data, int32_t n, evt_record& out) {
  EventRecord r{};
  if ((data ? evt_get_data(n, &r) : evt_get(n, &r)) != 0) return false;
  std::memcpy(&out, &r, sizeof out);
  return true;
}

// A trace-trigger event: not the sequencer's, and acting on the trace.
bool is_trigger(const evt_record& r) { return r.seq_flag == 0 && r.trig_valid != 0; }

// Binary search by address; rows must be in ascending order. When the address is missing, the
// result is the position where it has to be inserted. With rows at 0x100, 0x200 and 0x300 and word
// 0x250, low becomes 2, then high becomes 2, and the result is 2 with found false.
int find_row(const std::vector<evt_record>& rows, uint32_t word, bool& found) {
  size_t low = 0, high = rows.size();
  while (low < high) {
    const size_t middle = (low + high) / 2;
    const uint32_t at = rows[middle].address.address;
    if (word < at) high = middle;
    else if (word == at) return found = true, static_cast<int>(middle);
    else low = middle + 1;
  }
  found = false;
  return static_cast<int>(low);
}

}  // namespace

// ---- The detail dialog ----

CAnlTrgDetailDlg::CAnlTrgDetailDlg() : CAnlConditionDlg(kTemplateTrgDetail, kIds, true) {
  // The texts are registered before any of them is looked up. The address mask starts with all 24
  // bits set, and the pass count is decimal, starts at 1 and is limited to 1 to 65535.
  DebRegisterTraceTexts();
  mask.address().address = k24Bits;
  pass_count = DebValue::InitInt(1, 0);
  pass_count.radix = 10;
  pass_count.range_check = 1;
  pass_count.range_min = 1;
  pass_count.range_max = kPassMax;
}

void CAnlTrgDetailDlg::ExchangeOwn(CDataExchange& dx) {
  DDX_Radio(dx, {kStart, kStop}, trace_stop);
  // A radio group without a choice would give a negative index; it is taken as the first button,
  // start.
  trace_stop = std::max(trace_stop, 0);
  DDX_DebValue(dx, kPass, pass_count);
  DDX_Check(dx, kIgnoreSize, ignore_size);
  DDX_Check(dx, kCpu, cpu);
  DDX_Check(dx, kDma, dma);
}

// The size, detect, CPU and DMA controls apply to data triggers, and the size row additionally
// needs the ignore box to be off. Reads the members, not the controls, so ignore_size must be up
// to date before the call.
void CAnlTrgDetailDlg::EnableSize() {
  DialogControls& c = Controls();
  const bool data = data_event != 0;
  c.enable(kIgnoreSize, data);
  for (int id : {kIds.size_label, kIds.size}) c.enable(id, data && !ignore_size);
  for (int id : {kDetect, kCpu, kDma}) c.enable(id, data);
}

void CAnlTrgDetailDlg::OnInitDialog() {
  CAnlConditionDlg::OnInitDialog();
  // A code trigger is written with the dialog's address mask as well.
  for (int id : {kIds.mask_label, kIds.mask}) Controls().enable(id, true);
  EnableSize();
}

void CAnlTrgDetailDlg::OnCommand(int id) {
  DialogControls& c = Controls();
  AnlKeepOneTicked(c, id, kCpu, kDma);
  if (id == kIgnoreSize) {
    // The tick is read straight from the control, so the size row follows the click even while
    // another field holds text that Exchange would refuse.
    ignore_size = c.text[kIgnoreSize] == "1";
    EnableSize();
  }
  CAnlConditionDlg::OnCommand(id);
}

// Returning false keeps the dialog open. The alignment check is skipped for code triggers and when
// the size is ignored, since there is no access size to hold against the address. For kind 1 the
// user decides, and just a yes closes the dialog; kind 2 is reported and refused outright.
bool CAnlTrgDetailDlg::OnOK() {
  if (!Exchange(true)) return false;
  if (!eva_chip_is_new() || !data_event || ignore_size) return true;
  const int k = evt_access_kind(address.address().address & 1, AnlSizeCodeOf(size_row));
  if (k == 1) return DebAskOrReport(1, static_cast<int>(kAskOddByte)) == kAskAnswerYes;
  if (k == 2) {
    DebAskOrReport(2, static_cast<int>(kErrOddWord));
    return false;
  }
  return true;
}

// ---- The page ----

CAnlTrcEQ7098TrgPage::CAnlTrcEQ7098TrgPage() : DebPropertyPage(2298) {
  DebRegisterTraceTexts();
  title = DebDialogText(8219);
  BindReport(kCodeList, code_list);
  BindReport(kDataList, data_list);
  BindCombo(kKind, kinds);
  BindCombo(kAction, actions);
}

// With save true the controls are read into the members, otherwise the members are shown. Combo
// boxes without a selection count as row 0, so kind and action can be used as indexes afterwards.
// On a failed field the focus moves there and the caller must stop.
bool CAnlTrcEQ7098TrgPage::Exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebAddress(dx, kAddress, address);
  if (save) {
    kind = std::max(kinds.GetCurSel(), 0);
    action = std::max(actions.GetCurSel(), 0);
  } else {
    kinds.SetCurSel(kind);
    actions.SetCurSel(action);
  }
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

// Free places as the engine counts them. Rows added on this page are not known to the engine until
// Apply, which is why rows_added is subtracted separately: 8 places with 3 used give 5, and 2 new
// rows leave 3 remaining.
int CAnlTrcEQ7098TrgPage::FreeOf(bool data) const {
  return data ? evt_data_max() - evt_data_count() : evt_code_max() - evt_code_count();
}

bool CAnlTrcEQ7098TrgPage::OnInitDialog() {
  DialogControls& c = Controls();
  kinds.ResetContent();
  kinds.AddString(DebDialogText(9070));
  kinds.AddString(DebDialogText(9310));
  actions.ResetContent();
  actions.AddString(DebDialogText(9375));
  actions.AddString(DebDialogText(9376));
  // The columns must match the order in which Render writes them: the data list has an attribute
  // column after the address that the code list lacks.
  data_list = CReportListCtrl{};
  for (auto [h, w] : {std::pair{9054, 50}, {9363, 80}, {9056, 70}, {9058, 80}, {9062, 80}, {9064, 150}})
    data_list.InsertColumn(DebDialogText(h), AnlListWidth(w));
  FillDataList();
  // The page opens on the code list; KindChanged swaps the two lists later.
  for (int id : {kDataList, kSequences, kSequence}) c.show(id, false), c.enable(id, false);
  code_list = CReportListCtrl{};
  for (auto [h, w] : {std::pair{9054, 50}, {9363, 80}, {9056, 70}, {9062, 80}, {9064, 150}})
    code_list.InsertColumn(DebDialogText(h), AnlListWidth(w));
  FillCodeList();
  free_events = FreeOf(false);
  c.enable(kActionLabel, true);
  c.show(kHitLabel, false);
  UpdateButtons();
  UpdateRemaining();
  modified = false;
  Exchange(false);
  return true;
}

// Rebuilds the whole list control from the vectors, so row i always shows record i. Emptying the
// control loses the selection; keep names the rows to select again, and numbers outside the list
// are ignored.
void CAnlTrcEQ7098TrgPage::Render(bool data, std::vector<int> keep) {
  CReportListCtrl& l = data ? data_list : code_list;
  const std::vector<evt_record>& rs = data ? datas : codes;
  const std::vector<uint32_t>& hits = data ? data_hits : code_hits;
  l.DeleteAllItems();
  for (size_t i = 0; i < rs.size(); ++i) {
    const evt_record& r = rs[i];
    const int row = l.InsertItem(r.enable == kEnabled ? "enable" : "disable");
    l.SetItemText(row, 1, r.trig_stop ? "Stop" : "Start");
    l.SetItemText(row, 2, address_text(r.address.address));
    // The column is counted on because of the extra attribute column: pass count and symbol land
    // in columns 4 and 5 for data, but in 3 and 4 for code.
    int col = 3;
    if (data) l.SetItemText(row, col++, attribute_text(r.access));
    char pass[32];
    // Shows the required passes with the hits so far in brackets, so 3 passes and 12 hits read as
    // "    3(   12)".
    std::snprintf(pass, sizeof pass, "%5d(%5d)", r.pass_count, static_cast<int>(hits[i]));
    l.SetItemText(row, col++, pass);
    l.SetItemText(row, col, AnlSymbolText(r.address.address));
  }
  for (int r : keep)
    if (r >= 0 && r < l.GetItemCount()) l.SetSelected(r, true);
}

// Drops the page's rows for one kind and reads them again from the engine. Event numbers run from
// 1 to the maximum inclusive.
void CAnlTrcEQ7098TrgPage::Fill(bool data) {
  std::vector<evt_record>& rs = data ? datas : codes;
  std::vector<uint32_t>& hits = data ? data_hits : code_hits;
  rs.clear();
  hits.clear();
  const int32_t n = data ? evt_data_max() : evt_code_max();
  for (int32_t e = 1; e <= n; ++e) {
    evt_record r{};
    // A number that cannot be read is skipped, and its error is cleared so that it does not show
    // up in a later err_count check or output.
    if (!read_event(data, e, r)) {
      err_clear();
      continue;
    }
    if (!is_trigger(r)) continue;
    bool found = false;
    // The insertion keeps the order that find_row relies on. Whether the address was found does
    // not matter here: two emulator events at one address both get a row.
    const int at = find_row(rs, r.address.address, found);
    rs.insert(rs.begin() + at, r);
    hits.insert(hits.begin() + at, AnlEventHitCount(r.number, data));
  }
  Render(data, {});
  UpdateButtons();
}

void CAnlTrcEQ7098TrgPage::FillCodeList() {
  Fill(false);
  // The number of loaded rows is the baseline from which Recount works out what was added since.
  code_loaded = static_cast<int>(codes.size());
}

void CAnlTrcEQ7098TrgPage::FillDataList() {
  Fill(true);
  data_loaded = static_cast<int>(datas.size());
}

void CAnlTrcEQ7098TrgPage::Recount() {
  // Goes negative when loaded rows were deleted, which gives their places back: with 5 free, 3
  // loaded and 1 of them deleted, rows_added is -1 and 6 remain. Depends on kind, so it has to run
  // again when the kind changes.
  rows_added = kind ? static_cast<int>(datas.size()) - data_loaded : static_cast<int>(codes.size()) - code_loaded;
}

// Puts a record into the page's list without touching the emulator. An address already listed is
// overwritten and needs no free place; a new one is refused once the free places are used up. The
// caller must have rows_added up to date, as the limit is tested against it.
int CAnlTrcEQ7098TrgPage::AddEntry(const evt_record& r, bool data) {
  std::vector<evt_record>& rs = data ? datas : codes;
  std::vector<uint32_t>& hits = data ? data_hits : code_hits;
  std::vector<int> keep = (data ? data_list : code_list).GetSelectedItems();
  bool found = false;
  const int at = find_row(rs, r.address.address, found);
  if (found) {
    // The row keeps its own event number while everything else comes from the new record. The hit
    // count restarts at 0 because it belonged to the old trigger.
    const int32_t number = rs[static_cast<size_t>(at)].number;
    rs[static_cast<size_t>(at)] = r;
    rs[static_cast<size_t>(at)].number = number;
    hits[static_cast<size_t>(at)] = 0;
  } else {
    if (free_events - rows_added <= 0) {
      err_push(kErrTooMany);
      output();
      return -1;
    }
    rs.insert(rs.begin() + at, r);
    hits.insert(hits.begin() + at, 0);
    // Selected rows at or behind the insertion move down by one: with rows 0 and 2 selected and an
    // insertion at 1, rows 0 and 3 are selected afterwards.
    for (int& k : keep) k += k >= at;
  }
  Render(data, keep);
  return at;
}

// Works on the list of the current kind. Change needs exactly one selected row, while enable,
// disable and delete take several.
void CAnlTrcEQ7098TrgPage::UpdateButtons() {
  DialogControls& c = Controls();
  CReportListCtrl& l = shown();
  const int n = l.GetSelectedCount();
  const bool any = l.GetItemCount() > 0;
  c.enable(kDeleteAll, any);
  for (int id : {kEnable, kDisable, kDelete}) c.enable(id, any && n > 0);
  c.enable(kChange, any && n == 1);
}

void CAnlTrcEQ7098TrgPage::UpdateRemaining() { Controls().text[kRemain] = std::to_string(remaining()); }

bool CAnlTrcEQ7098TrgPage::SetTrigger() {
  if (!Exchange(true)) return false;
  // Errors can be queued even though the exchange succeeded; they are printed and nothing is
  // added.
  if (err_count() > 0) {
    output();
    return false;
  }
  // The quick entry fills in what the detail dialog would ask for: all address bits compared, any
  // size and one pass. The action row goes directly into trig_stop, so row 0 starts the trace and
  // row 1 stops it.
  evt_record r{};
  r.enable = kEnabled;
  r.addr_valid = r.mask_valid = 1;
  r.address = address.address();
  r.addr_mask = k24Bits;
  r.access_valid = 1;
  r.size = kSizeAny;
  r.pass_count = 1;
  r.trig_valid = 1;
  r.trig_stop = action;
  if (kind == 1) {
    // Access 3 is read and write together, and detect 1 is the CPU, in the same bits that
    // FromDialog builds. Since data_cond stays 0, the data value is no condition.
    r.access = 3;
    r.detect = 1;
    r.data = i64_from_int(0);
    r.data_mask = i64_from_uint(k24Bits);
  }
  AddEntry(r, kind == 1);
  refresh_windows();
  Recount();
  UpdateRemaining();
  UpdateButtons();
  // The entry has been taken over, so leaving the page has nothing pending to offer.
  modified = false;
  return true;
}

// Turns the dialog's fields into a new, enabled record with number 0; a caller that replaces a row
// has to restore the enable state and the number itself.
evt_record CAnlTrcEQ7098TrgPage::FromDialog(CAnlTrgDetailDlg& d, bool data) const {
  evt_record r{};
  r.enable = kEnabled;
  r.trig_valid = 1;
  r.addr_valid = r.mask_valid = 1;
  r.data_valid = r.dmask_valid = r.access_valid = 1;
  r.size = kSizeAny;
  r.pass_count = static_cast<int32_t>(d.pass_count.GetInt());
  r.trig_stop = d.trace_stop != 0;
  r.address = d.address.address();
  r.addr_mask = d.mask.address().address;
  if (data) {
    // Each pair of ticks becomes two bits: read gives 1, write 2 and both 3; CPU and DMA are
    // packed the same way.
    r.access = (d.read ? 1 : 0) | (d.write ? 2 : 0);
    r.detect = (d.cpu ? 1 : 0) | (d.dma ? 2 : 0);
    r.size = d.ignore_size ? kSizeAny : AnlSizeCodeOf(d.size_row);
    r.data_cond = d.compare != CAnlConditionDlg::kCompareNone;
    r.negate = d.compare == CAnlConditionDlg::kCompareNot;
    if (!r.data_cond) r.data_valid = 0;
    r.data = d.data.GetAsI64();
    r.data_mask = d.data_mask.GetAsI64();
  }
  return r;
}

void CAnlTrcEQ7098TrgPage::Detail() {
  if (!Exchange(true)) return;
  if (err_count() > 0) return output();
  CAnlTrgDetailDlg d;
  // The dialog starts from the address, kind and action on the page. Its address is copied back
  // after OK, so that the page shows the trigger just added.
  d.address.address() = address.address();
  d.data_event = kind == 1;
  d.trace_stop = action;
  d.ignore_size = 1;
  ide::DialogRequest request;
  request.name = CAnlTrgDetailDlg::kName;
  if (DebShowDialog(request, d) != ide::kAnswerOk) return;
  address.address() = d.address.address();
  Exchange(false);
  AddEntry(FromDialog(d, kind == 1), kind == 1);
  Recount();
  UpdateRemaining();
  modified = false;
}

void CAnlTrcEQ7098TrgPage::Change() {
  const bool data = kind == 1;
  CReportListCtrl& l = shown();
  const std::vector<int> sel = l.GetSelectedItems();
  if (sel.empty()) return;
  std::vector<evt_record>& rs = data ? datas : codes;
  // A copy, not a reference: the row is erased below, and its enable state and number are still
  // needed after that.
  const evt_record old = rs[static_cast<size_t>(sel.front())];
  CAnlTrgDetailDlg d;
  d.data_event = data;
  d.address.address() = old.address;
  d.mask.address().address = old.addr_mask;
  d.pass_count.SetInt(static_cast<uint32_t>(old.pass_count));
  d.trace_stop = old.trig_stop != 0;
  if (data) {
    // Unpacks the bits that FromDialog packs, so an OK without edits gives the same access and
    // detect bits back.
    d.read = old.access & 1;
    d.write = (old.access >> 1) & 1;
    d.cpu = old.detect & 1;
    d.dma = (old.detect >> 1) & 1;
    d.ignore_size = old.size == kSizeAny;
    d.size_row = d.ignore_size ? 0 : AnlSizeRowOf(old.size);
    d.compare = !old.data_cond ? CAnlConditionDlg::kCompareNone
                : old.negate   ? CAnlConditionDlg::kCompareNot
                               : CAnlConditionDlg::kCompareEqual;
    d.data.SetI64(0, old.data.low, static_cast<uint32_t>(old.data.high));
    d.data_mask.SetI64(0, old.data_mask.low, static_cast<uint32_t>(old.data_mask.high));
  }
  ide::DialogRequest request;
  request.name = CAnlTrgDetailDlg::kName;
  if (DebShowDialog(request, d) != ide::kAnswerOk) return;
  // The old row goes first, so that a new address ends up at its sorted position instead of
  // leaving the old one behind. This waits until after OK, as a cancelled dialog must leave the
  // list alone.
  rs.erase(rs.begin() + sel.front());
  (data ? data_hits : code_hits).erase((data ? data_hits : code_hits).begin() + sel.front());
  Render(data, {});
  // Needed before AddEntry, which tests the free places: with 2 free and 2 added a further row
  // would be refused, but after the erase rows_added is 1 and the changed row fits.
  Recount();
  evt_record r = FromDialog(d, data);
  r.enable = old.enable;
  r.number = old.number;
  // FromDialog marks the data and access fields as valid for either kind; a changed code trigger
  // has no such conditions.
  if (!data) r.data_valid = r.dmask_valid = r.access_valid = r.data_cond = 0;
  AddEntry(r, data);
  Recount();
  UpdateRemaining();
  UpdateButtons();
}

// The exchange comes first because it updates kind, on which the shown list, the free places and
// Recount depend.
void CAnlTrcEQ7098TrgPage::KindChanged() {
  if (!Exchange(true)) return;
  DialogControls& c = Controls();
  for (int id : {kAddress, kSet, kAction, kDetail}) c.enable(id, true);
  for (int id : {kRemainLabel, kRemain, kEnable, kDisable, kDelete, kDeleteAll, kChange, kGroup})
    c.show(id, true), c.enable(id, true);
  c.show(kCodeList, kind == 0), c.enable(kCodeList, kind == 0);
  c.show(kDataList, kind == 1), c.enable(kDataList, kind == 1);
  free_events = FreeOf(kind == 1);
  Recount();
  UpdateRemaining();
  UpdateButtons();
  Exchange(false);
}

void CAnlTrcEQ7098TrgPage::OnCommand(int id) {
  const bool data = kind == 1;
  std::vector<evt_record>& rs = data ? datas : codes;
  std::vector<uint32_t>& hits = data ? data_hits : code_hits;
  CReportListCtrl& l = shown();
  switch (id) {
    case kSet: SetTrigger(); break;
    case kDetail: Detail(); break;
    case kChange: Change(); break;
    case kEnable:
    case kDisable:
      // Changes the records and the first column in place, without Render, so the selection stays.
      for (int r : l.GetSelectedItems()) {
        rs[static_cast<size_t>(r)].enable = id == kEnable ? kEnabled : kDisabled;
        l.SetItemText(r, 0, id == kEnable ? "enable" : "disable");
      }
      UpdateButtons();
      break;
    case kDelete: {
      const std::vector<int> sel = l.GetSelectedItems();
      // Goes from the last selected row to the first: with rows 1 and 3, erasing 3 leaves row 1
      // where it was, while the other order would shift row 3 to 2. Records and hit counts are
      // erased in step.
      for (auto it = sel.rbegin(); it != sel.rend(); ++it) rs.erase(rs.begin() + *it), hits.erase(hits.begin() + *it);
      Render(data, {});
      Recount();
      UpdateButtons();
      UpdateRemaining();
      break;
    }
    case kDeleteAll:
      rs.clear();
      hits.clear();
      Render(data, {});
      Recount();
      UpdateRemaining();
      UpdateButtons();
      break;
    case kEventList:
      // A nonzero answer from the event dialog leaves the lists as they are.
      if (DebCmdEmuDialogByKind(nullptr) != 0) break;
      // What was added here and not applied goes with the reload.
      FillDataList();
      FillCodeList();
      if (const int now = FreeOf(data); now == free_events) {
        Recount();
      } else {
        rows_added = 0;
        free_events = now;
      }
      UpdateRemaining();
      break;
    default: break;
  }
}

void CAnlTrcEQ7098TrgPage::OnSelChange(int id) {
  if (id == kKind) {
    KindChanged();
  } else if (id == kAction) {
    modified = true;
    SetDefaultButton(kSet);
  } else if (id == kCodeList || id == kDataList) {
    UpdateButtons();
  }
}

void CAnlTrcEQ7098TrgPage::OnEditChange(int id) {
  if (id != kAddress) return;
  modified = true;
  SetDefaultButton(kSet);
}

// An edited but not yet set entry is handed over with SetTrigger as the way to take it in. If
// Leave returns false, the page stays active and modified is kept.
bool CAnlTrcEQ7098TrgPage::OnKillActive() {
  DebPendingEntry entry(*this, kSet);
  entry.set(modified);
  if (!entry.Leave([this] { return SetTrigger(); })) return false;
  modified = false;
  return true;
}

// Replaces the emulator's triggers with the rows, first for code and then for data. The first
// engine error ends it, prints the error and brings the page to the front; what was cancelled or
// set up to then stays so.
bool CAnlTrcEQ7098TrgPage::OnApply() {
  if (!Exchange(true)) return false;
  mark_applied(*this);
  const auto failed = [this] {
    output();
    make_active(*this);
    return false;
  };
  for (bool data : {false, true}) {
    if ((data ? evt_data_count() : evt_code_count()) > 0) {
      const int32_t max = data ? evt_data_max() : evt_code_max();
      for (int32_t n = 1; n <= max; ++n) {
        evt_record r{};
        if (!read_event(data, n, r)) {
          err_clear();
          continue;
        }
        // Just the trace triggers are cancelled; sequencer events and events without a trace
        // action share the same numbers and must survive. All of this happens before the first row
        // is written, so that the old triggers no longer take up places.
        if (is_trigger(r) && (data ? evt_cancel_data(1, &n) : evt_cancel(1, &n)) != 0) return failed();
      }
    }
    for (const evt_record& x : data ? datas : codes) {
      evt_record r = x;
      // The number is asked for anew for each record, after the previous one was set; the number
      // stored in the row is not used here.
      r.number = data ? evt_scan_data() : evt_scan_code();
      const EventRecord e = as_record(r);
      if ((data ? evt_set_data(&e) : evt_set(&e)) != 0) return failed();
      // Disabling goes by event number, so the event has to be set first.
      if (r.enable == kDisabled && (data ? evt_disable_data(1, &r.number) : evt_disable(1, &r.number)) != 0)
        return failed();
    }
  }
  return DebPropertyPage::OnApply();
}
