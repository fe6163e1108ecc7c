// The version line a tool program prints, for the About box.
#pragma once

#include <string>

// out = the first line program prints for the version switch of the tool
// kind (0 to 4), trimmed: 1, or 0 with out empty when the program prints
// none, one beginning with "*", or cannot run, and when another long
// operation holds the builder's slot (the About box then shows its fixed
// name).
int ManGetToolVersionText(int kind, const std::string& program, std::string& out);
