// Where the IDE's splash puts its lines.
#include "ide/main/splash/splash_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(Splash, TheBlockStandsBottomRightOrAtTheEdge) {
  // 400 - 200 - 10 puts the block at 190, and three lines of 16 + 5 make it 63 high.
  const hq::SplashLayout l = hq::LayOutSplash(400, 300, {200, 100, 150}, 16);
  EXPECT_EQ(l.block_x, 190);
  EXPECT_EQ(l.block_y, 300 - 63);
  EXPECT_EQ(l.x, (std::array<int, 3>{190, 240, 215}));
  EXPECT_EQ(l.y, (std::array<int, 3>{237, 258, 279}));
  // Both limits are passed: 200 + 10 exceeds 205 and 63 exceeds 40, so the block moves to 0, 0.
  const hq::SplashLayout narrow = hq::LayOutSplash(205, 40, {200, 100, 150}, 16);
  EXPECT_EQ(narrow.block_x, 0) << "a picture narrower than the line and 10";
  EXPECT_EQ(narrow.block_y, 0);
  EXPECT_EQ(narrow.x[1], 50);
  EXPECT_DOUBLE_EQ(hq::SplashFontPoints(8), 11.5);
  EXPECT_DOUBLE_EQ(hq::SplashFontPoints(7), 9.0);
}

}  // namespace
