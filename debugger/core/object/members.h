// The members of the debugger object that later work fills: each holds the
// operations the session calls, doing nothing until its own code exists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <utility>

#include "debugger/core/exec/exec_control.h"
#include "debugger/core/interp/batch_runner.h"
#include "debugger/core/interp/interpreter.h"
#include "debugger/core/interp/startup_options.h"
#include "debugger/core/emulator/emu_environment.h"
#include "debugger/core/object/mcu_info.h"
#include "debugger/core/pages/page_list.h"
#include "debugger/core/state/setup_file.h"
#include "debugger/core/state/var_table.h"
#include "debugger/core/windows/window_list.h"

// The session's pages in the project bar.
class WorkspacePages {
 public:
  void Start() { pages_.CreateAbsPage(); }
  void End() { pages_.DestroyAll(); }
  void Refresh() { pages_.RefreshAllPages(); }
  // The pages after a window refresh with the change mask: 1 when each
  // took it.
  int Refresh(uint32_t mask) { return pages_.BroadcastChange(mask); }
  CDebPageList& list() { return pages_; }

 private:
  CDebPageList pages_;
};

class EmulatorState {
 public:
  void Reset() {}
  void SetReady(int) {}
  void Start() {}
  void Refresh() {}
  // Whether a run may start now: 0, or the refusal's result (the
  // emulator features let every run start).
  int MayRunStart() const { return 0; }
  // The emulator's event display starts again after the events changed.
  void ResetEventDisplay() {}
};

// What the time-measurement windows have been told since they last
// looked: a run's start (kTimeRunStarts), the change mask of a window
// refresh, and the program's unload (kTimeUnloaded).
inline constexpr uint32_t kTimeUnloaded = 0x8, kTimeRunStarts = 0x10000;
class TimeMeasurement {
 public:
  void Reset() { notices_ = 0; }
  void Start() {}
  void Stop() {}
  void StopDevice() {}
  void Notify(uint32_t bits) { notices_ |= bits; }
  // The notices gathered, which start again from none.
  uint32_t TakeNotices() { return std::exchange(notices_, 0); }

 private:
  uint32_t notices_ = 0;
};
