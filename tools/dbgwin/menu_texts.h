// The texts of the host's own menus, in English and Japanese.
#pragma once

inline constexpr int kTextFile = 59001, kTextDebugWindows = 59002, kTextDebug = 59003, kTextSetup = 59004,
                     kTextExit = 59005;
inline constexpr int kCmdExit = 57665;

void DbgwinRegisterMenuTexts();
