#include "debugger/windows/sheets/environment/hardware_pages.h"

#include <cstdio>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/target/target_env.h"
#include "debugger/engine/target/target_settings.h"
#include "debugger/engine/timer/timer_texts.h"
#include "debugger/windows/sheets/environment/env_pages.h"
#include "debugger/windows/sheets/environment/env_text.h"

namespace {

inline constexpr int32_t kModel320 = 320, kModel328 = 328, kModel336 = 336;
inline constexpr int kTitleEmulation = 8233, kTitleChip = 8229, kTitleClock = 8259, kTitlePort = 8240;
inline constexpr int32_t kSpeedHighWord = 4;
inline constexpr int32_t kPortCount = 2;
inline constexpr uint32_t kMaxFrequency = 200, kMaxFrequency336 = 264;
inline constexpr int32_t kKindCoverageWindow = 0x100B, kKindSourceWindow = 0x2000, kKindDisassemblyWindow = 0x1002;
// What the source and disassembly windows are told when the coverage
// memory goes: their coverage marks are gone.
inline constexpr int32_t kEventCoverageMemory = 35;
// The RAM areas of the chip's default map.
inline constexpr int kRamAreaList = 1;

int32_t model() { return CallWvdiEnvGetMonitorID(); }

void show_group(DialogControls& c, std::initializer_list<int> ids, bool on) {
  for (int id : ids) {
    c.show(id, on);
    c.enable(id, on);
  }
}

// A read that failed has told its messages; its value stays as it was.
bool read_ok(int r) {
  if (r == 0) return true;
  DebShowPendingMessages();
  return false;
}

// A send that failed tells its messages and keeps the sheet open.
bool sent(int r) { return read_ok(r); }

void refresh_all() {
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
}

}  // namespace

// ---- Emulation ----

CSetupEnvEmuPage::CSetupEnvEmuPage() : DebPropertyPage(kTemplateEnvEmulation) {
  title = DebEnvText(kTitleEmulation);
  BindCombo(kTimerUnit, timer_unit);
}

bool CSetupEnvEmuPage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_Radio(dx, {kVerifyOn, kVerifyOff}, verify);
  DDX_Radio(dx, {kTriggerOn, kTriggerOff}, trigger);
  DDX_Radio(dx, {kSpeedHigh, kSpeedNormal}, speed);
  DDX_Radio(dx, {kSamplingMachine, kSamplingRising, kSamplingFalling}, sampling);
  return DebEnvExchangeDone(*this, dx);
}

bool CSetupEnvEmuPage::OnInitDialog() {
  int32_t v = 0;
  if (read_ok(verify_get(&v))) verify = v != 0 ? 0 : 1;
  const int32_t id = model();
  newer_ = id == kModel328 || id == kModel320 || id == kModel336;
  DialogControls& c = Controls();
  if (newer_) {
    const bool trigger_input = id != kModel320;
    show_group(c, {kTriggerGroup, kTriggerOn, kTriggerOff}, trigger_input);
    if (!trigger_input) trigger = 0;
    else if (read_ok(trg_get_mode(&v))) trigger = v != 0 ? 0 : 1;
    show_group(c, {kSpeedGroup, kSpeedHigh, kSpeedNormal, kSamplingGroup, kSamplingMachine, kSamplingRising,
                   kSamplingFalling, kTimerLabel, kTimerUnit},
               false);
  } else {
    show_group(c, {kSpeedGroup, kSpeedHigh, kSpeedNormal, kSamplingGroup, kSamplingMachine, kSamplingRising,
                   kSamplingFalling, kTimerLabel, kTimerUnit},
               true);
    show_group(c, {kTriggerGroup, kTriggerOn, kTriggerOff}, false);
    if (read_ok(ice_get_speed(&v))) speed = v == kSpeedHighWord ? 0 : 1;
    if (read_ok(clk_get_external_probe(&v))) sampling = v == 1 || v == 2 ? v : 0;
    timer_unit.ResetContent();
    for (int i = 0; i < timer_scale_count(); ++i) {
      char text[32] = "";
      timer_scale_text(i, text, sizeof text);
      timer_unit.AddString(text);
    }
    if (read_ok(timer_scale_get(&v))) timer_unit.SetCurSel(v);
  }
  return exchange(false);
}

void CSetupEnvEmuPage::OnCommand(int id) {
  if (id == kVerifyOn || id == kVerifyOff || id == kTriggerOn || id == kTriggerOff) SetModified(true);
}

bool CSetupEnvEmuPage::OnApply() {
  if (!exchange(true)) return false;
  if (verify != -1 && !sent(verify_set(verify == 1 ? 0 : 1))) return false;
  const int32_t id = model();
  if (newer_) {
    if ((id == kModel328 || id == kModel336) && trigger != -1 && !sent(trg_set_mode(trigger == 1 ? 0 : 1)))
      return false;
  } else {
    if (speed != -1 && !sent(ice_set_speed(speed == 0 ? kSpeedHighWord : 0))) return false;
    if (sampling != -1 && !sent(clk_set_external_probe(sampling == 1 || sampling == 2 ? sampling : 0))) return false;
    if (timer_unit.GetCurSel() >= 0 && !sent(timer_scale_set(timer_unit.GetCurSel()))) return false;
  }
  refresh_all();
  return DebPropertyPage::OnApply();
}

// ---- Emulation of model 336 ----

CSetupEnvEmuEQ7098Page::CSetupEnvEmuEQ7098Page() : DebPropertyPage(kTemplateEnvEmulation336) {
  title = DebEnvText(kTitleEmulation);
}

bool CSetupEnvEmuEQ7098Page::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_Radio(dx, {kModeFullTrace, kModeRealtime}, mode);
  DDX_Radio(dx, {kTriggerOn, kTriggerOff}, trigger);
  DDX_Radio(dx, {kVerifyOn, kVerifyOff}, verify);
  DDX_Radio(dx, {kWatchdogOn, kWatchdogOff}, watchdog);
  // The check box is never shown: its value is the one read.
  if (!save) DDX_Check(dx, kClockControl, clock_control);
  DDX_Radio(dx, {kResourceStop, kResourceKeep}, resources);
  return DebEnvExchangeDone(*this, dx);
}

bool CSetupEnvEmuEQ7098Page::OnInitDialog() {
  int32_t v = 0;
  if (read_ok(verify_get(&v))) verify = v == 1 ? 0 : 1;
  if (read_ok(trg_get_mode(&v))) trigger = v != 0 ? 0 : 1;
  if (read_ok(run_get_mode(&v))) mode = v == 0 || v == 1 ? v : -1;
  if (read_ok(wdt_get(&v))) watchdog = v != 0 ? 0 : 1;
  if (read_ok(extpin_get(&v))) clock_control = v != 0 ? 1 : 0;
  show_group(Controls(), {kClockGroup, kClockControl}, false);
  if (read_ok(res_get(&v))) resources = v != 0 ? 0 : 1;
  return exchange(false);
}

void CSetupEnvEmuEQ7098Page::OnCommand(int id) {
  switch (id) {
    case kVerifyOn: case kVerifyOff: case kTriggerOn: case kTriggerOff: case kModeFullTrace: case kModeRealtime:
    case kResourceKeep: case kResourceStop: SetModified(true); break;
    default: break;
  }
}

bool CSetupEnvEmuEQ7098Page::OnApply() {
  if (!exchange(true)) return false;
  if (verify != -1 && !sent(verify_set(verify == 0 ? 1 : 0))) return false;
  if (trigger != -1 && !sent(trg_set_mode(trigger == 1 ? 0 : 1))) return false;
  if (mode != -1) {
    // The mode goes to the emulator as it is, without the clearing a
    // change of mode does elsewhere.
    int32_t current = 0;
    if (run_get_mode_direct(&current) != 0) return false;
    if (!sent(run_set_mode_direct(mode))) return false;
  }
  if (watchdog != -1 && !sent(wdt_enable(watchdog == 0 ? 1 : 0))) return false;
  if (clock_control != -1 && !sent(extpin_set(clock_control == 1 ? 1 : 0))) return false;
  if (resources != -1 && !sent(res_set(resources == 0 ? 1 : 0))) return false;
  refresh_all();
  return DebPropertyPage::OnApply();
}

// ---- Chip ----

CSetupEnvMcuPage::CSetupEnvMcuPage() : DebPropertyPage(kTemplateEnvChip) { title = DebEnvText(kTitleChip); }

bool CSetupEnvMcuPage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_Radio(dx, {kWatchdogOn, kWatchdogOff}, watchdog);
  DDX_Radio(dx, {kModeDebug, kModeNative}, mode);
  DDX_Radio(dx, {kCoverageOn, kCoverageOff}, coverage);
  return DebEnvExchangeDone(*this, dx);
}

bool CSetupEnvMcuPage::OnInitDialog() {
  int32_t v = 0;
  if (read_ok(wdt_get(&v))) watchdog = v != 0 ? 0 : 1;
  if (read_ok(run_get_mode(&v))) mode = initial_mode = v == 1 ? 1 : 0;
  const bool coverage_memory = model() == kModel328;
  if (coverage_memory && read_ok(cov_mem_mode_get(&v))) coverage = v != 0 ? 0 : 1;
  show_group(Controls(), {kCoverageGroup, kCoverageOn, kCoverageOff}, coverage_memory);
  return exchange(false);
}

bool CSetupEnvMcuPage::OnApply() {
  if (!exchange(true)) return false;
  CDebCore* core = DebGetCore();
  if (!core) return false;
  if (watchdog != -1 && !sent(wdt_enable(watchdog == 1 ? 0 : 1))) return false;
  if (mode != -1 && mode != initial_mode) {
    if (!sent(run_set_mode(mode == 1 ? 1 : 0))) return false;
    initial_mode = mode;
    refresh_all();
  }
  if (model() == kModel328 && coverage != -1) {
    if (!sent(cov_mem_mode_set(coverage == 0 ? 1 : 0))) return false;
    if (coverage == 1) {
      // Without the coverage memory the RAM is the target's own again:
      // each RAM area is copied onto itself to bring its contents over.
      const CDebMcuInfo& mcu = core->mcu_info();
      for (int i = 0; i < mcu.GetDefaultAreaCount(kRamAreaList); ++i) {
        McuArea a;
        if (!mcu.GetDefaultArea(kRamAreaList, i, &a)) continue;
        const deb_addr_range range{{a.start, 0, 0}, {a.end, 0, 0}};
        mem_copy(&range, &range.start);
      }
      core->EndProgress();
    }
    refresh_all();
    const DebWindowUpdate plain;
    core->window_list().ForEachOfKind(kKindCoverageWindow, &plain);
    const DebWindowUpdate gone{kEventCoverageMemory, 0};
    core->window_list().ForEachOfKind(kKindSourceWindow, &gone);
    core->window_list().ForEachOfKind(kKindDisassemblyWindow, &gone);
  }
  return DebPropertyPage::OnApply();
}

// ---- Clock ----

namespace {

DebValue frequency_value(uint32_t max) {
  DebValue d = DebValue::InitInt(0, 1);
  d.SetSize(4);
  d.radix = 10;
  d.range_check = 1;
  d.range_min = 1;
  d.range_max = max;
  return d;
}

}  // namespace

CSetupEnvClockPage::CSetupEnvClockPage()
    : DebPropertyPage(kTemplateEnvClock), frequency(frequency_value(kMaxFrequency)) {
  title = DebEnvText(kTitleClock);
}

int32_t CSetupEnvClockPage::DefaultFrequency(int32_t kind) {
  if (model() != kModel336) return 50;
  return kind == 3 ? 132 : kind == 7 ? 264 : 66;
}

bool CSetupEnvClockPage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebValue(dx, kFrequency, frequency);
  return DebEnvExchangeDone(*this, dx);
}

bool CSetupEnvClockPage::OnInitDialog() {
  CDebCore* core = DebGetCore();
  shown_ = core && DebInfoGetDebugType() == kDebugEmulator;
  if (!shown_) return true;
  if (model() == kModel336) frequency.range_max = kMaxFrequency336;
  int stored = 0;
  // The chip's clock kind is not reported in this system: kind 0.
  const int32_t f = core->emulator_environment().GetFrequency(&stored) == 0 ? stored : DefaultFrequency(0);
  frequency.SetInt(static_cast<uint32_t>(f));
  return exchange(false);
}

bool CSetupEnvClockPage::OnKillActive() {
  if (!shown_) return true;
  if (exchange(true)) return true;
  frequency.SetEmpty(0);
  return false;
}

void CSetupEnvClockPage::OnCommand(int id) {
  if (id != kReset) return;
  CDebCore* core = DebGetCore();
  if (!core) return;
  frequency.SetInt(static_cast<uint32_t>(core->mcu_info().default_frequency()));
  exchange(false);
}

bool CSetupEnvClockPage::OnApply() {
  if (!shown_) return DebPropertyPage::OnApply();
  if (!exchange(true)) {
    frequency.SetEmpty(0);
    return false;
  }
  // The wait is chosen and sent, and the frequency kept on success.
  if (!sent(mcu_select(static_cast<int32_t>(frequency.GetInt() & 0xFFFF)))) return false;
  refresh_all();
  return DebPropertyPage::OnApply();
}

// ---- Parallel port ----

CSetupEnvPortPage::CSetupEnvPortPage() : DebPropertyPage(kTemplateEnvPort) {
  title = DebEnvText(kTitlePort);
  BindCombo(kPort, ports);
}

bool CSetupEnvPortPage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_Radio(dx, {kStateOn, kStateOff}, state);
  return DebEnvExchangeDone(*this, dx);
}

void CSetupEnvPortPage::enable_state() {
  const bool port = ports.GetCurSel() > 0;
  for (int id : {kStateGroup, kStateOn, kStateOff}) Controls().enable(id, port);
}

bool CSetupEnvPortPage::OnInitDialog() {
  ports.ResetContent();
  ports.AddString("NONE");
  for (int i = 1; i <= kPortCount; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "LPT%d", i);
    ports.AddString(name);
  }
  const int p = prl_get_port();
  // A port the list has no entry for is no port.
  if (p < 0 || p + 1 >= ports.GetCount()) {
    ports.SetCurSel(0);
    state = 1;
  } else {
    ports.SetCurSel(p + 1);
    state = load_option_get() != 0 ? 0 : 1;
  }
  enable_state();
  return exchange(false);
}

void CSetupEnvPortPage::OnSelChange(int id) {
  if (id != kPort || !exchange(true)) return;
  enable_state();
  exchange(false);
}

bool CSetupEnvPortPage::OnApply() {
  if (!exchange(true)) return false;
  const int chosen = ports.GetCurSel();
  if (chosen <= 0) {
    // No port: what the target answers to the closing is not looked at.
    prl_set_port(-1);
    load_option_set(0);
  } else {
    if (!sent(prl_set_port(chosen - 1))) return false;
    load_option_set(state == 0 ? 1 : 0);
  }
  return DebPropertyPage::OnApply();
}
