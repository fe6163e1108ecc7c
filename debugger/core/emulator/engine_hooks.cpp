// The functions the engine's commands call to read or change settings of
// the emulator environment and to close analysis windows, and the two
// steps around a change of the emulator's debug function.
#include "debugger/core/emulator/engine_hooks.h"

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/emulator/performance.h"
#include "debugger/engine/emulator/ram_checker.h"
#include "debugger/engine/target/optional_features.h"

namespace {

// Connects the engine's commands to the current core: it closes analysis windows by kind, forwards
// single settings to the environment, and keeps the session's state across a change of debug
// function. The core is looked up at call time, so these calls do nothing or answer a default
// while there is none. The two change steps are a pair: the second reads back the image that the
// first one fills.
inline constexpr int32_t kEventModeTrace = 0, kEventModeMulti = 1, kEventModePerformance = 2;
inline constexpr int32_t kRefreshBreaks = 16, kRefreshTrace = 128;

void close_kind(int32_t kind) {
  if (CDebCore* core = DebGetCore()) core->window_list().CloseKind(kind);
}

CEmuEnvironment* environment() {
  CDebCore* core = DebGetCore();
  return core ? &core->emulator_environment() : nullptr;
}

bool multi_trace_hardware() { return (CallWvdi16EnvReadFPGAInfo() & 1) != 0; }

}  // namespace

void DebClosePerformanceWindow() { close_kind(kKindPerformance); }
void DebCloseTraceWindow() { close_kind(kKindTrace); }
void DebCloseSequencerWindow() { close_kind(kKindSequence); }
void DebCloseRamCheckWindow() { close_kind(kKindRamCheck); }

void DebSetUpperVoltage(double volts) {
  if (CEmuEnvironment* e = environment()) e->SetUpperVoltage(volts);
}

void DebSetLowerVoltage(double volts) {
  if (CEmuEnvironment* e = environment()) e->SetLowerVoltage(volts);
}

void DebSetCoverageAreaMode(int32_t mode) {
  if (CEmuEnvironment* e = environment()) e->SetCoverageAreaAuto(mode);
}

int32_t DebGetCoverageAreaMode() {
  const CEmuEnvironment* e = environment();
  return e ? e->GetCoverageAreaAuto() : 0;
}

// A null pointer answers -1 too, so a caller cannot tell it from a missing core or an unset
// frequency.
int DebGetFrequency(int32_t* value) {
  const CEmuEnvironment* e = environment();
  return e && value ? e->GetFrequency(value) : -1;
}

void DebSetFrequency(int32_t value) {
  if (CEmuEnvironment* e = environment()) e->SetFrequency(value);
}

int DebBeforeDebugFunctionChange() {
  CDebCore* core = DebGetCore();
  if (!core) return 0;
  int32_t mode = kEventModeTrace;
  // The new function's probe may have no multi trace: the state is kept
  // in the single trace's mode.
  if (multi_trace_hardware() && evt_get_mode(&mode) == 0 && mode == kEventModeMulti) evt_set_mode(kEventModeTrace);
  core->SaveStateImage();
  // The image is taken first, while the RAM checker is still as the session left it; only then is
  // the checker switched off.
  if (!multi_trace_hardware()) {
    close_kind(kKindRamCheck);
    ramchk_enable(0);
  }
  return 0;
}

int DebAfterDebugFunctionChange() {
  CDebCore* core = DebGetCore();
  if (!core) return 0;
  core->RestoreStateImage();
  core->window_list().RefreshAll(kRefreshBreaks);
  core->window_list().RefreshAll(kRefreshTrace);
  int32_t mode = kEventModeTrace;
  // The mode is asked after the restore, so the test sees the mode the session ends up in, not the
  // one before it.
  if (evt_get_mode(&mode) == 0 && mode == kEventModePerformance) pfm_clear();
  return 0;
}

void install_emulator_hooks() { opt_install_change_hooks(DebBeforeDebugFunctionChange, DebAfterDebugFunctionChange); }
void remove_emulator_hooks() { opt_install_change_hooks(nullptr, nullptr); }
