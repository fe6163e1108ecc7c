// The LAN-address program's resources: ids and their English and
// Japanese tables, registered once.
#pragma once

namespace lanaddr::ids {

inline constexpr int kMenu = 100;
inline constexpr int kToolBar = 100;
inline constexpr int kTitle = 57344;

inline constexpr int kCommunication = 3023;
inline constexpr int kRead = 3024;
inline constexpr int kSet = 3026;
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;
inline constexpr int kHelpIndex = 57667;
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;

inline constexpr int kMenuSettings = 1;
inline constexpr int kMenuView = 2;
inline constexpr int kMenuHelp = 3;

inline constexpr int kAboutDialog = 1000;
inline constexpr int kFormDialog = 1001;
inline constexpr int kCommunicationDialog = 1002;

}  // namespace lanaddr::ids

namespace lanaddr {

void register_resources();

}  // namespace lanaddr
