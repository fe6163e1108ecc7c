/*
 * Checks the text form of a window placement, ten numbers separated by commas, in both directions,
 * and how it is made from a window's position and size.
 */
#include "checker/cverify/model/placement.h"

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
  // Refused are too few or too many numbers, a letter, an empty field, a left edge beyond the
  // right one and a huge coordinate.
  for (const char* bad : {"", "0,1,-1,-1,-1,-1,10,20,810", "0,1,-1,-1,-1,-1,10,20,810,620,5", "0,1,a,-1,-1,-1,10,20,810,620",
                          "0,1,-1,-1,-1,-1,810,20,10,620", "0,1,-1,-1,-1,-1,0,0,100000000,600", "0,1,,-1,-1,-1,1,2,3,4"})
    EXPECT_FALSE(parse_placement(bad)) << bad;
}

TEST(Placement, WhatIsSavedOfAWindow) {
  // Edges are stored, not sizes: 10 + 800 = 810 and 20 + 600 = 620.
  EXPECT_EQ(format_placement(placement_of(true, 10, 20, 800, 600)), "0,3,-1,-1,-1,-1,10,20,810,620");
  EXPECT_EQ(placement_of(false, 10, 20, 800, 600).show, 1u);
}

}  // namespace
}  // namespace cverify
