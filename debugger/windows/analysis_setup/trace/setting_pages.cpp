/*
 * Moves the trace's on/off state and its buffer-full choices between the engine's settings and the
 * radio buttons of two property pages. On opening, a page reads the settings into its fields,
 * where 0 stands for the first button, and puts the fields into the controls. On apply it reads
 * the controls back and sends field == 0 as the engine's yes. On the family page the model decides
 * which further choices are shown and sent.
 */
#include "debugger/windows/analysis_setup/trace/setting_pages.h"

#include "debugger/core/emulator/env_support.h"
#include "debugger/engine/analysis/trace_settings.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/trace/trace_access.h"
#include "debugger/windows/analysis_setup/trace/trace_common.h"
#include "debugger/windows/analysis_setup/trace/trace_text.h"
#include "debugger/windows/dialogs/base/dialog_text.h"

using namespace trcset;

namespace {

bool with_before_trigger() {
  const int32_t m = monitor();
  return m == emu::kModel328 || m == emu::kModel336;
}

// The event-mode word is the before-trigger choice only outside the multi
// trace: with the FPGA bit a mode that cannot be read leaves it alone.
bool sends_before_trigger() {
  if (!with_before_trigger()) return false;
  if (!fpga()) return true;
  const int32_t mode = event_mode();
  return mode >= 0 && mode != kModeMultiTrace;
}

void hide(DialogControls& c, std::initializer_list<int> ids) {
  for (int id : ids) c.show(id, false), c.enable(id, false);
}

}  // namespace

CAnlTrcNCSetPage::CAnlTrcNCSetPage() : DebPropertyPage(kTemplateTrcNCSetPage) { DebRegisterTraceTexts(); }

bool CAnlTrcNCSetPage::Exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_Radio(dx, {kOn, kOff}, state);
  DDX_Radio(dx, {kBreak, kNoBreak}, full_break);
  DDX_Radio(dx, {kStop, kNoStop}, full_stop);
  DDX_Radio(dx, {kAcquire, kNoAcquire}, before_trigger);
  return !dx.failed();
}

bool CAnlTrcNCSetPage::OnInitDialog() {
  DialogControls& c = Controls();
  int32_t v = 0;
  // A nonzero setting becomes index 0, the enabled button, and zero becomes index 1. A failed read
  // is printed and leaves the field at its initial 0.
  if (trc_get_enabled(&v) == 0) state = v ? 0 : 1;
  else output();
  if (trc_get_full_mode(&v) == 0) full_break = v ? 0 : 1;
  else output();
  if (family()) {
    int w = 0;
    if (trc_get_full_trace_mode(&w) == 0) full_stop = w == 1 ? 0 : 1;
    else output();
  } else {
    hide(c, {kStopGroup, kStop, kNoStop});
  }
  if (with_before_trigger()) {
    int w = 0;
    if (trc_get_event_mode(&w) == 0) before_trigger = w == 1 ? 0 : 1;
    else output();
    if (fpga() && event_mode() == kModeMultiTrace) hide(c, {kBeforeGroup, kAcquire, kNoAcquire});
  } else {
    hide(c, {kBeforeGroup, kAcquire, kNoAcquire});
  }
  UpdateEnables();
  Exchange(false);
  return true;
}

// Works from the fields, not from the controls. The stop choice is open only when a full buffer
// does not break, full_break == 1. Groups hidden by OnInitDialog are left out of the freeze, which
// would otherwise enable one of their buttons again.
void CAnlTrcNCSetPage::UpdateEnables() {
  DialogControls& c = Controls();
  const bool fam = family();
  const bool stop_shown = c.is_shown(kStop), before_shown = c.is_shown(kAcquire);
  if (fam)
    for (int id : {kStopGroup, kStop, kNoStop}) c.enable(id, full_break == 1);
  if (!exec_is_running()) return;
  c.enable(kOn, state == 0);
  c.enable(kOff, state != 0);
  c.enable(kBreak, full_break == 0);
  c.enable(kNoBreak, full_break != 0);
  if (stop_shown) {
    c.enable(kStop, full_stop == 0);
    c.enable(kNoStop, full_stop != 0);
  }
  // Has to follow the freeze: with full_break 0 and full_stop 0 the lines above have just enabled
  // kStop.
  if (fam && full_break != 1)
    for (int id : {kStopGroup, kStop, kNoStop}) c.enable(id, false);
  if (before_shown) {
    c.enable(kAcquire, before_trigger == 0);
    c.enable(kNoAcquire, before_trigger != 0);
  }
}

// The break buttons decide whether the stop group can be used, so a click is first read into the
// fields that UpdateEnables looks at.
void CAnlTrcNCSetPage::OnCommand(int id) {
  if (id != kBreak && id != kNoBreak && id != kStop && id != kNoStop) return;
  if (Exchange(true)) UpdateEnables();
}

bool CAnlTrcNCSetPage::OnApply() {
  if (!Exchange(true)) return false;
  // Marked before the first send: when a later one fails, the settings already sent stay in force
  // and the windows still need their refresh.
  mark_applied(*this);
  const auto failed = [this] {
    output();
    make_active(*this);
    return false;
  };
  if (trc_set_enabled(state == 0) != 0) return failed();
  if (trc_set_full_mode(full_break == 0) != 0) return failed();
  if (family() && trc_set_full_trace_mode(full_stop == 0) != 0) return failed();
  if (sends_before_trigger() && trc_set_event_mode(before_trigger == 0) != 0) return failed();
  return DebPropertyPage::OnApply();
}

// ---- The plain page ----

CAnlTrcSetPage::CAnlTrcSetPage(int multi) : DebPropertyPage(kTemplateTrcSetPage) {
  DebRegisterTraceTexts();
  title = DebDialogText(multi ? 8215 : 8213);
}

bool CAnlTrcSetPage::Exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_Radio(dx, {kOn, kOff}, state);
  DDX_Radio(dx, {kBreak, kNoBreak}, full_break);
  return !dx.failed();
}

bool CAnlTrcSetPage::OnInitDialog() {
  // Both fields start at -1, so after a failed read the field names neither button.
  int32_t v = 0;
  if (trc_get_full_mode(&v) == 0) full_break = v ? 0 : 1;
  else output();
  if (trc_get_enabled(&v) == 0) state = v ? 0 : 1;
  else output();
  if (exec_is_running()) {
    DialogControls& c = Controls();
    c.enable(kOn, state == 0);
    c.enable(kOff, state != 0);
    c.enable(kBreak, full_break == 0);
    c.enable(kNoBreak, full_break != 0);
  }
  Exchange(false);
  return true;
}

void CAnlTrcSetPage::OnCommand(int id) {
  if (id == kOn || id == kOff || id == kBreak || id == kNoBreak) SetModified();
}

bool CAnlTrcSetPage::OnApply() {
  if (!Exchange(true)) return false;
  // The buffer mode is sent only once the state was accepted. The refresh below happens at once,
  // where the family page leaves it to the sheet's end.
  if (trc_set_enabled(state == 0) != 0 || trc_set_full_mode(full_break == 0) != 0) {
    output();
    return false;
  }
  refresh_windows();
  return DebPropertyPage::OnApply();
}
