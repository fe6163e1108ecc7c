// The kinds of the manager's environment variables: how a new value is
// checked, and the help text each variable's description key stands for.
#pragma once

#include <string>
#include <string_view>

struct ManEnvEntry;

// "%(MULTIDIR)": every folder of the list must exist, or the user sets a
// missing one anyway (8189); "%(SINGLEDIR)": one folder (8190 for a list);
// "%(KEYWORD),<words>": one of the words without case, "%(NULL)" standing
// for an empty value (8191); any other kind takes every value. 1 when the
// value is taken. PATH's folders are separated by ":", every other list's
// by ";".
int ManCheckEnvEntryValue(const ManEnvEntry& entry, std::string_view value);
// The help text of the entry's description key; an unknown key is itself
// the text.
std::string ManGetEnvEntryDescription(const ManEnvEntry& entry);
