// The core's runs on the execution thread: a run started and left to end
// by itself, a run waited for with the progress box, the stop command,
// and the end of a run as the main window reports it back.

#include <algorithm>
#include <chrono>
#include <optional>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/exec/engine_lock.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/commands/run_settings.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/registers/register_derived.h"
#include "debugger/engine/stop/stop_status.h"
#include "debugger/engine/target/target_settings.h"

namespace {

inline constexpr uint32_t kErrRunning = 1028, kTextStopping = 9099, kAskResetInstead = 9098, kPasswordAbort = 10503;
// Rounds of a run wait after an abort before a reset is offered, and of a
// stop after that offer before the stop gives up on a target nobody resets.
inline constexpr int kAbortRounds = 10, kUnansweredRounds = 30;
inline constexpr int64_t kRoundMs = 150;
// A host whose events are served inside the wait is not left without
// them for longer than this.
inline constexpr int64_t kEventRoundMs = 10;
// A run wait times its offer rather than counting rounds: a box asked more
// often than once a round must not shorten the target's time to stop.
inline constexpr auto kAbortGrace = std::chrono::milliseconds(kAbortRounds * kRoundMs);
inline constexpr size_t kStateNameSize = 20;
inline constexpr int32_t kStateReset = 0, kStateStandby = 1;
// The engine's start flags of a run.
inline constexpr uint32_t kStartMasked = 1, kStartTrace = 2, kStartSkipInterrupt = 4;

// Whether the MCU's state lets a run be aborted (not in reset or standby);
// its name for the question otherwise.
bool abortable(std::string* state) {
  const int32_t code = brk_cause_record()->word[kStopState];
  if (code != kStateReset && code != kStateStandby) return true;
  char name[kStateNameSize + 1] = "";
  exec_state_text(name, sizeof name);
  *state = name;
  return false;
}

bool password_pending() { return err_count() > 0 && err_number_at(0) == kPasswordAbort; }

void reset_mcu() {
  EngineLockHold engine;
  if (CallWvdiExecResetMCU(0) != 0) err_clear();
}

// The second reset after one the user chose while the target ran: the
// target and the engine's view of it start afresh.
void reset_after_forced_stop() {
  EngineLockHold engine;
  if (CallWvdiExecResetMCU(0) != 0) err_clear();
  if (reg_position_after_reset() != 0) err_clear();
}

}  // namespace

RunSetup DebGoSetup() {
  RunSetup s;
  s.kind = kExecGo;
  s.flags = (DebGetGoMask() == kMaskOn ? kStartMasked : 0u) | (DebGetGoTraceControl() == kTraceOn ? kStartTrace : 0u);
  return s;
}

RunSetup DebRunSetupOf(int kind) {
  if (kind == kExecGo || kind == kExecStepOut) {
    RunSetup s = DebGoSetup();
    s.kind = kind;
    return s;
  }
  RunSetup s;
  s.kind = kind;
  s.flags = (DebGetStepMask() == kMaskOn ? kStartMasked : 0u) |
            (DebGetStepIntSkip() == kIntSkipOn ? kStartSkipInterrupt : 0u);
  return s;
}

int CDebCore::IsTargetRunning() const { return exec_control_.IsRunning(); }

int CDebCore::StartExecution(int kind, int step_unit, int refresh_switch) {
  RunSetup s = DebRunSetupOf(kind);
  s.step_unit = step_unit;
  s.refresh_switch = refresh_switch;
  return StartExecution(s);
}

int CDebCore::StartExecution(const RunSetup& setup) {
  // The run in progress stays the one the bars and waits follow.
  if (IsTargetRunning()) return err_push(kErrRunning);
  // A go the real-time display takes part in, with an area to show, is
  // followed by the real-time memory window.
  const bool follow = setup.kind == kExecGo && exec_control_.IsRealtimeDisplay() && !rtmem_no_display();
  if (follow && !exec_control_.RealtimeReady()) {
    // The real-time display cannot follow this go: it does not start, and
    // the temporary breaks set up for it go with it.
    if (brk_cancel_temp() != 0 || brk_cancel_step_return() != 0) err_clear();
    return 0;
  }
  RunSetup run = setup;
  run.follow_realtime = follow ? 1 : 0;
  if (run.kind == kExecGo && exec_control_.IsRamCheckOnGo()) {
    // The log is ready before the run, or the run does not start.
    if (window_list().RamCheckStartLog() == 0) return 0;
    run.ram_check_log = 1;
  }
  executing_ = 1;
  if (const int r = exec_control_.Start(run); r != 0) {
    executing_ = 0;
    return r;
  }
  DisableToolBars(1);
  return 0;
}

int CDebCore::RunAndWait(int kind, int step_unit, int refresh_switch) {
  RunSetup s = DebRunSetupOf(kind);
  s.step_unit = step_unit;
  s.refresh_switch = refresh_switch;
  return RunAndWait(s);
}

void CDebCore::offer_reset_box() {
  EndProgress();
  ShowProgressText(0, DebMessageText(kTextStopping, ""));
  if (progress_box_) progress_box_->set_text(DebMessageText(kTextStopping, ""), 0);
}

int CDebCore::RunAndWait(const RunSetup& setup) {
  int result = StartExecution(setup);
  if (result != 0) return result;
  ++run_waits_;
  using Clock = std::chrono::steady_clock;
  std::optional<Clock::time_point> aborted_at;  // the first abort's
  bool offered = false, reset_done = false, reset_requested = false;
  // The host's windows go on answering while the run lasts, as they do
  // for a run started from its menu: its stop command reaches the run.
  bool live = pump_host_events();
  while (executing_ == 1) {
    if (aborted_at && !offered && Clock::now() - *aborted_at >= kAbortGrace) {
      offer_reset_box();
      offered = true;
    }
    const int64_t asked_every = progress_box_ ? progress_box_->poll_interval_ms() : -1;
    const int64_t round = live ? kEventRoundMs : kRoundMs;
    bool ended = exec_control_.WaitForRunEnd(asked_every >= 0 ? std::min(asked_every, round) : round);
    if (live) {
      live = pump_host_events();
      // The host's stop may have waited for the run's end itself.
      ended = ended || !IsTargetRunning();
    }
    int pressed = CheckProgressAbort(1);
    if (ended && executing_ == 1 && !IsTargetRunning()) {
      // The stop's notice was pumped and nobody handled it (a host whose
      // main window does not pass it on): the stop is handled here, or
      // this wait would outlast the run for ever.
      if (session_open_) window_list_.RefreshForSession();
      OnProgramStopped(exec_stopped_by_call() && !exec_is_running() ? 1 : 0);
    }
    if (executing_ != 1) {
      // A break that does not keep the program stopped goes on here, in
      // this wait, rather than in a wait of its own on top of it.
      if (resume_pending_) {
        resume_pending_ = 0;
        if (!aborted_at && StartExecution(DebGoSetup()) == 0) continue;
      }
      break;
    }
    if (reset_requested || (!pressed && !password_pending())) continue;
    CallUviFrmEnableMonitoring(0);
    interpreter_.Cancel();
    exec_control_.RequestAbort();
    if (!aborted_at) aborted_at = Clock::now();
    if (std::string state; !abortable(&state)) {
      EndProgress();
      if (DebMessageBox(kAskResetInstead, kBoxYesNo, state) == kAnswerYes) reset_mcu();
      else exec_control_.WithdrawAbort();
      pressed = CheckProgressAbort(1);
    }
    if (reset_done) {
      result = exec_control_.RequestReset();
      reset_requested = true;
    } else if (offered) {
      reset_mcu();
      reset_done = true;
      offer_reset_box();
    }
  }
  resume_pending_ = 0;
  --run_waits_;
  if (offered && reset_done) reset_after_forced_stop();
  if (!batch_runner_.IsRunning()) EndProgress();
  EnableToolBars(0);
  executing_ = 0;
  if (result == 0) result = exec_control_.LastResult();
  return result;
}

int CDebCore::StopExecution(int quick) {
  CallUviFrmEnableMonitoring(0);
  if (quick) return exec_control_.RequestAbort();
  if (const int r = exec_control_.RequestAbort(); r != 0) return r;
  if (std::string state; IsTargetRunning() && !abortable(&state)) {
    if (DebMessageBox(kAskResetInstead, kBoxYesNo, state) != kAnswerYes) {
      exec_control_.WithdrawAbort();
      return 0;
    }
    reset_mcu();
  }
  int rounds = 0;
  bool offered = false, reset_done = false;
  while (IsTargetRunning()) {
    if (exec_control_.RequestAbort() != 0) break;
    if (!session_open_) {
      interpreter_.Cancel();
      break;
    }
    if (++rounds == kAbortRounds) {
      offer_reset_box();
      offered = true;
    }
    if (offered && (CheckProgressAbort(1) || password_pending())) {
      if (!reset_done) {
        reset_mcu();
        reset_done = true;
        offer_reset_box();
      } else {
        exec_control_.RequestReset();
        interpreter_.Cancel();
        executing_ = 0;
        break;
      }
    }
    // Nobody presses the box's button: the target is left running, the
    // caller told so by its running flag.
    if (rounds > kAbortRounds + kUnansweredRounds) break;
    exec_control_.WaitForRunEnd(kRoundMs);
  }
  if (offered && reset_done) reset_after_forced_stop();
  EndProgress();
  return 0;
}

int CDebCore::OnProgramStopped(int how) {
  CDebStateGuard guard;
  std::string status;
  // The real-time memory window shows where the run left its areas: the
  // stop's refresh of the windows passes it by, and the emulator tells
  // of no memory change.
  if (session_open_ && window_list_.HasWindowKind(kKindRealtimeMemory)) {
    DebWindowUpdate shown;
    shown.event = kEventMemory;
    window_list_.ForEachOfKind(kKindRealtimeMemory, &shown);
  }
  if (session_open_) {
    exec_control_.GetStatusText(status);
    if (!status.empty() && interpreter_.IsBusy()) DebPrintText(status.c_str());
    ShowCallResult(how);
  }
  RefreshStatusPanes();
  EnableToolBars(0);
  executing_ = 0;
  return session_open_ ? resume_after_break() : 0;
}

int CDebCore::resume_after_break() {
  if (DebInfoGetDebugType() != kDebugSimulator || exec_started_kind() != kRunGo) return 0;
  const stop_status* s = brk_cause_record();
  const int32_t cause = s->word[kStopCause];
  BreakRecord rec{};
  int found = 0;
  if (cause == kCauseBreakpoint || cause == kCauseHardwareBreak) {
    deb_addr at{};
    stop_status_pc(s, &at);
    found = brk_find_at(&at, &rec);
  } else if (cause == kCauseDataBreak) {
    const deb_addr at = stop_access_address(s);
    found = brk_find_data_at(&at, &rec);
  }
  if (found != 1) return 0;
  int result = 0;
  if (rec.command && *rec.command) result = batch_runner_.RunCommandList(rec.command, interpreter_);
  if (!batch_runner_.IsRunning()) EndProgress();
  if (result != 0 || batch_runner_.GetCommandListDepth() != 0 || rec.stop == 1) return result;
  if (run_waits_ > 0) {
    resume_pending_ = 1;
    return 0;
  }
  // No wait to go on in: the go and its wait follow when the main window
  // has finished with this stop.
  if (ide::MainWindowSink* w = ide::main_window())
    w->post_call([] {
      if (CDebCore* core = DebGetCore()) {
        CDebStateGuard guard;
        core->RunAndWait(DebGoSetup());
        DebShowPendingMessages();
      }
    });
  return 0;
}
