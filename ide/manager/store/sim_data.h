// The series defaults file of tool options ("uxman513.dat" in the
// tool-line root's lib/513/): the configuration-level entry of a kind.
#pragma once

#include <string>

// 0 and the two texts; -1 when the file cannot be opened; -2 without an
// entry of the kind.
int ManReadDataFileDefaults(const std::string& path, int kind, std::string& option, std::string& additional);
// The defaults file of the series, when the tool-line root has one.
std::string ManDataFileDefaultsPath();
// At start: the series' default tool options taken from its defaults
// file, looked for in the tool-line root's library folder, then in the
// one beside the program's folder. The number of kinds taken, or -1
// without a file (the built-in defaults stand).
int ManLoadSeriesDefaults();
