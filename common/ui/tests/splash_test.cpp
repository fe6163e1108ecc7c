// The splash's rules over a recording view.
#include "common/ui/model/splash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Logs what the splash asks of its view, in call order, so the tests can check both the calls made
// and those held back. The callbacks point back at the Recorder, and makes is the answer that show
// gives.
struct Recorder {
  std::vector<std::string> calls;
  bool makes = true;
  ui::Splash::View view() {
    return {[this] { return calls.push_back("show"), makes; }, [this] { calls.push_back("hide"); },
            [this] { calls.push_back("repaint"); }};
  }
};

TEST(Splash, ShowsOnceWhenEnabledAndAnyPressClosesItWithoutTakingThePress) {
  ui::Splash s;
  Recorder r;
  s.set_view(r.view());
  s.Show();
  EXPECT_TRUE(r.calls.empty()) << "not enabled";
  s.Enable(true);
  s.Show();
  s.Show();
  s.Repaint();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"show", "repaint"}));
  EXPECT_FALSE(s.FilterInput(0x200)) << "a mouse move";
  EXPECT_TRUE(s.shown());
  // Disabling does not close a shown splash.
  s.Enable(false);
  EXPECT_TRUE(s.shown());
  for (const int m : ui::kSplashClosingMessages) {
    // Each closing message hides the splash, so every round has to enable and show it afresh.
    s.Enable(true);
    s.Show();
    EXPECT_FALSE(s.FilterInput(m)) << "the press goes on to its target";
    EXPECT_FALSE(s.shown()) << m;
  }
  r.calls.clear();
  EXPECT_FALSE(s.FilterInput(0x100));
  s.Repaint();
  EXPECT_TRUE(r.calls.empty()) << "nothing is shown any more";
}

TEST(Splash, AWindowThatCannotBeMadeLeavesNoSplash) {
  ui::Splash s;
  Recorder r;
  r.makes = false;
  s.set_view(r.view());
  s.Enable(true);
  s.Show();
  EXPECT_FALSE(s.shown());
  // With no window made there is nothing to hide, so the log must still hold the single "show".
  s.Hide();
  EXPECT_EQ(r.calls, std::vector<std::string>{"show"});
}

}  // namespace
