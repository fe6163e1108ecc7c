// The unroll factor and kind a loop gets from its trip count, its size
// and the unroll settings.
#include <gtest/gtest.h>

#include <ostream>

#include "toolchain/cc/mp/unroll/unroll_factor.h"

namespace cc {
namespace {

// The first four members after the name are the input of ChooseUnrollFactor, the last three its
// expected result. For a refused loop, with ok false, times and kind are placeholders that the
// test doesn't compare.
struct FactorCase {
  const char* name;
  UnrollSettings settings;
  UnrollKind found;  // what the trip count search gave
  // Zero in the rows whose count isn't known at compile time.
  uint32_t trip_count;
  uint32_t size;
  bool ok;
  int32_t times;
  UnrollKind kind;
};

// Makes a failure show the row's name rather than the bytes of the record.
void PrintTo(const FactorCase& c, std::ostream* os) { *os << c.name; }

// Default settings, where the size decides: for 100 trips a size of 60 gives 4, sizes 84 and 125
// give 2, and 126 is refused. With 9 trips the size 60 gives 3, which divides 9.
UnrollSettings computed() { return UnrollSettings{}; }
// A requested factor holds even for a size of 1000. With 5 requested, the trip count picks the
// kind: 100 divides evenly, 16 is 3 * 5 + 1 and gets the plus-one form, 12 is 2 * 5 + 2 and needs
// a remainder, and 7 runs the unrolled body once with 2 left over. With 6 trips the factor rises
// to 6 and the loop is unrolled fully.
UnrollSettings count(int32_t n) {
  UnrollSettings s;
  s.count = n;
  return s;
}
// Takes the settings by value and returns the changed copy, so calls can be nested to set several
// fields, as the row with both a budget and an adjustment does.
UnrollSettings with(UnrollSettings s, int32_t UnrollSettings::*field, int32_t v) {
  s.*field = v;
  // A budget counts as given only with this flag set, and the factor cap depends on that. Setting
  // the field alone would not exercise the uncapped path.
  if (field == &UnrollSettings::budget) s.budget_given = true;
  return s;
}

class Factor : public ::testing::TestWithParam<FactorCase> {};

TEST_P(Factor, FollowsTheTable) {
  const FactorCase& c = GetParam();
  const UnrollFactor f = ChooseUnrollFactor(c.settings, c.found, c.trip_count, c.size);
  EXPECT_EQ(f.ok, c.ok);
  // Nothing further is promised about a refused factor, so its other fields are left alone.
  if (!c.ok) return;
  EXPECT_EQ(f.times, c.times);
  EXPECT_EQ(f.kind, c.kind);
  // These kinds have no constant trip count, and the result must say so with 0.
  if (c.kind == kUnrollUnknownCount || c.kind == kUnrollUncounted) {
    EXPECT_EQ(f.trip_count, 0u);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Factor, ::testing::Values(
    FactorCase{"trip_count_one", computed(), kUnrollFull, 1, 10, true, 1, kUnrollFull},
    FactorCase{"sixty_by_hundred", computed(), kUnrollFull, 100, 60, true, 4, kUnrollDivisible},
    FactorCase{"sixty_by_nine", computed(), kUnrollFull, 9, 60, true, 3, kUnrollDivisible},
    FactorCase{"over_125_too_much", computed(), kUnrollFull, 100, 126, false, 0, kUnrollNone},
    FactorCase{"size_84_two", computed(), kUnrollFull, 100, 84, true, 2, kUnrollDivisible},
    FactorCase{"size_125_two", computed(), kUnrollFull, 100, 125, true, 2, kUnrollDivisible},
    FactorCase{"u_alone_divides", count(5), kUnrollFull, 100, 1000, true, 5, kUnrollDivisible},
    FactorCase{"u_alone_six_full", count(5), kUnrollFull, 6, 1000, true, 6, kUnrollFull},
    FactorCase{"u_alone_five_full", count(5), kUnrollFull, 5, 10, true, 5, kUnrollFull},
    FactorCase{"u_alone_seven_once", count(5), kUnrollFull, 7, 10, true, 5, kUnrollOnceWithRemainder},
    FactorCase{"u_alone_plus_one", count(5), kUnrollFull, 16, 10, true, 5, kUnrollPlusOne},
    FactorCase{"u_alone_remainder", count(5), kUnrollFull, 12, 10, true, 5, kUnrollWithRemainder},
    FactorCase{"u_below_trip_full", count(5), kUnrollFull, 3, 10, true, 3, kUnrollFull},
    FactorCase{"variable_counter", computed(), kUnrollUnknownCount, 0, 10, true, 3, kUnrollUnknownCount},
    FactorCase{"variable_counter_i2", with(computed(), &UnrollSettings::nocount_limit, 2), kUnrollUnknownCount, 0, 10,
               true, 2, kUnrollUnknownCount},
    FactorCase{"variable_counter_u4", count(4), kUnrollUnknownCount, 0, 10, true, 4, kUnrollUnknownCount},
    FactorCase{"uncounted", computed(), kUnrollUncounted, 0, 10, true, 3, kUnrollUncounted},
    FactorCase{"budget_by_size", with(computed(), &UnrollSettings::flags, kUnrollBudgetFactor), kUnrollFull, 100, 50,
               true, 5, kUnrollDivisible},
    FactorCase{"budget_by_size_empty", with(computed(), &UnrollSettings::flags, kUnrollBudgetFactor), kUnrollFull, 100,
               0, false, 0, kUnrollNone},
    // With h given the factor is not capped: 100 / 10, then 5 for T = 100,
    // then the adjustment.
    FactorCase{"budget_given_adjusted", with(with(computed(), &UnrollSettings::budget, 100), &UnrollSettings::adjust, 1),
               kUnrollFull, 100, 10, true, 6, kUnrollWithRemainder},
    FactorCase{"huge_body", computed(), kUnrollFull, 100, 6000, false, 0, kUnrollNone},
    FactorCase{"forced_full", with(count(4), &UnrollSettings::mode, 1), kUnrollFull, 20, 10, true, 20, kUnrollFull},
    FactorCase{"forced_full_too_big", with(count(4), &UnrollSettings::mode, 1), kUnrollFull, 20, 400, true, 4,
               kUnrollDivisible},
    FactorCase{"forced_divisible", with(count(5), &UnrollSettings::mode, 2), kUnrollFull, 12, 10, true, 6,
               kUnrollDivisible},
    FactorCase{"forced_not_for_variable", with(count(4), &UnrollSettings::mode, 1), kUnrollUnknownCount, 0, 10, true, 4,
               kUnrollUnknownCount},
    FactorCase{"refused_kind", computed(), kUnrollNone, 10, 10, false, 0, kUnrollNone}));
// clang-format on

struct NearCase {
  // The trip count, the factor aimed at and the factor expected.
  int32_t t, n, want;
};

TEST(NearDivisor, PicksTheClosestFactor) {
  // The result may lie above the aim: 5 near 4 gives 5. Ties go to the smaller factor in these
  // rows: for 12 near 5, both 4 and 6 are one away and 4 is wanted; for 7 near 4, both 1 and 7 are
  // three away and 1 is wanted.
  const NearCase cases[] = {{9, 4, 3}, {5, 4, 5}, {13, 5, 3}, {7, 4, 1}, {12, 5, 4}, {14, 5, 2}, {7, 6, 7}, {10, 1, 1}};
  for (const NearCase& c : cases) EXPECT_EQ(NearDivisor(c.t, c.n), c.want) << c.t << " near " << c.n;
}

}  // namespace
}  // namespace cc
