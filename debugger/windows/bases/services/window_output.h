// Text for the command window and the IDE's output window, as the debug
// windows and dialogs hand it on: the core's command output records, the
// window opened first where a record needs one.
#pragma once

#include <string>

int DebCmdWndRequest16(const std::string& text);
int DebCmdWndRequest17(const std::string& text);
int DebCmdWndRequest18(const std::string& text);
int DebCmdWndNewLine();
int DebCmdWndOutputIfOpen(const std::string& text);
int DebCmdWndRequest31(const std::string& text);
// The target's message texts: to the IDE's output window while the
// session echoes there, else to an open command window.
int DebOutputTargetText(const std::string& text);
void DebSetEchoFlag(int value);
int DebGetEchoFlag();
