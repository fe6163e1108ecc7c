// The execution control of the debug session: whether the target program
// runs, how the run was started, the steps still to do, what stopped the
// target last; the run's start, its poll and the rules that decide after
// every stop whether the run goes on; and the session's open, initialise
// and end sequences.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "debugger/engine/records.h"
#include "debugger/engine/stop/stop_status.h"
#include "debugger/engine/target/mcu_setup.h"

inline constexpr int32_t kRunGo = 1, kRunStep = 2, kRunStepOver = 3;
inline constexpr int32_t kModeSourceLine = 1;  // any other mode: instruction steps
inline constexpr int32_t kStartedByGo = 1, kStartedByStep = 2;

struct ExecState {
  int32_t running = 0;
  int32_t run_kind = kRunGo;
  int32_t resume_kind = kRunGo;
  int32_t run_mode = 0;
  uint32_t step_limit = 0;
  int32_t step_counter = 0;
  int32_t stop_request = 0;
  int32_t last_start = kStartedByGo;
  int32_t step_over_go = 0;
  int32_t special_phase = 0;
  deb_addr last_stop{};
  const char* source_file = nullptr;
  uint32_t source_line = 0;
  stop_status saved{};
  int32_t status_changed = 0;
  int32_t trace_changed = 0;
  int32_t monitor_active = 0;
  int32_t busy = 0;
  // Whether the emulator's RAM checker runs, as its settings tell.
  int32_t ram_checker_on = 0;
  // The break report: a client's callback that may let the program go on.
  int32_t report_on = 0;
  int32_t report_refresh = 0;
  int32_t (*report_callback)(int32_t address) = nullptr;
  // Special execution.
  int32_t special_on = 0;
  int32_t special_step_first = 0;
  std::vector<special_exec_entry> special_table;
  bool special_table_held = false;
};
ExecState& exec_state();

// Sets the run up and starts the target: 0 when it runs, else the failure
// (the run already cleaned up). Flags: bit 0 masks interrupts, bit 1 starts
// the trace at once, bit 2 skips the interrupt at a step's start.
int exec_start(int32_t kind, int32_t mode, uint32_t step_limit, uint32_t flags);
int exec_prepare();
// One poll of a run; 0, or the failure of a restart.
int exec_poll();
int exec_is_running();
int exec_state_changed();
int exec_monitor_changed();
int exec_monitor_active();
int exec_abort();
int exec_reset_target(int32_t kind);
int exec_reset_state();
void exec_mark_running();
void exec_state_text(char* buffer, size_t size);
int exec_state_kind();
// While running: an empty text and error 1028. Quiet leaves the text
// empty after a step or call command.
int exec_cause_text(char* buffer, size_t size, int quiet);
const stop_status* brk_cause_record();
int exec_stopped_by_call();
int exec_last_start();
// The kind the last run was started as (kRunGo, kRunStep, kRunStepOver).
int exec_started_kind();
// Whether a go starts the emulator's RAM checker with it.
int exec_ram_checker_on();
void exec_set_ram_checker_on(int32_t on);
int exec_run_mode();
void exec_last_stop_addr(deb_addr* out);
void exec_trace_state_text(char* buffer, size_t size);
void exec_trace_data_text(char* buffer, size_t size);
void exec_set_busy(int busy);
int exec_is_busy();

void brk_report_set_callback(int32_t (*callback)(int32_t address));
void brk_report_enable();
void brk_report_disable();
int brk_report_enabled();
void brk_report_refresh_on();
void brk_report_refresh_off();
int brk_report_refresh_get();

// Copies the client's table (a previous one freed first); always switches
// special execution off.
int special_exec_set(int32_t step_first, int32_t count, const special_exec_entry* table);
void special_exec_enable();
void special_exec_disable();
int special_exec_enabled();
void special_exec_clear();
void exec_reset_switches();

// The chip selection the session opens the target with.
// The chip's set-up record of the MCU list.
using ChipSetup = McuSetup;
int dbg_open_target(int32_t debug_type, const ChipSetup* setup);
int dbg_session_init();
int dbg_session_end();
int dbg_session_kind();
int dbg_rtos_reset();

// Inside the execution control: the parts of a run its files share.
namespace exec_detail {
int go(ExecState& x);
int go_proper(ExecState& x);
int step(ExecState& x);
int step_over(ExecState& x);
void stopped(ExecState& x, const deb_addr* stop, bool keep_temporaries);
int apply_before_entries(ExecState& x);
int apply_after_entries(ExecState& x);
}  // namespace exec_detail
