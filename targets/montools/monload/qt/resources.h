// The loader program's resources: string, command, menu and tool-bar ids
// and their English tables, registered once.
#pragma once

namespace monload::ids {

inline constexpr int kRegistryKey = 130;
inline constexpr int kMenu = 128;
inline constexpr int kToolBar = 128;
inline constexpr int kFileFilter = 9007;
inline constexpr int kTitle = 9008;
inline constexpr int kAppName = 57344;

inline constexpr int kLoadStart = 32768;
inline constexpr int kSelectFile = 32769;
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;
inline constexpr int kHelpIndex = 57667;
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;
// The recent-file entries of the File menu, one id each.
inline constexpr int kRecentFirst = 57616;

inline constexpr int kMenuFile = 1;
inline constexpr int kMenuView = 2;
inline constexpr int kMenuHelp = 3;

// Templates of the program's dialogs.
inline constexpr int kAboutDialog = 1000;
inline constexpr int kCompleteDialog = 1003;
inline constexpr int kProgressDialog = 1004;
inline constexpr int kWaitDialog = 1005;

}  // namespace monload::ids

namespace monload {

// The program's tables into the UI layer's registries, and its icons.
void register_resources();

}  // namespace monload
