// The two tables of function addresses the main program hands the common
// module, whose UviFrm... and UviDeb... exports each call the entry of the
// same position: main-frame services (version 1.7, 23 entries) and thin
// forwarders to the debugger module (version 1.8, 53 entries).
#pragma once

#include <cstdint>

namespace hq {

inline constexpr int kFrameEntryCount = 23, kDebuggerEntryCount = 53;
inline constexpr int kFrameTableMajor = 1, kFrameTableMinor = 7;
inline constexpr int kDebuggerTableMajor = 1, kDebuggerTableMinor = 8;
// The size of the buffer of UviFrmGetAppInfo, and of each of its fields.
inline constexpr int kAppInfoSize = 2560, kAppInfoField = 512;
// The key text's buffer of UviFrmGetDefineKeyString, as the modules pass it.
inline constexpr int kKeyTextBuffer = 256;

void FillFrameEntryTable(void* table[kFrameEntryCount]);
void FillDebuggerEntryTable(void* table[kDebuggerEntryCount]);

// The signatures of the entries other code calls by position.
using EntryGetVersionFn = int (*)(int* major, int* minor);
using EntryNoArgumentsFn = int (*)();
using EntryPathLineFn = int (*)(const char* path, int line);
using EntryAppInfoFn = void (*)(char* buffer);
using EntryClassNameFn = int (*)(char* buffer, int size);
using EntryDefineKeyFn = int (*)(int id, char* buffer);
using EntryTextFn = void (*)(const char* text);
using EntryFlagFn = void (*)(int flag);
using EntryHistoryGetFn = int (*)(int index, char* buffer, int size);
using EntrySetupToolbarFn = void (*)(char* name, char* description);
using EntryNameToIdFn = int (*)(const char* name);
using EntrySendFn = int (*)(int id);
using EntryOpenWorkspaceFn = int (*)(const char* path);

// Positions of the main-frame table.
enum FrameEntry : int {
  kFrmGetVersion, kFrmGetDebugMode, kFrmOpenSourceFile, kFrmGetAppInfo, kFrmGetKindOfDebugger, kFrmGetKindOfChip,
  kFrmGetIdeClassName, kFrmGetDefineKeyString, kFrmExecEntry, kFrmEnableMonitoring, kFrmUpdateTitle,
  kFrmOpenProject, kFrmGetFindHistoryString, kFrmGetFindHistoryDirectory, kFrmGetFindHistoryFileType,
  kFrmAddFindHistoryString, kFrmAddFindHistoryDirectory, kFrmAddFindHistoryFileType, kFrmJumpFindFnc,
  kFrmSetupToolbar, kFrmFuncNameToMsg, kFrmSendMsg, kFrmOpenWorkspaceFile,
};
// Positions of the debugger table that the main program's tests reach.
enum DebuggerEntry : int { kDebGetVersion = 0, kDebOpenSourceWindow = 1, kDebGo = 10, kDebIsExecuting = 33 };

}  // namespace hq
