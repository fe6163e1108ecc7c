// The "#mac" section the analyser's preprocessing step writes: the file
// table (the source as file 0, each included file numbered from 1 in the
// order first met) and one item per macro definition and per use, read
// from the preprocessed text's line markers and the files they name.
#pragma once

#include <string>
#include <vector>

namespace anatools {

// A macro defined outside the sources (-D), which has no line.
struct Predefined {
  std::string name, value;
};

// The section as bytes; `cwd` makes the marker names absolute as the
// front end records them.
std::string build_mac_section(const std::string& preprocessed, const std::string& cwd,
                              const std::vector<Predefined>& predefined);

// True when written whole; a message on standard error otherwise.
bool write_mac_section(const std::string& path, const std::string& bytes);

}  // namespace anatools
