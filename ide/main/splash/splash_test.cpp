// The splash's rules over a recording view.
#include "ide/main/splash/splash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes down the callbacks in the order they come; makes is the answer of show, so a test can
// play a window that fails.
struct Recorder {
  std::vector<std::string> calls;
  bool makes = true;
  // The callbacks hold a pointer to this recorder, which must therefore outlive the splash's use
  // of them.
  hq::Splash::View view() {
    return {[this] { return calls.push_back("show"), makes; }, [this] { calls.push_back("hide"); },
            [this] { calls.push_back("repaint"); }};
  }
};

TEST(Splash, ShowsOnceWhenEnabledAndAnyPressClosesItWithoutTakingThePress) {
  hq::Splash s;
  Recorder r;
  s.set_view(r.view());
  s.Show();
  EXPECT_TRUE(r.calls.empty()) << "not enabled";
  s.Enable(true);
  s.Show();
  // The second Show() must not reach the view, so "show" is recorded once.
  s.Show();
  s.Repaint();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"show", "repaint"}));
  EXPECT_FALSE(s.FilterInput(0x200)) << "a mouse move";
  EXPECT_TRUE(s.shown());
  // Disabling does not close a shown splash.
  s.Enable(false);
  EXPECT_TRUE(s.shown());
  for (const int m : hq::kSplashClosingMessages) {
    // The splash was disabled and each closing message hides it, so every round enables and shows
    // it again.
    s.Enable(true);
    s.Show();
    EXPECT_FALSE(s.FilterInput(m)) << "the press goes on to its target";
    EXPECT_FALSE(s.shown()) << m;
  }
  r.calls.clear();
  // With nothing shown even a closing message must not call hide a second time.
  EXPECT_FALSE(s.FilterInput(0x100));
  s.Repaint();
  EXPECT_TRUE(r.calls.empty()) << "nothing is shown any more";
}

TEST(Splash, AWindowThatCannotBeMadeLeavesNoSplash) {
  hq::Splash s;
  Recorder r;
  r.makes = false;
  s.set_view(r.view());
  s.Enable(true);
  s.Show();
  EXPECT_FALSE(s.shown());
  // Hiding after a failed show must not call the view either: "show" stays the only entry.
  s.Hide();
  EXPECT_EQ(r.calls, std::vector<std::string>{"show"});
}

TEST(Splash, TheBlockStandsBottomRightOrAtTheEdge) {
  // The widest line, 200, sets the block: x is 400 - 200 - 10 = 190, and the line of 100 is
  // centred at 240.
  const hq::SplashLayout l = hq::LayOutSplash(400, 300, {200, 100, 150}, 16);
  EXPECT_EQ(l.block_x, 190);
  EXPECT_EQ(l.block_y, 300 - 63);
  EXPECT_EQ(l.x, (std::array<int, 3>{190, 240, 215}));
  EXPECT_EQ(l.y, (std::array<int, 3>{237, 258, 279}));
  const hq::SplashLayout narrow = hq::LayOutSplash(205, 40, {200, 100, 150}, 16);
  EXPECT_EQ(narrow.block_x, 0) << "a picture narrower than the line and 10";
  EXPECT_EQ(narrow.block_y, 0);
  EXPECT_EQ(narrow.x[1], 50);
  EXPECT_DOUBLE_EQ(hq::SplashFontPoints(8), 11.5);
  EXPECT_DOUBLE_EQ(hq::SplashFontPoints(7), 9.0);
}

}  // namespace
