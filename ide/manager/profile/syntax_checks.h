// The checks the settings dialogs run on the texts a user types for an
// external editor and a user tool: each expands the macros, then walks the
// placeholders, and shows the message of the first fault.
#pragma once

#include <string>
#include <string_view>

// The editor's options: %f (or a FILE macro) once, %l at most once, %x.
// 1, or 0 after 8237, 8238 or 8239.
int ManCheckEditorCommandSyntax(std::string_view text);
// The editor's start folder: %x and the folder macros and parts. 1 when it
// uses a macro or placeholder, 2 for a plain folder, 0 after 8237.
int ManCheckEditorDirectorySyntax(std::string_view text);
// A tool's options: %f %F %X %d %D %e %E %a %x %A. 1, or 0 after 8197.
int ManCheckToolOptionSyntax(std::string_view text);
// A tool's start folder: %d %D %x and the folder macros. 1, 2, or 0 after
// 8197.
int ManCheckToolDirectorySyntax(std::string_view text);
// A tool's plain start folder, as the user-tool and customize-build
// dialogs take it, its macros expanded first: absolute (else 8039), there, or asked about with 8202
// (Yes makes it, and a failure refuses it; No keeps it as typed); a
// folder that cannot be one gets 8041. An empty folder is the tool's
// default. true when the folder may be used.
bool ManCheckRunDirectory(const std::string& text);
