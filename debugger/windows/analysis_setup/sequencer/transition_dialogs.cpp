/*
 * Turns the controls of two dialogs into one sequencer event and sends it to the emulator. The
 * opener fills in the number, the address and the levels; OnInitDialog builds the level combos
 * from the emulator's level count, and on OK Event() makes the record that set_event sends. Level
 * numbers are combo indexes throughout, with END as the last entry of the to combo. The transition
 * dialog's Event() also reads members that only Exchange(true) updates, so OnOK calls that first.
 */
#include "debugger/windows/analysis_setup/sequencer/transition_dialogs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/analysis/sequencer.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/target_settings.h"
#include "debugger/windows/analysis_setup/analysis_text.h"
#include "debugger/windows/bases/services/window_helpers.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/dialogs/base/templates.h"

namespace {

inline constexpr int kSizeAny = 3, kSetByTransitions = 2, kDefaultLevels = 8;
inline constexpr uint32_t kAskOddByte = 9402, kErrOddWord = 1054;

// Fewer than three levels leaves no room for START, a level and END, so such an answer, negative
// ones included, is replaced by 8.
int level_count() {
  const int n = CallWvdi16SeqReadLevelCount();
  return n >= 3 ? n : kDefaultLevels;
}

// The names must not be empty, or the clamp would get an upper limit of -1.
void fill(CHistoryComboBox& box, const std::vector<std::string>& names, int selected) {
  box.ResetContent();
  for (const std::string& n : names) box.AddString(n);
  box.SetCurSel(std::clamp(selected, 0, box.GetCount() - 1));
}

// Sets the event in the emulator and tells the windows and the page that
// the transitions made the sequence.
void set_event(const evt_record& r, bool data) {
  // The two record types are copied byte for byte. The assertion catches a difference in size but
  // not in field order, so the layouts must be changed together.
  EventRecord e{};
  static_assert(sizeof e == sizeof r);
  std::memcpy(&e, &r, sizeof e);
  if ((data ? evt_set_data(&e) : evt_set(&e)) != 0) DebShowPendingMessages();
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
  seq_set_change_state(kSetByTransitions);
}

}  // namespace

// The index of a name is its level number: 8 levels give START at 0, LEVEL 1 to LEVEL 6, and END
// at 7.
std::vector<std::string> AnlSeqLevelNames(int levels, bool with_end) {
  std::vector<std::string> out{"START"};
  for (int l = 1; l <= levels - 2; ++l) out.push_back("LEVEL " + std::to_string(l));
  if (with_end) out.push_back("END");
  return out;
}

// ---- The transition ----

CAnlSeqTransDlg::CAnlSeqTransDlg() : CAnlConditionDlg(kTemplateSeqTransition, kIds, true) {
  data_event = 1;
  mask.address().address = 0xFFFFFF;
  pass_count = DebValue::InitInt(1, 0);
  pass_count.radix = 10;
  pass_count.range_check = 1;
  pass_count.range_min = 1;
  // The largest count that fits the 16 bits Event() keeps.
  pass_count.range_max = 65535;
  BindCombo(kFrom, from_levels);
  BindCombo(kTo, to_levels);
  BindCombo(kAction, actions);
}

void CAnlSeqTransDlg::ExchangeOwn(CDataExchange& dx) {
  DDX_DebValue(dx, kPass, pass_count);
  DDX_Check(dx, kTraceControl, trace_control);
  DDX_Check(dx, kIgnoreSize, ignore_size);
  DDX_Check(dx, kCpu, cpu);
  DDX_Check(dx, kDma, dma);
}

// Exactly one of three controls shows: the action combo with trace control, otherwise the break
// text for a transition to END and the no-action text for the rest.
void CAnlSeqTransDlg::ShowAction() {
  DialogControls& c = Controls();
  const bool to_end = to_levels.GetCurSel() == to_levels.GetCount() - 1;
  c.show(kAction, trace_control != 0);
  c.show(kBreak, !trace_control && to_end);
  c.show(kNoAction, !trace_control && !to_end);
}

void CAnlSeqTransDlg::EnableSize() {
  DialogControls& c = Controls();
  c.enable(kIgnoreSize, data_event != 0);
  for (int id : {kDetect, kCpu, kDma}) c.enable(id, data_event != 0);
  // The size box follows the ignore box alone.
  c.enable(kIds.size, !ignore_size);
}

void CAnlSeqTransDlg::OnInitDialog() {
  const int n = level_count();
  fill(from_levels, AnlSeqLevelNames(n, false), 0);
  fill(to_levels, AnlSeqLevelNames(n, true), to_preset);
  actions.ResetContent();
  actions.AddString(DebDialogText(9405));
  actions.AddString(DebDialogText(9406));
  actions.SetCurSel(0);
  EventRecord e{};
  // The from level and the action are preset only when the event number is already in use. For a
  // new event they stay at their first entries, and the to level keeps its preset from above.
  if ((data_event ? evt_get_data(number, &e) : evt_get(number, &e)) == 0 && e.word0 != 0) {
    from_levels.SetCurSel(std::clamp(from_preset, 0, from_levels.GetCount() - 1));
    to_levels.SetCurSel(std::clamp(to_preset, 0, to_levels.GetCount() - 1));
    actions.SetCurSel(std::clamp(action_preset, 0, 1));
  }
  // An unused number is a normal case here, so its error is dropped.
  err_clear();
  CAnlConditionDlg::OnInitDialog();
  EnableSize();
  ShowAction();
}

void CAnlSeqTransDlg::OnCommand(int id) {
  DialogControls& c = Controls();
  AnlKeepOneTicked(c, id, kCpu, kDma);
  if (id == kIgnoreSize) {
    // Read from the control itself, because the member is otherwise updated only by an exchange.
    ignore_size = c.text[kIgnoreSize] == "1";
    EnableSize();
  } else if (id == kTraceControl) {
    trace_control = c.text[kTraceControl] == "1";
    ShowAction();
  }
  CAnlConditionDlg::OnCommand(id);
}

void CAnlSeqTransDlg::OnSelChange(int id) {
  if (id == kTo) ShowAction();
}

evt_record CAnlSeqTransDlg::Event() {
  evt_record r{};
  r.enable = 1;
  r.number = number;
  r.address = address.address();
  r.addr_mask = mask.address().address;
  r.pass_count = static_cast<int32_t>(pass_count.GetInt() & 0xFFFF);
  r.seq_flag = 1;
  r.from_level = std::max(from_levels.GetCurSel(), 0);
  r.to_level = std::max(to_levels.GetCurSel(), 0);
  const bool to_end = r.to_level == to_levels.GetCount() - 1;
  // With trace control the event carries a trace trigger and seq_end stays 0, even on the way to
  // END. Without it seq_end is set just for END, index 7 of 8 levels.
  if (trace_control) {
    r.trig_valid = 1;
    r.trig_stop = actions.GetCurSel() > 0;
  } else {
    r.seq_end = to_end;
  }
  if (data_event) {
    // Sizes are 0 for byte, 1 for word and 3 for any. Access and detection are bit sets: read 1
    // and write 2 give 3 together, as do CPU and DMA.
    r.size = ignore_size ? kSizeAny : size_row == 0 ? 0 : 1;
    r.access = (read ? 1 : 0) | (write ? 2 : 0);
    r.detect = (cpu ? 1 : 0) | (dma ? 2 : 0);
    r.data = data.GetAsI64();
    r.data_mask = data_mask.GetAsI64();
    r.data_valid = compare != kCompareNone;
    r.negate = compare == kCompareNot;
  }
  return r;
}

bool CAnlSeqTransDlg::OnOK() {
  if (!Exchange(true)) return false;
  const evt_record r = Event();
  if (data_event && r.size != kSizeAny && eva_chip_is_new()) {
    // The lowest address bit and the size decide. The user may accept kind 1, while kind 2 is
    // reported and keeps the dialog open; both come before anything is sent.
    const int k = evt_access_kind(r.address.address & 1, r.size);
    if (k == 1 && DebAskOrReport(1, static_cast<int>(kAskOddByte)) != kAskAnswerYes) return false;
    if (k == 2) {
      DebAskOrReport(2, static_cast<int>(kErrOddWord));
      return false;
    }
  }
  set_event(r, data_event != 0);
  return true;
}

// ---- The from level ----

CAnlSeqFromLevelDlg::CAnlSeqFromLevelDlg() {
  DebRegisterAnalysisTexts();
  BindCombo(kFrom, from_levels);
}

const ui::DialogSpec& CAnlSeqFromLevelDlg::Template() const { return DebTemplate(kTemplateSeqFromLevel); }

void CAnlSeqFromLevelDlg::OnInitDialog() { fill(from_levels, AnlSeqLevelNames(level_count(), false), 0); }

// Everything but the from level is fixed: one pass, a 24-bit address mask, and for data any size,
// read or write, by the CPU. There is no to combo here, so END is found from the level count.
evt_record CAnlSeqFromLevelDlg::Event() {
  evt_record r{};
  r.enable = 1;
  r.number = number;
  r.address = address.address();
  r.addr_mask = 0xFFFFFF;
  r.pass_count = 1;
  r.seq_end = to_level == level_count() - 1;
  r.seq_flag = 1;
  r.from_level = std::max(from_levels.GetCurSel(), 0);
  r.to_level = to_level;
  if (data_event) {
    r.size = kSizeAny;
    r.access = 3;
    r.detect = 1;
  }
  return r;
}

bool CAnlSeqFromLevelDlg::OnOK() {
  // No exchange is needed, as Event() asks the combo directly.
  set_event(Event(), data_event != 0);
  return true;
}
