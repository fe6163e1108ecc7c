// Which optional checks the analyser's language modes and warning levels
// switch on, as data: the check numbers of each mode and each group, and
// the groups of each level. The front end raises its checks by its own
// gates; a check of these tables is then printed only when the set in
// force holds it.
#pragma once

#include <bitset>
#include <cstdint>
#include <span>
#include <vector>

namespace cc {
struct DiagProfile;
struct FrontRun;
}  // namespace cc

namespace ana {

inline constexpr size_t kCheckNumbers = 10000;
using CheckSet = std::bitset<kCheckNumbers>;

// The mode letter as the tables know it: 'A', 'C', 'S', else 'T'.
char mode_row_letter(char language);

// The checks in force for a mode letter, the warning levels applied in
// their order (the -w level and each -zfe=W value, the character after W
// minus '0'), and the two named switches that change them.
struct CheckInputs {
  char language = 'A';
  std::span<const int> levels;
  bool int_checks = false;   // Fint
  bool long_long = false;    // Llonglong
};
CheckSet checks_in_force(const CheckInputs& in);

// True for a number some mode or group of the tables switches.
bool switched_check(uint16_t number);

// The analyser's numbering: the compiler's tables, with the checks of
// the tables dropped while off. `run` is the AnacomRun that keeps the
// levels applied.
void install_check_route(cc::FrontRun& run);

}  // namespace ana
