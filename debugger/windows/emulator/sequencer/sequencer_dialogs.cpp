/*
 * Sets up the emulator's sequencer through three dialogs: one level's transition, the switch with
 * its wipe, and the delay count. Each reads the target when it opens, moves values between members
 * and controls through a data exchange, and writes to the target on OK, where a false result keeps
 * the dialog open. In the level dialog a change of level or event reads that transition afresh, so
 * unsaved entries give way to what the target holds or to defaults.
 */
#include "debugger/windows/emulator/sequencer/sequencer_dialogs.h"

#include <algorithm>

#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/analysis/sequencer.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/emulator/emulator_dialogs.h"

namespace {

inline constexpr int kErrParameter = 6;
inline constexpr uint32_t kLargestCount = 0xFFFFFF;
// More records than a level can hold (8 events and the timer), so a
// target that answers a full level never writes past the array.
inline constexpr int kRecordRoom = 32;

// A number field read in base 10 and limited to low through high: counts run from 1 to 16777215,
// the delay from 0 to 65535.
DebValue decimal(uint32_t initial, uint32_t low, uint32_t high) {
  DebValue v = DebValue::InitInt(initial, 0);
  v.radix = 10;
  v.range_check = 1;
  v.range_min = low;
  v.range_max = high;
  return v;
}

}  // namespace

// ---- One level's transition ----

CSeqLevelDlg::CSeqLevelDlg(int level, int event, int timer)
    : pass_count(decimal(1, 1, kLargestCount)), timeout(decimal(1, 1, kLargestCount)), level(level), event(event),
      timer(timer) {
  DebRegisterEmulatorTexts();
  BindCombo(kJump, jump_levels);
  BindCombo(kEvent, events);
  BindCombo(kLevel, levels);
}

const ui::DialogSpec& CSeqLevelDlg::Template() const { return DebTemplate(kTemplateSeqLevel); }

// Moves the fields to the controls, or from them when save is true. A refused entry gets the focus
// and the result is false, so callers must stop there.
bool CSeqLevelDlg::Exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebValue(dx, kPass, pass_count);
  DDX_DebValue(dx, kTimeout, timeout);
  DDX_Radio(dx, {kTraceOn, kTraceOff}, trace_choice);
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

// Pass count and timeout take turns: exactly one pair of label and field is shown.
void CSeqLevelDlg::ShowTimer(bool on) {
  DialogControls& c = Controls();
  c.show(kPassLabel, !on);
  c.show(kPass, !on);
  c.show(kTimeoutLabel, on);
  c.show(kTimeout, on);
}

// Finds the first record that fits the timer or the event and switches the visible field to match.
// Without one, next, trace and value are left alone, so callers fill them with defaults
// beforehand.
bool CSeqLevelDlg::ReadTransition(int at_level, bool for_timer, int at_event, int& next, int& trace,
                                  uint32_t& value) {
  seq_set_record records[kRecordRoom]{};
  int count = 0;
  const int r = seq_read_level(at_level, &count, records);
  if (r == -1) EmuShowMessages();
  if (r != 0) return false;
  count = std::clamp(count, 0, kRecordRoom);
  for (int i = 0; i < count; ++i) {
    const seq_set_record& t = records[i];
    const bool match = for_timer ? t.kind == 1 : t.kind == 0 && static_cast<int>(t.event) == at_event;
    if (!match) continue;
    // END is 0 in the record but one past the last level here: with eight levels, 0 becomes 9 and
    // later index 8 of the jump list.
    next = t.next_level == 0 ? level_count + 1 : static_cast<int>(t.next_level);
    trace = static_cast<int>(t.trace);
    value = for_timer ? t.timer : t.pass_count;
    ShowTimer(for_timer);
    return true;
  }
  return false;
}

void CSeqLevelDlg::OnInitDialog() {
  level_count = kSeqLevelMax;
  levels.ResetContent();
  jump_levels.ResetContent();
  for (int i = 1; i <= level_count; ++i) {
    levels.AddString(std::to_string(i));
    jump_levels.AddString(std::to_string(i));
  }
  jump_levels.AddString("END");
  if (level > level_count || level < 1) level = 1;
  levels.SetCurSel(level - 1);
  event_count = kSeqEventMax;
  events.ResetContent();
  for (int i = 1; i <= event_count; ++i) events.AddString(std::to_string(i));
  events.AddString("TIMER");
  if (event > event_count) event = 1;
  // Event 0 falls to the last event, but with the timer flag the list still selects TIMER, at
  // index event_count.
  if (event < 1) event = event_count;
  events.SetCurSel(timer ? event_count : event - 1);
  ShowTimer(timer != 0);
  // Defaults for an unset transition: on to the next level with the trace on. From level 8 that is
  // 9, which selects END.
  int next = level + 1, trace = 1;
  uint32_t value = 1;
  if (ReadTransition(level, timer != 0, event, next, trace, value)) (timer ? timeout : pass_count).SetInt(value);
  jump_levels.SetCurSel(next < 1 || next > level_count ? level_count : next - 1);
  trace_choice = trace == 0 ? 1 : 0;
  Exchange(false);
}

void CSeqLevelDlg::OnSelChange(int id) {
  if (id == kEvent) OnEventChange();
  else if (id == kLevel) OnLevelChange();
}

void CSeqLevelDlg::OnEventChange() {
  DialogControls& c = Controls();
  const bool to_timer = events.GetCurSel() == event_count;
  // The field going out of sight must not hold what the exchange refuses.
  const int leaving = to_timer ? kPass : kTimeout;
  std::string& text = c.text[leaving];
  if (!EmuEvaluates(text)) text.assign(1, '1');
  ShowTimer(to_timer);
  OnLevelChange();
}

void CSeqLevelDlg::OnLevelChange() {
  // A refused count stops here, before level and event are taken over.
  if (!Exchange(true)) return;
  level = levels.GetCurSel() + 1;
  event = events.GetCurSel() + 1;
  const bool for_timer = event > event_count;
  int next = level + 1, trace = 1;
  uint32_t value = 1;
  ReadTransition(level, for_timer, event, next, trace, value);
  // The field not in use goes back to 1, the least its range accepts, so the next exchange takes
  // it.
  timeout.SetInt(for_timer ? value : 1);
  pass_count.SetInt(for_timer ? 1 : value);
  jump_levels.SetCurSel(next == 0 || next > level_count ? level_count : next - 1);
  trace_choice = trace == 0 ? 1 : 0;
  Exchange(false);
}

bool CSeqLevelDlg::OnOK() {
  if (!Exchange(true)) return false;
  level = levels.GetCurSel() + 1;
  event = events.GetCurSel() + 1;
  int next = jump_levels.GetCurSel() + 1;
  if (next > level_count) next = 0;
  // A level may not lead to itself. END was turned into 0 above and levels start at 1, so END
  // passes from any level.
  if (next == level) {
    FocusOn(kJump);
    EmuShowError(kErrParameter);
    return false;
  }
  const int trace = trace_choice == 0 ? 1 : 0;
  const int r = event > event_count
                    ? seq_set_timer(level, timeout.GetInt(), next, trace)
                    : seq_set_level(level, event, static_cast<int>(pass_count.GetInt()), next, trace);
  if (r != 0) {
    EmuShowMessages();
    return false;
  }
  EmuRefreshWindows();
  return true;
}

// ---- The sequencer switched ----

CSeqControlDlg::CSeqControlDlg() { DebRegisterEmulatorTexts(); }

const ui::DialogSpec& CSeqControlDlg::Template() const { return DebTemplate(kTemplateSeqControl); }

void CSeqControlDlg::OnInitDialog() {
  int32_t status = 0;
  if (seq_read_status(&status) != 0) EmuShowMessages();
  else state = status != 0 ? 0 : 1;
  // The choice is the button's place in the list: 0 enables, 1 disables.
  CDataExchange dx(Controls(), false);
  DDX_Radio(dx, {kEnable, kDisable}, state);
}

void CSeqControlDlg::OnCommand(int id) {
  if (id == kDeleteAll) OnDeleteAll();
}

bool CSeqControlDlg::OnOK() {
  CDataExchange dx(Controls(), true);
  DDX_Radio(dx, {kEnable, kDisable}, state);
  if (seq_set_status(state == 0 ? 1 : 0) != 0) {
    EmuShowMessages();
    return false;
  }
  EmuRefreshWindows();
  return true;
}

void CSeqControlDlg::OnDeleteAll() {
  // Each part goes whatever the others answered; only the engine's own
  // failures are told, a target that has nothing to cancel is no fault.
  const int levels = seq_cancel_level(0, 0);
  // The three calls come before the test, because joined with || a first failure would skip the
  // others.
  const int all = seq_cancel_all(0);
  const int latch = seq_cancel_latch(0);
  if (levels == -1 || all == -1 || latch == -1) EmuShowMessages();
  err_clear();
  EmuRefreshWindows();
}

// ---- The delay count ----

CSeqDelayDlg::CSeqDelayDlg() : delay(decimal(0, 0, 65535)) { DebRegisterEmulatorTexts(); }

const ui::DialogSpec& CSeqDelayDlg::Template() const { return DebTemplate(kTemplateSeqDelay); }

bool CSeqDelayDlg::Exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebValue(dx, kDelay, delay);
  DDX_Radio(dx, {kBreak, kNoBreak}, break_choice);
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

void CSeqDelayDlg::OnInitDialog() {
  uint16_t count = 0;
  if (seq_get_delay(&count) != 0) EmuShowMessages();
  else delay.SetInt(count);
  int32_t mode = 0;
  if (evt_get_break_mode(&mode) != 0) EmuShowMessages();
  else if (mode == 1) break_choice = 0;
  else if (mode == 0) break_choice = 1;
  Exchange(false);
}

bool CSeqDelayDlg::OnOK() {
  if (!Exchange(true)) return false;
  if (seq_set_delay(static_cast<int>(delay.GetInt())) != 0) {
    EmuShowMessages();
    return false;
  }
  // Sent after the delay: if this fails, the dialog stays open with the new delay already set.
  if (evt_set_break_mode(break_choice == 0 ? 1 : 0) != 0) {
    EmuShowMessages();
    return false;
  }
  return true;
}
