#include "debugger/core/exec/exec_control.h"

#include <system_error>

#include "debugger/core/exec/engine_lock.h"
#include "debugger/core/exec/gui_calls.h"
#include "debugger/core/object/core.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"

namespace {
inline constexpr uint32_t kErrNoMemory = 264, kErrMachineFile = 8707;
inline constexpr uint32_t kStatusTextSize = 128;
// How long the module's end waits for the thread before it lets it be.
inline constexpr int64_t kEndWaitMs = 5000;
}  // namespace

int CExecControl::no_thread() const { return err_push(kErrMachineFile); }

int CExecControl::Create(ide::MainWindowSink* receiver) {
  // A thread that was told to quit is made anew.
  if (thread_ && thread_->quitting()) Destroy();
  if (!thread_) {
    auto thread = std::make_shared<CExecThread>(receiver, realtime_);
    thread->ReadStatusDriven();
    cancel_gui_waits(false);
    try {
      // The thread keeps its object alive: it may outlive the controller.
      worker_ = std::thread([thread] { thread->Run(); });
    } catch (const std::system_error&) {
      return err_push(kErrNoMemory);
    }
    thread_ = std::move(thread);
  }
  thread_->set_receiver(receiver);
  return 0;
}

void CExecControl::Destroy() {
  if (!thread_) return;
  thread_->set_receiver(nullptr);
  thread_->Quit();
  bool ended = false;
  {
    EngineLockRelease released;
    ended = thread_->ended_event().wait_for(kEndWaitMs) || thread_->ended();
  }
  if (ended) worker_.join();
  else worker_.detach();
  thread_.reset();
}

void CExecControl::Quit() {
  if (thread_) thread_->Quit();
}

int CExecControl::Start(const RunSetup& setup, int wait) {
  if (!thread_ || thread_->quitting()) return no_thread();
  if (const CDebCore* core = DebGetCore())
    if (const int refused = core->emulator_state().MayRunStart(); refused != 0) return refused;
  return thread_->StartRun(setup, wait);
}

void CExecControl::SetRealtimeDisplay(int on) {
  if (thread_) thread_->set_realtime_display(on);
}

int CExecControl::RealtimeReady() const {
  if (!IsRealtimeDisplay()) return 1;
  DebRealtimeMemIf* view = realtime_->registered();
  if (!view) {
    CDebCore* core = DebGetCore();
    if (core && !core->window_list().HasWindowKind(kKindRealtimeMemory)) {
      core->window_list().OpenKind(kKindRealtimeMemory);
      view = realtime_->registered();
    }
  }
  // A host without the window has nothing that must follow the run. The
  // window is asked on this thread, the only one that can take it away.
  return !view || view->ReadyToFollow() ? 1 : 0;
}

void CExecControl::SetRamCheckOnGo(int on) { exec_set_ram_checker_on(on); }

int CExecControl::IsRamCheckOnGo() const { return exec_ram_checker_on(); }

void CExecControl::SetPolling(int off) {
  if (thread_) thread_->set_polling(off == 0 ? 1 : 0);
}

int CExecControl::RequestAbort() {
  if (!thread_) return no_thread();
  thread_->RequestAbort();
  return 0;
}

int CExecControl::RequestReset() {
  if (!thread_) return no_thread();
  thread_->RequestReset();
  return 0;
}

void CExecControl::WithdrawAbort() {
  if (thread_) thread_->WithdrawAbort();
}

int CExecControl::GetStatusText(std::string& out) const {
  if (!thread_) return no_thread();
  out = thread_->status_text();
  return 0;
}

int CExecControl::ReadStatusText(std::string& out) {
  if (!thread_) return no_thread();
  char text[kStatusTextSize + 1] = "";
  exec_cause_text(text, sizeof text, 0);
  current_status_ = text;
  out = current_status_;
  return 0;
}

int CExecControl::IsRunning(int* out) const {
  *out = IsRunning();
  return 0;
}

bool CExecControl::WaitForRunEnd(int64_t milliseconds) {
  if (!thread_) return true;
  EngineLockRelease released;
  return thread_->done_event().wait_for(milliseconds);
}
