// The series defaults file of tool options ("uxman513.dat" in the
// tool-line root's lib/513/): the configuration-level entry of a kind.
#pragma once

#include <string>

// 0 and the two texts; -1 when the file cannot be opened; -2 without an
// entry of the kind.
int ManReadDataFileDefaults(const std::string& path, int kind, std::string& option, std::string& additional);
// The defaults file of the series, when the tool-line root has one.
std::string ManDataFileDefaultsPath();
