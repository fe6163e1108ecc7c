// The members of the debugger object that later work fills: each holds the
// operations the session calls, doing nothing until its own code exists.
#pragma once

#include <cstdint>
#include <string>

#include "debugger/core/state/setup_file.h"

class CCmdInterpreter {
 public:
  int Init(int) { return 0; }
  int Exit() { return 0; }
  int IsBusy() const { return 0; }
  void Cancel() {}
};

class CExecControl {
 public:
  int Create() { return created_ = 1, 0; }
  void Destroy() { created_ = 0; }
  int created() const { return created_; }
  void SetRealtimeDisplay(int) {}
  std::string GetStatusText() const { return {}; }
  int IsRunning() const { return 0; }

 private:
  int created_ = 0;
};

class CBatchRunner {
 public:
  int Init() { return 0; }
  int Exit() { return 0; }
  int IsRunning() const { return 0; }
};

class CDebVarTable {
 public:
  int Init() { return 0; }
  int Exit() { return 0; }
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

// The emulator environment record: a set-up file object of its own whose
// operations belong to the emulator's feature commands.
class EmulatorEnvironment : public CDebSetupFile {
 public:
  int ReadChangeFlag(const char*) { return 0; }
  int ReadInformation(const char*) { return 0; }
  int Save(const char*) { return 0; }
  int BeginWriteIfFile(const char*) { return 0; }
  int EmulatorRefresh() { return 0; }
  int EmulatorReload() { return 0; }
  int Reset() { return 0; }
  int SetDefaults() { return 0; }
  int SessionEnd() { return 0; }
  int busy = 0;
};

class EmulatorState {
 public:
  void Reset() {}
  void SetReady(int) {}
  void Start() {}
  void Refresh() {}
  // The emulator's start-up check: 0 when it passed.
  int StartupCheck() { return 0; }
};

class McuInformation {
 public:
  void Reset() {}
  void End() {}
  int HasError() const { return 0; }
  int32_t port_count() const { return 0; }
};

class TimeMeasurement {
 public:
  void Reset() {}
  void Start() {}
  void Stop() {}
  void StopDevice() {}
};
