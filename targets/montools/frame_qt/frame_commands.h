// What the main frames of the loader program and the LAN-address program
// share: the framework's commands (Exit, the tool and status bars, Help
// Contents) and the user's guide that Help Contents opens.
#pragma once

#include <QMainWindow>
#include <string>

#include "common/ui/model/command.h"

namespace montools {

inline constexpr int kAppExit = 57665;
inline constexpr int kHelpIndex = 57667;
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;

// Where the tool root holds the user's guide.
std::string guide_path(const std::string& tool_root);
// The user's guide where the tool root holds it; empty when it does not.
std::string installed_guide(const std::string& tool_root);

// Exit, the two bars' switches and Help Contents of a frame; Help
// Contents opens the guide (its path, guide_path) at the tool's section
// (its anchor), and without the guide shows the help hook's notice.
void add_frame_commands(ui::CommandTarget& target, QMainWindow* frame, const std::string& guide, const char* section);

}  // namespace montools
