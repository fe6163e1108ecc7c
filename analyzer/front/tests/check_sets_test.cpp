/*
 * Checks which numbered checks are in force for a language mode, a list of warning levels and two
 * switches. One table drives the first test: each row goes through checks_in_force and a single
 * check number is looked up in the result. The second test asks which numbers can be switched at
 * all.
 */
#include "analyzer/front/check_sets.h"

#include <gtest/gtest.h>

#include <vector>

namespace ana {
namespace {

// Letter levels use the same character-minus-zero step as digits: 'a' gives 97 - 48 = 49, well
// clear of the levels 0 to 9.
constexpr int kWa = 'a' - '0', kWn = 'n' - '0', kWt = 't' - '0';

// The two switches default to off, so a row names them only when it needs them; levels are kept in
// the order given, which matters when a later one undoes an earlier one.
struct Case {
  const char* what;
  char mode;
  std::vector<int> levels;
  uint16_t check;
  bool on;
  bool int_checks = false;
  bool long_long = false;
};

TEST(CheckSets, ModesAndLevels) {
  const Case cases[] = {
      {"A has long long", 'A', {}, 3011, true},
      {"A without the definition check", 'A', {}, 2556, false},
      {"S has the definition check", 'S', {}, 2556, true},
      {"T is S without it", 'X', {}, 2556, false},
      {"T keeps S's promotion check", 'X', {}, 2409, true},
      {"C reports __far", 'C', {}, 3524, true},
      {"A does not", 'A', {}, 3524, false},
      {"A and C share the static-use check", 'C', {}, 2462, true},
      {"S has not the static-use check", 'S', {}, 2462, false},
      {"GX on without a level", 'A', {}, 2791, true},
      {"level 4 without G7", 'A', {4}, 4117, false},
      {"level 4 with G4", 'A', {4}, 2760, true},
      {"level 7 with G7", 'A', {7}, 4117, true},
      {"level 3 without G4", 'A', {3}, 2760, false},
      {"Wa has G4", 'A', {kWa}, 2760, true},
      {"Wa not G5", 'A', {kWa}, 2410, false},
      {"Wn takes GX off", 'A', {kWn}, 2451, false},
      {"a later level 5 brings it back", 'A', {kWn, 5}, 2451, true},
      {"Wn then Wa too", 'A', {kWn, kWa}, 3089, true},
      {"Wn adds nothing else", 'A', {kWn}, 3031, false},
      {"Wt adds 3204", 'A', {kWt}, 3204, true},
      {"Wt not the rest of G1", 'A', {kWt}, 3031, false},
      {"unknown level", 'A', {9}, 3031, false},
      {"levels add to the mode", 'S', {1}, 2556, true},
      {"Fint", 'A', {}, 4063, true, true},
      {"Llonglong", 'A', {}, 3036, false, false, true},
  };
  for (const Case& c : cases) {
    const CheckSet set = checks_in_force({.language = c.mode, .levels = c.levels, .int_checks = c.int_checks,
                                          .long_long = c.long_long});
    // A failed expectation does not stop the loop, and the row's text tells which case it was.
    EXPECT_EQ(set.test(c.check), c.on) << c.what;
  }
}

TEST(CheckSets, OnlyTheTablesNumbersAreSwitched) {
  EXPECT_TRUE(switched_check(2451));
  EXPECT_TRUE(switched_check(4117));
  EXPECT_FALSE(switched_check(4086));  // an error no mode switches
  EXPECT_FALSE(switched_check(3205 + 1));
  // The largest number a uint16_t can hold.
  EXPECT_FALSE(switched_check(65535));
}

}  // namespace
}  // namespace ana
