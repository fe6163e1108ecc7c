/*
 * Edits, lists and programs an emulator sequence of up to three levels and two restarts, made of
 * code and data events. The fields, kinds and condition_slots share one index: 0 to 2 are the
 * levels, 3 and 4 the restarts from levels 1 and 2. The slots also keep masks, pass counts and
 * data conditions, which RunDetail edits. Set takes all this through FieldsToSlots and Records to
 * the engine, replacing the sequencer events there. The list is read from the engine, so it can
 * differ from the fields until Set.
 */
#include "debugger/windows/analysis_setup/sequencer/adapter_page.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/interp/message_boxes.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/analysis/sequencer.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/target_settings.h"
#include "debugger/windows/analysis_setup/analysis_text.h"
#include "debugger/windows/analysis_setup/conditions/condition_dialogs.h"
#include "debugger/windows/bases/services/window_helpers.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "ide/shared/host_link.h"

namespace {

inline constexpr uint32_t kErrTooMany = 295, kErrSameAddress = 297, kAskDropLater = 8311, kAskOddByte = 9402,
                          kErrOddWord = 1054;
inline constexpr int kSizeAny = 3, kAdapterEvents = 4;
inline constexpr int kSetByPage = 1;
// Indexed by condition, so the order must match the numbers of condition_of.
inline constexpr const char* kConditionNames[5] = {"LEVEL1", "LEVEL2", "LEVEL3", "RESTART-LV1", "RESTART-LV2"};

struct ColumnSpec {
  int header, width;
};
inline constexpr ColumnSpec kColumnSpecs[] = {{9312, 100}, {9060, 50}, {9054, 50}, {9313, 70},
                                              {9056, 80},  {9062, 80}, {9064, 120}};

void output() { DebShowPendingMessages(); }

// Copying the bytes avoids reading one type through a pointer to the other; the assert stops the
// build if their sizes part.
evt_record as_event(const EventRecord& r) {
  evt_record x{};
  static_assert(sizeof x == sizeof r);
  std::memcpy(&x, &r, sizeof x);
  return x;
}

EventRecord as_record(const evt_record& x) {
  EventRecord r{};
  std::memcpy(&r, &x, sizeof r);
  return r;
}

// The event of a number of one kind (0 code, 1 data) as a sequencer
// event, false when it is none.
bool read_event(int kind, int32_t n, evt_record& out) {
  EventRecord r{};
  if ((kind ? evt_get_data(n, &r) : evt_get(n, &r)) != 0) return false;
  out = as_event(r);
  return out.seq_flag != 0;
}

// The condition of an event's levels: 0 to 2 the levels, 3 and 4 the
// restarts, -1 none.
int condition_of(int32_t from, int32_t to) {
  // A target level of 0 marks a restart: from 2 to 0 gives 2 + 2 = 4, RESTART-LV2, while from 0 to
  // 1 gives 0, LEVEL1.
  if (to != 0) return from >= 0 && from <= 2 ? from : -1;
  return from == 1 || from == 2 ? from + 2 : -1;
}

// Kinds here are 1 code and 2 data, one more than in read_event, hence the kind + 1 at the
// callers. The state is not taken over: FillList sets it itself, and FieldsToSlots derives it from
// the page's status.
SeqEventSlot slot_from_event(const evt_record& r, int kind) {
  SeqEventSlot s;
  s.pass_count = r.pass_count;
  s.number = r.number;
  s.from = r.from_level;
  s.to = r.to_level;
  // Records sends seq_end 0 for a trace end and 1 for a break; this reads that choice back.
  s.trace_end = r.to_level == CAnlSeqEQ7098Page::kEnd && r.seq_end == 0;
  s.kind = kind;
  if (kind == 1) {
    s.code_address = r.address;
    s.code_mask = r.addr_mask;
  } else {
    s.data_address = r.address;
    s.data_mask_address = r.addr_mask;
    s.access = r.access;
    s.size = r.size;
    s.detect = r.detect;
    s.compare = r.data_valid;
    s.negate = r.negate;
    s.data = r.data;
    s.data_mask = r.data_mask;
  }
  return s;
}

evt_record event_from_slot(const SeqEventSlot& s) {
  evt_record r{};
  r.seq_flag = 1;
  r.enable = s.state;
  r.addr_valid = r.mask_valid = r.data_valid = r.dmask_valid = r.access_valid = 1;
  r.size = kSizeAny;
  r.pass_count = s.pass_count;
  r.from_level = s.from;
  r.to_level = s.to;
  if (s.kind == 1) {
    r.address = s.code_address;
    r.addr_mask = s.code_mask;
  } else {
    r.address = s.data_address;
    r.addr_mask = s.data_mask_address;
    r.access = s.access;
    r.size = s.size;
    // For data the compare setting replaces the 1 put in data_valid above, so without a comparison
    // both flags go out as 0.
    r.data_valid = r.data_cond = s.compare;
    r.negate = s.negate;
    r.data = s.data;
    r.data_mask = s.data_mask;
    r.detect = s.detect;
  }
  return r;
}

void refresh_windows() {
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
}

}  // namespace

CAnlSeqEQ7098Page::CAnlSeqEQ7098Page() : DebPropertyPage(kTemplateAdapterSeqPage) {
  DebRegisterAnalysisTexts();
  title = DebDialogText(8141);
  BindReport(kList, list);
  BindCombo(kEndAction, end_actions);
  for (int c = 0; c < 5; ++c) {
    BindCombo(kKind[c], kind_combos[c]);
    addresses[c].empty_allowed = 1;
    addresses[c].empty = 1;
  }
}

bool CAnlSeqEQ7098Page::Exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_Radio(dx, {kEnabled, kDisabled}, status);
  status = std::max(status, 0);
  for (int c = 0; c < 5; ++c) {
    DDX_DebAddress(dx, kAddress[c], addresses[c]);
    if (save) kinds[c] = std::max(kind_combos[c].GetCurSel(), 0);
    else kind_combos[c].SetCurSel(kinds[c]);
  }
  if (save) end_action = std::max(end_actions.GetCurSel(), 0);
  else end_actions.SetCurSel(end_action);
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

bool CAnlSeqEQ7098Page::OnInitDialog() {
  // The row number is the stored kind, 0 code and 1 data, so the order of the strings matters.
  for (CHistoryComboBox& k : kind_combos) {
    k.ResetContent();
    k.AddString(DebDialogText(9070));
    k.AddString(DebDialogText(9310));
    k.SetCurSel(0);
  }
  end_actions.ResetContent();
  end_actions.AddString(DebDialogText(9364));
  end_actions.AddString(DebDialogText(9365));
  end_actions.SetCurSel(0);
  LoadSlots();
  Exchange(false);
  FillList();
  return true;
}

// Rebuilds fields and slots from the events numbered 1 to 4 of both kinds. When two fall on one
// condition the later read wins, data after code within a number; the status is that of the last
// event taken.
void CAnlSeqEQ7098Page::LoadSlots() {
  for (int c = 0; c < 6; ++c) condition_slots[c] = SeqEventSlot{};
  for (int c = 0; c < 5; ++c) addresses[c].empty = 1, kinds[c] = 0;
  for (int32_t n = 1; n <= kAdapterEvents; ++n) {
    for (int kind : {0, 1}) {
      evt_record r{};
      if (!read_event(kind, n, r)) continue;
      const int c = condition_of(r.from_level, r.to_level);
      if (c < 0) continue;
      status = r.enable != 1 ? 1 : 0;
      condition_slots[c] = slot_from_event(r, kind + 1);
      kinds[c] = kind;
      addresses[c].address() = r.address;
      addresses[c].empty = 0;
      // Only a level that goes to kEnd tells the end action; without one the former choice stays.
      if (c < 3 && r.to_level == kEnd) end_action = condition_slots[c].trace_end;
    }
  }
  err_clear();
}

// Shows one event at most for a condition, in the order LEVEL1 to RESTART-LV2. DeleteRow relies on
// that order, since it looks for dependent conditions only below the row.
void CAnlSeqEQ7098Page::FillList() {
  const std::string face = list.font_face;
  list = CReportListCtrl{};
  list.font_face = face;
  for (const ColumnSpec& c : kColumnSpecs) list.InsertColumn(DebDialogText(c.header), AnlListWidth(c.width));
  SeqEventSlot held[5];
  bool have[5] = {};
  for (int kind : {0, 1}) {
    const int32_t max = kind ? evt_data_max() : evt_code_max();
    for (int32_t n = 1; n <= max; ++n) {
      evt_record r{};
      if (!read_event(kind, n, r)) continue;
      const int c = condition_of(r.from_level, r.to_level);
      if (c < 0) continue;
      held[c] = slot_from_event(r, kind + 1);
      held[c].state = r.enable;
      have[c] = true;
    }
  }
  err_clear();
  row_slots_.clear();
  for (int c = 0; c < 5; ++c) {
    if (!have[c]) continue;
    const SeqEventSlot& s = held[c];
    const int row = list.InsertItem(kConditionNames[c]);
    list.SetItemText(row, kKindColumn, s.kind == 2 ? "Data" : "Code");
    list.SetItemText(row, kState, s.state == 1 ? "enable" : "disable");
    list.SetItemText(row, kFunction, s.to == kEnd ? (s.trace_end ? "Trace End" : "Break") : "-------");
    DebValue v;
    uint32_t a = (s.kind == 2 ? s.data_address : s.code_address).address;
    list.SetItemText(row, kAddressColumn, v.SetIntAndFormat(&a));
    char pass[32];
    std::snprintf(pass, sizeof pass, "%5d(%5d)", s.pass_count,
                  static_cast<int>(AnlEventHitCount(s.number, s.kind == 2)));
    list.SetItemText(row, kPass, pass);
    list.SetItemText(row, kSymbol, AnlSymbolText(a));
    // The item data is the slot's index plus 1, which leaves 0 for a row whose event has been
    // cancelled.
    list.SetItemData(row, static_cast<uint32_t>(row_slots_.size() + 1));
    row_slots_.push_back(s);
  }
  Controls().enable(kDelete, list.GetSelectedCount() > 0);
}

void CAnlSeqEQ7098Page::MarkModified() {
  modified = true;
  SetDefaultButton(kSet);
}

void CAnlSeqEQ7098Page::OnEditChange(int id) {
  (void)id;
  MarkModified();
}

void CAnlSeqEQ7098Page::OnSelChange(int id) {
  if (id == kList) Controls().enable(kDelete, list.GetSelectedCount() > 0);
  else MarkModified();
}

// ---- Set ----

int CAnlSeqEQ7098Page::CountEvents(int kind, bool ask) {
  // Counts the events of one kind that Set would send, or of both for -1. A result of -1 stops
  // Set: two levels share an address, or the question about dropping was not answered with OK.
  int count = 0;
  const auto counts = [&](int c) { return kind == -1 || kind == kinds[c]; };
  int first_empty = 3;
  for (int i = 0; i < 3; ++i) {
    // Counting ends at the first empty level: with levels 1 and 3 filled, level 3 is left out.
    if (addresses[i].empty) {
      first_empty = i;
      break;
    }
    for (int j = i + 1; j < 3 && !addresses[j].empty; ++j)
      if (addresses[j].address().address == addresses[i].address().address) {
        err_push(kErrSameAddress);
        output();
        return -1;
      }
    if (counts(i)) ++count;
    if (i < 2 && !addresses[3 + i].empty && counts(3 + i)) ++count;
  }
  if (first_empty == 0) count = 0;
  if (ask) {
    // Something stands behind an empty level and would be dropped, for instance restart 2 without
    // level 2.
    const bool gap = (addresses[0].empty && (!addresses[3].empty || !addresses[4].empty || !addresses[1].empty ||
                                             !addresses[2].empty)) ||
                     (addresses[1].empty && (!addresses[4].empty || !addresses[2].empty));
    if (gap && DebMessageBoxOkCancel(kAskDropLater, 0) != ide::kAnswerOk) return -1;
  }
  return count;
}

// Brings fields and slots to an unbroken chain of levels, dropping what follows a gap. With levels
// 1 and 2 and restart 1 filled, the slots run 0 to 1, 1 to 2 and 1 to 0. Masks, pass counts and
// data conditions of the kept slots survive, as fill does not write them.
void CAnlSeqEQ7098Page::FieldsToSlots() {
  const int32_t state = status ? -1 : 1;
  const auto fill = [&](int c, int32_t from, int32_t to) {
    SeqEventSlot& s = condition_slots[c];
    s.kind = kinds[c] ? 2 : 1;
    (s.kind == 2 ? s.data_address : s.code_address) = addresses[c].address();
    s.state = state;
    s.from = from;
    s.to = to;
  };
  const auto drop = [&](int c) {
    condition_slots[c] = SeqEventSlot{};
    kinds[c] = 0;
    addresses[c].empty = 1;
  };
  int i = 0;
  for (; i < 3 && !addresses[i].empty; ++i) fill(i, i, i + 1);
  for (; i < 3; ++i) {
    drop(i);
    if (i < 2) drop(3 + i);
  }
  for (int r = 0; r < 2; ++r) {
    if (addresses[3 + r].empty || addresses[r].empty) drop(3 + r);
    else fill(3 + r, r + 1, 0);
  }
}

// Changes the page's own fields and slots, so conditions behind a gap are gone afterwards;
// CountEvents has to ask before this runs.
std::vector<AdapterEvent> CAnlSeqEQ7098Page::Records() {
  FieldsToSlots();
  std::vector<AdapterEvent> out;
  int levels = 0;
  while (levels < 3 && !addresses[levels].empty) ++levels;
  for (int i = 0; i < levels; ++i) {
    evt_record r = event_from_slot(condition_slots[i]);
    // Only the copy is redirected to kEnd: a sole level 1 is sent as 0 to kEnd while its slot
    // still says 0 to 1.
    if (i == levels - 1) {
      r.to_level = kEnd;
      // The last level ends the trace or breaks.
      const bool trace_end = end_action == 1;
      r.seq_end = trace_end ? 0 : 1;
      r.trig_valid = r.trig_stop = trace_end ? 1 : 0;
    }
    out.push_back({r, condition_slots[i].kind == 2});
  }
  for (int c = 3; c < 5; ++c)
    if (!addresses[c].empty) out.push_back({event_from_slot(condition_slots[c]), condition_slots[c].kind == 2});
  return out;
}

// The checks that can refuse the sequence come before the first cancel. After that a failing event
// is reported and the rest are still sent; the page counts as unmodified only when all went
// through.
bool CAnlSeqEQ7098Page::SetSequence() {
  if (!Exchange(true)) return false;
  if (err_count() > 0) {
    output();
    return false;
  }
  // Room for the sequence, counting the sequencer events it replaces.
  for (int kind : {0, 1}) {
    const int32_t max = kind ? evt_data_max() : evt_code_max();
    int held = 0;
    for (int32_t n = 1; n <= max; ++n) {
      evt_record r{};
      held += read_event(kind, n, r);
    }
    err_clear();
    // With a maximum of 4, 3 events in use and 2 of them the sequencer's, 4 - 3 + 2 = 3 places are
    // free.
    const int free = max - (kind ? evt_data_count() : evt_code_count()) + held;
    const int need = CountEvents(kind, kind == 0);
    if (need < 0) return false;
    if (free < need) {
      err_push(kErrTooMany);
      output();
      return false;
    }
  }
  const std::vector<AdapterEvent> records = Records();
  // Every data condition's address is looked at before anything goes, so
  // that a No leaves the emulator as it was.
  if (eva_chip_is_new()) {
    for (const AdapterEvent& e : records) {
      const evt_record& r = e.record;
      if (!e.data || r.size == kSizeAny) continue;
      const int k = evt_access_kind(r.address.address & 1, r.size);
      if (k == 1 && DebAskOrReport(1, static_cast<int>(kAskOddByte)) != kAskAnswerYes) return false;
      if (k == 2) {
        DebAskOrReport(2, static_cast<int>(kErrOddWord));
        return false;
      }
    }
  }
  for (int kind : {0, 1}) {
    const int32_t max = kind ? evt_data_max() : evt_code_max();
    for (int32_t n = 1; n <= max; ++n) {
      evt_record r{};
      if (read_event(kind, n, r) && (kind ? evt_cancel_data(1, &n) : evt_cancel(1, &n)) != 0) output();
    }
    err_clear();
  }
  bool ok = true;
  for (const AdapterEvent& e : records) {
    evt_record r = e.record;
    const bool data = e.data;
    // Looked up anew for each event, after the ones before it have been set; 0 means that no
    // number is left.
    r.number = data ? evt_scan_data() : evt_scan_code();
    if (r.number == 0) {
      err_push(kErrTooMany);
      output();
      ok = false;
      continue;
    }
    const EventRecord sent = as_record(r);
    if ((data ? evt_set_data(&sent) : evt_set(&sent)) != 0) {
      output();
      ok = false;
    }
  }
  // Also done after a failure, since the old events have been cancelled and the new ones may be
  // there only in part.
  refresh_windows();
  FillList();
  Exchange(false);
  if (!ok) return false;
  seq_set_change_state(kSetByPage);
  modified = false;
  return true;
}

// Does nothing while another page of the sheet is active. Otherwise the result is false whether or
// not the Set succeeded.
bool CAnlSeqEQ7098Page::OnApply() {
  if (sheet() && sheet()->GetActivePage() != this) return true;
  SetSequence();
  return false;
}

// ---- The detail dialog ----

bool CAnlSeqEQ7098Page::RunDetail(int c) {
  // The fields are read first, because the kind chosen there decides which half of the slot the
  // dialog gets. Its OK changes the slot and the address field; the emulator waits for Set.
  if (!Exchange(true)) return false;
  SeqEventSlot& s = condition_slots[c];
  CAnlSeqLevelDetailDlg d;
  d.restart = c >= 3;
  d.level = c >= 3 ? c - 3 : c;
  d.data_event = kinds[c] == 1;
  d.address = addresses[c];
  d.address.empty_allowed = 0;
  d.pass_count.SetInt(static_cast<uint32_t>(s.pass_count));
  d.PutCondition(d.data_event ? s.data_mask_address : s.code_mask, s.size, s.access, s.compare, s.negate, s.data,
                 s.data_mask);
  d.cpu = s.detect & 1;
  d.dma = (s.detect >> 1) & 1;
  d.ignore_size = s.size == kSizeAny;
  // Row 0 stands in for the size 3, which goes back into the slot after OK if the size is still
  // ignored.
  if (d.ignore_size) d.size_row = 0;
  ide::DialogRequest request;
  request.name = CAnlSeqLevelDetailDlg::kName;
  if (DebShowDialog(request, d) != ide::kAnswerOk) return false;
  addresses[c].address() = d.address.address();
  addresses[c].empty = 0;
  // Cut to the low 16 bits, so 65536 would become 0.
  s.pass_count = static_cast<int32_t>(d.pass_count.GetInt() & 0xFFFF);
  if (kinds[c] == 1) {
    d.TakeCondition(s.data_mask_address, s.size, s.access, s.compare, s.negate, s.data, s.data_mask);
    if (d.ignore_size) s.size = kSizeAny;
    s.detect = (d.cpu ? 1 : 0) | (d.dma ? 2 : 0);
  } else {
    s.code_mask = d.mask.address().address;
  }
  Exchange(false);
  MarkModified();
  return true;
}

// ---- Delete ----

void CAnlSeqEQ7098Page::DeleteRow(int row) {
  // Deselects the row before any return, so that the loop in OnCommand ends even when the row has
  // no event. The item data becomes 0 to keep the event from being cancelled twice.
  const auto cancel = [this](int r) {
    const uint32_t at = list.GetItemData(r);
    list.SetSelected(r, false);
    if (at == 0 || at > row_slots_.size()) return;
    const SeqEventSlot& s = row_slots_[at - 1];
    int32_t n = s.number;
    if ((s.kind == 2 ? evt_cancel_data(1, &n) : evt_cancel(1, &n)) != 0) output();
    err_clear();
    list.SetItemData(r, 0);
  };
  const uint32_t at = list.GetItemData(row);
  if (at >= 1 && at <= row_slots_.size()) {
    const SeqEventSlot s = row_slots_[at - 1];
    // A level takes every later condition from its level on with it.
    if (s.from >= 0 && s.from <= 2 && s.to != 0)
      for (int r = list.GetItemCount() - 1; r > row; --r) {
        // Deleting LEVEL2, which has from 1, takes LEVEL3 and both restarts along and leaves
        // LEVEL1.
        const uint32_t other = list.GetItemData(r);
        if (other >= 1 && other <= row_slots_.size() && row_slots_[other - 1].from >= s.from) cancel(r);
      }
  }
  cancel(row);
}

void CAnlSeqEQ7098Page::OnCommand(int id) {
  for (int c = 0; c < 5; ++c)
    if (id == kDetail[c]) {
      RunDetail(c);
      return;
    }
  if (id == kSet) {
    SetSequence();
  } else if (id == kDelete) {
    while (list.GetSelectedCount() > 0) DeleteRow(list.GetSelectedItems().front());
    // The rows are rebuilt only after the loop, which needs their numbers to hold. The page's
    // fields keep their contents, so Set can program the sequence again.
    refresh_windows();
    FillList();
    seq_set_change_state(0);
  } else if (id == kEventList) {
    if (DebCmdEmuDialogByKind(nullptr) == 0) FillList();
  } else if (id == kEnabled || id == kDisabled) {
    if (AnlStatusClicked(Controls(), kEnabled, kDisabled, status)) MarkModified();
  }
}
