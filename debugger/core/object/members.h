// The members of the debugger object that later work fills: each holds the
// operations the session calls, doing nothing until its own code exists.
#pragma once

#include <cstdint>
#include <string>

#include "debugger/core/exec/exec_control.h"
#include "debugger/core/interp/batch_runner.h"
#include "debugger/core/interp/interpreter.h"
#include "debugger/core/interp/startup_options.h"
#include "debugger/core/object/emulator_environment.h"
#include "debugger/core/state/setup_file.h"
#include "debugger/core/state/var_table.h"
#include "debugger/core/windows/window_list.h"

class WorkspacePages {
 public:
  void Start() {}
  void End() {}
  void Refresh() {}
};

class CDebDialogSet {};

class EmulatorState {
 public:
  void Reset() {}
  void SetReady(int) {}
  void Start() {}
  void Refresh() {}
  // The emulator's start-up check: 0 when it passed.
  int StartupCheck() { return 0; }
};

// The session's MCU: the chip the project names, looked up in the series'
// CPU-information files under the tool root.
class McuInformation {
 public:
  void Reset() { *this = McuInformation{}; }
  void End() {}
  // Non-zero when the project names a chip the CPU information lacks or
  // cannot tell (its files missing or malformed), or one outside the
  // series' family.
  int Check(const std::string& tool_root);
  int HasError() const { return error_; }
  const std::string& chip_text() const { return chip_; }
  // The MCU the project names (asked of the manager the first time).
  std::string name() const;
  int32_t port_count() const { return 0; }
  // The chip type the target's chip selection takes, from the family of
  // the chip's CPU information; -1 while none was read.
  int32_t family_index() const { return family_index_; }

 private:
  std::string chip_;
  int error_ = 0;
  int32_t family_index_ = -1;
};

class TimeMeasurement {
 public:
  void Reset() {}
  void Start() {}
  void Stop() {}
  void StopDevice() {}
};
