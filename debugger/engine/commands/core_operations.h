// What the command handlers ask of the debugger core beyond a run: the
// procedure-file and macro engine, the session's initialisation, reset and
// end, the command window's log and listing file, the window list and the
// file bodies that need the session. A host installs its table (the
// console host now, the debugger object later); until then each operation
// answers as a host without a core would, given below.
#pragma once

#include <cstdint>

// The command window's log: state 1 no log, 2 enabled, 3 disabled; the
// data mask's bit 0 logs the echoed command lines, bit 1 the output.
inline constexpr int32_t kLogNone = 1, kLogEnabled = 2, kLogDisabled = 3;
inline constexpr int32_t kLogCommands = 1, kLogOutput = 2;

struct LogQuery {
  const char* file = "";
  int32_t append = 0;
  int32_t data = kLogCommands | kLogOutput;
  int32_t state = kLogNone;
};

// Load-module flags of the file body.
inline constexpr int32_t kLoadFlagDebugOnly = 1, kLoadFlagAutomatic = 2, kLoadFlagThird = 4;

struct CoreOperations {
  // Procedure files and macros. A parameter block is the texts, each ended
  // by 0, then one byte 0xFF; its length counts all of it.
  int (*run_batch)(const char* path, int32_t block_length, const char* block, int32_t minimise);
  int (*run_control_block)(const char* line);
  int (*macro_run)(const char* name, int32_t block_length, const char* block);
  // Sets the interpreter's abort flag and asks the host to end the debug
  // session (status 13), or with close_program the program (255).
  void (*exit_request)(int32_t close_program);
  // The session's re-initialisation (all: aliases and macros go too): 0.
  int (*initialize)(int32_t all);
  // Resets the target MCU and refreshes: 0 or the reset's error.
  int (*reset)();
  // CMD PRCSTEP: each procedure-file line asked about before it runs.
  void (*set_batch_step)(int32_t on);
  int32_t (*batch_step)();
  // The set-up's command echo flag.
  void (*set_echo_state)(int32_t on);
  int32_t (*echo_state)();
  // The transfer display (a session only): opens the command window when
  // it becomes 1 and tells the target.
  void (*set_transfer_display)(int32_t on);

  // The command window's log (the document's log part).
  int (*log_open)(const char* path, int32_t append);
  void (*log_set_data)(int32_t mask);
  void (*log_enable)();
  void (*log_disable)();
  void (*log_close)();
  LogQuery (*log_query)();
  // The command window's listing file: open(path, append) pushes 515 with
  // the path and keeps no file when it cannot be opened (-1); line writes
  // the text and a line end while one is open.
  int (*list_open)(const char* path, int32_t append);
  int (*list_line)(const char* line);
  int (*list_close)();

  // Closes the open debug window of a kind id (0x1009 trace, 0x100C
  // performance, 0x100E sequencer, 0x1014 RAM checker).
  void (*close_window_kind)(int32_t kind);
  // Loads a load module with its flags: 0, or -1 when it failed (the
  // session then has no program) or no session could be opened.
  int (*load_module)(const char* path, int32_t flags);
  // The loaded load module's name, "" when none.
  const char* (*load_module_name)();
  // The refresh of every window after a change of the target's state.
  void (*refresh_all)();
  // 1 when the path names a file the session reads while it runs (the
  // loaded module, a running procedure file): no output may replace it.
  int32_t (*is_session_input)(const char* path);

  // The set-up's coverage refresh (1 automatic, 0 manual), which the
  // coverage displays follow at a stop, and its source-window size mode
  // (1 automatic, 0 fixed), which places a new source window.
  void (*set_coverage_refresh)(int32_t automatic);
  int32_t (*coverage_refresh)();
  void (*set_source_size)(int32_t automatic);
  int32_t (*source_size)();
  // Runs an entry of the IDE by its name.
  void (*entry_call)(const char* name);
};

// Installs the host's table (null: none). A null entry behaves as without
// a core.
void install_core_operations(const CoreOperations* operations);

// The operations as the handlers call them. Without a core: DebRunBatch,
// DebRunControlBlock, DebMacroRun, DebInitialize, DebReset and the file
// bodies refuse with 287 (-1); the log answers state 1 and its requests do
// nothing; the listing file opens nothing and answers 0; the flags read 0;
// no path is a session input.
int DebRunBatch(const char* path, int32_t block_length, const char* block, int32_t minimise);
int DebRunControlBlock(const char* line);
int DebMacroRun(const char* name, int32_t block_length, const char* block);
void DebExitRequest(int32_t close_program);
int DebInitialize(int32_t all);
int DebReset();
void DebSetProcedureStep(int32_t on);
int32_t DebGetProcedureStep();
void DebSetEcho(int32_t on);
int32_t DebGetEcho();
void DebSetTransferDisplay(int32_t on);
int DebLogOpen(const char* path, int32_t append);
void DebLogSetData(int32_t mask);
void DebLogEnable();
void DebLogDisable();
void DebLogClose();
LogQuery DebLogQuery();
int DebListOpenFile(const char* path, int32_t append);
int DebListLine(const char* line);
int DebListClose();
void DebCloseWindowKind(int32_t kind);
int DebLoadModule(const char* path, int32_t flags);
const char* DebGetLoadModuleName();
void DebRefreshAll();
int32_t DebIsSessionInput(const char* path);
// Without a core the settings read as a fresh set-up has them (manual
// coverage refresh, automatic source-window size) and do not change; no
// entry runs.
void DebSetCoverageRefresh(int32_t automatic);
int32_t DebGetCoverageRefresh();
void DebSetSourceSizeMode(int32_t automatic);
int32_t DebGetSourceSizeMode();
void DebEntryCall(const char* name);
