// A cell too wide for its column keeps the longest head that fits with
// "..." after it; one that fits stays whole.
#include "checker/cverify/model/messages/cell_fit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace cverify::messages {
namespace {

TEST(CellFit, TheLongestHeadThatFitsWithTheEllipsis) {
  // Every character 10 wide, the ellipsis 9.
  const auto width = [](size_t n) { return static_cast<int>(n) * 10; };
  struct Case {
    size_t length;
    int column, offset;
    size_t kept;
  } const cases[] = {
      {5, 54, 4, 5},   // 50 + 4 fits whole
      {5, 53, 4, 4},   // one short of whole: 40 + 4 + 9
      {5, 30, 12, 1},  // nothing but the first character fits: it is kept
      {0, 0, 12, 0},
      {8, 61, 12, 4},  // 40 + 12 + 9 = 61
  };
  for (const Case& c : cases) EXPECT_EQ(FitCellLength(c.length, c.column, c.offset, 9, width), c.kept) << c.column;
}

// A finding's text of many thousands of characters is fitted at every
// paint: a few dozen measures of short heads, not one a character.
TEST(CellFit, ALongTextIsFittedInAFewShortMeasures) {
  size_t calls = 0, longest = 0;
  const auto width = [&](size_t n) {
    ++calls;
    longest = std::max(longest, n);
    return static_cast<int>(n) * 10;
  };
  for (const size_t length : {size_t{12000}, size_t{70000}, size_t{1} << 24}) {
    calls = longest = 0;
    EXPECT_EQ(FitCellLength(length, 500, 12, 9, width), 47u) << length;  // 470 + 12 + 9 <= 500
    EXPECT_LE(calls, 40u) << length;
    EXPECT_LE(longest, 128u) << length;
  }
  // A text that fits is measured whole once it is reached.
  calls = longest = 0;
  EXPECT_EQ(FitCellLength(48, 500, 12, 9, width), 48u);
  EXPECT_EQ(longest, 48u);
  EXPECT_LE(calls, 12u);
}

}  // namespace
}  // namespace cverify::messages
