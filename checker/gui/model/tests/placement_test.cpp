/*
 * Tests how a window placement is parsed from ten comma-separated numbers, written back as text,
 * built from a position and size, and judged against the screens present.
 */
#include "checker/gui/model/placement.h"

#include <gtest/gtest.h>

namespace cverify {
namespace {

TEST(Placement, OnlyTenSaneNumbersParse) {
  const auto p = parse_placement("0,3,-1,-1,-8,-8,10,20,810,620");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->show, 3u);
  EXPECT_EQ(p->left, 10);
  EXPECT_EQ(p->bottom, 620);
  EXPECT_EQ(format_placement(*p), "0,3,-1,-1,-8,-8,10,20,810,620");
  // Refused in turn: empty text, nine numbers, eleven, a letter, a right edge left of the left one
  // (810 to 10), a coordinate far too large, and an empty field.
  for (const char* bad : {"", "0,1,-1,-1,-1,-1,10,20,810", "0,1,-1,-1,-1,-1,10,20,810,620,5", "0,1,a,-1,-1,-1,10,20,810,620",
                          "0,1,-1,-1,-1,-1,810,20,10,620", "0,1,-1,-1,-1,-1,0,0,100000000,600", "0,1,,-1,-1,-1,1,2,3,4"})
    EXPECT_FALSE(parse_placement(bad)) << bad;
}

TEST(Placement, OnlyAWindowAPersonCanWorkInIsRestored) {
  // Screens are left, top, width and height, so the second spans x 1280 to 2080. The window at
  // 1180 shows 1280 - 1180 = 100 columns on the first screen and passes. The size limit is 200 by
  // 150: 199 wide or 149 high fails.
  const std::vector<ScreenArea> screens = {{0, 0, 1280, 1024}, {1280, 0, 800, 600}};
  struct Case {
    int left, top, right, bottom;
    bool usable;
  } cases[] = {
      {10, 20, 810, 620, true},        // on the first screen
      {1300, 10, 1700, 400, true},     // on the second
      {1180, 0, 1580, 300, true},      // across both, 100 wide on the first
      {1181, 965, 1500, 1200, false},  // 99 by 59 on the first, off the second
      {-700, 100, -100, 500, false},   // off every screen
      {10, 10, 209, 400, false},       // too narrow
      {10, 10, 400, 159, false},       // too low
      {10, 10, 210, 160, true},        // just big enough
  };
  for (const Case& c : cases) {
    Placement p;
    p.left = c.left;
    p.top = c.top;
    p.right = c.right;
    p.bottom = c.bottom;
    EXPECT_EQ(placement_usable(p, screens), c.usable) << c.left << "," << c.top << "," << c.right << "," << c.bottom;
  }
  // With no screen at all, no placement is usable.
  EXPECT_FALSE(placement_usable(placement_of(false, 0, 0, 800, 600), {}));
  // placement_of takes a width and height but stores edges: 10 + 800 = 810 and 20 + 600 = 620. Its
  // flag selects show 3, else 1.
  EXPECT_EQ(format_placement(placement_of(true, 10, 20, 800, 600)), "0,3,-1,-1,-1,-1,10,20,810,620");
  EXPECT_EQ(placement_of(false, 10, 20, 800, 600).show, 1u);
}

}  // namespace
}  // namespace cverify
