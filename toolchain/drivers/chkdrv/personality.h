// The program's name gives the driver another tool's personality: it then
// reads that tool's options and sources but runs no check.
#pragma once

#include <string_view>

namespace chkdrv {

enum class Personality {
  kChecker = 0,
  kQcc742 = 1,
  kCc513 = 2,
  kCc318 = 3,
  kAnadrv742 = 4,
  kAnadrv513 = 5,
};

// From the program name, lowered and without folder or extension.
Personality personality_of(std::string_view program_name);

// Whether a source with this (lowered) extension is taken; .c, .h and .i
// always; .sc, .asm and .obj under another tool's personality.
bool takes_extension(Personality p, std::string_view extension);

}  // namespace chkdrv
