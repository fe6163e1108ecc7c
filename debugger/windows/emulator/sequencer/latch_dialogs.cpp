/*
 * Edits the branch each sequencer latch works on and shows the times the latches hold. In the edit
 * dialog the combo boxes are the working copy: LoadLatch fills them from the target, ApplyPending
 * writes them back and reads them again, and changed tells Close whether to ask before the choice
 * is lost. The view dialog reads the latches once when it opens, builds its text and adds the span
 * between neighbouring latches.
 */
#include "debugger/windows/emulator/sequencer/latch_dialogs.h"

#include <cstdio>
#include <vector>

#include "common/ui/model/prompts.h"
#include "debugger/core/interp/message_boxes.h"
#include "debugger/engine/analysis/sequencer.h"
#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/emulator/emulator_dialogs.h"
#include "ide/shared/host_link.h"

namespace {

inline constexpr uint32_t kAskApplyChanges = 8360;
// Answers of seq_read_latch other than success: no branch is set, or the branch is there but its
// latch event is not.
inline constexpr int kNoBranch = 3, kNoLatchEvent = 4;
inline constexpr int kTimeRoom = 2048;

}  // namespace

// ---- The latches' branches ----

CSeqLatchDlg::CSeqLatchDlg() {
  DebRegisterEmulatorTexts();
  BindCombo(kDestination, destinations);
  BindCombo(kSource, sources);
  BindCombo(kLatch, latches);
}

const ui::DialogSpec& CSeqLatchDlg::Template() const { return DebTemplate(kTemplateSeqLatch); }

void CSeqLatchDlg::OnInitDialog() {
  latches.ResetContent();
  sources.ResetContent();
  destinations.ResetContent();
  for (int i = 1; i <= kSeqLatchMax; ++i) latches.AddString(std::to_string(i));
  for (int i = 1; i <= kSeqLevelMax; ++i) {
    sources.AddString(std::to_string(i));
    destinations.AddString(std::to_string(i));
  }
  // END follows the levels, so its index is kSeqLevelMax, while level n sits at n - 1.
  destinations.AddString("END");
  latches.SetCurSel(0);
  LoadLatch(1);
  // Cleared last, so a dialog closed untouched asks nothing.
  changed = 0;
}

void CSeqLatchDlg::LoadLatch(int latch) {
  uint32_t source = 0, destination = 0;
  seq_time t{};
  const int r = seq_read_latch(latch, &source, &destination, &t);
  // A branch without its latch event is still the branch the user set.
  if (r != 0 && r != kNoLatchEvent) {
    if (r == -1) EmuShowMessages();
    sources.SetCurSel(-1);
    destinations.SetCurSel(-1);
    return;
  }
  sources.SetCurSel(static_cast<int>(source) - 1);
  // The target's 0 stands for END: with eight levels it selects index 8, while destination 2
  // selects index 1.
  destinations.SetCurSel(destination == 0 ? kSeqLevelMax : static_cast<int>(destination) - 1);
}

// Sends the combo boxes' branch to the latch, then reloads it so they show what the target holds.
// With either box empty nothing is sent and the call still succeeds. After a refused set the
// choice and changed stay as they are, so the user can try again.
bool CSeqLatchDlg::ApplyPending() {
  const int latch = latches.GetCurSel() + 1;
  const int source = sources.GetCurSel(), destination = destinations.GetCurSel();
  if (source >= 0 && destination >= 0) {
    if (seq_set_latch(latch, source + 1, destination == kSeqLevelMax ? 0 : destination + 1) != 0) {
      EmuShowMessages();
      return false;
    }
  }
  LoadLatch(latch);
  changed = 0;
  return true;
}

void CSeqLatchDlg::OnDelete() {
  // Only -1 is a failure; with another answer the boxes are emptied, and Close then has no branch
  // to ask about.
  if (seq_cancel_latch(latches.GetCurSel() + 1) == -1) {
    EmuShowMessages();
    return;
  }
  sources.SetCurSel(-1);
  destinations.SetCurSel(-1);
}

void CSeqLatchDlg::OnCommand(int id) {
  switch (id) {
    case kSet: OnSet(); break;
    case kDelete: OnDelete(); break;
    case kClose:
      if (Close()) end_with = ui::kCancel;
      break;
    default: break;
  }
}

void CSeqLatchDlg::OnSelChange(int id) {
  if (id == kLatch) LoadLatch(latches.GetCurSel() + 1);
  if (id == kLatch || id == kSource || id == kDestination) changed = 1;
}

bool CSeqLatchDlg::Close() {
  if (sources.GetCurSel() >= 0 && destinations.GetCurSel() >= 0 && changed) {
    switch (DebMessageBoxYesNoCancel(kAskApplyChanges, 0)) {
      case ide::kAnswerYes:
        if (!ApplyPending()) return false;
        break;
      case ide::kAnswerNo: break;
      default: return false;
    }
  }
  changed = 0;
  return true;
}

void CSeqLatchDlg::OnCancel() { cancel_refused = !Close(); }

// ---- The latched times ----

CSeqLatchViewDlg::CSeqLatchViewDlg() { DebRegisterEmulatorTexts(); }

const ui::DialogSpec& CSeqLatchViewDlg::Template() const { return DebTemplate(kTemplateSeqLatchView); }

void CSeqLatchViewDlg::OnInitDialog() {
  const int n = kSeqLatchMax;
  std::vector<seq_time> times(static_cast<size_t>(n));
  std::vector<int> valid(static_cast<size_t>(n), 0);
  text.clear();
  // Room for a full time text and the words around it.
  char line[kTimeRoom + 80];
  char time_text[kTimeRoom];
  for (int i = 1; i <= n; ++i) {
    uint32_t source = 0, destination = 0;
    seq_time& t = times[static_cast<size_t>(i - 1)];
    const int r = seq_read_latch(i, &source, &destination, &t);
    if (r == -1) {
      EmuShowMessages();
      break;
    }
    // Any other answer of the target leaves the latch without a line.
    if (r == kNoBranch) {
      std::snprintf(line, sizeof line, "Latch %d : Not define\r\n", i);
      text += line;
    } else if (r == kNoLatchEvent) {
      std::snprintf(line, sizeof line, "Latch %d (%u->%u) : Not event define\r\n", i, source, destination);
      text += line;
    } else if (r == 0) {
      int overflow = 0;
      if (seq_fmt_latch_time(&t, &overflow, time_text, kTimeRoom) != 0) {
        EmuShowMessages();
        break;
      }
      valid[static_cast<size_t>(i - 1)] = 1;
      std::snprintf(line, sizeof line, "Latch %d (%u->%u)       = %s\r\n", i, source, destination, time_text);
      text += line;
    }
  }
  text += "\r\n";
  // A span needs the times of both neighbours: if latch 1 has a time and latch 2 has no event, no
  // span is written.
  for (int i = 1; i < n; ++i) {
    if (!valid[static_cast<size_t>(i - 1)] || !valid[static_cast<size_t>(i)]) continue;
    // The difference is left in span, so the call works on copies and times stays as read.
    seq_time span = times[static_cast<size_t>(i - 1)];
    seq_time second = times[static_cast<size_t>(i)];
    seq_time_diff(&span, &second);
    int overflow = 0;
    if (seq_fmt_latch_time(&span, &overflow, time_text, kTimeRoom) != 0) {
      EmuShowMessages();
      break;
    }
    std::snprintf(line, sizeof line, "|Latch %d - Latch %d|  = %s\r\n", i, i + 1, time_text);
    text += line;
  }
  CDataExchange dx(Controls(), false);
  DDX_Text(dx, kText, text);
}
