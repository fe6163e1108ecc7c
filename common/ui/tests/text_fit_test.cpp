// The longest head that fits, from any guess: the same answer as a scan,
// in a few tests.
#include "common/ui/model/text_fit.h"

#include <gtest/gtest.h>

namespace {

// Guesses of 0, answer + 1 and length + 5 may lie outside the range, yet the predicate must see no
// n below 1 or above length.
TEST(TextFit, TheLongestFittingHeadFromAnyGuess) {
  for (size_t length : {size_t{0}, size_t{1}, size_t{2}, size_t{7}, size_t{64}, size_t{1000}})
    for (size_t answer = 0; answer <= length; answer += answer < 10 ? 1 : 37)
      for (size_t guess : {size_t{0}, size_t{1}, answer, answer + 1, length, length + 5, size_t{3}}) {
        size_t tests = 0;
        const size_t got = ui::longest_fitting_head(
            length,
            [&](size_t n) {
              ++tests;
              EXPECT_GE(n, 1u);
              EXPECT_LE(n, length);
              return n <= answer;
            },
            guess);
        EXPECT_EQ(got, answer) << length << " " << guess;
        // The limit is 24 tests. As 1000 is below 2^10, that leaves room for widening and then
        // halving, but fails a scan.
        EXPECT_LE(tests, 2u * 11 + 2) << length << " " << answer << " " << guess;
      }
}

TEST(TextFit, AGoodGuessCostsTwoTests) {
  size_t tests = 0;
  const auto fits = [&](size_t n) { return ++tests, n <= 150; };
  // Two tests are the least that prove 150: it fits, and 151 does not.
  EXPECT_EQ(ui::longest_fitting_head(70000, fits, 150), 150u);
  EXPECT_EQ(tests, 2u);
}

}  // namespace
