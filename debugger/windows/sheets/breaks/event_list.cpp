/*
 * Shows the emulator's events as rows of a list and, on OK, frees in the engine those that were
 * marked. OnInitDialog lays out the columns, has the derived dialog's BuildList read the engine
 * and add rows, then sets the buttons. A row finds its entry through its item data, the entry's
 * index plus one, and a free row has no entry. Delete goes through the derived DeleteCascade,
 * which touches only the rows, the deleted flags and the used count. OnOK cancels the marked
 * entries and sets applied after each success, so another OK after a failure skips what is already
 * freed.
 */
#include "debugger/windows/sheets/breaks/event_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "debugger/core/emulator/env_support.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/state/values.h"
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/analysis/sequencer.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/sheets/breaks/break_pages.h"
#include "debugger/windows/sheets/breaks/break_text.h"

namespace {

inline constexpr char kFreeText[] = "    ------";
inline constexpr int kGroupWatch = 0, kGroupSequence = 1, kGroupTrace = 2, kGroupWatchTrigger = 3;
inline constexpr int kGroupHard = 0, kGroupSteps = 1, kGroupExTrace = 2;
inline constexpr int kLevelEnd = 7;
inline constexpr uint32_t kErrNoMemory = 264;

enum Column { kNumber, kFunction, kAddress, kSymbol, kDetail };
inline constexpr int kHeaders[] = {9317, 9313, 9056, 9064, 9314};

// Gives an empty string when there is no core or the lookup fails. The error is cleared because a
// missing symbol only leaves the cell blank and must not linger as a pending error.
std::string symbol_of(uint32_t address) {
  std::string symbol;
  CDebCore* core = DebGetCore();
  if (!core || core->var_table().AddressToSymbolText(address, symbol) != 0) {
    symbol.clear();
    err_clear();
  }
  return symbol;
}

void refresh_windows() {
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
}

// The sequencer's use of the slots: what it runs with (its first
// level's trace action in the event mode) names the group.
const char* sequence_text(const seqevt_record& first) {
  // A mode that cannot be read counts as 0. With trace action 1, mode 0 gives SEQUENCE-TRACE and
  // another mode SEQUENCE-MULTI; trace action 2 gives SEQUENCE-TRACE whatever the mode.
  int32_t mode = 0;
  if (evt_get_mode(&mode) != 0) {
    err_clear();
    mode = 0;
  }
  if (first.trace_action == 2 || (mode == 0 && first.trace_action == 1)) return "SEQUENCE-TRACE";
  if (first.trace_action == 1) return "SEQUENCE-MULTI";
  return "SEQUENCE-BREAK";
}

// The sequence position (0 the restart, 1 to 3 the levels) that uses a
// slot, -1 for none.
int level_of_slot(int slot) {
  // The bound is inclusive because position 0 is the restart, ahead of the levels. A position that
  // cannot be read is passed over, and the first match wins.
  for (int i = 0; i <= kSeqLevelsMax; ++i) {
    int at = 0, enabled = 0;
    if (seqlvl_slot(i, &at, &enabled) == 0 && at == slot) return i;
  }
  err_clear();
  return -1;
}

const char* level_text(int level) {
  static constexpr const char* kTexts[] = {"RESTART", "LEVEL1", "LEVEL2", "LEVEL3"};
  return level >= 0 && level <= 3 ? kTexts[level] : "RESERVED";
}

// Names one end of a step: 0 is START, 7 is END, and 2, for example, becomes Lv2.
std::string step_level(int level) {
  if (level == 0) return "START";
  if (level == kLevelEnd) return "END";
  return "Lv" + std::to_string(level);
}

}  // namespace

// ---- Both dialogs ----

CEvtListBaseDlg::CEvtListBaseDlg() {
  DebRegisterBreakTexts();
  BindReport(kList, list);
}

const ui::DialogSpec& CEvtListBaseDlg::Template() const { return DebTemplate(kTemplateEventList); }

// The order matters: AddRow writes through columns_, so the columns come before BuildList, and
// UpdateButtons reads the used count that BuildList leaves behind.
void CEvtListBaseDlg::OnInitDialog() {
  const Widths w = ColumnWidths();
  const int widths[] = {w.number, w.function, w.address, w.symbol, w.detail};
  list.DeleteAllItems();
  entries.clear();
  for (int c = 0; c < 5; ++c) {
    // Taken before the insert, the column count is the index the new column will get. If the list
    // already had two columns, the number column would be 2 and the detail column 6.
    columns_[c] = static_cast<int>(list.columns().size());
    list.InsertColumn(DebDialogText(kHeaders[c]), widths[c]);
  }
  BuildList();
  UpdateButtons();
}

// Appends one row and its entry together. The entry comes by value, so the row index and the
// cleared deleted flag are set on the copy that is stored.
void CEvtListBaseDlg::AddRow(DebEventListEntry e, const std::string& function, const std::string& detail) {
  e.row = list.GetItemCount();
  e.deleted = false;
  char number[16];
  std::snprintf(number, sizeof number, "%1d", e.row + 1);
  const int at = list.InsertItem(number);
  list.SetItemText(at, columns_[kFunction], function);
  DebValue v;
  list.SetItemText(at, columns_[kAddress], v.SetIntAndFormat(&e.address.address));
  list.SetItemText(at, columns_[kSymbol], symbol_of(e.address.address));
  list.SetItemText(at, columns_[kDetail], detail);
  entries.push_back(e);
  // Set after the push, so the size is the new entry's index plus one: the first entry gets 1.
  // This keeps 0 for rows without an event.
  list.SetItemData(at, static_cast<uint32_t>(entries.size()));
}

// Also records the used count, taken before the first free row is added. BuildList therefore has
// to call this last, and has to call it even when there are no free rows.
void CEvtListBaseDlg::AddFreeRows(int count) {
  used = list.GetItemCount();
  for (int i = 0; i < count; ++i) {
    char number[16];
    std::snprintf(number, sizeof number, "%1d", list.GetItemCount() + 1);
    const int at = list.InsertItem(number);
    list.SetItemText(at, columns_[kFunction], kFreeText);
  }
}

// Pointers returned here stay valid while entries does not grow, which holds once BuildList is
// done, since deleting only sets flags.
DebEventListEntry* CEvtListBaseDlg::EntryOf(int row) {
  if (row < 0 || row >= list.GetItemCount()) return nullptr;
  const uint32_t at = list.GetItemData(row);
  return at >= 1 && at <= entries.size() ? &entries[at - 1] : nullptr;
}

bool CEvtListBaseDlg::MarkDeleted(int row) {
  DebEventListEntry* e = EntryOf(row);
  if (!e) return false;
  list.SetItemText(row, columns_[kFunction], kFreeText);
  // Blanks the cells from the address column to the last one. The row number stays, so a freed row
  // looks like the free rows below it.
  for (int c = columns_[kAddress]; c < static_cast<int>(list.columns().size()); ++c) list.SetItemText(row, c, "");
  // From here on EntryOf gives null for this row, so marking it again returns false and the used
  // count drops once per event. The entry itself stays in entries for OnOK to find.
  list.SetItemData(row, 0);
  e->deleted = true;
  --used;
  return true;
}

// Both buttons need a stopped target or multi-trace hardware. Delete also needs at least one
// selected row that still holds an event, so a selection of free rows leaves it disabled.
void CEvtListBaseDlg::UpdateButtons() {
  DialogControls& c = Controls();
  const bool may = !BrkTargetRunning() || emu::multi_trace_hardware();
  bool selected_event = false;
  for (int row : list.GetSelectedItems()) selected_event |= EntryOf(row) != nullptr;
  c.enable(kDeleteAll, may && used > 0);
  c.enable(kDelete, may && selected_event);
}

void CEvtListBaseDlg::OnCommand(int id) {
  if (id == kDelete) {
    // An earlier row's cascade may already have freed a later selected row; DeleteCascade finds no
    // entry there and returns.
    for (int row : list.GetSelectedItems()) DeleteCascade(row);
  } else if (id == kDeleteAll) {
    // No cascade is needed, as the loop passes over the whole list; free rows are simply refused
    // by MarkDeleted.
    for (int row = 0; row < list.GetItemCount(); ++row) MarkDeleted(row);
    used = 0;
  } else {
    return;
  }
  UpdateButtons();
}

void CEvtListBaseDlg::OnSelChange(int id) {
  if (id == kList) UpdateButtons();
}

// ---- The event-table emulators ----

void CEvtListDlg::BuildList() {
  // Watch breaks.
  if (const int n = evt_count_kind1(); n > 0) {
    std::vector<evbrk_record> got(static_cast<size_t>(n));
    if (evt_list_kind1(n, got.data()) != 0) {
      DebShowPendingMessages();
    } else {
      for (const evbrk_record& r : got) {
        DebEventListEntry e;
        e.group = kGroupWatch;
        e.sub_kind = 1;
        e.address = r.code_address;
        e.level = 0;
        e.watch = r;
        AddRow(e, "WATCH-BREAK", "");
      }
    }
  }
  // The sequencer's slots, each with the position that uses it.
  if (seqevt_count() > 0) {
    bool first = true;
    const char* text = "SEQUENCE-BREAK";
    for (int slot = 1; slot <= evtab_slots(); ++slot) {
      seqevt_record r{};
      // Slots that give no record are skipped, and the errors this may leave are cleared after the
      // loop.
      if (seqevt_get(slot, &r) != 0) continue;
      // The first slot that yields a record decides the text for all the sequence rows, whatever
      // the trace action of the later ones.
      if (first) text = sequence_text(r), first = false;
      DebEventListEntry e;
      e.group = kGroupSequence;
      e.sub_kind = slot;
      e.address = r.address;
      e.level = level_of_slot(slot);
      e.sequence = r;
      AddRow(e, text, e.level >= 0 ? level_text(e.level) : "");
    }
    err_clear();
  }
  if (const int n = trtrg_count(); n > 0) {
    std::vector<trtrg_record> got(static_cast<size_t>(n));
    if (trtrg_list(n, got.data()) != 0) {
      DebShowPendingMessages();
    } else {
      for (const trtrg_record& r : got) {
        DebEventListEntry e;
        e.group = kGroupTrace;
        e.sub_kind = e.level = r.part;
        e.address = r.address;
        e.trigger = r;
        AddRow(e, "TRACE-TRIGGER", r.part == 2 ? "DATA" : "CODE");
      }
    }
  }
  if (const int n = trtrg_count_kind4(); n > 0) {
    std::vector<trtrg4_record> got(static_cast<size_t>(n));
    if (trtrg_list_kind4(n, got.data()) != 0) {
      DebShowPendingMessages();
    } else {
      for (const trtrg4_record& r : got) {
        DebEventListEntry e;
        e.group = kGroupWatchTrigger;
        e.address = r.code_address;
        e.level = 0;
        e.watch_trigger = r;
        AddRow(e, "WATCH-TRIGGER", "");
      }
    }
  }
  // A negative count is treated as no free events.
  AddFreeRows(std::max(trtrg_free_count(), 0));
}

void CEvtListDlg::DeleteCascade(int row) {
  DebEventListEntry* e = EntryOf(row);
  if (!e) return;
  const int group = e->group, level = e->level;
  MarkDeleted(row);
  // Level 3, the restart and a slot without a level go alone. Deleting level 2 takes level 3 with
  // it; deleting level 1 takes 2, 3 and the restart.
  if (group != kGroupSequence || (level != 1 && level != 2)) return;
  // A level goes with the levels after it; the first level takes the
  // restart event too.
  for (int r = 0; r < list.GetItemCount(); ++r) {
    const DebEventListEntry* other = EntryOf(r);
    if (other && other->group == kGroupSequence && (other->level > level || (level == 1 && other->level == 0)))
      MarkDeleted(r);
  }
}

// Works group by group and stops at the first failure, showing the messages and returning false.
// Entries freed up to then keep applied set.
bool CEvtListDlg::OnOK() {
  const auto fail = [] {
    DebShowPendingMessages();
    return false;
  };
  for (DebEventListEntry& e : entries) {
    if (e.group != kGroupWatch || !e.deleted || e.applied) continue;
    if (evt_cancel_kind1(&e.watch) != 0) return fail();
    e.applied = true;
  }
  // The sequence: what is left of it is set again (or it is cleared),
  // then the freed events go.
  bool level_deleted = false, restart_kept = false, sequence_deleted = false;
  // Highest level still kept. DeleteCascade removes the levels above a deleted level 1 or 2, so
  // the kept levels run from 1 to this number without a gap. A kept restart alone leaves it at 0,
  // and the sequence is then cleared.
  int highest = 0;
  for (const DebEventListEntry& e : entries) {
    if (e.group != kGroupSequence) continue;
    if (e.deleted && !e.applied) {
      sequence_deleted = true;
      // A slot that no position uses has level -1: it is cancelled below, but the levels are not
      // set again for it.
      level_deleted |= e.level >= 0;
    } else if (!e.deleted) {
      highest = std::max(highest, e.level);
      restart_kept |= e.level == 0;
    }
  }
  if (level_deleted) {
    if (highest > 0) {
      // The kept levels are read before seqlvl_clear and then set anew. If level 3 was deleted,
      // levels 1 and 2 land in levels[0] and levels[1], and n is 2.
      seqevt_record levels[kSeqLevelsMax] = {}, restart{};
      int enabled = 1, n = 0;
      for (int i = 1; i <= highest; ++i) {
        if (seqlvl_read(i, &levels[n], &enabled) != 0) return fail();
        ++n;
      }
      if (restart_kept && seqlvl_read(0, &restart, &enabled) != 0) return fail();
      seqlvl_clear();
      if (seqlvl_set(n, levels, restart_kept ? &restart : nullptr) != 0) return fail();
      // The enabled state comes from the last position read before the clear, and is put back when
      // it differs from 1.
      if (enabled != 1 && seqlvl_enable(enabled) != 0) return fail();
    } else if (seqlvl_clear() != 0) {
      return fail();
    }
  }
  if (sequence_deleted) {
    for (DebEventListEntry& e : entries) {
      if (e.group != kGroupSequence || !e.deleted || e.applied) continue;
      if (seqevt_cancel(&e.sequence) != 0) return fail();
      e.applied = true;
    }
  }
  for (DebEventListEntry& e : entries) {
    if (!e.deleted || e.applied || (e.group != kGroupTrace && e.group != kGroupWatchTrigger)) continue;
    const int r = e.group == kGroupTrace ? trtrg_cancel(&e.trigger) : trtrg_cancel_kind4(&e.watch_trigger);
    if (r != 0) return fail();
    e.applied = true;
  }
  refresh_windows();
  return true;
}

// ---- Model 336 ----

void CEvtListExDlg::BuildList() {
  // An event record with the table it came from. Code and data events are numbered separately,
  // both from 1, so the number alone does not identify one.
  struct Held {
    EventRecord record;
    bool data;
  };
  std::vector<Held> held;
  int code_used = 0, data_used = 0;
  for (int32_t n = 1; n <= evt_code_max(); ++n) {
    Held h{{}, false};
    if (evt_get(n, &h.record) != 0) continue;
    held.push_back(h), ++code_used;
  }
  for (int32_t n = 1; n <= evt_data_max(); ++n) {
    Held h{{}, true};
    if (evt_get_data(n, &h.record) != 0) continue;
    held.push_back(h), ++data_used;
  }
  // Numbers without an event were skipped in both loops, and the errors they may have left are
  // dropped here.
  err_clear();
  // The record's words beyond the condition: whether the event is a trace
  // trigger and the levels of its sequence step.
  const auto as_event = [](const EventRecord& r) {
    evt_record x{};
    // The copy is byte for byte, so a size change in either struct has to stop the build.
    static_assert(sizeof x == sizeof r);
    std::memcpy(&x, &r, sizeof x);
    return x;
  };
  const auto entry_of = [](const Held& h, int group) {
    DebEventListEntry e;
    e.group = group;
    e.sub_kind = h.data ? 2 : 1;
    e.address = h.record.address;
    e.event_number = h.record.number;
    return e;
  };
  // One pass per group keeps the rows of a group together. An event that is both a sequence step
  // and a trace trigger is listed once, as a step.
  for (int group : {kGroupHard, kGroupSteps, kGroupExTrace}) {
    for (const Held& h : held) {
      const evt_record x = as_event(h.record);
      const bool step = x.seq_flag != 0, trigger = x.trig_valid != 0;
      if ((group == kGroupHard && (step || trigger)) || (group == kGroupSteps && !step) ||
          (group == kGroupExTrace && (step || !trigger)))
        continue;
      DebEventListEntry e = entry_of(h, group);
      if (group == kGroupSteps) {
        e.level = x.from_level;
        e.to_level = x.to_level;
        e.start = x.to_level == 0;
        AddRow(e, "SEQUENCE", step_level(x.from_level) + " -> " + step_level(x.to_level));
      } else {
        AddRow(e, group == kGroupHard ? "HARD-BREAK" : "TRACE-TRIGGER", h.data ? "DATA" : "CODE");
      }
    }
  }
  // Free rows are the unused numbers of both tables: with 8 code events of which 3 are held, the
  // code side adds 5.
  AddFreeRows(std::max(evt_data_max() - data_used, 0) + std::max(evt_code_max() - code_used, 0));
}

void CEvtListExDlg::DeleteCascade(int row) {
  DebEventListEntry* e = EntryOf(row);
  if (!e) return;
  const int group = e->group, level = e->level, to = e->to_level;
  MarkDeleted(row);
  // With the sequence's change state 1 a step takes the steps from its
  // level on with it.
  if (seq_get_change_state() != 1 || group != kGroupSteps || to == 0 || level < 0 || level > 2) return;
  // Compares the from levels. Deleting Lv1 -> Lv2 also takes Lv1 -> END and Lv2 -> Lv3, while
  // START -> Lv1 stays.
  for (int r = 0; r < list.GetItemCount(); ++r) {
    const DebEventListEntry* other = EntryOf(r);
    if (other && other->group == kGroupSteps && other->level >= level) MarkDeleted(r);
  }
}

// Frees hardware breaks first, then steps, then trace triggers, and stops at the first failure
// with the freed entries marked applied.
bool CEvtListExDlg::OnOK() {
  for (int group : {kGroupHard, kGroupSteps, kGroupExTrace}) {
    for (DebEventListEntry& e : entries) {
      if (e.group != group || !e.deleted || e.applied) continue;
      int r = 0;
      if (group == kGroupHard) {
        BreakRecord b{};
        const bool data = e.sub_kind == 2;
        // When the lookup does not find the break, the record carries just the entry's address
        // into the cancel call.
        if ((data ? brk_find_data_at(&e.address, &b) : brk_find_at(&e.address, &b)) != 1) b.address = e.address;
        b.command = nullptr;
        r = data ? brk_cancel_data(&b) : brk_cancel(&b);
      } else {
        // Steps and trace triggers are cancelled by event number, in the data or the code table
        // according to sub_kind.
        const int32_t number = e.event_number;
        r = e.sub_kind == 2 ? evt_cancel_data(1, &number) : evt_cancel(1, &number);
      }
      if (r != 0) {
        DebShowPendingMessages();
        return false;
      }
      e.applied = true;
    }
  }
  refresh_windows();
  return true;
}
