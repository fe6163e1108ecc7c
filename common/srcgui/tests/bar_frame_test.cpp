/*
 * Checks how a double click on a bar's frame chooses between floating beside the docked place and
 * floating at the remembered place, how the active bar follows focus, and how commands travel
 * through a frame. A flag read from the profile makes the first double click special; the click
 * clears it in memory and a separate save writes it back. The focus tests replace the callbacks
 * with counters, so each activation, raise and focus change can be told apart. Command routing
 * offers a command to the active view and then to the frame.
 */
#include "common/srcgui/model/bar_frame.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/scratch.h"

namespace srcgui {
namespace {

// A frame whose bottom strip is a gripper, as the project frame's.
class GripperFrame : public CBarFrame {
 public:
  using CBarFrame::CBarFrame;
  // Answers -1 from y 80 down and 0 above it, so y 85 and 90 act as the gripper while y 20 is
  // content.
  int HitTest(Point p) const override { return p.y >= 80 ? -1 : 0; }
};

class BarFrameTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = m513_test::unique_dir("srcgui_frame"); }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(BarFrameTest, FirstToggleFlagStoredMissingAndAfterAToggle) {
  plat::RegistryStore store("Software\\Test", (dir_ / "s.reg").string());
  plat::AppProfile profile(&store);
  CResizeBar bar(5005, {"BarSize", "ProjectBarSize"});
  bar.set_edge(DockEdge::kLeft);
  bar.note_floating_at({500, 400});

  // Missing: the first double click floats the bar beside its docked place.
  GripperFrame fresh(bar, {"BarState\\BS", "P_DblClkSince"});
  fresh.load_flag(profile);
  EXPECT_EQ(fresh.first_toggle(), 1);
  // The docked place {0, 60} moves by 10 each way to give {10, 70}; the noted {500, 400} is not
  // used while the flag is 1.
  auto t = fresh.on_double_click({10, 90}, {0, 60});
  ASSERT_TRUE(t);
  EXPECT_EQ(t->float_at, (Point{10, 70}));
  EXPECT_EQ(fresh.first_toggle(), 0);
  fresh.save_flag(profile);
  EXPECT_EQ(profile.get_string("BarState\\BS", "P_DblClkSince"), "0");

  // Stored "0": the remembered floating place at once.
  GripperFrame again(bar, {"BarState\\BS", "P_DblClkSince"});
  again.load_flag(profile);
  EXPECT_EQ(again.first_toggle(), 0);
  EXPECT_EQ(again.on_double_click({10, 90}, {0, 60})->float_at, (Point{500, 400}));

  // Not one integer: the default.
  for (const char* bad : {"x", "1 2", ""}) {
    // Text that does not parse as exactly one integer counts as no value, so the flag falls back
    // to 1.
    profile.write_string("BarState\\BS", "P_DblClkSince", bad);
    GripperFrame f(bar, {"BarState\\BS", "P_DblClkSince"});
    f.load_flag(profile);
    EXPECT_EQ(f.first_toggle(), 1) << bad;
  }
}

TEST_F(BarFrameTest, ContentAndAFrameWithoutFlagNeverStartTheFirstToggle) {
  CResizeBar bar(5008, {"BarSize", "MessageBarSize"});
  bar.set_edge(DockEdge::kBottom);
  bar.note_floating_at({500, 400});
  GripperFrame frame(bar, {"BarState\\BS", "M_DblClkSince"});
  // A click in the content must not use up the flag, or the first real toggle would skip the place
  // beside the dock.
  EXPECT_FALSE(frame.on_double_click({10, 20}, {0, 0}));
  EXPECT_EQ(frame.first_toggle(), 1);
  EXPECT_FALSE(frame.starts_drag({10, 20}));
  EXPECT_TRUE(frame.starts_drag({10, 85}));
  // The message frame's content is all of it: no toggle from inside.
  CBarFrame plain(bar, {"BarState\\BS", "M_DblClkSince"});
  EXPECT_FALSE(plain.on_double_click({10, 90}, {0, 0}));
  // The checker's frames keep no flag and float at the last place.
  GripperFrame checker(bar, {});
  EXPECT_EQ(checker.on_double_click({10, 90}, {0, 0})->float_at, (Point{500, 400}));
}

TEST(ActiveBar, WindowsInABarActivateItOthersAreOnlyRaised) {
  CResizeBar project(5005, {}), message(5008, {});
  ActiveBar active;
  std::vector<int> activated;
  int raised = 0, focused = 0;
  active.activate = [&](CResizeBar* b) { activated.push_back(b->id()); };
  active.raise_window = [&] { ++raised; };
  active.focus_child_or_frame = [&] { ++focused; };

  active.TrackFocusBar(nullptr, true, &message);
  EXPECT_EQ(active.active(), &message);
  // A window outside the bars keeps the message bar active and only raises the frame.
  active.TrackFocusBar(nullptr, true, nullptr);
  EXPECT_EQ(active.active(), &message);
  EXPECT_EQ(raised, 1);
  active.OnDockControlBar(&project);
  EXPECT_EQ(active.active(), &project);
  EXPECT_EQ(activated, (std::vector<int>{5008, 5005}));
  // Hiding a bar that is not active changes nothing; hiding the active one clears it and hands the
  // focus on once.
  active.bar_hidden(&message);
  EXPECT_EQ(active.active(), &project);
  active.bar_hidden(&project);
  EXPECT_EQ(active.active(), nullptr);
  EXPECT_EQ(focused, 1);
}

TEST(BarFrameCommands, TheActiveViewRoutesFirst) {
  CResizeBar bar(5008, {});
  class Frame : public CBarFrame {
   public:
    using CBarFrame::CBarFrame;
    ui::CommandTarget view;
    ui::CommandTarget* active_view_target() override { return &view; }
  } frame(bar, {});
  std::string ran;
  frame.view.on_command(1, [&] { ran += "view"; });
  frame.on_command(1, [&] { ran += "frame"; });
  frame.on_command(2, [&] { ran += "frame2"; });
  // Both targets handle command 1, yet only "view" is added, since routing stops at the first
  // handler. Command 2 falls through to the frame and 3 finds no handler.
  EXPECT_TRUE(bar_chain(frame).route(1));
  EXPECT_TRUE(bar_chain(frame).route(2));
  EXPECT_FALSE(bar_chain(frame).route(3));
  EXPECT_EQ(ran, "viewframe2");
}

}  // namespace
}  // namespace srcgui
