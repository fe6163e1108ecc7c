// The manager keeps its command lines as texts (it builds, echoes and
// stores them so); a program is started with an argument vector and never
// through a shell. This is the one rule by which such a text becomes the
// vector, for every runner of the manager's commands.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Blanks and tabs separate the words. A double quote opens a quoted part
// and the next one closes it; blanks inside belong to the word, and the
// quotes themselves are dropped. A backslash is an ordinary character (a
// path a user typed keeps its "\"), and an empty quoted part ("") is an
// empty argument. Nothing is expanded, globbed or looked up: "$HOME", "*"
// and ";" reach the program as they stand.
std::vector<std::string> ManSplitCommandText(std::string_view text);
