// The opening banner and the abort event of the console tools.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace msg {

// The version text in a program's identification string: from the first
// "V" followed by a digit or "x" up to the next blank, tab or end, at most
// 15 characters ("" when there is none).
std::string version_from_ident(const char* ident);

// The three banner lines: "<title> <version> <stamp>\n" (the stamp is
// empty, so the first line ends with a blank), then the rights notice and
// the licensed-material notice, each with its line end.
std::string banner_text(const std::string& title, const std::string& version);

// The rights notice and the licensed-material notice, each with its line
// end: the banner's last two lines in every tool.
std::string notice_lines();

// The banner of every console tool: its title line, the two notices, and
// the version of a reader library when it is asked for; each line with
// its line end. notices 1 keeps the first notice alone (the linker's test
// mode).
std::string banner_lines(std::string_view title_line, const char* reader_version = nullptr, int notices = 2);

// The event named by a first argument that begins with "$$$" ("$$$"
// alone names "MeridaxCtrlC"); nullopt for any other argument.
std::optional<std::string> abort_event_name(const std::string& first_arg);

// When first_arg begins with "$$$", opens the event it names (the rest of
// the argument; "$$$" alone names "MeridaxCtrlC") and starts a thread that
// calls on_abort once the event is signalled. Returns whether the argument
// named an event (it must then be removed from the argument list), whether
// or not the event exists.
bool watch_abort_event(const std::string& first_arg, void (*on_abort)());

}  // namespace msg
