/*
 * Looks up which tool the driver poses as and which source extensions that tool takes.
 */
#include "toolchain/drivers/chkdrv/personality.h"

#include <iterator>

namespace chkdrv {
namespace {

struct PersonalityRow {
  std::string_view program;
  Personality personality;
};

inline constexpr PersonalityRow kPersonalities[] = {
    {"qcc742", Personality::kQcc742},       {"cc513", Personality::kCc513},
    {"cc318", Personality::kCc318},         {"anadrv742", Personality::kAnadrv742},
    {"anadrv513", Personality::kAnadrv513},
};
// Has to be changed together with the table.
static_assert(std::size(kPersonalities) == 5);

}  // namespace

Personality personality_of(std::string_view program_name) {
  // The match is exact, so "CC513" falls through to the checker.
  for (const PersonalityRow& row : kPersonalities)
    if (row.program == program_name) return row.personality;
  return Personality::kChecker;
}

bool takes_extension(Personality p, std::string_view extension) {
  // Extensions come without their dot; an empty one is refused under each personality.
  if (extension == "c" || extension == "h" || extension == "i") return true;
  return p != Personality::kChecker && (extension == "sc" || extension == "asm" || extension == "obj");
}

}  // namespace chkdrv
