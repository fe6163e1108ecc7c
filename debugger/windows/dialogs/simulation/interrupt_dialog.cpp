/*
 * Edits the external-interrupt table of the session's I/O port, with no copy of its own to commit
 * later. Add and Delete write to the port at once and then call fill(), which reads the table back
 * into list and rows. Selecting a line goes the other way, from the port to the fields. The
 * modified flag marks an edit not yet added, which OnClose asks about.
 */
#include "debugger/windows/dialogs/simulation/interrupt_dialog.h"

#include <algorithm>
#include <cstdio>

#include "common/ui/model/prompts.h"
#include "debugger/core/bindings/binding.h"
#include "debugger/core/interp/message_boxes.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/dialogs/simulation/simulation_text.h"
#include "ide/shared/host_link.h"

namespace {

inline constexpr int kTextOnce = 9038, kTextInterval = 9036;
inline constexpr uint32_t kAskApplyChanges = 8360;

DebValue decimal(uint32_t value, uint32_t bytes) {
  DebValue d = DebValue::InitInt(value, 1);
  d.SetSize(bytes);
  d.radix = 10;
  return d;
}

}  // namespace

std::string DebExtIntLine(int32_t number, uint32_t kind, uint32_t cycles) {
  char n[16], c[16], line[64];
  std::snprintf(n, sizeof n, "%d", number);
  std::snprintf(c, sizeof c, "%u", cycles);
  const std::string when = DebSimulationText(kind == CDebExtIntDlg::kInterval ? kTextInterval : kTextOnce);
  // The columns take 7, 10 and 10 characters: number 18, "one time" and 50 give a line of 27, with
  // the 50 flush right. The widths are minimums, so a longer text pushes the rest along.
  std::snprintf(line, sizeof line, "%-7s%-10s%10s", n, when.c_str(), c);
  return line;
}

CDebExtIntDlg::CDebExtIntDlg() : number(decimal(0, 1)), cycles(decimal(1, 4)) {
  list.one_column = true;
  BindListBox(kList, list);
  BindCombo(kTiming, timing);
}

const ui::DialogSpec& CDebExtIntDlg::Template() const { return DebTemplate(kTemplateInterruptDialog); }

// With save true the fields are read into number and cycles; with false they are written from
// them. On failure the focus moves to the field that was refused.
bool CDebExtIntDlg::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebValue(dx, kNumber, number);
  DDX_DebValue(dx, kCycles, cycles);
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

void CDebExtIntDlg::OnInitDialog() {
  // The padded columns of the lines line up in the fixed-pitch font.
  DebUseFixedFont(Controls(), {kList});
  CDebCore* core = DebGetCore();
  count = core ? core->target_info().GetExtIntCount() : 0;
  // Table entries count from 0, while the user sees interrupt numbers that start at base_.
  base_ = ArchInfoGetFirstExtInt();
  number.SetInt(static_cast<uint32_t>(base_));
  cycles.SetInt(1);
  timing.ResetContent();
  timing.AddString(DebSimulationText(kTextOnce));
  timing.AddString(DebSimulationText(kTextInterval));
  timing.SetCurSel(0);
  fill();
  default_button = kAdd;
  exchange(false);
}

void CDebExtIntDlg::fill() {
  list.ResetContent();
  rows.clear();
  // The selection is lost with the old lines, so Delete waits until show_selected() enables it
  // again.
  Controls().enable(kDelete, false);
  CDebCore* core = DebGetCore();
  if (!core) return;
  for (int32_t i = 0; i < count; ++i) {
    uint32_t kind = 0, period = 0;
    if (core->io_port().GetExtInt(i, kind, period) != 0) {
      DebShowPendingMessages();
      // The lines read before the failure stay listed.
      break;
    }
    if (kind == 0) continue;
    list.AddString(DebExtIntLine(base_ + i, kind, period));
    rows.push_back(i);
  }
}

bool CDebExtIntDlg::Add() {
  if (!exchange(true)) return false;
  CDebCore* core = DebGetCore();
  if (!core) return false;
  // Combo index 0 gives kOnce (1) and index 1 gives kInterval (2); no selection, a negative index,
  // counts as the first.
  const uint32_t kind = static_cast<uint32_t>(std::max(timing.GetCurSel(), 0)) + 1;
  // Number base_ + 2 is entry 2. The range is not checked here: SetExtInt refuses a bad entry and
  // its message is shown.
  const int32_t entry = static_cast<int32_t>(number.GetInt()) - base_;
  if (core->io_port().SetExtInt(entry, kind, cycles.GetInt(), 0) != 0) {
    DebShowPendingMessages();
    return false;
  }
  fill();
  exchange(false);
  // The fields now match a stored entry, so Close has nothing to ask.
  modified = false;
  return true;
}

void CDebExtIntDlg::show_selected() {
  const std::vector<int> chosen = list.GetSelItems();
  if (list.GetCount() == 0 || chosen.empty()) return;
  CDebCore* core = DebGetCore();
  if (!core) return;
  const int32_t entry = rows[static_cast<size_t>(chosen.front())];
  uint32_t kind = 0, period = 0;
  if (core->io_port().GetExtInt(entry, kind, period) != 0) return;
  number.SetInt(static_cast<uint32_t>(base_ + entry));
  cycles.SetInt(period);
  timing.SetCurSel(kind == kInterval ? 1 : 0);
  exchange(false);
  // Loading an entry replaces whatever was typed, so no edit is left to ask about.
  modified = false;
  Controls().enable(kDelete, true);
}

void CDebExtIntDlg::OnCommand(int id) {
  switch (id) {
    case kAdd: Add(); break;
    case kDelete: {
      CDebCore* core = DebGetCore();
      if (!core) return;
      // rows stays unchanged until fill() below, so the selected line numbers remain valid through
      // the whole loop.
      for (int line : list.GetSelItems())
        if (core->io_port().ClearExtInt(rows[static_cast<size_t>(line)]) != 0) {
          DebShowPendingMessages();
          break;
        }
      fill();
      default_button = kAdd;
      FocusOn(kAdd);
      exchange(false);
      break;
    }
    case kClose:
      if (OnClose()) end_with = ui::kCancel;
      break;
    default: break;
  }
}

void CDebExtIntDlg::OnSelChange(int id) {
  if (id == kList) show_selected();
  else if (id == kTiming) modified = true;
}

void CDebExtIntDlg::OnSetFocus(int id) {
  if (id == kList) show_selected();
}

void CDebExtIntDlg::OnEditChange(int id) {
  if (id == kNumber || id == kCycles) modified = true;
}

bool CDebExtIntDlg::OnClose() {
  if (modified) {
    switch (DebMessageBoxYesNoCancel(kAskApplyChanges, 0)) {
      case ide::kAnswerYes:
        // A refused Add keeps the dialog open, so the user can correct the fields.
        if (!Add()) return false;
        break;
      case ide::kAnswerNo: break;
      // Cancel keeps both the dialog and the modified flag, so the next Close asks again.
      default: return false;
    }
  }
  modified = false;
  return true;
}
