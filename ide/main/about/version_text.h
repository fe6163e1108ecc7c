// Version numbers as the IDE writes them ("V01L06R00", "V02L05") and the
// product line that the splash and the version report open with.
#pragma once

#include <string>

namespace hq {

struct VersionRecord;

// The fourth number not 0: "V%02dL%02d"; otherwise "V%02dL%02dR%02d".
std::string VersionText(const int version[4]);
std::string VersionText(const VersionRecord& record);
// The main program's own file's version text.
std::string ProgramVersionText();
// "Z4QN-16 Family MERIDAX Duzidazed V..".
std::string ProductLine();

}  // namespace hq
