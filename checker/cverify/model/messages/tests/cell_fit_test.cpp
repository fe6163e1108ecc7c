// A cell too wide for its column keeps the longest head that fits with
// "..." after it; one that fits stays whole.
#include "checker/cverify/model/messages/cell_fit.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace cverify::messages
