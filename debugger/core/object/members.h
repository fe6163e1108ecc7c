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
#include "debugger/core/object/emulator_environment.h"
#include "debugger/core/state/setup_file.h"
#include "debugger/core/state/var_table.h"
#include "debugger/core/windows/window_list.h"

class WorkspacePages {
 public:
  void Start() {}
  void End() {}
  void Refresh() {}
  // The pages after a window refresh with the change mask: 1 when each
  // took it (no page is kept here yet).
  int Refresh(uint32_t mask) { return (void)mask, 1; }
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

  // The interrupt sources the chip's row names: column 23's pairs of a
  // vector and its name, and column 30's reset vector (its name, address
  // and number) when it gives an address.
  void ReadVectorNames(const std::string& sources, const std::string& reset_vector);
  // The source's name of a vector, null when the row names none.
  const char* VectorFactorName(int32_t vector) const;
  // The low byte of the row's column 34; 0 without one.
  int32_t default_frequency() const { return default_frequency_; }

 private:
  struct VectorName {
    int32_t vector;
    std::string name;
  };
  std::vector<VectorName> vector_names_;
  std::string reset_vector_name_ = "0";
  int32_t reset_vector_ = 8;
  bool reset_vector_given_ = false;
  int32_t default_frequency_ = 0;
  std::string chip_;
  int error_ = 0;
  int32_t family_index_ = -1;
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
