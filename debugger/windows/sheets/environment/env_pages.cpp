#include "debugger/windows/sheets/environment/env_pages.h"

#include <iterator>
#include <string>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/analysis/trace_settings.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/emulator/ram_checker.h"
#include "debugger/engine/commands/run_settings.h"
#include "debugger/engine/target/menu_by_model.h"
#include "debugger/engine/target/target_env.h"
#include "debugger/engine/text/numbers.h"
#include "debugger/windows/sheets/environment/env_text.h"
#include "debugger/windows/dialogs/property/property_sheet.h"
#include "debugger/windows/main/source/source_holder.h"

namespace {

inline constexpr int32_t kModel320 = 320, kModel328 = 328, kModel336 = 336;
inline constexpr int kTitleEvent = 8228;
inline constexpr int kTitleGo = 8225, kTitleStep = 8227, kTitleBreak = 8234, kTitleRadix = 8232, kTitleTab = 8238,
                     kTitleError = 8239;
inline constexpr int kTraceDuringGo = 2;
// The source windows' request that redraws them with a tab width.
inline constexpr int32_t kRequestTabWidth = 23;
inline constexpr int32_t kRadixes[] = {16, 10, 8, 2};

int32_t model() { return CallWvdiEnvGetMonitorID(); }

void show_group(DialogControls& c, std::initializer_list<int> ids, bool on) {
  for (int id : ids) {
    c.show(id, on);
    c.enable(id, on);
  }
}

void refresh_all() {
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
}

}  // namespace

bool DebEnvExchangeDone(DebPropertyPage& page, CDataExchange& dx) {
  if (dx.failed()) page.FocusControl(dx.focus());
  return !dx.failed();
}

// ---- Go ----

CSetupEnvGoPage::CSetupEnvGoPage() : DebPropertyPage(kTemplateEnvGo) { title = DebEnvText(kTitleGo); }

bool CSetupEnvGoPage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_Radio(dx, {kMaskEnabled, kMaskDisabled}, interrupt_mask);
  DDX_Radio(dx, {kTraceOn, kTraceOff}, trace_control);
  DDX_Radio(dx, {kBreakOn, kBreakOff}, break_while_running);
  return DebEnvExchangeDone(*this, dx);
}

bool CSetupEnvGoPage::OnInitDialog() {
  CDebCore* core = DebGetCore();
  if (!core) return false;
  const int32_t id = model();
  const bool mask = id != kModel336 && DebInfoGetDebugType() != kDebugMonitor;
  show_group(Controls(), {kMaskGroup, kMaskEnabled, kMaskDisabled}, mask);
  if (mask) interrupt_mask = core->setup().environment().go_int_mask == 1 ? 0 : 1;
  const bool trace = core->setup().debug_type() == kDebugEmulator && id != kModel320 && id != kModel336;
  show_group(Controls(), {kTraceGroup, kTraceOn, kTraceOff}, trace);
  trace_control = trace && core->emulator_environment().GetGoTraceControl() != kTraceDuringGo ? 1 : 0;
  break_while_running = core->emulator_environment().SyncOnTheFlyBreakAdmit() != 0 ? 0 : 1;
  show_group(Controls(), {kBreakGroup, kBreakOn, kBreakOff}, id == kModel328 || id == kModel336);
  return exchange(false);
}

bool CSetupEnvGoPage::OnApply() {
  if (!exchange(true)) return false;
  CDebCore* core = DebGetCore();
  if (!core) return false;
  const int32_t id = model();
  if (id != kModel336 && DebInfoGetDebugType() != kDebugMonitor) {
    const int32_t word = interrupt_mask != 1 ? 1 : 0;
    core->setup().environment().go_int_mask = word;
    DebSetGoMask(word ? kMaskOn : kMaskOff);
  }
  CEmuEnvironment& env = core->emulator_environment();
  if (id != kModel320 && id != kModel336) env.SetGoTraceControl(trace_control == 1 ? 0 : kTraceDuringGo);
  env.SetOnTheFlyBreakAdmit(break_while_running == 1 ? 0 : 1);
  // The break commands become usable, or no longer, while the emulator runs.
  menu_update_break_live();
  return DebPropertyPage::OnApply();
}

// ---- Step ----

CSetupEnvStepPage::CSetupEnvStepPage() : DebPropertyPage(kTemplateEnvStep) { title = DebEnvText(kTitleStep); }

bool CSetupEnvStepPage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_Radio(dx, {kUnitAuto, kUnitLine, kUnitInstruction}, unit);
  DDX_Radio(dx, {kMaskEnabled, kMaskDisabled}, interrupt_mask);
  DDX_Radio(dx, {kCallOn, kCallOff}, system_calls);
  return DebEnvExchangeDone(*this, dx);
}

bool CSetupEnvStepPage::OnInitDialog() {
  CDebCore* core = DebGetCore();
  if (!core) return false;
  const SetupEnvironment& e = core->setup().environment();
  unit = e.step_unit == kStepLine ? 1 : e.step_unit == kStepInstruction ? 2 : 0;
  if (model() == kModel336) {
    show_group(Controls(), {kMaskGroup, kMaskEnabled, kMaskDisabled, kCallGroup, kCallOn, kCallOff}, false);
  } else {
    if (dbg_kind_sim_or_emu() != 0) interrupt_mask = e.step_int_mask == 1 ? 0 : 1;
    else show_group(Controls(), {kMaskGroup, kMaskEnabled, kMaskDisabled}, false);
    system_calls = e.step_intp_ctrl == kIntSkipOn ? 0 : 1;
  }
  return exchange(false);
}

bool CSetupEnvStepPage::OnApply() {
  if (!exchange(true)) return false;
  CDebCore* core = DebGetCore();
  if (!core) return false;
  SetupEnvironment& e = core->setup().environment();
  // The set-up keeps automatic as 3: 0 would read back as automatic only
  // by accident of the file's check.
  e.step_unit = unit == 1 ? kStepLine : unit == 2 ? kStepInstruction : kStepAutomatic;
  DebSetStepMode(e.step_unit);
  if (model() != kModel336) {
    if (dbg_kind_sim_or_emu() != 0) {
      e.step_int_mask = interrupt_mask == 0 ? 1 : 0;
      DebSetStepMask(e.step_int_mask ? kMaskOn : kMaskOff);
    }
    e.step_intp_ctrl = system_calls == 0 ? kIntSkipOn : kIntSkipOff;
    DebSetStepIntSkip(e.step_intp_ctrl);
  }
  return DebPropertyPage::OnApply();
}

// ---- Event mode ----

namespace {

inline constexpr int32_t kKindTraceWindow = 0x1009, kKindPerformanceWindow = 0x100C, kKindSequencerWindow = 0x100E,
                         kKindRamCheckWindow = 0x1014;

bool multi_trace_hardware() { return (CallWvdi16EnvReadFPGAInfo() & 1) != 0; }

bool told(int r) {
  if (r == 0) return false;
  DebShowPendingMessages();
  return true;
}

void refresh_kinds(std::initializer_list<int32_t> kinds) {
  CDebCore* core = DebGetCore();
  if (!core) return;
  const DebWindowUpdate plain;
  for (int32_t k : kinds) core->window_list().ForEachOfKind(k, &plain);
}

void cancel_events() {
  // Every code and data event; what the cancels answer is not looked at.
  evt_cancel(-1, nullptr);
  evt_cancel_data(-1, nullptr);
}

}  // namespace

CSetupEnvEvtPage::CSetupEnvEvtPage() : DebPropertyPage(kTemplateEnvEvent) { title = DebEnvText(kTitleEvent); }

bool CSetupEnvEvtPage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_Radio(dx, {kSingle, kMulti, kPerformance}, choice);
  return DebEnvExchangeDone(*this, dx);
}

bool CSetupEnvEvtPage::OnInitDialog() {
  current = -1;
  if (evt_get_mode(&current) != 0) {
    DebShowPendingMessages();
  } else {
    choice = current >= 0 && current <= 2 ? current : 0;
  }
  const int32_t id = model();
  if ((id != kModel328 && id != kModel320 && id != kModel336) || multi_trace_hardware()) {
    Controls().enable(kMulti, true);
  } else {
    Controls().enable(kMulti, false);
    // Without the hardware the emulator cannot stay in multi trace.
    if (current == 1) {
      choice = 0, current = 0;
      if (told(evt_set_mode(0))) return false;
    }
  }
  return exchange(false);
}

bool CSetupEnvEvtPage::OnApply() {
  if (!exchange(true)) return false;
  CDebCore* core = DebGetCore();
  if (!core) return false;
  const int b = choice >= 0 && choice <= 2 ? choice : 0;
  if (choice >= 0) {
    if (b == 2) {
      core->window_list().CloseKind(kKindTraceWindow);
      core->window_list().CloseKind(kKindSequencerWindow);
    } else {
      core->window_list().CloseKind(kKindPerformanceWindow);
    }
  }
  if (b != current) {
    if (model() == kModel328) {
      cancel_events();
      if (b == 2) {
        if (!multi_trace_hardware()) ramchk_enable(0);
        if (told(evt_set_mode(2))) return false;
        refresh_kinds({kKindPerformanceWindow});
        if (told(trc_apply_off()) || told(evtab_apply_b())) return false;
      } else if (b == 1 && multi_trace_hardware()) {
        if (told(evt_set_mode(1))) return false;
        refresh_kinds({kKindTraceWindow, kKindSequencerWindow, kKindRamCheckWindow});
        if (told(trc_apply_multi()) || told(evtab_apply_c())) return false;
      } else {
        if (told(evt_set_mode(b))) return false;
        refresh_kinds({kKindTraceWindow, kKindSequencerWindow, kKindRamCheckWindow});
        if (told(trc_apply_single()) || told(evtab_apply_a())) return false;
      }
    } else {
      if (told(evt_set_mode(b))) return false;
      if (b < 2) refresh_kinds({kKindTraceWindow, kKindSequencerWindow});
      else refresh_kinds({kKindPerformanceWindow});
    }
    current = b;
  }
  refresh_all();
  return DebPropertyPage::OnApply();
}

// ---- Break ----

CSetupEnvBreakPage::CSetupEnvBreakPage() : DebPropertyPage(kTemplateEnvBreak) { title = DebEnvText(kTitleBreak); }

bool CSetupEnvBreakPage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_Radio(dx, {kSoftware, kHardware}, kind);
  return DebEnvExchangeDone(*this, dx);
}

bool CSetupEnvBreakPage::OnInitDialog() {
  kind = brk_get_soft_mode() != 0 ? 1 : 0;
  return exchange(false);
}

bool CSetupEnvBreakPage::OnApply() {
  if (!exchange(true)) return false;
  brk_set_soft_mode(kind != 0 ? 1 : 0);
  refresh_all();
  return DebPropertyPage::OnApply();
}

// ---- Radix ----

CSetupEnvRadixPage::CSetupEnvRadixPage() : DebPropertyPage(kTemplateEnvRadix) { title = DebEnvText(kTitleRadix); }

bool CSetupEnvRadixPage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_Radio(dx, {kHex, kDecimal, kOctal, kBinary}, radix);
  DDX_Radio(dx, {kSourceShown, kSourceHidden}, source);
  return DebEnvExchangeDone(*this, dx);
}

bool CSetupEnvRadixPage::OnInitDialog() {
  const int r = radix_get();
  radix = r == 2 ? 3 : r == 8 ? 2 : r == 10 ? 1 : 0;
  source = src_mode_get() != 0 ? 0 : 1;
  return exchange(false);
}

void CSetupEnvRadixPage::OnCommand(int id) {
  if (id >= kHex && id <= kBinary) SetModified(true);
}

bool CSetupEnvRadixPage::OnApply() {
  if (!exchange(true)) return false;
  CDebCore* core = DebGetCore();
  if (!core) return false;
  core->setup().set_radix(radix >= 0 && radix < static_cast<int>(std::size(kRadixes)) ? kRadixes[radix] : 16);
  core->setup().environment().source_radix = source == 0 ? 1 : 0;
  src_mode_set(source == 0 ? 1 : 0);
  return DebPropertyPage::OnApply();
}

// ---- Tab width ----

CSetupEnvTabPage::CSetupEnvTabPage() : DebPropertyPage(kTemplateEnvTab) {
  title = DebEnvText(kTitleTab);
  BindCombo(kWidths, widths);
}

bool CSetupEnvTabPage::OnInitDialog() {
  widths.ResetContent();
  for (int w : CEditPropertySourcePage::kTabChoices) widths.AddString("D'" + std::to_string(w));
  CDebCore* core = DebGetCore();
  const int32_t now = core ? core->setup().environment().tab_size : 8;
  int at = -1, eight = 0;
  for (size_t i = 0; i < std::size(CEditPropertySourcePage::kTabChoices); ++i) {
    if (CEditPropertySourcePage::kTabChoices[i] == now) at = static_cast<int>(i);
    if (CEditPropertySourcePage::kTabChoices[i] == 8) eight = static_cast<int>(i);
  }
  widths.SetCurSel(at >= 0 ? at : eight);
  return true;
}

bool CSetupEnvTabPage::OnApply() {
  const int at = widths.GetCurSel();
  CDebCore* core = DebGetCore();
  if (core && at >= 0 && at < static_cast<int>(std::size(CEditPropertySourcePage::kTabChoices))) {
    const int width = CEditPropertySourcePage::kTabChoices[at];
    core->setup().environment().tab_size = width;
    DebWindowRequest r;
    r.kind = kRequestTabWidth;
    r.value = width;
    if (CSrcWindowKind* holder = DebSourceHolder())
      for (const auto& doc : holder->documents()) doc->Control(r);
  }
  return DebPropertyPage::OnApply();
}

// ---- Error output ----

CSetupEnvErrPage::CSetupEnvErrPage() : DebPropertyPage(kTemplateEnvError) { title = DebEnvText(kTitleError); }

bool CSetupEnvErrPage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_Check(dx, kGuiBox, gui_box);
  DDX_Check(dx, kGuiOutput, gui_output);
  DDX_Check(dx, kCommandBox, command_box);
  DDX_Check(dx, kCommandOutput, command_output);
  DDX_Check(dx, kBatchBox, batch_box);
  DDX_Check(dx, kBatchOutput, batch_output);
  DDX_Radio(dx, {kLevelAll, kLevelErrors, kLevelLast}, level);
  return DebEnvExchangeDone(*this, dx);
}

bool CSetupEnvErrPage::OnInitDialog() {
  CDebCore* core = DebGetCore();
  if (!core) return false;
  const SetupEnvironment& e = core->setup().environment();
  // Bit 1 a message box, bit 0 the output window.
  gui_box = (e.gui_error_output >> 1) & 1, gui_output = e.gui_error_output & 1;
  command_box = (e.command_error_output >> 1) & 1, command_output = e.command_error_output & 1;
  batch_box = (e.batch_error_output >> 1) & 1, batch_output = e.batch_error_output & 1;
  level = e.error_output_level >= 0 && e.error_output_level <= 2 ? e.error_output_level : 0;
  return exchange(false);
}

bool CSetupEnvErrPage::OnApply() {
  if (!exchange(true)) return false;
  CDebCore* core = DebGetCore();
  if (!core) return false;
  SetupEnvironment& e = core->setup().environment();
  e.gui_error_output = gui_box * 2 + gui_output;
  e.command_error_output = command_box * 2 + command_output;
  e.batch_error_output = batch_box * 2 + batch_output;
  e.error_output_level = level >= 0 ? level : 0;
  return DebPropertyPage::OnApply();
}
