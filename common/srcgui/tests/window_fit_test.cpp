#include "common/srcgui/model/window_fit.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowFit, OnlyAWindowAPersonCanWorkInComesBack) {
  const std::vector<srcgui::Rect> screens = {{0, 0, 1280, 1024}, {1280, 0, 2080, 600}};
  struct Case {
    srcgui::Rect window;
    bool fits;
  } cases[] = {
      {{10, 20, 810, 620}, true},        // on the first screen
      {{1300, 10, 1700, 400}, true},     // on the second
      {{1180, 0, 1580, 300}, true},      // across both, 100 wide on the first
      {{1181, 965, 1500, 1200}, false},  // 99 by 59 on the first, off the second
      {{-700, 100, -100, 500}, false},   // off every screen
      {{10, 10, 209, 400}, false},       // too narrow
      {{10, 10, 400, 159}, false},       // too low
      {{10, 10, 210, 160}, true},        // just big enough
  };
  for (const Case& c : cases)
    EXPECT_EQ(srcgui::window_fits_screens(c.window, screens), c.fits)
        << c.window.left << "," << c.window.top << "," << c.window.right << "," << c.window.bottom;
  EXPECT_FALSE(srcgui::window_fits_screens({0, 0, 800, 600}, {}));
}

}  // namespace
