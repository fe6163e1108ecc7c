// The members of the debugger object that later work fills: each holds the
// operations the session calls, doing nothing until its own code exists.
#pragma once

#include <cstdint>
#include <string>

#include "debugger/core/object/emulator_environment.h"
#include "debugger/core/state/setup_file.h"
#include "debugger/core/state/var_table.h"

class CCmdInterpreter {
 public:
  int Init(int) { return 0; }
  int Exit() { return 0; }
  int IsBusy() const { return 0; }
  void Cancel() {}
  // Runs one line of the command language; -2 ends the source it came
  // from.
  int Execute(const char*) { return 0; }
  // Whether a macro or alias definition is being recorded.
  int IsRecording() const { return 0; }
};

class CExecControl {
 public:
  int Create() { return created_ = 1, 0; }
  void Destroy() { created_ = 0; }
  int created() const { return created_; }
  void SetRealtimeDisplay(int) {}
  std::string GetStatusText() const { return {}; }
  // Whether the target program runs, as the engine's execution control
  // tells.
  int IsRunning() const;
  // Asks the engine to abort the run; unless quick, polls the target until
  // it stopped or a bounded number of rounds passed. 0, or the abort's
  // failure.
  int StopExecution(int quick);

 private:
  int created_ = 0;
};

class CBatchRunner {
 public:
  int Init() { return 0; }
  int Exit() { return 0; }
  int IsRunning() const { return files_ > 0; }
  // Runs a procedure file line by line through the interpreter: 0 at its
  // end or when a line ended it; 515 (the path its text) when it cannot be
  // opened, 257 past eight nested files.
  int RunFile(const std::string& path, int argument_count, const char* arguments, int minimise,
              CCmdInterpreter& interpreter);

 private:
  int files_ = 0;
};


class CDebWindowList {
 public:
  void Clear() {}
  void RefreshForSession() {}
  void CloseAll() {}
  void StoreLayout() {}
};

// The target's start-up options and commands the project gives.
struct StartupOptions {
  void Reset() { *this = StartupOptions{}; }
  // Whether the project has start-up commands.
  int Read(std::string&) { return 0; }
  void ClearCommands() {}
  int RunCommands() { return 0; }
  int32_t command_word = 0;
  int reset_after = 0;
};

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
