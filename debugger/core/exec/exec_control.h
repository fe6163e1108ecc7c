// The execution controller, the core's member that owns the execution
// thread: it makes the thread at the first session, hands it runs and
// requests, and tells whether a run is in progress. Without a thread its
// operations answer -1 with message 8707 unless they say otherwise.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "debugger/core/exec/exec_thread.h"
#include "debugger/core/exec/realtime_display.h"

class CExecControl {
 public:
  CExecControl() = default;
  ~CExecControl() { Destroy(); }
  CExecControl(const CExecControl&) = delete;
  CExecControl& operator=(const CExecControl&) = delete;

  // Starts the thread when there is none (264 when it cannot) and makes
  // the window the receiver of its notices.
  int Create(ide::MainWindowSink* receiver);
  int Create() { return Create(ide::main_window()); }
  // Ends the thread. A run in progress is told to end; a target that does
  // not let the thread go is not waited for beyond a bound.
  void Destroy();
  int created() const { return thread_ != nullptr; }
  // Ends the thread's loop, the receiver kept: a run in progress ends
  // with result 0 and its 0x501.
  void Quit();

  // 0 when the run was set up and the thread woken, else the first error.
  int Start(const RunSetup& setup, int wait = 0);
  void SetRealtimeDisplay(int on);
  // 1 when a go may start as far as the real-time display goes: when the
  // display takes no part, else what the real-time memory window (opened
  // to be asked) answers; 1 where no such window can be had.
  int RealtimeReady() const;
  int IsRealtimeDisplay() const { return thread_ ? thread_->realtime_display() : 0; }
  // The display lock, with the real-time memory window the runs tell,
  // which registers there while it is open.
  const std::shared_ptr<RealtimeDisplayLink>& realtime_link() const { return realtime_; }
  void SetPolling(int off);
  int IsPollingOff() const { return thread_ && thread_->polling() == 0 ? 1 : 0; }
  // Requests to the run in progress; ignored (but 0) when none is.
  int RequestAbort();
  int RequestReset();
  // Takes back an abort request the thread has not seen yet.
  void WithdrawAbort();
  int GetStatusText(std::string& out) const;
  std::string GetStatusText() const { return thread_ ? thread_->status_text() : std::string(); }
  // The engine's status text now.
  int ReadStatusText(std::string& out);
  int IsRunning(int* out) const;
  int IsRunning() const { return thread_ ? thread_->running() : 0; }
  // The run in progress was asked to stop and has not stopped yet.
  int IsStopping() const { return thread_ && thread_->running() && thread_->stopping() ? 1 : 0; }
  // The result the last run ended with.
  int LastResult() const { return thread_ ? thread_->last_result() : 0; }
  // Wakes at the end of a run, or after the milliseconds.
  bool WaitForRunEnd(int64_t milliseconds);

  // The RAM checker's marks: the next GO is logged (set while the RAM
  // checker is on), and logging is active (the thread then leaves the
  // target's status alone: the log's reads are the emulator's traffic).
  void SetRamCheckOnGo(int on);
  int IsRamCheckOnGo() const;
  void SetRamCheckActive(int on) { ram_check_active_ = on ? 1 : 0; }
  int IsRamCheckActive() const { return ram_check_active_; }

 private:
  int no_thread() const;

  std::shared_ptr<RealtimeDisplayLink> realtime_ = std::make_shared<RealtimeDisplayLink>();
  std::shared_ptr<CExecThread> thread_;
  std::thread worker_;
  std::string current_status_;
  std::atomic<int> ram_check_active_{0};
};
