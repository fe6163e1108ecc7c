/*
 * Passes the emulator's environment settings to the target and brings the analysis state to its
 * start and end conditions. run_set_mode and anl_session_init both go through set_mode, which
 * clears events and trace or performance state before the target gets the new run mode, and
 * returns at the first failure it checks for. The session start instead collects its results and
 * carries on. Which steps apply depends on the debug type and the monitor's model number. An event
 * mode change cancels the events first and then sends what belongs to the new mode.
 */
#include "debugger/engine/analysis/run_mode.h"

#include <cstdio>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/analysis/sequencer.h"
#include "debugger/engine/analysis/trace_settings.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/breaks/guard_areas.h"
#include "debugger/engine/breaks/performance_triggers.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/emulator/performance.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/emulator/ram_checker.h"
#include "debugger/engine/memmap/memory_map.h"
#include "debugger/engine/target/optional_features.h"
#include "debugger/engine/target/target_settings.h"
#include "debugger/engine/timer/timer_texts.h"
#include "debugger/engine/trace/trace_access.h"

namespace {

inline constexpr int32_t kModel320 = 320, kModel328 = 328, kModel336 = 336;
inline constexpr int32_t kChipInternalRom = 64;

bool is_emulator() { return DebInfoGetDebugType() == kDebugEmulator; }
int32_t model() { return CallWvdiEnvGetMonitorID(); }
bool newer_model(int32_t m) { return m == kModel320 || m == kModel328 || m == kModel336; }

}  // namespace

int run_get_mode(int32_t* mode) { return CallWvdi16EnvReadRunMode(mode); }
// Away from the emulator these two refuse with -1, while the resets below answer 0 because there
// is nothing to reset.
int run_set_mode_direct(int mode) { return is_emulator() ? CallWvdi16EnvSetRunMode(mode) : -1; }
int run_get_mode_direct(int32_t* mode) { return is_emulator() ? CallWvdi16EnvReadRunMode(mode) : -1; }

int run_is_normal() {
  if (!is_emulator()) return 1;
  int32_t mode = 0;
  run_get_mode(&mode);
  return mode == 0 ? 1 : 0;
}

// This is the full mode change, so on the emulator it also clears data events and trace or
// performance state, not just the mode word.
int run_mode_reset() { return is_emulator() ? run_set_mode(0) : 0; }

namespace {
inline constexpr int kNoEventsToCancel = 4;
int set_mode(int mode, bool resend_monitor_areas);
}  // namespace

int ice_set_speed(int speed) { return CallWvdi16CPUSetICESpeed(speed); }
int ice_get_speed(int32_t* speed) { return CallWvdi16CPUReadICESpeed(speed); }
int ice_speed_reset() { return is_emulator() ? CallWvdi16CPUSetICESpeed(0) : 0; }
int trg_set_mode(int mode) { return CallWvdiEnvSetTrigMode(mode); }
int trg_get_mode(int32_t* mode) { return CallWvdiEnvReadTrigMode(mode); }
int trg_mode_reset() { return is_emulator() ? trg_set_mode(0) : 0; }
// The target takes 16 bits, so n has to lie in 0 to 65535; 65536 would arrive as 0.
int seq_set_delay(int n) { return CallWvdi16SeqSetDelay(static_cast<uint16_t>(n)); }
int seq_get_delay(uint16_t* out) { return CallWvdi16SeqGetDelay(out); }
int seq_delay_reset() { return is_emulator() ? CallWvdi16SeqSetDelay(0) : 0; }
int evt_set_break_mode(int mode) { return CallWvdi16EvtSetBreakMode(mode); }
int evt_get_break_mode(int32_t* out) { return CallWvdi16EvtReadBreakMode(out); }
int timer_scale_set_direct(int scale) { return CallWvdiEnvSetTimerScale(scale); }
int timer_scale_read(int32_t* scale) { return CallWvdiEnvReadTimerScale(scale); }
int timer_scale_count() { return 2; }

int timer_scale_unit_text(int scale, char* dst, int len) {
  // A length of 0 or less leaves dst untouched. snprintf cuts and terminates the text, so a len of
  // 4 turns 100ns into 100.
  if (len > 0) std::snprintf(dst, static_cast<size_t>(len), "%s", scale == 0 ? "1us" : scale == 2 ? "1ns" : "100ns");
  return 0;
}

int anl_tables_init(int create) {
  if (!is_emulator()) return 0;
  const int32_t m = model();
  if (m == kModel320) return trc_settings_init(create);
  // The single bar runs both initialisations even when one fails, in no guaranteed order, so
  // neither may rely on the other.
  if (m == kModel328 || m == kModel336) return evtab_alloc(create) | trc_settings_init(create);
  return 0;
}

int run_set_mode(int mode) { return set_mode(mode, true); }

namespace {

int set_mode(int mode, bool resend_monitor_areas) {
  const int32_t m = model();
  if (m == kModel336) {
    // The emulator answers 4 when it holds no data event to cancel: at the
    // session's start it never does, and nothing is left to undo.
    if (int r = evt_cancel_data(-1, nullptr); r != 0 && r != kNoEventsToCancel) return r;
  } else {
    int32_t count = 0;
    if (int r = brk_cancel_all_data(&count); r != 0) return r;
  }
  // The event mode decides whether performance or trace state is cleared. If it cannot be read,
  // the change ends before the run mode is touched.
  int32_t event_mode = 0;
  if (int r = evt_get_mode(&event_mode); r != 0) return r;
  if (int r = event_mode == kEventModePerformance ? pfm_clear() : trc_clear(); r != 0) return r;
  if (m == kModel328 || m == kModel320) {
    if (int r = anl_tables_init(1); r != 0) return r;
  } else {
    // Only -1 stops the change here; any other answer of these two calls lets it go on.
    if (evt_cancel(0, nullptr) == -1) return -1;
    if (seq_cancel_levels(0) == -1) return -1;
  }
  if (CallWvdiEnvGetChip() == kChipInternalRom)
    if (int r = map_clear_all(); r != 0) return r;
  if (int32_t r = CallWvdi16EnvSetRunMode(mode); r != 0) return r;
  // The areas follow once the new mode is accepted. One that cannot be read, or whose address is
  // 0xFFFFFFFF, is passed over without an error.
  if (m == kModel328 && resend_monitor_areas)
    // The emulator numbers its real-time monitor areas from 0.
    for (int32_t area = 0; area < rtmem_area_count(); ++area) {
      deb_addr a{};
      if (rtmem_map_read(&a, area) == 0 && a.address != 0xFFFFFFFFu)
        if (int r = rtmem_map_set(&a, area); r != 0) return r;
    }
  return 0;
}

}  // namespace

// The coverage memory mode asked quietly: a simulator without the
// question has none, and its refusal is no failure of the session start.
bool cov_mem_mode_quiet(int32_t* mode) {
  const int32_t errors = err_count();
  *mode = CallWvdi16EnvReadCovMemMode();
  // This must be judged before the loop, which brings the count back to its old value. With two
  // messages on the stack before and four after, err_remove(2) runs until only the first two are
  // left.
  const bool answered = err_count() == errors;
  while (err_count() > errors) err_remove(errors);
  return answered;
}

namespace {

// The simulators lack parts of what the resets address; a step such a
// target answers with "not offered" alone is no failure of the session's
// start or end, and leaves no message.
template <class Step>
int offered(Step step) {
  // The count taken here lets the messages of this step be told from earlier ones. On a simulator
  // a failure becomes 0 only if err_drop_not_offered removed something; elsewhere the result
  // passes through.
  const int32_t before = err_count();
  const int r = step();
  if (r == 0 || DebInfoGetDebugType() != kDebugSimulator) return r;
  return err_drop_not_offered(before, NotOfferedDrop::kWhenAlone) > 0 ? 0 : r;
}

}  // namespace

// A simulator qualifies only when it answers the mode question with a value above 0, the emulator
// with every model except 320, and other debug types not at all.
bool anl_coverage_applies() {
  const int32_t type = DebInfoGetDebugType();
  if (type == kDebugSimulator) {
    int32_t mode = 0;
    return cov_mem_mode_quiet(&mode) && mode > 0;
  }
  return type == kDebugEmulator && (model() == kModel328 || model() != kModel320);
}

int trc_reset_all() { return trc_init_settings(0); }
int pwron_debug_reset() { return pwron_dbg_clear(); }

int cov_mem_mode_reset() {
  if (DebInfoGetDebugType() == kDebugSimulator) {
    int32_t mode = 0;
    if (!cov_mem_mode_quiet(&mode)) return 0;
    // The simulator's present mode is written back as 0 or 1: a reading of 2 becomes 1, and 0
    // stays 0.
    return cov_mem_mode_set(mode != 0 ? 1 : 0);
  }
  return cov_mem_mode_default();
}

int trg_pfm_clear_all() { return trg_pfm_reset(); }
int mcu_select(int32_t mhz) { return autowait_apply_clock(mhz); }
int hbrk_clear_all() { return guard_reset(); }
int ramchk_reset() { return ramchk_init(); }

// Results are joined bit by bit, so a failing step does not stop the later ones. The return value
// only tells whether something failed: answers of 1 and 4 give 5, which is neither step's code.
int anl_session_init() {
  int r = 0;
  const bool emulator = is_emulator();
  const int32_t m = emulator ? model() : 0;
  if (emulator) {
    if (!newer_model(m)) {
      r |= clk_probe_init();
      r |= ice_speed_reset();
    } else if (m == kModel328 || m == kModel336) {
      r |= trg_mode_reset();
    }
    r |= brkmap_init();
    if (m == kModel328) r |= CallWvdi16MemInitRealtimeMonMap();
    // The real-time monitor map was initialised just now: no area of it
    // is there to be sent again.
    r |= set_mode(0, false);
    r |= seq_delay_reset();
  }
  r |= offered(trc_reset_all);
  r |= seq_reset();
  r |= evt_mode_reset();
  r |= evt_reset_all();
  r |= offered(pwron_debug_reset);
  if (anl_coverage_applies()) {
    r |= cov_reset();
    r |= cov_clear_areas();
  }
  r |= cov_mem_mode_reset();
  r |= pfm_reset();
  r |= offered(timer_scale_reset);
  offered(busw_init2);
  // Model 336 gets its tables here, because its branch in set_mode cancels events instead; 320 and
  // 328 come through a second time. Neither this result nor that of the step before enters r.
  anl_tables_init(1);
  if (ramchk_available()) r |= ramchk_reset();
  if (emulator && m == kModel336) {
    r |= trg_pfm_clear_all();
    r |= res_set(0);
    r |= set_mode(0, false);
    r |= extpin_set(0);
    r |= mcu_select(target_settings_state().setup_clock);
    r |= hbrk_clear_all();
  }
  return r;
}

// Results are ignored, so a failing step does not hold back the later ones and the answer is 0
// throughout. The events are reset before anl_tables_init(0) releases their tables.
int anl_session_exit() {
  evt_reset_all();
  offered(busw_init);
  if (anl_coverage_applies()) {
    cov_clear_areas();
    CallWvdi16MapInitMapInfo();
  }
  if (is_emulator() && model() == kModel336) trg_pfm_clear_all();
  anl_tables_init(0);
  opt_table_init(0);
  return 0;
}

int anl_coverage_resume() {
  if (!cov_area_auto_get() || !anl_coverage_applies()) return 0;
  if (is_emulator() && model() == kModel328) {
    // Without coverage memory the emulator measures nothing.
    int32_t mode = 0;
    // A failed read counts like mode 0: no areas are set and the answer is still 0.
    if (cov_mem_mode_get(&mode) != 0 || mode == 0) return 0;
  }
  return cov_set_auto();
}

int evt_mode_change(int mode) {
  evt_cancel(-1, nullptr);
  evt_cancel_data(-1, nullptr);
  // If the mode is refused, the events are already cancelled and nothing is sent again.
  if (int r = evt_set_mode(mode); r != 0) return r;
  // Trace settings go first, and a failure there returns -1 before the table is sent. A mode that
  // is neither multi-trace nor performance takes the normal table.
  switch (mode) {
    case kEventModeMulti: return trc_apply_multi() != 0 ? -1 : evtab_apply_c();
    case kEventModePerformance: return trc_apply_off() != 0 ? -1 : evtab_apply_b();
    default: return trc_apply_single() != 0 ? -1 : evtab_apply_a();
  }
}
