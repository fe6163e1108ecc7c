/*
 * Shows the target's timer record as up to six text lines and lets the user clear it. Fill reads
 * the record and lays out the lines; opening, a successful clear and change notices all go through
 * it. OnChange also keeps Clear off between a run's start and its stop. The dialog set builds the
 * model through the maker registered at the end.
 */
#include "debugger/windows/emulator/timer/time_measure_dialog.h"

#include "debugger/core/object/core.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/timer/timer_texts.h"
#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/emulator/emulator_dialogs.h"

namespace {

using TextOf = int (*)(int, const WvdiTimerRecord*, char*, size_t);
inline constexpr TextOf kTexts[3] = {timer_time_text, timer_cycle_text, timer_step_text};
// Where the present kinds' lines go, by how many are present: the line
// since the initialisation and the line of the last execution of each.
inline constexpr int kSinceInit[3][3] = {{0}, {0, 4}, {0, 2, 4}};
inline constexpr int kSinceLast[3][3] = {{3}, {1, 5}, {1, 3, 5}};
inline constexpr int kLineRoom = 2048;

}  // namespace

CTimeMeasureDlg::CTimeMeasureDlg() : ModelessDialog(kName, kTemplateTimeMeasure) { DebRegisterEmulatorTexts(); }

const ui::DialogSpec& CTimeMeasureDlg::Template() const { return DebTemplate(kTemplateTimeMeasure); }

int CTimeMeasureDlg::Fill() {
  WvdiTimerRecord record{};
  const int r = timer_read(&record);
  // If the read fails, the member lines keep their earlier text and are written to the controls
  // again.
  if (r == 0) {
    int kinds[3], count = 0;
    for (int k = 0; k < 3; ++k)
      if (record.word[k] == 1) kinds[count++] = k;
    std::string out[6];
    char text[kLineRoom];
    for (int i = 0; i < count; ++i) {
      const int at[2] = {kSinceInit[count - 1][i], kSinceLast[count - 1][i]};
      for (int which = 0; which < 2; ++which) {
        // A text that cannot be made leaves its line empty, and its error is dropped.
        if (kTexts[kinds[i]](which, &record, text, sizeof text) < 0) err_clear();
        else out[at[which]] = text;
      }
    }
    for (int n = 0; n < 6; ++n) lines[n] = out[n];
  }
  CDataExchange dx(Controls(), false);
  for (int n = 0; n < 6; ++n) DDX_Text(dx, kLines[n], lines[n]);
  return r;
}

void CTimeMeasureDlg::Refresh() {
  if (Fill() != 0) EmuShowMessages();
}

void CTimeMeasureDlg::EnableClear(bool on) { Controls().enable(kClear, on); }

void CTimeMeasureDlg::OnInitDialog() {
  Refresh();
  open = 1;
  CDebCore* core = DebGetCore();
  EnableClear(!(core && core->IsTargetRunning()));
  Controls().show(kComment, false);
}

void CTimeMeasureDlg::OnCommand(int id) {
  if (id == kClear) OnClear();
}

void CTimeMeasureDlg::OnClear() {
  int r = timer_clear();
  if (r == 0) r = Fill();
  if (r != 0) EmuShowMessages();
  else EmuRefreshWindows();
}

bool CTimeMeasureDlg::OnChange(uint32_t flags) {
  // The order matters: a stop wins when several flags arrive together, so Clear comes back on.
  if (flags & kChangePc) {
    Refresh();
    EnableClear(true);
  } else if (flags & kChangeTimer) {
    Refresh();
  } else if (flags & kChangeTime) {
    EnableClear(false);
  } else {
    return false;
  }
  return true;
}

void DebRegisterTimeMeasureDialog() {
  static bool done = false;
  if (done) return;
  done = true;
  CDebDialogSet::RegisterMaker(CDebDialogSet::kTimeMeasurement, [] { return std::make_unique<CTimeMeasureDlg>(); });
}
