#include "debugger/core/exec/exec_thread.h"

#include <chrono>
#include <thread>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/dialogs/event_sheet.h"
#include "debugger/core/exec/engine_lock.h"
#include "debugger/core/exec/gui_calls.h"
#include "debugger/core/exec/program_counter.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/callstack/call_stack.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/services/session_hooks.h"
#include "platform/clock.h"

namespace {

inline constexpr uint32_t kErrRunning = 1028, kErrNoCaller = 277, kErrAbortFailed = 1043, kErrSupplyVoltage = 1036;
inline constexpr uint32_t kStatusTextSize = 128;
// In a simulator session the thread looks at its requests only every
// 101st poll, and then only when the refresh interval has passed: the
// polls themselves go on without a pause.
inline constexpr uint32_t kLookEvery = 101;
inline constexpr uint32_t kLookIntervalMs = 1000;
inline constexpr auto kIdleRound = std::chrono::milliseconds(100);
inline constexpr int64_t kMonitorPaceMs = 100;
// Polls a quit gives the target to stop before the run is ended by force.
inline constexpr int kPollsAfterQuit = 20;
// The common module's run notices by the kind the run was asked as.
inline constexpr int32_t kInfoProgramCounter = 15;
int32_t run_notice(int32_t kind) {
  switch (kind) {
    case kExecGo: return 4;
    case kExecStepIn: return 6;
    case kExecStepOver: return 7;
    default: return 5;
  }
}

SourceStepChoice g_source_step_choice = nullptr;

// The unit of a step that follows the active window: the window's answer,
// else the code windows' choice, else the program counter's place.
int32_t unit_by_window() {
  ide::ViewRequest request{ide::kViewAskSourceView, 0};
  if (ide::ActiveViewQuery* view = ide::active_view()) {
    const int answer = view->query(request);
    if (answer == ide::kViewSourceView) return kUnitLine;
    if (answer > 0) return kUnitInstruction;
  }
  if (const int source = g_source_step_choice ? g_source_step_choice() : -1; source != -1)
    return source ? kUnitLine : kUnitInstruction;
  uint32_t pc = 0;
  if (read_program_counter(&pc) != 0) {
    err_clear();
    return kUnitInstruction;
  }
  const deb_addr at{pc, 0, 0};
  const char* file = nullptr;
  uint32_t line = 0;
  return line_of_addr(&at, &file, &line) && file ? kUnitLine : kUnitInstruction;
}

bool pending_has(uint32_t number) {
  for (int i = 0; i < err_count(); ++i)
    if (err_number_at(i) == number) return true;
  return false;
}

}  // namespace

void DebSetSourceStepChoice(SourceStepChoice choice) { g_source_step_choice = choice; }

int32_t DebResolveStepUnit(int32_t unit) { return unit == kUnitByWindow ? unit_by_window() : unit; }

// Asked on the creating thread, before the thread exists: the target's
// status word for the thread's life.
void CExecThread::ReadStatusDriven() {
  EngineLockHold engine;
  int32_t a = 0, b = 0;
  const int32_t word = CallWvdiEnvGetStatus(1, &a, &b);
  status_driven_ = word != 0 && word != -1;
}

int CExecThread::StartRun(RunSetup s, int wait) {
  int result = 0;
  {
    std::lock_guard<std::mutex> params(param_lock_);
    EngineLockHold engine;
    // One run at a time: a second set-up would take the first one's place.
    if (running()) return err_push(kErrRunning);
    const int32_t notice = run_notice(s.kind);
    s.step_unit = DebResolveStepUnit(s.step_unit);
    if (s.kind == kExecStepOut) {
      deb_addr back{};
      int found = 0;
      if (stack_caller_pc(&back, &found) != 0) result = -1;
      else if (!found) result = err_push(kErrNoCaller);
      else if (brk_set_temp(&back) != 0) result = -1;
      s.kind = kExecGo;
    }
    if (result == 0 && s.kind != 0) result = exec_prepare();
    if (result == 0 && s.kind != 0) {
      if (CDebCore* core = DebGetCore()) core->time_measurement().Notify(kTimeRunStarts);
      // The dialogs that follow the target (the timer's clear goes off).
      post_to_gui_thread([] { DebDialogSet().RefreshMembers(kTimeRunStarts); });
      uint32_t pc = 0;
      if (read_program_counter(&pc) == 0) CallUviCmnUpdateDebuggerInfo(kInfoProgramCounter, &pc);
      CallUviCmnUpdateDebuggerInfo(notice, nullptr);
      setup_ = s;
      // The end of an earlier run that nobody waited for is not this one's.
      done_event_.take();
      {
        std::lock_guard<std::mutex> r(running_lock_);
        running_ = 1;
        stopping_ = false;
      }
      start_event_.set();
    }
  }
  if (result == 0 && s.kind != 0 && wait) {
    EngineLockRelease released;
    done_event_.wait();
  }
  return result;
}

bool CExecThread::request(plat::AutoEvent& event) {
  std::lock_guard<std::mutex> r(running_lock_);
  if (!running_) return false;
  event.set();
  requested_ = true;
  return true;
}

void CExecThread::Quit() {
  quitting_ = true;
  cancel_gui_waits(true);
  quit_event_.set();
  requested_ = true;
  start_event_.set();
}

int CExecThread::running() const {
  std::lock_guard<std::mutex> r(running_lock_);
  return running_;
}

std::string CExecThread::status_text() const {
  std::lock_guard<std::mutex> s(status_lock_);
  return status_text_;
}

void CExecThread::post(uint32_t message, intptr_t wparam, intptr_t lparam) {
  ide::MainWindowSink* r = receiver_;
  if (!r) return;
  ide::HostNotice n;
  n.message = message;
  n.wparam = static_cast<uintptr_t>(wparam);
  n.lparam = static_cast<uintptr_t>(lparam);
  r->post(std::move(n));
}

// While the target runs the engine has no stop to tell of: the text stays
// empty rather than the refusal the engine would push.
void CExecThread::read_status_text() {
  char text[kStatusTextSize + 1] = "";
  if (!exec_is_running()) exec_cause_text(text, sizeof text, 0);
  std::lock_guard<std::mutex> s(status_lock_);
  status_text_ = text;
}

void CExecThread::Run() {
  mark_exec_thread();
  bool quit = false;
  while (!quit) {
    start_event_.wait();
    if (quit_event_.take()) {
      // Told to quit before a run set up could start: it ends unstarted.
      std::lock_guard<std::mutex> r(running_lock_);
      if (running_) {
        running_ = 0;
        last_result_ = 0;
        post(ide::kNoticeStopped, 0, 0);
      }
      break;
    }
    RunSetup s;
    {
      std::lock_guard<std::mutex> params(param_lock_);
      s = setup_;
    }
    if (running() == 0) continue;
    run_one(s, &quit);
  }
  done_event_.set();
  ended_ = true;
  ended_event_.set();
}

int CExecThread::run_one(const RunSetup& s, bool* quit) {
  CDebCore* core = DebGetCore();
  bool timed = false;
  int result = 0;
  {
    EngineLockHold engine;
    timed = CallWvdiInitIsDebugSession() == 1 && DebInfoGetDebugType() == kDebugSimulator && !status_driven_;
  }
  if (timed && core) core->SetRefreshInterval(kLookIntervalMs);
  post(ide::kNoticeStatus, 6, 0);
  if (s.ram_check_log && core) {
    EngineLockHold engine;
    core->window_list().RamCheckWriteLogHeader();
  }
  following_ = s.follow_realtime != 0;
  if (following_) {
    tell_realtime(&DebRealtimeMemIf::PrepareRun);
    // The window may hold the run without polls, which would never tell
    // the status panes: they say from its start that the target runs.
    {
      EngineLockHold engine;
      exec_mark_running();
      char text[kStatusTextSize + 1] = "";
      exec_state_text(text, sizeof text);
      std::lock_guard<std::mutex> st(status_lock_);
      status_text_ = text;
    }
    post(ide::kNoticeStatusText, result, 0);
  }
  {
    EngineLockHold engine;
    const int32_t mode = s.kind == kExecGo ? 0 : s.step_unit == kUnitLine ? kModeSourceLine : kUnitInstruction;
    result = exec_start(s.kind, mode, s.count, s.flags);
    if (result != 0) hand_pending_messages_to_gui();
  }
  bool forced = false;
  if (result == 0) result = poll_until_stopped(timed, quit, &forced);
  if (following_) {
    // A run held without polls was not followed: the window reads its
    // areas once more before it hears of the end.
    if (poll_status_ == 0) tell_realtime(&DebRealtimeMemIf::AfterRun);
    tell_realtime(&DebRealtimeMemIf::RunEnded);
    following_ = false;
  }
  if (s.ram_check_log && core) {
    // What the emulator buffered since the last append, then the file
    // closed; the mark is cleared in either case.
    EngineLockHold engine;
    if (core->exec_control().IsRamCheckActive()) core->window_list().RamCheckUpdateLog();
    core->window_list().RamCheckStopLog();
    core->exec_control().SetRamCheckActive(0);
  }
  EngineLockHold engine;
  if (forced) result = err_push(kErrAbortFailed);
  uint32_t pc = 0;
  if (read_program_counter(&pc) == 0) {
    if (core) core->SetProgramCounter(pc);
  } else {
    hand_pending_messages_to_gui();
  }
  const int returned = exec_stopped_by_call() && !exec_is_running() ? 1 : 0;
  last_result_ = result;
  {
    // A request made too late for this run is dropped with it.
    std::lock_guard<std::mutex> r(running_lock_);
    running_ = 0;
    stopping_ = false;
    abort_event_.take();
    reset_event_.take();
  }
  post(ide::kNoticeStopped, result, returned);
  done_event_.set();
  return result;
}

void CExecThread::tell_realtime(void (DebRealtimeMemIf::*call)()) {
  EngineLockHold engine;
  std::lock_guard<std::mutex> display(realtime_->lock);
  if (realtime_->view) (realtime_->view->*call)();
}

void CExecThread::post_monitor_tick() {
  // One at a time: a GUI thread busy elsewhere is not flooded with them.
  if (tick_pending_->exchange(true)) return;
  post_to_gui_thread([pending = tick_pending_] {
    pending->store(false);
    if (CDebCore* core = DebGetCore()) {
      CDebStateGuard guard;
      core->window_list().MonitorTick();
    }
  });
}

int CExecThread::poll_until_stopped(bool timed, bool* quit, bool* forced) {
  CDebCore* core = DebGetCore();
  bool aborting = false;
  uint32_t rounds = 0;
  for (;;) {
    // While the RAM checker logs, its reads are the emulator's traffic:
    // the status is looked at again once the log is done or a break asked.
    const bool logging = core && core->exec_control().IsRamCheckActive();
    const bool polling = aborting || (poll_status_ && !logging);
    if (polling) {
      EngineLockHold engine;
      if (exec_poll() != 0) {
        if (!core || !core->IsTargetReady()) return 0;
        if (pending_has(kErrSupplyVoltage)) hand_pending_messages_to_gui();
        err_clear();
      } else if (exec_state_changed()) {
        read_status_text();
        post(ide::kNoticeStatusText, 0, 0);
      }
      if (!exec_is_running()) return 0;
      // The event hit window's marks follow the running target, worked
      // out under the display lock as the real-time window's reads are
      // (the engine lock first); they reach the window by a posted call.
      std::lock_guard<std::mutex> display(realtime_->lock);
      DebEventHitUpdate();
    } else {
      std::this_thread::sleep_for(kIdleRound);
    }
    engine_lock().let_waiters_in();
    // A round without a poll already paused, and a request made is seen
    // at once: only the rounds in between are spared the look.
    if (polling && timed && !requested_.exchange(false) &&
        (++rounds % kLookEvery != 0 || !core || !core->IsRefreshDue()))
      continue;
    // The windows that follow the running target are refreshed on the GUI
    // thread: at the looks of a timed run, which keep the refresh pace,
    // else at a pace of the thread's own (the refresh interval is the
    // GUI's to take).
    if (core && (timed || plat::monotonic_ms() - last_tick_ms_ >= kMonitorPaceMs)) {
      last_tick_ms_ = plat::monotonic_ms();
      // The real-time memory window reads its areas here, on this
      // thread, and the tick shows what it read.
      if (following_ && polling) tell_realtime(&DebRealtimeMemIf::UpdateDuringRun);
      post_monitor_tick();
    }
    if (reset_event_.take()) {
      EngineLockHold engine;
      exec_reset_state();
      read_status_text();
      *forced = true;
      return 0;
    }
    if (quit_event_.take()) {
      *quit = true;
      end_run_on_quit();
      return 0;
    }
    if (abort_event_.take()) {
      EngineLockHold engine;
      if (exec_abort() != 0) err_clear();
      aborting = true;
    }
  }
}

// The module is going: the target is asked to stop and given a few polls;
// one that runs on is left as the engine's re-initialise leaves it, since
// nobody is there to wait for it.
void CExecThread::end_run_on_quit() {
  EngineLockHold engine;
  if (exec_abort() != 0) err_clear();
  for (int i = 0; i < kPollsAfterQuit && exec_is_running(); ++i)
    if (exec_poll() != 0) err_clear();
  if (exec_is_running()) exec_reset_state();
  read_status_text();
}
