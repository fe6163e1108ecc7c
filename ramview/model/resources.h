// The viewer's string, command, menu and tool-bar tables, registered with
// the UI layer once at start-up.
#pragma once

#include <string>
#include <string_view>

namespace ramview {

void register_resources();

// The text of a string id in the current language.
std::string_view str(int id);
// A string of the table with every "%d" replaced by n.
std::string str_with(int id, long long n);

// The text of a menu item id (the command's "&Text\tAccel").
inline constexpr int kMenuTextBase = 100000;
inline constexpr int kPopupFile = 200001;
inline constexpr int kPopupView = 200002;
inline constexpr int kPopupSearch = 200003;
inline constexpr int kPopupHelp = 200004;
inline constexpr int kPopupContext = 200005;

}  // namespace ramview
