// The texts of the host's own menus, in English and Japanese.
#pragma once

inline constexpr int kTextFile = 59001, kTextDebugWindows = 59002, kTextDebug = 59003, kTextSetup = 59004,
                     kTextExit = 59005, kTextEdit = 59006, kTextProperties = 59007, kTextBookmarks = 59008;
inline constexpr int kCmdExit = 57665;
// The IDE's edit commands that reach the debugger: the active debug
// window's properties and its bookmarks.
inline constexpr int kCmdEditProperties = 57666, kCmdEditBookmarks = 57667;
// The debugger's file commands dbgwin's File menu shows, their texts
// under their own ids.
inline constexpr int kFileCommands[] = {35200, 35202, 35203, 35211};

void DbgwinRegisterMenuTexts();
