// A project's data file of tool options, and the series defaults file
// of the same form ("uxman513.dat" in the tool-line root's lib/513/):
// the configuration-level entry of a kind.
#pragma once

#include <string>

class CManProject;

// The tool-option entries from the project's data file (mode 1 finds
// members by full path, else by file name): 1, or 0.
int ManReadSimDataFile(CManProject& project, int mode);
// The entries into target, in the current form (form 1) or the
// single-configuration form (0): 1, or 0.
int ManWriteSimDataFile(CManProject& project, const std::string& target, int form);
// 1 when an entry (of every configuration, or of the current one in
// the older format) was stamped after the data file was last seen on
// disk: the file no longer holds it.
int ManIsOptionDataNewer(CManProject& project);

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
