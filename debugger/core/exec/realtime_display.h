// The real-time memory window as the runs see it. A go the real-time
// display takes part in asks the window whether it can follow the run,
// has it prepare before the target starts, lets it read its areas while
// the target runs and tells it of the run's end. The window registers
// itself with the execution controller while it is open.
//
// The calls but the readiness come from the execution thread, which
// holds the engine lock and then the display lock around each: the
// window reads the emulator's areas there and keeps what it read, and
// its own updates on the GUI thread take the display lock to look at it.
// The event hit window's marks are worked out under the same two locks
// while the target runs and reach the window by a posted call, not a wait
// for the GUI thread. Whoever takes both takes the engine lock first.
#pragma once

#include <memory>
#include <mutex>

class DebRealtimeMemIf {
 public:
  virtual ~DebRealtimeMemIf() = default;
  // On the GUI thread before a go: 0 holds the go back, the window's
  // messages shown.
  virtual int ReadyToFollow() = 0;
  // The go is about to start: the areas as they stand are what the run's
  // changes count from.
  virtual void PrepareRun() = 0;
  // While the target runs, as often as the thread polls at its pace.
  virtual void UpdateDuringRun() = 0;
  // After a run the thread held without polling: the areas once more.
  virtual void AfterRun() = 0;
  // The run has ended (also one that could not start).
  virtual void RunEnded() = 0;
};

// The display lock and the window the runs tell, shared by the controller
// and its thread (which may outlive it).
struct RealtimeDisplayLink {
  std::mutex lock;
  DebRealtimeMemIf* view = nullptr;  // under the lock

  // The window that opens; one that goes takes only itself away.
  void Register(DebRealtimeMemIf* window) {
    std::lock_guard<std::mutex> display(lock);
    view = window;
  }
  void Unregister(DebRealtimeMemIf* window) {
    std::lock_guard<std::mutex> display(lock);
    if (view == window) view = nullptr;
  }
  DebRealtimeMemIf* registered() {
    std::lock_guard<std::mutex> display(lock);
    return view;
  }
};
