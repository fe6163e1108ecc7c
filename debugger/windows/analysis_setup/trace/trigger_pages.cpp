/*
 * Lets the user build lists of trace triggers and hands them to the engine as a whole.
 * FillTriggerList and FillWatchList read the engine's triggers into vectors sorted by address, and
 * each list control shows its vector row for row. Set, the detail dialogs and Change build a
 * record and pass it to PutTriggerRow or PutWatchRow, which judge the room left from rows and
 * capacity, so Recount has to follow a change to the records. OnApply then cancels the engine's
 * old triggers and sets the listed ones. Sequencer rows are only displayed here.
 */
#include "debugger/windows/analysis_setup/trace/trigger_pages.h"

#include <algorithm>
#include <cstring>

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/engine/analysis/sequencer_events.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/analysis_setup/sequencer/probe_page.h"
#include "debugger/windows/analysis_setup/trace/trace_common.h"
#include "debugger/windows/analysis_setup/trace/trace_text.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "ide/shared/host_link.h"

using namespace trcset;

namespace {

// The two values SetState stores in a record's state. OnApply compares with kDisabled to decide
// whether a trigger it has just set must also be disabled.
inline constexpr int kEnabled = 1, kDisabled = -1;
// The END action entry the sequencer sheet proposes when opened from here:
// the trace's end (the multi trace's in the multi trace), not a break.
inline constexpr int32_t kEndActionTraceEnd = 1;
inline constexpr uint32_t kAllOnes = 0xFFFFFFFF;
// Indexed by the sequencer level, so RESTART must stay first: level 0 is RESTART although
// FillSequenceList lists it after the others.
inline constexpr const char* kLevelNames[4] = {"RESTART", "LEVEL1", "LEVEL2", "LEVEL3"};

const char* state_text(int32_t state) { return state == kEnabled ? "enable" : "disable"; }

// Names a trigger's action code for the list. Code 2 depends on the mode: "Multi Trace" in the
// multi trace, "End" otherwise. An unknown code gives an empty cell.
std::string action_text(int32_t code, int32_t mode) {
  if (code == 0) return "Resume";
  if (code == 1) return "Pause";
  if (code == 2) return mode == kModeMultiTrace ? "Multi Trace" : "End";
  return code == 3 ? "End" : "";
}

// Names the trace action of a sequencer level, whose codes differ from those of action_text. Code
// 1 is "Multi Trace" in the multi trace and "Trace End" in the other modes; a negative mode gives
// an empty cell.
std::string function_text(int code, int32_t mode) {
  if (mode < 0) return "";
  if (mode == kModeMultiTrace) return code == 1 ? "Multi Trace" : code == 2 ? "Trace End" : "Break";
  return code == 1 ? "Trace End" : "Break";
}

// The row at which a trigger of that address word is, or belongs.
template <class Record>
int find_row(const std::vector<Record>& rows, uint32_t word, uint32_t (*key)(const Record&), bool& found) {
  // Binary search, so the rows must be in ascending order of the key with no key twice. On a miss,
  // low ends at the place to insert: with keys 0x100, 0x200 and 0x300, the word 0x250 moves low to
  // 2, then high to 2, and 2 is returned with found false.
  size_t low = 0, high = rows.size();
  while (low < high) {
    const size_t middle = (low + high) / 2;
    const uint32_t at = key(rows[middle]);
    if (word < at) high = middle;
    else if (word == at) return found = true, static_cast<int>(middle);
    else low = middle + 1;
  }
  found = false;
  return static_cast<int>(low);
}
uint32_t trigger_key(const trtrg_record& r) { return r.address.address; }
// A data watch is keyed by its code address, not by the data address it watches. Two watches on
// one code address therefore share a row, and the later one replaces the earlier.
uint32_t watch_key(const trtrg4_record& r) { return r.code_address.address; }

// The selected rows' positions, in order.
std::vector<int> selected(const CReportListCtrl& l) { return l.GetSelectedItems(); }

}  // namespace

// ---- The detail dialog ----

CTrcTrgDetailDlg::CTrcTrgDetailDlg() : CAnlConditionDlg(kTemplateTrcTrgDetail, kIds, true) {
  DebRegisterTraceTexts();
  BindCombo(kAction, actions);
}

// The radio index and the combo position are raised to 0 when negative, so a missing choice counts
// as the first one. The combo gives a position, not an action code; the page converts it with
// ActionOf.
void CTrcTrgDetailDlg::ExchangeOwn(CDataExchange& dx) {
  DDX_Radio(dx, {kStart, kStop}, trace_stop);
  trace_stop = std::max(trace_stop, 0);
  if (dx.saving()) action = std::max(actions.GetCurSel(), 0);
  else actions.SetCurSel(action);
}

// Shows one of two ways to pick the action: the combo with the FPGA, the start and stop buttons
// without it. The combo's entries must keep the order that ActionOf and PositionOf assume, the
// same as on the page. With a negative mode the combo stays empty.
void CTrcTrgDetailDlg::InitOwn() {
  DialogControls& c = Controls();
  actions.ResetContent();
  if (fpga()) {
    for (int id : {kStart, kStop}) c.show(id, false), c.enable(id, false);
    const int32_t mode = event_mode();
    if (mode == kModeMultiTrace)
      for (int id : {9366, 9365}) actions.AddString(DebDialogText(id));
    else if (mode >= 0)
      for (int id : {9355, 9356, 9357}) actions.AddString(DebDialogText(id));
  } else {
    for (int id : {kActionLabel, kAction}) c.show(id, false), c.enable(id, false);
  }
}

// ---- The page ----

CAnlTrcKIVETrgPage::CAnlTrcKIVETrgPage(bool multi) : DebPropertyPage(kTemplateTrcTrgPage), multi_(multi) {
  DebRegisterTraceTexts();
  BindReport(kTriggers, triggers);
  BindReport(kWatches, watches);
  BindReport(kSequences, sequences);
  BindCombo(kKind, kinds);
  BindCombo(kAction, actions);
}

// Moves the address, kind and action between the controls and the members, to the members when
// save is true. False means a field did not read; the focus is then already on it, and callers
// stop there.
bool CAnlTrcKIVETrgPage::Exchange(bool save) {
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

CReportListCtrl& CAnlTrcKIVETrgPage::current() {
  return kind == kDataWatch ? watches : kind == kSequenceKind ? sequences : triggers;
}

// Turns a combo position into the engine's action code. The multi trace offers two entries,
// standing for codes 2 and 3; in the other modes the position is the code itself. A negative mode
// gives 0.
int32_t CAnlTrcKIVETrgPage::ActionOf(int position) const {
  const int32_t mode = event_mode();
  if (mode < 0) return 0;
  return mode == kModeMultiTrace ? (position == 0 ? 2 : 3) : position;
}

// The way back from ActionOf, used to preset the dialogs in Change. In the multi trace code 3
// gives position 1, which ActionOf turns into 3 again, and any other code gives position 0.
int CAnlTrcKIVETrgPage::PositionOf(int32_t code, bool watch) const {
  if (watch && multi_) return code == 3 ? 1 : 0;
  const int32_t mode = event_mode();
  if (mode == kModeMultiTrace) return code == 3 ? 1 : 0;
  return std::max(code, 0);
}

bool CAnlTrcKIVETrgPage::OnInitDialog() {
  DialogControls& c = Controls();
  const bool with_fpga = fpga();
  const int32_t mode = event_mode();
  kinds.ResetContent();
  // The entries must follow the order of the Kind enum, because Exchange stores the selected
  // position directly as kind. The last two are added only with the FPGA, so without it kind stays
  // at code or data.
  kinds.AddString(DebDialogText(9070));
  kinds.AddString(DebDialogText(9310));
  const int action_header = multi_ ? 9313 : 9363;
  if (with_fpga) {
    kinds.AddString(DebDialogText(9367));
    kinds.AddString(DebDialogText(8132));
    actions.ResetContent();
    if (mode == kModeMultiTrace)
      for (int id : {9366, 9365}) actions.AddString(DebDialogText(id));
    else if (mode >= 0)
      for (int id : {9355, 9356, 9357}) actions.AddString(DebDialogText(id));
    // A fresh control drops old columns and rows, so initialising again does not add the columns
    // twice. The columns must exist before FillWatchList writes its cells, whose numbers in
    // WriteWatchRow follow this order.
    watches = CReportListCtrl{};
    for (auto [h, w] : {std::pair{9054, 50}, {9060, 80}, {action_header, 80}, {9056, 80}, {9058, 80}, {9064, 150}})
      watches.InsertColumn(DebDialogText(h), AnlListWidth(w));
    FillWatchList();
    sequences = CReportListCtrl{};
    for (auto [h, w] : {std::pair{9312, 60}, {9060, 50}, {9313, 70}, {9056, 80}})
      sequences.InsertColumn(DebDialogText(h), AnlListWidth(w));
    FillSequenceList();
  } else {
    for (int id : {kActionLabel, kAction}) c.show(id, false), c.enable(id, false);
    c.show(kSequence, false);
  }
  for (int id : {kWatches, kSequences}) c.show(id, false), c.enable(id, false);
  c.enable(kSequence, false);
  triggers = CReportListCtrl{};
  triggers.InsertColumn(DebDialogText(9054), AnlListWidth(50));
  triggers.InsertColumn(DebDialogText(9060), AnlListWidth(50));
  // This column exists only with the FPGA and moves the address and symbol columns one to the
  // right. WriteTriggerRow makes the same choice, and the two must agree.
  if (with_fpga) triggers.InsertColumn(DebDialogText(action_header), AnlListWidth(80));
  triggers.InsertColumn(DebDialogText(9056), AnlListWidth(80));
  triggers.InsertColumn(DebDialogText(9064), AnlListWidth(150));
  FillTriggerList();
  // Recount needs the filled record vectors and UpdateRemaining needs both rows and capacity, so
  // the lists are loaded first and the number is shown last.
  Recount();
  Capacity();
  if (mode >= 0) {
    // The action label and the hit label exclude each other: the multi trace shows the hit label,
    // the other modes the action label, and that only with the FPGA.
    c.show(kActionLabel, mode != kModeMultiTrace && with_fpga);
    c.show(kHitLabel, mode == kModeMultiTrace);
    c.enable(kHitLabel, mode == kModeMultiTrace);
  } else {
    c.show(kHitLabel, false);
  }
  UpdateButtons();
  UpdateRemaining();
  modified = false;
  Exchange(false);
  return true;
}

// Counts the rows of the lists, applied or not. Watches count only with the FPGA, matching
// Capacity, which adds their slots under the same condition.
void CAnlTrcKIVETrgPage::Recount() {
  rows = fpga() ? static_cast<int>(trigger_records.size() + watch_records.size())
                : static_cast<int>(trigger_records.size());
}

// The total is the engine's free slots plus those its triggers hold now, since Apply cancels these
// before setting the lists. With 5 free, 2 triggers and 1 watch set, capacity is 8, and 6 listed
// rows leave 2. Negative counts are taken as 0.
void CAnlTrcKIVETrgPage::Capacity() {
  capacity = std::max(trtrg_free_count(), 0) + std::max(trtrg_count(), 0);
  if (fpga()) capacity += std::max(trtrg_count_kind4(), 0);
}

void CAnlTrcKIVETrgPage::WriteTriggerRow(int row, const trtrg_record& r) {
  const bool with_fpga = fpga();
  triggers.SetItemText(row, 0, state_text(r.state));
  triggers.SetItemText(row, 1, r.part == 2 ? "Data" : "Code");
  int col = 2;
  if (with_fpga) triggers.SetItemText(row, col++, action_text(r.trig_action, event_mode()));
  triggers.SetItemText(row, col++, address_text(r.address.address));
  triggers.SetItemText(row, col, AnlSymbolText(r.address.address));
}

void CAnlTrcKIVETrgPage::WriteWatchRow(int row, const trtrg4_record& r) {
  watches.SetItemText(row, 0, state_text(r.state));
  watches.SetItemText(row, 1, "DataWatch");
  watches.SetItemText(row, 2, action_text(r.trig_action, event_mode()));
  watches.SetItemText(row, 3, address_text(r.code_address.address));
  watches.SetItemText(row, 4, attribute_text(r.access));
  watches.SetItemText(row, 5, AnlSymbolText(r.code_address.address));
}

namespace {

// The list's rows again from the records, the selection kept by row.
template <class Record, class Write>
void render(CReportListCtrl& l, const std::vector<Record>& records, std::vector<int> keep, Write write) {
  // Clearing the list also loses its selection, so callers that want to keep it read it beforehand
  // and pass it in. Positions past the new end are ignored.
  l.DeleteAllItems();
  for (size_t i = 0; i < records.size(); ++i) {
    const int row = l.InsertItem("");
    write(row, records[i]);
  }
  for (int r : keep)
    if (r >= 0 && r < l.GetItemCount()) l.SetSelected(r, true);
}

}  // namespace

namespace {

// The engine's triggers of one kind, sorted by their address word (one
// row an address).
template <class Record>
void load(std::vector<Record>& records, int (*count)(), int (*list)(int, Record*), uint32_t (*key)(const Record&)) {
  records.clear();
  const int n = count();
  // With nothing set, or a negative count, the list simply ends up empty. It also stays empty if
  // the read below fails, after the message is shown.
  if (n <= 0) return;
  std::vector<Record> got(static_cast<size_t>(n));
  if (list(n, got.data()) != 0) return output();
  // The engine's order is not relied on: each record is inserted at its sorted place, as find_row
  // requires. When two share an address, the later one takes the row.
  for (const Record& r : got) {
    bool found = false;
    const int at = find_row(records, key(r), key, found);
    if (found) records[static_cast<size_t>(at)] = r;
    else records.insert(records.begin() + at, r);
  }
}

}  // namespace

void CAnlTrcKIVETrgPage::FillTriggerList() {
  load(trigger_records, trtrg_count, trtrg_list, trigger_key);
  // The empty keep list drops the selection, since the reloaded rows need not be the ones that
  // were selected.
  render(triggers, trigger_records, {}, [this](int row, const trtrg_record& r) { WriteTriggerRow(row, r); });
  UpdateButtons();
}

void CAnlTrcKIVETrgPage::FillWatchList() {
  load(watch_records, trtrg_count_kind4, trtrg_list_kind4, watch_key);
  render(watches, watch_records, {}, [this](int row, const trtrg4_record& r) { WriteWatchRow(row, r); });
  UpdateButtons();
}

void CAnlTrcKIVETrgPage::FillSequenceList() {
  sequence_rows.clear();
  const int32_t mode = event_mode();
  for (int level = 0; level < 4; ++level) {
    seqevt_record r{};
    int state = 0;
    if (seqlvl_read(level, &r, &state) != 0) {
      // A level that cannot be read is left out of the list. Its error must be cleared, because
      // ApplyPending, Detail and Sequence stop when a message is pending.
      err_clear();
      continue;
    }
    TrcSeqRow row{level, r.part, r.trace_action, r.address.address};
    // RESTART goes fourth, the levels to their place: past the end of a
    // shorter list a row is appended.
    const size_t at = std::min(static_cast<size_t>(level == 0 ? 3 : level - 1), sequence_rows.size());
    // With all four levels read, RESTART goes in first at 0, LEVEL1 is put before it, then LEVEL2
    // at 1 and LEVEL3 at 2, each pushing RESTART down until it stands fourth.
    sequence_rows.insert(sequence_rows.begin() + static_cast<std::ptrdiff_t>(at), row);
  }
  sequences.DeleteAllItems();
  for (const TrcSeqRow& s : sequence_rows) {
    const int row = sequences.InsertItem(kLevelNames[s.level]);
    sequences.SetItemText(row, 1, s.kind == 2 ? "Data" : "Code");
    sequences.SetItemText(row, 2, function_text(s.function, mode));
    sequences.SetItemText(row, 3, address_text(s.address));
  }
}

namespace {

// A record into its sorted list: a listed address replaces its row, a new
// one takes a free slot (-1 with 295 when none is left). The row's index.
template <class Record, class Write>
int put_row(std::vector<Record>& records, CReportListCtrl& l, const Record& r, uint32_t (*key)(const Record&),
            bool room, Write write) {
  bool found = false;
  const int at = find_row(records, key(r), key, found);
  std::vector<int> keep = selected(l);
  if (found) {
    // Replacing a row takes no further slot, so it works even when the lists are full; room
    // matters only for a new address.
    records[static_cast<size_t>(at)] = r;
  } else {
    if (!room) {
      err_push(kErrTooMany);
      output();
      return -1;
    }
    records.insert(records.begin() + at, r);
    // Selected rows at or below the new one move down by one: with row 2 selected and an insertion
    // at 1, row 3 is selected afterwards. Rows above it keep their number.
    for (int& k : keep) k += k >= at;
  }
  render(l, records, keep, write);
  return at;
}

}  // namespace

int CAnlTrcKIVETrgPage::PutTriggerRow(const trtrg_record& r) {
  // Room is judged from the rows member, not from the vector, so rows must be up to date when this
  // is called.
  return put_row(trigger_records, triggers, r, trigger_key, capacity - rows > 0,
                 [this](int row, const trtrg_record& x) { WriteTriggerRow(row, x); });
}

int CAnlTrcKIVETrgPage::PutWatchRow(const trtrg4_record& r) {
  return put_row(watch_records, watches, r, watch_key, capacity - rows > 0,
                 [this](int row, const trtrg4_record& x) { WriteWatchRow(row, x); });
}

// Works on the list of the current kind. Enable, disable and delete take any number of selected
// rows, change exactly one, and delete all needs only a list that is not empty.
void CAnlTrcKIVETrgPage::UpdateButtons() {
  DialogControls& c = Controls();
  CReportListCtrl& l = current();
  const int n = l.GetSelectedCount();
  const bool any = l.GetItemCount() > 0;
  c.enable(kDeleteAll, any);
  for (int id : {kEnable, kDisable, kDelete}) c.enable(id, any && n > 0);
  c.enable(kChange, any && n == 1);
}

void CAnlTrcKIVETrgPage::UpdateRemaining() { Controls().text[kRemain] = std::to_string(remaining()); }

void CAnlTrcKIVETrgPage::KindChanged() {
  // Saving first is what brings the newly chosen kind into the member; everything below depends on
  // it.
  if (!Exchange(true)) return;
  DialogControls& c = Controls();
  // Sequencer conditions cannot be edited on this page, so that kind turns the entry fields and
  // list buttons off and the button to the sequencer sheet on. The other kinds do the reverse.
  const bool edits = kind != kSequenceKind;
  for (int id : {kAddress, kSet, kAction, kDetail}) c.enable(id, edits);
  for (int id : {kRemainLabel, kRemain}) c.show(id, edits), c.enable(id, edits);
  for (int id : {kEnable, kDisable, kDelete, kDeleteAll, kChange}) c.show(id, true), c.enable(id, edits);
  c.enable(kGroup, true);
  c.enable(kSequence, !edits);
  const int shown = kind == kDataWatch ? kWatches : kind == kSequenceKind ? kSequences : kTriggers;
  for (int id : {kTriggers, kWatches, kSequences}) c.show(id, id == shown), c.enable(id, id == shown);
  if (edits) {
    UpdateRemaining();
    UpdateButtons();
  } else {
    FillSequenceList();
  }
  Exchange(false);
}

// Adds a trigger from just the address, kind and action, with fixed defaults for the rest of its
// condition. Detail is the way to set the whole condition. The result goes into the list, not to
// the engine.
bool CAnlTrcKIVETrgPage::ApplyPending() {
  if (!Exchange(true)) return false;
  if (err_count() > 0) {
    output();
    return false;
  }
  const bool with_fpga = fpga();
  const int32_t code = with_fpga ? ActionOf(action) : 0;
  if (kind == kDataWatch && with_fpga) {
    trtrg4_record w{};
    w.state = kEnabled;
    w.trig_valid = 1;
    w.pair_flag = 1;
    w.trig_action = code;
    w.code_address = address.address();
    w.addr_mask = kAllOnes;
    w.access = 3;
    w.data_mask = i64_from_int(-1);
    PutWatchRow(w);
  } else {
    trtrg_record r{};
    r.state = kEnabled;
    r.trig_valid = 1;
    r.trig_action = code;
    r.address = address.address();
    r.part = kind == kData ? 2 : 1;
    // Only a data trigger carries an access condition; for a code trigger these fields stay zero.
    if (kind == kData) {
      r.addr_mask = kAllOnes;
      r.access = 3;
      r.data_mask = i64_from_int(-1);
    }
    PutTriggerRow(r);
  }
  if (with_fpga) refresh_windows();
  // Rows must be recounted before the remaining number is shown, and before the next record asks
  // for room.
  Recount();
  UpdateRemaining();
  UpdateButtons();
  modified = false;
  return true;
}

// Opens the full condition with the page's address and action filled in, and lists the trigger if
// the dialog is confirmed. Cancelling leaves the list and the fields as they were.
void CAnlTrcKIVETrgPage::Detail() {
  if (!Exchange(true)) return;
  if (err_count() > 0) return output();
  const bool with_fpga = fpga();
  if (kind == kCode || kind == kData) {
    CTrcTrgDetailDlg d;
    d.address.address() = address.address();
    d.data_event = kind == kData;
    d.action = action;
    ide::DialogRequest request;
    request.name = CTrcTrgDetailDlg::kName;
    if (DebShowDialog(request, d) == ide::kAnswerOk) {
      // The address may have been edited in the dialog, so it is taken back and shown on the page
      // by the Exchange below.
      address.address() = d.address.address();
      trtrg_record r{};
      r.state = kEnabled;
      r.trig_valid = 1;
      r.address = d.address.address();
      r.part = kind == kData ? 2 : 1;
      if (kind == kData) {
        d.TakeCondition(r.addr_mask, r.size, r.access, r.data_cond, r.negate, r.data, r.data_mask);
        // Negation applies to the data comparison, so it is cleared when there is none.
        if (!r.data_cond) r.negate = 0;
      }
      // With the FPGA the combo position is converted to a code; without it the code is 1 for stop
      // and 0 for start.
      r.trig_action = with_fpga ? ActionOf(d.action) : d.trace_stop ? 1 : 0;
      PutTriggerRow(r);
      Recount();
      UpdateRemaining();
      modified = false;
      Exchange(false);
    }
  } else if (kind == kDataWatch) {
    CAnlWatchTrgDetailDlg d;
    d.trigger.address() = address.address();
    d.action = action;
    ide::DialogRequest request;
    request.name = CAnlWatchTrgDetailDlg::kName;
    if (DebShowDialog(request, d) == ide::kAnswerOk) {
      address.address() = d.trigger.address();
      trtrg4_record w{};
      w.state = kEnabled;
      w.trig_valid = 1;
      w.pair_flag = 1;
      w.trig_action = ActionOf(d.action);
      w.code_address = d.trigger.address();
      // The trigger of a data watch sits at an even address.
      w.code_address.address &= ~1u;
      w.data_address = d.address.address();
      d.TakeCondition(w.addr_mask, w.size, w.access, w.data_cond, w.negate, w.data, w.data_mask);
      if (!w.data_cond) w.negate = 0;
      PutWatchRow(w);
      Recount();
      UpdateRemaining();
      modified = false;
      Exchange(false);
    }
    UpdateButtons();
  }
}

void CAnlTrcKIVETrgPage::Change() {
  const bool with_fpga = fpga();
  if (with_fpga && kind == kDataWatch) {
    const std::vector<int> sel = selected(watches);
    if (sel.empty()) return;
    // A copy, not a reference: the record is erased from the vector below while its values are
    // still needed.
    const trtrg4_record old = watch_records[static_cast<size_t>(sel.front())];
    CAnlWatchTrgDetailDlg d;
    d.trigger.address() = old.code_address;
    d.address.address() = old.data_address;
    d.PutCondition(old.addr_mask, old.size, old.access, old.data_cond, old.negate, old.data, old.data_mask);
    d.action = PositionOf(old.trig_action, true);
    ide::DialogRequest request;
    request.name = CAnlWatchTrgDetailDlg::kName;
    if (DebShowDialog(request, d) != ide::kAnswerOk) return;
    // The old row goes before the new one is put, because the address may have changed and with it
    // the sorted place. Recount then frees its slot: with capacity 4 and 4 rows, rows drops to 3
    // and the changed trigger fits. If the new address is already listed, that row is replaced and
    // the list ends up one shorter.
    watch_records.erase(watch_records.begin() + sel.front());
    Recount();
    // Starting from the old record keeps what the dialog does not edit, such as the enabled or
    // disabled state.
    trtrg4_record w = old;
    w.trig_action = ActionOf(d.action);
    w.code_address = d.trigger.address();
    w.data_address = d.address.address();
    d.TakeCondition(w.addr_mask, w.size, w.access, w.data_cond, w.negate, w.data, w.data_mask);
    if (!w.data_cond) w.negate = 0;
    PutWatchRow(w);
  } else {
    const std::vector<int> sel = selected(triggers);
    if (sel.empty()) return;
    const trtrg_record old = trigger_records[static_cast<size_t>(sel.front())];
    CTrcTrgDetailDlg d;
    d.address.address() = old.address;
    if (with_fpga) d.action = PositionOf(old.trig_action, false);
    else d.trace_stop = old.trig_action != 0;
    if (old.part == 2) {
      d.data_event = 1;
      d.PutCondition(old.addr_mask, old.size, old.access, old.data_cond, old.negate, old.data, old.data_mask);
    }
    ide::DialogRequest request;
    request.name = CTrcTrgDetailDlg::kName;
    if (DebShowDialog(request, d) != ide::kAnswerOk) return;
    trigger_records.erase(trigger_records.begin() + sel.front());
    Recount();
    trtrg_record r{};
    // The record is built anew here, so state and part are carried over by hand; otherwise a
    // disabled trigger would lose its state when changed.
    r.state = old.state;
    r.trig_valid = 1;
    r.part = old.part;
    r.address = d.address.address();
    if (old.part == 2) {
      d.TakeCondition(r.addr_mask, r.size, r.access, r.data_cond, r.negate, r.data, r.data_mask);
      if (!r.data_cond) r.negate = 0;
    }
    r.trig_action = with_fpga ? ActionOf(d.action) : d.trace_stop ? 1 : 0;
    PutTriggerRow(r);
  }
  Recount();
  UpdateRemaining();
  UpdateButtons();
}

// Changes the record and its first cell together, relying on row and record having the same index.
// The engine learns of it only on Apply.
void CAnlTrcKIVETrgPage::SetState(int state) {
  if (kind == kDataWatch) {
    for (int r : selected(watches)) {
      watch_records[static_cast<size_t>(r)].state = state;
      watches.SetItemText(r, 0, state_text(state));
    }
  } else if (kind != kSequenceKind) {
    for (int r : selected(triggers)) {
      trigger_records[static_cast<size_t>(r)].state = state;
      triggers.SetItemText(r, 0, state_text(state));
    }
  }
  UpdateButtons();
}

void CAnlTrcKIVETrgPage::DeleteSelected() {
  if (kind == kDataWatch) {
    const std::vector<int> sel = selected(watches);
    // Erased from the last to the first so that the remaining positions stay valid: for rows 1 and
    // 3, erasing 1 first would move the old row 3 to 2.
    for (auto it = sel.rbegin(); it != sel.rend(); ++it) watch_records.erase(watch_records.begin() + *it);
    render(watches, watch_records, {}, [this](int row, const trtrg4_record& x) { WriteWatchRow(row, x); });
  } else if (kind != kSequenceKind) {
    const std::vector<int> sel = selected(triggers);
    for (auto it = sel.rbegin(); it != sel.rend(); ++it) trigger_records.erase(trigger_records.begin() + *it);
    render(triggers, trigger_records, {}, [this](int row, const trtrg_record& x) { WriteTriggerRow(row, x); });
  }
  Recount();
  UpdateButtons();
  UpdateRemaining();
}

void CAnlTrcKIVETrgPage::DeleteAll() {
  if (kind == kDataWatch) watch_records.clear(), watches.DeleteAllItems();
  else if (kind != kSequenceKind) trigger_records.clear(), triggers.DeleteAllItems();
  Recount();
  UpdateRemaining();
  UpdateButtons();
}

void CAnlTrcKIVETrgPage::EventList() {
  // Any result but 0 leaves the lists and their unapplied edits alone.
  if (DebCmdEmuDialogByKind(nullptr) != 0) return;
  // What was set here and not applied goes with the reload.
  FillTriggerList();
  if (fpga()) {
    FillWatchList();
    FillSequenceList();
  }
  // The engine's triggers may have changed in that dialog, so the total is read again along with
  // the lists before the remaining number is shown.
  Capacity();
  Recount();
  UpdateRemaining();
}

void CAnlTrcKIVETrgPage::Sequence() {
  if (!Exchange(true)) return;
  if (err_count() > 0) return output();
  // The sequencer sheet's runner builds the sheet, on its levels page.
  ide::DialogRequest request;
  request.name = kSequencerSheetDialog;
  request.values = {kEndActionTraceEnd};
  if (DebShowDialog(request) == ide::kAnswerCancel) {
    FillSequenceList();
    Capacity();
  }
}

void CAnlTrcKIVETrgPage::OnCommand(int id) {
  switch (id) {
    case kSet: ApplyPending(); break;
    case kDetail: Detail(); break;
    case kChange: Change(); break;
    case kEnable: SetState(kEnabled); break;
    case kDisable: SetState(kDisabled); break;
    case kDelete: DeleteSelected(); break;
    case kDeleteAll: DeleteAll(); break;
    case kEventList: EventList(); break;
    case kSequence: Sequence(); break;
    default: break;
  }
}

void CAnlTrcKIVETrgPage::OnSelChange(int id) {
  if (id == kKind) {
    KindChanged();
  } else if (id == kAction) {
    // Choosing an action counts as a started entry and makes Set the default button; choosing a
    // kind does not.
    modified = true;
    SetDefaultButton(kSet);
  } else if (id == kTriggers || id == kWatches || id == kSequences) {
    UpdateButtons();
  }
}

void CAnlTrcKIVETrgPage::OnEditChange(int id) {
  if (id != kAddress) return;
  modified = true;
  SetDefaultButton(kSet);
}

bool CAnlTrcKIVETrgPage::OnKillActive() {
  // The guard receives the modified flag and ApplyPending as the way to take over an entry not yet
  // set. Returning false keeps the user on this page.
  DebPendingEntry entry(*this, kSet);
  entry.set(modified);
  if (!entry.Leave([this] { return ApplyPending(); })) return false;
  modified = false;
  return true;
}

bool CAnlTrcKIVETrgPage::OnApply() {
  if (!Exchange(true)) return false;
  mark_applied(*this);
  // Shared exit for engine failures: shows the message, brings this page to the front and refuses
  // the apply. The lists keep their records, so another Apply starts again by cancelling what the
  // engine holds.
  const auto failed = [this] {
    output();
    make_active(*this);
    return false;
  };
  // The engine's triggers are copied out first and then cancelled one by one, so the loop does not
  // walk a table that is changing. Cancelling before setting frees their slots and also removes
  // triggers the user deleted from the list.
  if (const int n = trtrg_count(); n > 0) {
    std::vector<trtrg_record> old(static_cast<size_t>(n));
    if (trtrg_list(n, old.data()) != 0) return failed();
    for (const trtrg_record& r : old)
      if (trtrg_cancel(&r) != 0) return failed();
  }
  for (const trtrg_record& r : trigger_records) {
    if (trtrg_set(&r) != 0) return failed();
    // A disabled trigger is set first and then switched off, so it stays in the engine and is
    // listed again at the next load.
    if (r.state == kDisabled && trtrg_disable(&r) != 0) return failed();
  }
  // Data watches go through the same cancel, set and disable steps with their own calls, and only
  // with the FPGA.
  if (fpga()) {
    if (const int n = trtrg_count_kind4(); n > 0) {
      std::vector<trtrg4_record> old(static_cast<size_t>(n));
      if (trtrg_list_kind4(n, old.data()) != 0) return failed();
      for (const trtrg4_record& r : old)
        if (trtrg_cancel_kind4(&r) != 0) return failed();
    }
    for (const trtrg4_record& r : watch_records) {
      if (trtrg_set_kind4(&r) != 0) return failed();
      if (r.state == kDisabled && trtrg_disable_kind4(&r) != 0) return failed();
    }
  }
  return DebPropertyPage::OnApply();
}
