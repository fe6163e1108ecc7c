// The bodies of the file commands the session itself runs: a procedure
// file, a load module, and the project's target file with the batch
// files the set-up runs around its load. 0 on success or when no name is
// given; otherwise -1 (or the engine's result) with the messages pushed.
#pragma once

// Load options: bit 0 the debug information only, bit 1 automatic
// memory mapping (simulators).
inline constexpr int kLoadDebugInfoOnly = 1, kLoadAutoMap = 2;

int DebCmdFileRunProcedure(const char* name, int argument_count, const char* arguments, int minimise);
int DebCmdFileLoadModule(const char* name, int options);
int DebCmdLoadTarget();
// The load module loaded last, "" before one was.
const char* DebCmdLoadedModuleName();
// The set-up file of a session opened again from a file, and an alias
// file: 0, or -1 with the messages pushed.
int DebCmdFileLoadSetup(const char* name);
int DebCmdFileLoadAlias(const char* name);
// Starting debugging without a set-up file: 0 also when a session is
// already open.
int DebCmdDebugStart(int force_wizard);
