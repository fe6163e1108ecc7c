// Where the manager finds the series' tools and their data: the program
// of a tool kind along the manager's own PATH, and the series library
// folder of the tool-line root with its CPU-information file.
#pragma once

#include <string>

// program = the program of the tool kind (for the converter, kind 4, the
// program of the output format; -1 is none) as found along the PATH the
// manager hands its tools, as a full path; the bare name when no folder
// holds it, empty when the kind has no program (nothing is searched then).
void ManFindToolInPath(int kind, std::string& program, int converter_format = -1);

// The series library folder of the tool-line root ("<root>/lib/513/").
std::string ManGetToolInstallDir();
// The CPU-information file the series installs ("513.csv").
std::string ManGetDefaultCpuInfoFileName();
// The two joined: the file a project uses unless it names another.
std::string ManGetDefaultCpuInfoFile();
