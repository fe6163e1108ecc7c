// The execution thread: one per process, made at the first session and
// kept until the debugger object goes. The GUI thread sets a run up and
// wakes it; it starts the run in the engine, polls the target until the
// run ends and reports to the main window by posted notices (0x500 at the
// start, 0x502 when the status text changed, 0x501 with the result at
// the end). Requests travel the other way as auto-reset events.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "debugger/core/exec/realtime_display.h"
#include "ide/shared/host_link.h"
#include "platform/auto_event.h"

// Run kinds.
inline constexpr int32_t kExecGo = 1, kExecStepIn = 2, kExecStepOver = 3, kExecStepOut = 4;
// Step units.
inline constexpr int32_t kUnitLine = 1, kUnitInstruction = 2, kUnitByWindow = 3;

// Whether a step that follows the windows goes by source lines (1) or by
// instructions (0), as the code windows decide; -1 when no window can
// show (a console host). A program with the windows sets it when it
// registers them. Without a choice the program counter's place decides.
using SourceStepChoice = int (*)();
void DebSetSourceStepChoice(SourceStepChoice choice);
// The unit of a step: 1 or 2 as given; 3 resolved by the active view,
// else by the windows' choice, else by the program counter's place.
int32_t DebResolveStepUnit(int32_t unit);

// What a run is, as the GUI thread sets it up.
struct RunSetup {
  int32_t kind = kExecGo;
  int32_t step_unit = 0;       // a step's: 1 line, 2 instruction, 3 by the active window
  int32_t refresh_switch = 1;  // handed to the engine unchanged
  uint32_t count = 1;          // a step's number of steps
  uint32_t flags = 0;          // the engine's start flags (masked, trace, interrupt skip)
  int32_t ram_check_log = 0;   // a GO whose RAM-checker log was started
  int32_t follow_realtime = 0; // a GO the real-time memory window follows
};

class CExecThread {
 public:
  CExecThread(ide::MainWindowSink* receiver, std::shared_ptr<RealtimeDisplayLink> realtime)
      : receiver_(receiver), realtime_(realtime ? std::move(realtime) : std::make_shared<RealtimeDisplayLink>()) {}

  // On the GUI thread: sets the run up and wakes the thread; with wait,
  // returns when the run has ended. 0, or the first error (277: a step out
  // without a caller), the run not started.
  int StartRun(RunSetup setup, int wait);
  // Whether the target drives its own status (a word other than 0 and
  // -1): its runs then look at their requests after every poll.
  void ReadStatusDriven();
  // The thread's body: runs until told to quit.
  void Run();

  // A request is made only while a run is in progress; whether it was.
  bool RequestAbort() { return request(abort_event_) ? (stopping_ = true) : false; }
  // An abort was asked of the run in progress, which has not ended yet.
  bool stopping() const { return stopping_; }
  bool RequestReset() { return request(reset_event_); }
  void WithdrawAbort() { abort_event_.take(), stopping_ = false; }
  // Ends the thread; a run in progress ends with result 0.
  void Quit();

  int running() const;
  std::string status_text() const;
  void set_receiver(ide::MainWindowSink* receiver) { receiver_ = receiver; }
  void set_polling(int on) { poll_status_ = on; }
  int polling() const { return poll_status_; }
  void set_realtime_display(int on) { realtime_display_ = on; }
  int realtime_display() const { return realtime_display_; }
  // The result the last run ended with (what 0x501 carried).
  int last_result() const { return last_result_; }
  plat::AutoEvent& done_event() { return done_event_; }
  // Set from the quit on: the thread takes no further run.
  bool quitting() const { return quitting_; }
  // Set when Run has returned.
  bool ended() const { return ended_; }
  plat::AutoEvent& ended_event() { return ended_event_; }

 private:
  bool request(plat::AutoEvent& event);
  int run_one(const RunSetup& setup, bool* quit);
  int poll_until_stopped(bool timed, bool* quit, bool* forced);
  void end_run_on_quit();
  void read_status_text();
  void post(uint32_t message, intptr_t wparam, intptr_t lparam);
  // Calls the real-time memory window, when one is registered, holding
  // the engine lock and then the display lock.
  void tell_realtime(void (DebRealtimeMemIf::*call)());

  std::atomic<ide::MainWindowSink*> receiver_;
  std::shared_ptr<RealtimeDisplayLink> realtime_;
  // The run in progress is a go the real-time memory window follows.
  bool following_ = false;
  plat::AutoEvent quit_event_, reset_event_, start_event_, done_event_, abort_event_, ended_event_;
  std::atomic<int> realtime_display_{0};
  std::atomic<int> poll_status_{1};
  std::atomic<int> last_result_{0};
  std::atomic<bool> ended_{false};
  std::atomic<bool> quitting_{false};
  // A request was made since the thread last looked.
  std::atomic<bool> requested_{false};
  std::atomic<bool> stopping_{false};
  // A monitoring refresh queued on the GUI thread and not run yet.
  std::shared_ptr<std::atomic<bool>> tick_pending_ = std::make_shared<std::atomic<bool>>(false);
  void post_monitor_tick();
  int64_t last_tick_ms_ = 0;  // on the thread's own monotonic clock
  bool status_driven_ = false;

  mutable std::mutex running_lock_;
  int running_ = 0;
  std::mutex param_lock_;
  RunSetup setup_;  // under param_lock_
  mutable std::mutex status_lock_;
  std::string status_text_;
};
