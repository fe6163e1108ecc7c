/*
 * Edits, sets and deletes a sequence of up to three levels and a RESTART, and builds the sheet
 * that hosts the page. Exchange moves the edits between the controls and addresses, kinds, status
 * and end_action. A Set then checks them with CheckLevels, cancels the events the emulator holds,
 * turns the fields into records with FieldsToLevels and sends these with seqlvl_set. RefreshList
 * reads the levels back from the emulator and never from the fields, so the list has to be rebuilt
 * after a Set or a Delete. Most calls are followed by err_clear, because set_steps refuses to run
 * while errors are queued.
 */
#include "debugger/windows/analysis_setup/sequencer/probe_page.h"

#include <algorithm>
#include <cstdio>

#include "common/i64/i64.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/interp/message_boxes.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/emulator/env_support.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/windows/analysis_setup/analysis_text.h"
#include "debugger/windows/analysis_setup/conditions/condition_dialogs.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "ide/shared/host_link.h"

namespace {

inline constexpr int kCommandSequencer = 35609, kSequencerCaption = 8141;
inline constexpr uint32_t kErrTooMany = 295, kErrSameAddress = 297;
inline constexpr int32_t kModeMultiTrace = 1;
inline constexpr int kStateEnabled = 1, kStateDisabled = -1;
inline constexpr const char* kLevelNames[4] = {"RESTART", "LEVEL1", "LEVEL2", "LEVEL3"};

bool fpga() { return (CallWvdi16EnvReadFPGAInfo() & 1) != 0; }

// The event mode, -1 when it cannot be read.
int32_t event_mode() {
  // Callers treat -1 as no mode at all: OnInitDialog then offers the first action alone, and
  // function_text gives an empty text.
  int32_t mode = 0;
  if (evt_get_mode(&mode) != 0) {
    err_clear();
    return -1;
  }
  return mode;
}

// The header is a dialog text number; the width passes through AnlListWidth before the list gets
// it.
struct ColumnSpec {
  int header, width;
};
// In the list's order; the function column only with the FPGA feature.
inline constexpr ColumnSpec kColumnSpecs[] = {{9312, 100}, {9060, 50}, {9054, 50}, {9313, 70},
                                              {9056, 80},  {9062, 80}, {9064, 150}};

// The same action number reads differently by mode: 1 is "Multi Trace" in mode 1 but "Trace End"
// in mode 0. The numbers are also the entry indexes of the END action combo, so a change here must
// match the order in which OnInitDialog fills it.
const char* function_text(int action, int32_t mode) {
  if (mode < 0) return "";
  if (mode == kModeMultiTrace) return action == 1 ? "Multi Trace" : action == 2 ? "Trace End" : "Break";
  return action == 1 ? "Trace End" : "Break";
}

void refresh_windows() {
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
}

void output() { DebShowPendingMessages(); }

}  // namespace

CAnlSeqKIVEP2Page::CAnlSeqKIVEP2Page() : DebPropertyPage(kTemplateProbeSeqPage) {
  DebRegisterAnalysisTexts();
  title = DebDialogText(kSequencerCaption);
  BindReport(kList, list);
  BindCombo(kEndAction, end_actions);
  for (int l = 0; l < 4; ++l) {
    BindCombo(kKind[l], kind_combos[l]);
    // A blank address stands for a level that is not used, so each field starts empty and may stay
    // that way.
    addresses[l].empty_allowed = 1;
    addresses[l].empty = 1;
    ResetLevel(l);
  }
}

// Puts only the record back to a code event with one pass and full masks. The level's address and
// kind are separate fields, which the caller has to clear as well.
void CAnlSeqKIVEP2Page::ResetLevel(int l) {
  seqevt_record& r = levels[l];
  r = seqevt_record{};
  r.part = 1;
  r.pass_count = 1;
  r.addr_mask = 0xFFFFFFFF;
  r.access = 3;
  r.data_mask = i64_from_int(-1);
}

bool CAnlSeqKIVEP2Page::Exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_Radio(dx, {kEnabled, kDisabled}, status);
  // With neither button chosen the status becomes 0, enabled.
  status = std::max(status, 0);
  for (int l : {1, 2, 3, 0}) {
    DDX_DebAddress(dx, kAddress[l], addresses[l]);
    // The kinds are stored even when an address was refused, so after a false return the fields
    // can be partly updated.
    if (save) kinds[l] = std::max(kind_combos[l].GetCurSel(), 0);
    else kind_combos[l].SetCurSel(kinds[l]);
  }
  if (save) end_action = std::max(end_actions.GetCurSel(), 0);
  else end_actions.SetCurSel(end_action);
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

bool CAnlSeqKIVEP2Page::OnInitDialog() {
  DialogControls& c = Controls();
  const bool with_end = fpga();
  // The END controls and the plain box take each other's place: one set is shown and enabled
  // exactly when the other is not.
  for (int id : {kEndGroup, kReminder, kEndAction, kEndLabel}) c.show(id, with_end), c.enable(id, with_end);
  c.show(kEndBox, !with_end);
  c.enable(kEndBox, !with_end);
  for (CHistoryComboBox& k : kind_combos) {
    k.ResetContent();
    k.AddString(DebDialogText(9070));
    k.AddString(DebDialogText(9310));
    k.SetCurSel(0);
  }
  // The entries must be in place before LoadFromEngine, which limits the action it reads to the
  // combo's count.
  end_actions.ResetContent();
  end_actions.AddString(DebDialogText(9364));
  if (const int32_t mode = event_mode(); mode == kModeMultiTrace) {
    end_actions.AddString(DebDialogText(9366));
    end_actions.AddString(DebDialogText(9365));
  } else if (mode >= 0) {
    end_actions.AddString(DebDialogText(9365));
  }
  end_actions.SetCurSel(0);
  LoadFromEngine();
  // A proposed action the event mode does not offer is the break.
  if (end_action < 0 || end_action >= end_actions.GetCount()) end_action = 0;
  Exchange(false);
  RefreshList();
  return true;
}

// Status and END action belong to the whole page, but each level read overwrites them, so the
// highest level held decides: with RESTART, LEVEL1 and LEVEL2 held, LEVEL2's values stay. When no
// level can be read both keep their earlier values.
void CAnlSeqKIVEP2Page::LoadFromEngine() {
  for (int l = 0; l < 4; ++l) {
    int state = 0;
    seqevt_record r{};
    if (seqlvl_read(l, &r, &state) != 0) {
      // A level the sequencer does not use.
      err_clear();
      ResetLevel(l);
      addresses[l].empty = 1;
      kinds[l] = 0;
      continue;
    }
    levels[l] = r;
    addresses[l].address() = r.address;
    addresses[l].empty = 0;
    kinds[l] = r.part == 2 ? 1 : 0;
    status = state == kStateEnabled ? 0 : 1;
    end_action = std::clamp(r.trace_action, 0, std::max(end_actions.GetCount() - 1, 0));
  }
}

// Builds the list anew, since the set of columns depends on the FPGA feature. The font is carried
// over by hand because the fresh control would lose it.
void CAnlSeqKIVEP2Page::RefreshList() {
  const bool with_function = fpga();
  const int32_t mode = with_function ? event_mode() : -1;
  const std::string face = list.font_face;
  list = CReportListCtrl{};
  list.font_face = face;
  int at = 0;
  for (int c = 0; c < kColumns; ++c) {
    // A column left out keeps -1, and the later ones move up: without the function column the
    // address is column 3 instead of 4. Cells are therefore written through columns[], not by the
    // enum value.
    columns[c] = -1;
    if (c == kFunction && !with_function) continue;
    const int width = c == kPass && !with_function ? 100 : kColumnSpecs[c].width;
    list.InsertColumn(DebDialogText(kColumnSpecs[c].header), AnlListWidth(width));
    columns[c] = at++;
  }
  row_levels.clear();
  for (int l : {1, 2, 3, 0}) {
    int state = 0;
    seqevt_record r{};
    if (seqlvl_read(l, &r, &state) != 0) continue;
    const int row = list.InsertItem(kLevelNames[l]);
    list.SetItemText(row, columns[kKindColumn], r.part == 2 ? "Data" : "Code");
    list.SetItemText(row, columns[kState], state == kStateEnabled ? "enable" : "disable");
    if (columns[kFunction] >= 0) list.SetItemText(row, columns[kFunction], function_text(r.trace_action, mode));
    DebValue v;
    list.SetItemText(row, columns[kAddressColumn], v.SetIntAndFormat(&r.address.address));
    list.SetItemText(row, columns[kPass], l == 0 ? "" : std::to_string(r.pass_count));
    list.SetItemText(row, columns[kSymbol], AnlSymbolText(r.address.address));
    // Stored as level + 1 so that 0 is free to mark a deleted row: RESTART is 1 and LEVEL3 is 4.
    // DeleteRow and DeleteSelected subtract the 1 again.
    list.SetItemData(row, static_cast<uint32_t>(l + 1));
    row_levels.push_back(l);
  }
  // Unused levels fail to read in the normal course, so their errors must not remain for the next
  // Set to find.
  err_clear();
  Controls().enable(kDelete, list.GetSelectedCount() > 0);
}

void CAnlSeqKIVEP2Page::MarkModified() {
  // OnClose asks about unsaved edits by this flag; only a Set that worked or the closing itself
  // clears it.
  modified = true;
  SetDefaultButton(kSet);
}

void CAnlSeqKIVEP2Page::OnEditChange(int id) {
  (void)id;
  MarkModified();
}

void CAnlSeqKIVEP2Page::OnSelChange(int id) {
  // Selecting a row is no edit of the sequence; it only decides whether Delete is available.
  if (id == kList) {
    Controls().enable(kDelete, list.GetSelectedCount() > 0);
    return;
  }
  MarkModified();
}

// ---- The detail dialogs ----

bool CAnlSeqKIVEP2Page::RunDetail(int l) {
  // Takes over what is typed on the page first, so the dialog starts from the current address and
  // kind, and the Exchange(false) below does not write old values over the edits.
  if (!Exchange(true)) return false;
  CAnlSeqDetailDlg d;
  const seqevt_record& r = levels[l];
  d.address = addresses[l];
  // The page accepts a blank address, the dialog does not: its OK always fills a level.
  d.address.empty_allowed = 0;
  d.data_event = kinds[l] == 1;
  d.level = l;
  d.pass_count.SetInt(static_cast<uint32_t>(r.pass_count));
  d.PutCondition(r.addr_mask, r.size, r.access, r.data_cond, r.negate, r.data, r.data_mask);
  ide::DialogRequest request;
  request.name = CAnlSeqDetailDlg::kName;
  if (DebShowDialog(request, d) != ide::kAnswerOk) return false;
  // The values go to the level the dialog chose, with this level's kind.
  const int to = std::clamp(d.level, 0, 3);
  // When LEVEL1's button opened the dialog and LEVEL2 was chosen there, LEVEL2 is overwritten and
  // LEVEL1 stays as it was.
  addresses[to].address() = d.address.address();
  addresses[to].empty = 0;
  kinds[to] = kinds[l];
  seqevt_record& t = levels[to];
  t.pass_count = static_cast<int32_t>(d.pass_count.GetInt() & 0xFFFF);
  // A code event takes over no condition; the target record keeps the condition fields it had.
  if (kinds[l] == 1) d.TakeCondition(t.addr_mask, t.size, t.access, t.data_cond, t.negate, t.data, t.data_mask);
  Exchange(false);
  MarkModified();
  return true;
}

// ---- Set ----

int CAnlSeqKIVEP2Page::CheckLevels() {
  // Counts RESTART and the unbroken run of levels from LEVEL1. RESTART, LEVEL1 and LEVEL2 give 3;
  // LEVEL1 and LEVEL3 with LEVEL2 blank give 1, once the user agrees to drop LEVEL3. Without
  // LEVEL1 the answer is 0 even if RESTART is filled.
  int end = 0;  // the first empty level, 0 for none
  int count = 0;
  for (int l = 0; l <= 3; ++l) {
    if (addresses[l].empty) {
      if (l == 0) continue;
      end = l;
      break;
    }
    // Compares addresses only, so a code and a data event at one address are refused too. Levels
    // behind the first blank one are not compared, as they are not sent.
    for (int m = l + 1; m <= 3 && !addresses[m].empty; ++m) {
      if (addresses[m].address().address == addresses[l].address().address) {
        err_push(kErrSameAddress);
        output();
        return -1;
      }
    }
    ++count;
  }
  const bool later_filled = (end == 1 && (!addresses[0].empty || !addresses[2].empty || !addresses[3].empty)) ||
                            (end == 2 && !addresses[3].empty);
  if (later_filled && DebMessageBoxOkCancel(kAskDropLater, 0) != ide::kAnswerOk) return -1;
  return end == 1 ? 0 : count;
}

// Clears the fields that CheckLevels has asked about: all levels behind the first blank one, and
// RESTART when LEVEL1 is missing. It has to run after that question, since the dropped edits are
// gone from the page afterwards.
void CAnlSeqKIVEP2Page::FieldsToLevels() {
  const int state = status == 1 ? kStateDisabled : kStateEnabled;
  const auto fill = [&](int l) {
    levels[l].part = kinds[l] == 1 ? 2 : 1;
    levels[l].address = addresses[l].address();
    levels[l].state = state;
  };
  int l = 1;
  for (; l <= 3 && !addresses[l].empty; ++l) fill(l);
  for (; l <= 3; ++l) {
    ResetLevel(l);
    kinds[l] = 0;
    addresses[l].empty = 1;
  }
  if (addresses[0].empty || addresses[1].empty) {
    ResetLevel(0);
    kinds[0] = 0;
    addresses[0].empty = 1;
  } else {
    fill(0);
  }
}

bool CAnlSeqKIVEP2Page::set_steps(bool& start_trace) {
  if (!Exchange(true)) return false;
  // An error already queued stops the Set before anything in the emulator is touched.
  if (err_count() > 0) {
    output();
    return false;
  }
  const bool with_end = fpga();
  CDebCore* core = DebGetCore();
  if (with_end && core && core->IsTargetRunning()) {
    // Mode 1 stops the trace while the events change; the answer decides whether SetSequence
    // starts it again with mode 0. Cancel on the first question ends the Set before the trace is
    // touched.
    if (CallWvdi16TrcReadTrcEffective() == 0) {
      const int a = DebMessageBoxYesNoCancel(kAskRestartTrace, 0);
      if (a != ide::kAnswerYes && a != ide::kAnswerNo) return false;
      CallWvdi16TrcSetTrcCtrlMode(1);
      start_trace = a == ide::kAnswerYes;
    } else if (exec_is_running()) {
      start_trace = DebMessageBoxYesNo(kAskStartTrace, 0, 0) == ide::kAnswerYes;
      CallWvdi16TrcSetTrcCtrlMode(1);
    }
  }
  const int n = CheckLevels();
  if (n < 0) return false;
  const int held = std::max(seqevt_count(), 0);
  // The events held count as free, because they are cancelled before the new ones are set: 1 free
  // and 3 held are enough for 4. Testing here means a sequence that is too long costs the user
  // nothing.
  if (seqevt_free_count() + held < n) {
    err_push(kErrTooMany);
    output();
    return false;
  }
  bool ok = true;
  if (held > 0) {
    std::vector<seqevt_record> old(static_cast<size_t>(held));
    if (seqevt_list(held, old.data()) == 0) {
      // A Set gives all its events one action, so the first old event is compared for all of them.
      if (with_end && old.front().trace_action != end_action &&
          DebMessageBoxOkCancel(kAskEndAction, 0) != ide::kAnswerOk)
        return false;
      for (const seqevt_record& r : old)
        if (seqevt_cancel(&r) != 0) {
          output();
          ok = false;
        }
    }
    err_clear();
    // Counted again because a cancel above may have failed and left its event in place.
    if (seqevt_free_count() < n) {
      err_push(kErrTooMany);
      output();
      return false;
    }
  }
  // This also happens for n = 0: a page without LEVEL1 empties the sequencer, and that counts as a
  // successful Set.
  seqlvl_clear();
  err_clear();
  FieldsToLevels();
  if (n > 0) {
    const bool restart = !addresses[0].empty;
    // n includes RESTART, which travels as a separate argument: n = 3 with a RESTART means two
    // levels.
    const int level_count = std::min(n - (restart ? 1 : 0), 3);
    std::vector<seqevt_record> set;
    for (int l = 1; l <= level_count && !addresses[l].empty; ++l) set.push_back(levels[l]);
    seqevt_record restart_record = levels[0];
    for (seqevt_record* r : {&restart_record}) r->trace_action = with_end ? end_action : 0;
    for (seqevt_record& r : set) r.trace_action = with_end ? end_action : 0;
    const int last_state = restart ? restart_record.state : set.empty() ? kStateEnabled : set.back().state;
    bool done = !set.empty() &&
                seqlvl_set(static_cast<int>(set.size()), set.data(), restart ? &restart_record : nullptr) == 0;
    // Switching the sequence off takes a call of its own after the set; all records carry the same
    // state, so one of them can decide.
    if (done && last_state == kStateDisabled) done = seqlvl_enable(kStateDisabled) == 0;
    if (!done) {
      output();
      ok = false;
    }
  }
  // Runs after a failed set too, so the windows and the list show what the emulator now holds and
  // the fields show what was dropped.
  refresh_windows();
  RefreshList();
  Exchange(false);
  return ok;
}

bool CAnlSeqKIVEP2Page::SetSequence() {
  bool start_trace = false;
  const bool ok = set_steps(start_trace);
  // After a failure the page stays modified, and closing the sheet asks again.
  if (ok) modified = false;
  // The trace stopped for the set runs again when it was asked for, also
  // after a set that stopped early.
  if (start_trace) CallWvdi16TrcSetTrcCtrlMode(0);
  return ok;
}

bool CAnlSeqKIVEP2Page::OnApply() {
  // A page in the background answers true without setting anything. The active one answers false
  // whether or not its Set worked.
  if (sheet() && sheet()->GetActivePage() != this) return true;
  SetSequence();
  return false;
}

// ---- Delete ----

void CAnlSeqKIVEP2Page::DeleteRow(int row) {
  // The events as the sequencer held them before the first went: taking
  // one out of the sequence forgets the sequence.
  const auto cancel = [this](int r) {
    // A row already deleted carries 0, which gives -1 here and is skipped. The event is found by
    // part and address alone.
    const int l = static_cast<int>(list.GetItemData(r)) - 1;
    if (l < 0 || l > 3 || !held_[l]) return;
    seqevt_record key{};
    key.part = held_records_[l].part;
    key.address = held_records_[l].address;
    if (seqevt_cancel(&key) != 0) output();
    err_clear();
  };
  const int level = static_cast<int>(list.GetItemData(row)) - 1;
  // A level goes with the levels after it; LEVEL1 takes RESTART too.
  std::vector<int> with;
  // LEVEL1 takes every other row with it and LEVEL2 takes LEVEL3, while LEVEL3 and RESTART go
  // alone.
  if (level == 1 || level == 2)
    for (int r = list.GetItemCount() - 1; r >= 0; --r) {
      const int other = static_cast<int>(list.GetItemData(r)) - 1;
      if (r != row && (other > level || (level == 1 && other == 0))) with.push_back(r);
    }
  for (int r : with) cancel(r);
  cancel(row);
  // The rows stay in the list, marked 0, so the row numbers remain valid. Taking the selection
  // away is what lets the loop in DeleteSelected end.
  for (int r : with) list.SetItemData(r, 0), list.SetSelected(r, false);
  list.SetItemData(row, 0);
  list.SetSelected(row, false);
}

void CAnlSeqKIVEP2Page::DeleteSelected() {
  // Slots and records are noted before the first cancel, as the sequence is programmed again from
  // them afterwards.
  int slots[4] = {}, state = 0;
  for (int l = 0; l < 4; ++l) {
    if (seqlvl_slot(l, &slots[l], &state) != 0) slots[l] = 0;
    int enabled = 0;
    held_[l] = seqlvl_read(l, &held_records_[l], &enabled) == 0;
  }
  err_clear();
  while (list.GetSelectedCount() > 0) DeleteRow(list.GetSelectedItems().front());
  std::vector<int> kept_levels;
  int restart = 0;
  // Rows run from LEVEL1 up with RESTART last, so the kept slots come out in level order. If
  // LEVEL3 is deleted, the slots of LEVEL1 and LEVEL2 are programmed again, with RESTART's slot or
  // 0 for none.
  for (int r = 0; r < list.GetItemCount(); ++r) {
    const int l = static_cast<int>(list.GetItemData(r)) - 1;
    if (l >= 1) kept_levels.push_back(slots[l]);
    else if (l == 0) restart = slots[0];
  }
  if (kept_levels.empty()) {
    seqlvl_clear();
  } else if (seqlvl_program(static_cast<int>(kept_levels.size()), kept_levels.data(), restart, state) != 0) {
    output();
  }
  err_clear();
  refresh_windows();
  RefreshList();
}

void CAnlSeqKIVEP2Page::OnCommand(int id) {
  for (int l = 0; l < 4; ++l)
    if (id == kDetail[l]) {
      RunDetail(l);
      return;
    }
  if (id == kSet) {
    SetSequence();
  } else if (id == kDelete) {
    DeleteSelected();
  } else if (id == kEventList) {
    // The dialog opened here deals with the emulator's events, so the list is read again after it.
    if (DebCmdEmuDialogByKind(nullptr) == 0) RefreshList();
  } else if (id == kEnabled || id == kDisabled) {
    if (AnlStatusClicked(Controls(), kEnabled, kDisabled, status)) MarkModified();
  }
}

// ---- The sheet ----

CAnlSeqSheet::CAnlSeqSheet() : DebPropertySheet(kSequencerCaption, Layout::kCloseButton) {
  // The sheet then has no page, which AnlRunSequencerSheet answers with Cancel instead of running
  // it.
  if (!DebIsCommandEnabled(kCommandSequencer)) return;
  if (CallWvdiEnvGetMonitorID() == emu::kModel336) AddPage(adapter);
  else AddPage(probe);
}

int AnlRunSequencerSheet(ide::DialogRequest& request, const std::function<int(CAnlSeqSheet&)>& run) {
  CAnlSeqSheet sheet;
  if (sheet.GetPageCount() == 0) return ide::kAnswerCancel;
  if (!request.values.empty()) sheet.probe.end_action = request.values.front();
  return run(sheet);
}

// The sheet stays open when a field is refused, the question is cancelled or the Set fails. Edits
// without a LEVEL1 are dropped without a question, since they give no sequence to set.
bool CAnlSeqSheet::OnClose() {
  if (GetPageIndex(&adapter) >= 0) {
    if (!adapter.Exchange(true)) return false;
    if (adapter.HasFirstLevel() && adapter.modified) {
      switch (DebMessageBoxYesNoCancel(CAnlSeqKIVEP2Page::kAskApply, 0)) {
        case ide::kAnswerYes:
          if (!adapter.SetSequence()) return false;
          break;
        case ide::kAnswerNo: break;
        default: return false;
      }
    }
    adapter.modified = false;
    return true;
  }
  if (GetPageIndex(&probe) < 0) return true;
  if (!probe.Exchange(true)) return false;
  if (probe.HasFirstLevel() && probe.modified) {
    switch (DebMessageBoxYesNoCancel(CAnlSeqKIVEP2Page::kAskApply, 0)) {
      case ide::kAnswerYes:
        if (!probe.SetSequence()) return false;
        break;
      case ide::kAnswerNo: break;
      default: return false;
    }
  }
  probe.modified = false;
  return true;
}
