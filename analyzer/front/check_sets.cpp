/*
 * Works out which optional checks are in force and drops the messages of the others.
 * checks_in_force builds the set from the mode's row, the groups the levels leave on and the two
 * named switches. `route` consults it for warnings and informational messages whose number the
 * tables hold. install_check_route ties `route` to the run's diagnostics and records each level as
 * it is applied, which is the list checks_in_force later replays.
 */
#include "analyzer/front/check_sets.h"

#include <array>

#include "analyzer/front/anacom_run.h"
#include "toolchain/cc/common/diag.h"
#include "toolchain/cc/common/number_tables.h"

namespace ana {

namespace {

// The checks that mode A and mode C both start from.
constexpr uint16_t kCommonChecks[] = {4090, 2083, 2812, 3062, 3410, 4067, 2462};
constexpr uint16_t kModeAChecks[] = {3011, 3036, 4058, 4059};
constexpr uint16_t kModeSChecks[] = {2409, 2523, 2444, 4090, 3011, 3036, 2083, 2812, 2615, 2556,
                                     3062, 3410, 4067, 3240, 2408, 4058, 4059, 2584};
constexpr uint16_t kModeCChecks[] = {3512, 3513, 3514, 3525, 3524, 3526, 3532, 3537, 2048, 3011, 3036, 2834,
                                     2083, 2812, 3003, 3004, 2431, 2615, 2556, 2483, 4250, 2832, 4120, 3071,
                                     4058, 4059, 1971, 4123, 2790, 2072, 2622, 2463, 2040, 4056, 4057};

// A mode's set is built in field order, so `left_out` wins over both the common and the added
// checks.
struct ModeRow {
  char letter;
  bool common;                       // starts from the common set
  std::span<const uint16_t> checks;  // added
  uint16_t left_out;                 // taken out again (0: none)
};
constexpr ModeRow kModes[] = {
    {'A', true, kModeAChecks, 0},
    {'C', true, kModeCChecks, 0},
    {'S', false, kModeSChecks, 0},
    {'T', false, kModeSChecks, 2556},  // mode S without the definition check
};

constexpr uint16_t kG1[] = {3031, 3208, 2812, 4058, 4059, 3099, 3204, 3214};
constexpr uint16_t kG2[] = {2034, 2990, 4202, 3062, 3410, 4123, 2523, 2761, 2462, 2463};
constexpr uint16_t kG3[] = {2032, 4090, 3004, 3203, 2740, 2741, 3201};
constexpr uint16_t kG4[] = {2760, 2991, 2610, 2569, 2612, 2048, 2556, 3205,
                            3211, 4067, 2455, 3242, 4053, 4065, 2566};
constexpr uint16_t kG5[] = {2409, 2410, 4054, 3098, 2584, 2036};
constexpr uint16_t kG6[] = {3219, 4062, 4066, 4063, 2072, 2622, 2026};
constexpr uint16_t kG7[] = {4117};
constexpr uint16_t kGX[] = {2791, 2451, 3089};

// Group bits: G1 to G7 are bits 0 to 6, GX bit 7.
constexpr uint8_t kGroupX = 0x80;
struct GroupRow {
  uint8_t bit;
  std::span<const uint16_t> checks;
};
constexpr GroupRow kGroups[] = {{0x01, kG1}, {0x02, kG2}, {0x04, kG3}, {0x08, kG4},
                                {0x10, kG5}, {0x20, kG6}, {0x40, kG7}, {kGroupX, kGX}};

constexpr uint16_t kLevelNChecks[] = {4067};
constexpr uint16_t kLevelTChecks[] = {3099, 3204};
// `on` and `off` change a running mask that later levels can change again, while `checks` go
// straight into the set and no later level takes them out.
struct LevelRow {
  int value;  // the character after W minus '0'
  uint8_t on;   // groups switched on
  uint8_t off;  // groups switched off
  std::span<const uint16_t> checks;
};
// The digits are cumulative: 3 gives 0x07, groups 1 to 3. Letters cannot collide with them, as 'a'
// - '0' is 97 - 48 = 49.
constexpr LevelRow kLevels[] = {
    {1, 0x01, 0, {}},
    {2, 0x03, 0, {}},
    {3, 0x07, 0, {}},
    {4, 0x0F, 0, {}},
    {5, 0x1F | kGroupX, 0, {}},
    {6, 0x3F | kGroupX, 0, {}},
    {7, 0x7F | kGroupX, 0, {}},
    {'a' - '0', 0x0F | kGroupX, 0, {}},
    {'n' - '0', 0, kGroupX, kLevelNChecks},
    {'t' - '0', 0, 0, kLevelTChecks},
};

// Fint's handler and the Llonglong set-up step.
constexpr uint16_t kIntChecks[] = {4062, 4066, 4063};
constexpr uint16_t kLongLongChecks[] = {3011, 3036};

// Numbers must stay below kCheckNumbers, because bitset::set throws beyond its size.
void add(CheckSet& set, std::span<const uint16_t> checks) {
  for (uint16_t n : checks) set.set(n);
}

// The union of the tables, whatever the mode. kLongLongChecks needs no line of its own, as mode
// A's checks already hold both numbers; 2556 stays in although mode T leaves it out.
CheckSet every_switched_check() {
  CheckSet all;
  add(all, kCommonChecks);
  for (const ModeRow& m : kModes) add(all, m.checks);
  for (const GroupRow& g : kGroups) add(all, g.checks);
  for (const LevelRow& l : kLevels) add(all, l.checks);
  add(all, kIntChecks);
  return all;
}

// An empty route leaves the message to the default handling. The set is built anew for each
// message that gets past the first test, so a level or switch applied between two messages counts
// at once.
cc::DiagRoute route(const void* context, char severity, uint16_t number) {
  if ((severity != 'W' && severity != 'I') || !switched_check(number)) return {};
  const auto& run = *static_cast<const AnacomRun*>(context);
  const CheckSet set = checks_in_force({.language = run.opt.language,
                                        .levels = run.levels,
                                        .int_checks = run.sw[cc::Named::kInt] != 0,
                                        .long_long = run.sw[cc::Named::kLongLong] != 0});
  if (set.test(number)) return {};
  return {.action = cc::DiagRoute::Action::kDrop};
}

}  // namespace

char mode_row_letter(char language) {
  switch (language) {
    case 0:
    case 'A': return 'A';
    case 'C': return 'C';
    case 'S': return 'S';
    // Any other letter lands on row T, so the search through kModes always finds a row.
    default: return 'T';
  }
}

CheckSet checks_in_force(const CheckInputs& in) {
  CheckSet set;
  const char letter = mode_row_letter(in.language);
  for (const ModeRow& m : kModes) {
    if (m.letter != letter) continue;
    if (m.common) add(set, kCommonChecks);
    add(set, m.checks);
    if (m.left_out) set.reset(m.left_out);
  }
  uint8_t groups = kGroupX;  // on until Wn
  for (int level : in.levels) {
    for (const LevelRow& l : kLevels) {
      if (l.value != level) continue;
      // `off` is applied after `on`, and lower levels do not undo higher ones: W3 then W1 gives
      // 0x80 | 0x07 | 0x01 = 0x87, and a following Wn leaves 0x07.
      groups = static_cast<uint8_t>((groups | l.on) & ~l.off);
      add(set, l.checks);
    }
  }
  for (const GroupRow& g : kGroups)
    if (groups & g.bit) add(set, g.checks);
  if (in.int_checks) add(set, kIntChecks);
  // Has to come after the modes: every row puts 3011 and 3036 in, so an earlier reset would be
  // undone.
  if (in.long_long)
    for (uint16_t n : kLongLongChecks) set.reset(n);
  return set;
}

bool switched_check(uint16_t number) {
  static const CheckSet all = every_switched_check();
  // The range test goes first, since bitset::test throws for a number of 10000 or more and a
  // uint16_t can hold up to 65535.
  return number < kCheckNumbers && all.test(number);
}

void install_check_route(cc::FrontRun& front) {
  // Valid only when the FrontRun is the base of an AnacomRun; the cast does not check it.
  auto& run = static_cast<AnacomRun&>(front);
  run.numbering = {.warnings = cc::kWarningNumbers,
                   .warning_count = std::size(cc::kWarningNumbers),
                   .errors = cc::kErrorNumbers,
                   .error_count = std::size(cc::kErrorNumbers),
                   .infos = cc::kInfoNumbers,
                   .info_count = std::size(cc::kInfoNumbers),
                   .route = route,
                   .context = &run};
  // The diagnostics get a pointer into the run, and the profile's context points back at it, so
  // the run must stay at its address from here on.
  run.diag.set_profile(&run.numbering);
  run.profile.warning_level_set = [](cc::FrontRun& f, int level) {
    static_cast<AnacomRun&>(f).levels.push_back(level);
    // The compiler's gates know no Wa: its groups are raised here.
    if (level == 'a' - '0') f.sw.warning_groups |= 0x0F;
  };
}

}  // namespace ana
