/*
 * Holds the go and step settings and the default step direction in file-wide state, and decides
 * from debugger kind and model which of them the target offers. The handlers must ask the
 * availability functions themselves, because the setters store whatever they are given.
 */
#include "debugger/engine/commands/run_settings.h"

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/commands/families.h"
#include "debugger/engine/target/target_env.h"

namespace {

inline constexpr int32_t kModel320 = 320, kModel336 = 336;

// The session set-up's values when it is made; the trace control lives in
// the target-information block, which starts zeroed.
struct RunSettings {
  int32_t step_mode = kStepAutomatic;
  int32_t step_mask = kMaskOff;
  int32_t step_int_skip = kIntSkipOn;
  int32_t go_mask = kMaskOff;
  int32_t go_trace_control = kTraceOff;
};

RunSettings g_settings;
// Kept apart from g_settings because run_commands_reset puts back this value alone.
int32_t g_direction = kStepInto;

}  // namespace

int32_t DebGetStepMode() { return g_settings.step_mode; }
// Not range-checked: a mode outside 1 to 3 would be stored, and SHOW STEP would print no mode word
// for it.
void DebSetStepMode(int32_t mode) { g_settings.step_mode = mode; }
int32_t DebGetStepMask() { return g_settings.step_mask; }
void DebSetStepMask(int32_t mask) { g_settings.step_mask = mask; }
int32_t DebGetStepIntSkip() { return g_settings.step_int_skip; }
void DebSetStepIntSkip(int32_t skip) { g_settings.step_int_skip = skip; }
int32_t DebGetGoMask() { return g_settings.go_mask; }
void DebSetGoMask(int32_t mask) { g_settings.go_mask = mask; }
int32_t DebGetGoTraceControl() { return g_settings.go_trace_control; }
void DebSetGoTraceControl(int32_t control) { g_settings.go_trace_control = control; }

int32_t step_default_direction() { return g_direction; }
void step_set_default_direction(int32_t direction) { g_direction = direction; }

bool go_mask_available() { return CallWvdiEnvGetMonitorID() != kModel336 && DebInfoGetDebugType() != kDebugMonitor; }

bool go_trace_available() {
  const int32_t model = CallWvdiEnvGetMonitorID();
  // Trace is narrower than the mask: an emulator with model 320 offers the mask but no trace, and
  // one with model 336 offers neither.
  return DebInfoGetDebugType() == kDebugEmulator && model != kModel320 && model != kModel336;
}

bool step_mask_available() { return dbg_kind_sim_or_emu() != 0; }

// The settings belong to the session's set-up and outlive this reset.
void run_commands_reset() { g_direction = kStepInto; }
