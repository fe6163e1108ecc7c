// Where frames open: saved places kept or dropped by the area's edges,
// defaults from the kind's size, show states, the shared source place,
// and the places through a set-up file and back.
#include <gtest/gtest.h>

#include "debugger/windows/bases/kinds/placement.h"
#include "debugger/windows/main/tests/windows_fixture.h"

namespace {

using fixture::WindowsFixture;

class PlacementTest : public WindowsFixture {
 protected:
  WindowPlace& place(int32_t kind) { return *core_->setup().place(kind); }
};

inline constexpr int32_t kCharW = 8, kCharH = 16;

struct EdgeCase {
  const char* name;
  SetupRect saved;
  int32_t area_w, area_h;
  bool kept;
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class PlacementEdges : public PlacementTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(PlacementEdges, ACornerWithin20PixelsOfTheRightOrBottomEdgeIsDropped) {
  const EdgeCase& c = GetParam();
  place(kKindCommand).rect = c.saved;
  const FramePlacement p = DebPlaceFrame(kKindCommand, c.area_w, c.area_h, kCharW, kCharH);
  if (c.kept) {
    EXPECT_EQ(p.rect.left, c.saved.left);
    EXPECT_EQ(p.rect.bottom, c.saved.bottom);
  } else {
    // The default: 60 characters by 20 lines at the corner, written back.
    EXPECT_EQ(p.rect.left, 0);
    EXPECT_EQ(p.rect.top, 0);
    EXPECT_EQ(p.rect.right, 60 * kCharW);
    EXPECT_EQ(p.rect.bottom, 20 * kCharH);
    EXPECT_EQ(place(kKindCommand).rect, (SetupRect{0, 0, 60 * kCharW, 20 * kCharH}));
  }
  EXPECT_EQ(place(kKindCommand).used, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlacementEdges,
                         ::testing::Values(EdgeCase{"left_1000_of_1010", {1000, 10, 1300, 200}, 1010, 800, false},
                                           EdgeCase{"left_989_of_1010", {989, 10, 1300, 200}, 1010, 800, true},
                                           EdgeCase{"top_780_of_800", {10, 780, 300, 900}, 1010, 800, false},
                                           EdgeCase{"inside", {10, 20, 300, 200}, 1010, 800, true},
                                           EdgeCase{"left_of_the_area", {-900, 10, -100, 200}, 1010, 800, false},
                                           EdgeCase{"above_the_area", {10, -700, 300, -20}, 1010, 800, false},
                                           EdgeCase{"partly_left", {-100, 10, 200, 200}, 1010, 800, true},
                                           EdgeCase{"none_saved", {}, 1010, 800, false}));

TEST_F(PlacementTest, AMinimisedOrMaximisedWindowOpensSoWithItsNormalRectangle) {
  for (int32_t state : {1, 2}) {
    place(kKindCommand).rect = {30, 40, 330, 240};
    place(kKindCommand).state = state;
    const FramePlacement p = DebPlaceFrame(kKindCommand, 1000, 800, kCharW, kCharH);
    EXPECT_EQ(p.state, state);
    EXPECT_EQ(p.rect.left, 30);
    EXPECT_EQ(p.rect.bottom, 240);
  }
}

TEST_F(PlacementTest, SourceWindowsShareOnePlace) {
  DebSaveFrameRect(0x2000, {5, 6, 405, 306});
  const FramePlacement a = DebPlaceFrame(0x2000, 1000, 800, kCharW, kCharH);
  const FramePlacement b = DebPlaceFrame(0x2003, 1000, 800, kCharW, kCharH);
  EXPECT_EQ(a.rect.left, 5);
  EXPECT_EQ(b.rect.left, 5);
  EXPECT_EQ(b.rect.bottom, 306);
}

TEST_F(PlacementTest, AnUnknownKindGetsNoDefaultSize) {
  const FramePlacement p = DebPlaceFrame(0x3000, 1000, 800, kCharW, kCharH);
  EXPECT_TRUE(p.rect.empty());
}

TEST_F(PlacementTest, PlacesGoThroughTheSetupFileAndAreIgnoredWhenTheSectionIsDisabled) {
  DebPlaceFrame(kKindCommand, 1000, 800, kCharW, kCharH);  // marks the kind used
  DebSaveFrameRect(kKindCommand, {11, 22, 333, 444});
  DebSaveFrameState(kKindCommand, 2);
  const std::string path = dir_ + "places.sup";
  ASSERT_EQ(core_->setup().Save(path.c_str()), 0) << box_texts();
  ASSERT_EQ(core_->setup().EndWrite(), 0) << box_texts();
  const std::string text = read_file(path);
  EXPECT_NE(text.find("CommandSize=11 22 333 444"), std::string::npos) << text;
  EXPECT_NE(text.find("CommandState=2"), std::string::npos) << text;
  // Kinds never opened write nothing.
  EXPECT_EQ(text.find("MemorySize="), std::string::npos) << text;

  const std::string head = "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3.dll\nMonitor Load=0\n[Window]\n";
  const std::string places = "MemorySize=7 8 307 208\nMemoryState=1\n";
  ASSERT_EQ(core_->setup().Load(write_setup("on.sup", head + "Flag=Enable\n" + places).c_str()), 0) << box_texts();
  EXPECT_EQ(place(kKindMemory).rect, (SetupRect{7, 8, 307, 208}));
  EXPECT_EQ(place(kKindMemory).state, 1);
  ASSERT_EQ(core_->setup().Load(write_setup("off.sup", head + "Flag=Disable\n" + places).c_str()), 0) << box_texts();
  EXPECT_FALSE(place(kKindMemory).has_rect());
  EXPECT_EQ(place(kKindMemory).state, 0);
}

}  // namespace
