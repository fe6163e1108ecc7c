/*
 * Runs the two performance dialogs: what happens when the buffer is full, and which range the
 * performance windows display. Opening copies engine or target settings into members and then into
 * the controls; OK goes the other way and stops at the first value refused. The display settings
 * live in the core's target information, and the open performance windows are told after a change.
 */
#include "debugger/windows/emulator/performance/performance_dialogs.h"

#include <cstdio>
#include <cstdlib>

#include "debugger/core/object/core.h"
#include "debugger/core/windows/window_kind.h"
#include "debugger/engine/emulator/performance.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/timer/timer_texts.h"
#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/emulator/emulator_dialogs.h"

namespace {

inline constexpr int kErrParameter = 6, kErrNotInteger = 7;
inline constexpr int32_t kModeBreakWhenFull = 2, kModeGoOn = 1;
// The performance document reads the display settings again.
inline constexpr int32_t kEventDisplaySettings = 28;
inline constexpr int kUnitRoom = 2048;

}  // namespace

// ---- Buffer full ----

CPfmControlDlg::CPfmControlDlg() { DebRegisterEmulatorTexts(); }

const ui::DialogSpec& CPfmControlDlg::Template() const { return DebTemplate(kTemplatePfmControl); }

void CPfmControlDlg::OnInitDialog() {
  int32_t mode = 0;
  // On a failed read the choice keeps the value it had. Any mode other than 2 shows as no break.
  if (pfm_get_mode(&mode) != 0) EmuShowMessages();
  else break_choice = mode == kModeBreakWhenFull ? 0 : 1;
  CDataExchange dx(Controls(), false);
  DDX_Radio(dx, {kBreak, kNoBreak}, break_choice);
}

bool CPfmControlDlg::OnOK() {
  CDataExchange dx(Controls(), true);
  DDX_Radio(dx, {kBreak, kNoBreak}, break_choice);
  // A refusal by the engine keeps the dialog open with the choice still on screen.
  if (pfm_set_mode(break_choice == 0 ? kModeBreakWhenFull : kModeGoOn) != 0) {
    EmuShowMessages();
    return false;
  }
  return true;
}

// ---- The display range ----

CPfmDisplayDlg::CPfmDisplayDlg() {
  DebRegisterEmulatorTexts();
  // Empty fields are judged in Take, and only for a manual range, so automatic mode can close with
  // both blank.
  lower.required = 0;
  interval.required = 0;
}

const ui::DialogSpec& CPfmDisplayDlg::Template() const { return DebTemplate(kTemplatePfmDisplay); }

// Copies between controls and members, into the members when save is true. Members must be set
// before a call with false, and are current only after a call with true.
bool CPfmDisplayDlg::Exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_Radio(dx, {kAuto, kManual}, mode_choice);
  DDX_DebRequiredText(dx, kLower, lower);
  DDX_DebRequiredText(dx, kInterval, interval);
  DDX_Text(dx, kUnit, unit);
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

void CPfmDisplayDlg::EnableRange(bool on) {
  // Relies on the labels and fields having consecutive ids.
  for (int id = kLowerLabel; id <= kInterval; ++id) Controls().enable(id, on);
}

void CPfmDisplayDlg::OnInitDialog() {
  int32_t scale = 0;
  char text[kUnitRoom];
  if (timer_scale_get(&scale) != 0 || timer_scale_text(scale, text, sizeof text) <= 0) {
    // A missing time scale is no reason to bother the user: the message is dropped and the unit
    // reads NONE.
    err_clear();
    unit = "NONE";
  } else {
    unit = text;
  }
  // Without a core these defaults stand, so the dialog opens in automatic mode.
  int automatic = 1;
  double low = 0, width = 0;
  if (CDebCore* core = DebGetCore())
    core->target_info().performance.GetAll(&performance_mode, &automatic, &scale_word, &low, &width);
  if (automatic == 1) {
    mode_choice = 0;
    lower.text.clear();
    interval.text.clear();
    OnAuto();
  } else {
    mode_choice = 1;
    char b[64];
    // Written without decimals, because Take refuses a text with a point.
    std::snprintf(b, sizeof b, "%.0f", low);
    lower.text = b;
    std::snprintf(b, sizeof b, "%.0f", width);
    interval.text = b;
    OnManual();
  }
  Exchange(false);
}

void CPfmDisplayDlg::OnCommand(int id) {
  if (id == kAuto) OnAuto();
  else if (id == kManual) OnManual();
}

// An empty text gives error 6 and "1.5" gives 7. "abc" reads as 0, which passes as a lower limit
// (least 0) but not as an interval (least 1).
bool CPfmDisplayDlg::Take(int id, const CDebValueBuffer& field, double least, double& out) {
  int error = 0;
  if (field.text.empty()) error = kErrParameter;
  else if (field.text.find('.') != std::string::npos) error = kErrNotInteger;
  else {
    // A text that is no number reads as 0, as the window always took it.
    out = std::atof(field.text.c_str());
    // Written as a negated range so that a NaN, which atof can return for "nan", is refused too.
    if (!(out >= least && out <= kPfmLargestTime)) error = kErrParameter;
  }
  if (error == 0) return true;
  FocusOn(id);
  EmuShowError(error);
  return false;
}

bool CPfmDisplayDlg::OnOK() {
  if (!Exchange(true)) return false;
  const int automatic = mode_choice == 1 ? 0 : 1;
  double low = 0, width = 0;
  // The lower limit is checked first and a failure ends the test, so one message appears at a
  // time. In automatic mode both numbers are stored as 0.
  if (!automatic && (!Take(kLower, lower, 0, low) || !Take(kInterval, interval, 1, width))) return false;
  CDebCore* core = DebGetCore();
  if (core) {
    // The mode and scale word go back as they were read on opening; this dialog does not change
    // them.
    core->target_info().performance.SetAll(performance_mode, automatic, scale_word, low, width);
    const DebWindowUpdate update{kEventDisplaySettings, 0};
    // Sent after the store, so the windows read the new settings.
    core->window_list().ForEachOfKind(kKindPerformance, &update);
  }
  return true;
}
