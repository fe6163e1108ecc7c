// Where frames open: kept places clamped to the area, the first start's
// arrangement, a cascade of default sizes, show states, the shared source
// place, and the places through a set-up file and back.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "debugger/windows/bases/kinds/placement.h"
#include "debugger/windows/main/tests/windows_fixture.h"

namespace {

using fixture::WindowsFixture;

class PlacementTest : public WindowsFixture {
 protected:
  WindowPlace& place(int32_t kind) { return *core_->setup().place(kind); }
};

inline constexpr int32_t kCharW = 8, kCharH = 16;
inline constexpr FrameMetrics kMetrics{kCharW, kCharH};

struct ClampCase {
  const char* name;
  SetupRect saved;
  SetupRect placed;
};
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

class PlacementClamps : public PlacementTest, public ::testing::WithParamInterface<ClampCase> {};

// A kept place wins over every default; where it reaches past the area
// (a layout kept on a larger screen) it is moved in and, when larger than
// the area, cut to it, so the whole frame stays in reach. A corner within
// 20 pixels of the right or bottom edge drops the place (below).
TEST_P(PlacementClamps, AKeptPlaceIsMovedAndCutIntoTheArea) {
  const ClampCase& c = GetParam();
  place(kKindCommand).rect = c.saved;
  const FramePlacement p = DebPlaceFrame(kKindCommand, 1010, 800, kMetrics);
  EXPECT_EQ((SetupRect{p.rect.left, p.rect.top, p.rect.right, p.rect.bottom}), c.placed);
  EXPECT_EQ(place(kKindCommand).used, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlacementClamps,
                         ::testing::Values(ClampCase{"inside", {10, 20, 300, 200}, {10, 20, 300, 200}},
                                           ClampCase{"past_the_right_edge", {900, 10, 1300, 200}, {610, 10, 1010, 200}},
                                           ClampCase{"past_the_bottom", {10, 700, 300, 900}, {10, 600, 300, 800}},
                                           ClampCase{"corner_21_from_the_right", {969, 10, 1269, 200}, {710, 10, 1010, 200}},
                                           ClampCase{"left_of_the_area", {-900, 10, -100, 200}, {0, 10, 800, 200}},
                                           ClampCase{"above_the_area", {10, -700, 300, -20}, {10, 0, 300, 680}},
                                           ClampCase{"larger_than_the_area", {-50, -50, 1900, 1100}, {0, 0, 1010, 800}}));

// A kept corner 20 pixels or less from the area's right or bottom edge
// (or beyond) is dropped: the window opens where one without a kept place
// opens, and that place is written back.
TEST_F(PlacementTest, AKeptCornerNearTheRightOrBottomEdgeIsDropped) {
  const FrameRect fresh = DebPlaceFrame(kKindCommand, 1010, 800, kMetrics).rect;
  ASSERT_FALSE(fresh.empty());
  const SetupRect near_edges[] = {{1000, 10, 1300, 200}, {990, 10, 1290, 200}, {10, 780, 300, 900},
                                  {10, 1200, 300, 1400}, {2000, 2000, 2300, 2200}};
  for (const SetupRect& kept : near_edges) {
    DebSetArrangement({});
    place(kKindCommand).rect = kept;
    const FramePlacement p = DebPlaceFrame(kKindCommand, 1010, 800, kMetrics);
    EXPECT_EQ(p.rect, fresh) << kept.left << "," << kept.top;
    EXPECT_EQ(place(kKindCommand).rect, (SetupRect{fresh.left, fresh.top, fresh.right, fresh.bottom}));
  }
}

TEST_F(PlacementTest, WithoutAKeptPlaceTheArrangementThenACascadeOfDefaultSizes) {
  DebSetArrangement(DebTiledArrangement(1000, 800));
  const FramePlacement command = DebPlaceFrame(kKindCommand, 1000, 800, kMetrics);
  EXPECT_EQ(command.rect, (FrameRect{0, 480, 550, 800}));
  EXPECT_EQ(place(kKindCommand).rect, (SetupRect{0, 480, 550, 800})) << "written back";
  // Kinds outside the arrangement: their default size (with what the frame
  // adds, never below what the view needs), each one step further.
  FrameMetrics m = kMetrics;
  m.decoration_width = 10, m.decoration_height = 30;
  m.min_height = 200;
  const FramePlacement symbol = DebPlaceFrame(kKindSymbol, 1000, 800, m);
  const FramePlacement memory = DebPlaceFrame(kKindMemory, 1000, 800, m);
  EXPECT_EQ(symbol.rect, (FrameRect{100, 400, 100 + 60 * kCharW + 10, 400 + 200}));
  EXPECT_EQ(memory.rect, (FrameRect{132, 432, 132 + 60 * kCharW + 10, 432 + 200}));
  // A cascade past the area's edge goes on a step right of where it
  // began: no window opens on another's corner.
  std::set<std::pair<int32_t, int32_t>> corners = {{symbol.rect.left, symbol.rect.top},
                                                   {memory.rect.left, memory.rect.top}};
  for (int i = 0; i < 40; ++i) {
    const FramePlacement p = DebPlaceFrame(kKindWatch2, 1000, 800, m);
    place(kKindWatch2).rect = {};
    EXPECT_LE(p.rect.right, 1000);
    EXPECT_LE(p.rect.bottom, 800);
    EXPECT_TRUE(corners.insert({p.rect.left, p.rect.top}).second) << i << ": " << p.rect.left << "," << p.rect.top;
    // Seven fit down from the first corner; the eighth begins a step right.
    if (i == 5) {
      EXPECT_EQ((std::pair{p.rect.left, p.rect.top}), (std::pair{132, 400}));
    }
  }
  DebSetArrangement({});
}

// On a second start a window the cascade placed last time reopens at its
// kept corner; the next new kind, and a kept place of a source window's
// file, must not be handed the corners already in use.
TEST_F(PlacementTest, AKeptPlaceCountsAsTakenForTheCascade) {
  DebSetArrangement(DebTiledArrangement(1000, 800));
  const FrameRect first = DebPlaceFrame(kKindMemory, 1000, 800, kMetrics).rect;
  ASSERT_TRUE(place(kKindMemory).has_rect());
  DebSetArrangement(DebTiledArrangement(1000, 800));  // the next start
  const FrameRect memory = DebPlaceFrame(kKindMemory, 1000, 800, kMetrics).rect;
  EXPECT_EQ(memory, first) << "kept";
  const FrameRect command = DebPlaceFrame(kKindCommand, 1000, 800, kMetrics).rect;
  const FrameRect symbol = DebPlaceFrame(kKindSymbol, 1000, 800, kMetrics).rect;
  EXPECT_NE((std::pair{symbol.left, symbol.top}), (std::pair{memory.left, memory.top}));
  EXPECT_NE((std::pair{symbol.left, symbol.top}), (std::pair{command.left, command.top}));
  // A kept place that lies on the cascade's next corner (moved there by
  // the user) is taken too.
  DebSetArrangement({});
  place(kKindSymbol) = {};
  place(kKindWatch2).rect = {100, 400, 600, 600};
  const FrameRect watch = DebPlaceFrame(kKindWatch2, 1000, 800, kMetrics).rect;
  const FrameRect next = DebPlaceFrame(kKindSymbol, 1000, 800, kMetrics).rect;
  EXPECT_NE((std::pair{next.left, next.top}), (std::pair{watch.left, watch.top}));
  DebSetArrangement({});
}

// The first start's windows and every kind opened after them, on small
// and large areas with small and large fonts: each frame lies wholly in
// the area and has a corner of its own.
TEST_F(PlacementTest, EveryWindowHasACornerOfItsOwnInsideTheAreaWithAnyFontAndScreen) {
  struct Case {
    int32_t width, height;
    FrameMetrics metrics;
  } const cases[] = {
      {1174, 678, {8, 17, 8, 28, 200, 80}},   {1174, 678, {11, 24, 8, 34, 260, 100}},
      {640, 400, {14, 30, 10, 40, 300, 120}}, {1900, 1000, {7, 15, 6, 24, 0, 0}},
      {400, 300, {20, 44, 10, 50, 200, 120}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " cell " << c.metrics.char_width << "x"
                                    << c.metrics.char_height);
    for (const WindowKindRow& row : kWindowKinds) place(row.id) = {};
    DebSetArrangement(DebTiledArrangement(c.width, c.height));
    std::set<std::pair<int32_t, int32_t>> corners;
    for (const WindowKindRow& row : kWindowKinds) {
      const FrameRect r = DebPlaceFrame(row.id, c.width, c.height, c.metrics).rect;
      EXPECT_FALSE(r.empty()) << row.name;
      EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= c.width && r.bottom <= c.height)
          << row.name << " at " << r.left << "," << r.top << "-" << r.right << "," << r.bottom;
      EXPECT_TRUE(corners.insert({r.left, r.top}).second) << row.name << " at " << r.left << "," << r.top;
    }
  }
  DebSetArrangement({});
}

// A source window without a place of its own opens as large as the first
// start's arrangement has it, from the area's corner; the next one a step on.
TEST_F(PlacementTest, ASourceWindowWithoutAPlaceOpensLarge) {
  DebSetArrangement({});
  const FramePlacement first = DebPlaceFrame(0x2000, 1600, 1000, kMetrics, "a.c");
  EXPECT_EQ(first.rect, (FrameRect{0, 0, 880, 600}));
  place(0x2000).rect = {};
  const FramePlacement second = DebPlaceFrame(0x2000, 1600, 1000, kMetrics, "b.c");
  EXPECT_EQ(second.rect.left, 32);
  EXPECT_EQ(second.rect.width(), 880);
  // A small area: the default size in characters still, within the area.
  place(0x2000).rect = {};
  const FramePlacement small = DebPlaceFrame(0x2000, 400, 200, kMetrics, "c.c");
  EXPECT_LE(small.rect.right, 400);
  EXPECT_LE(small.rect.bottom, 200);
  place(0x2000).rect = {};
}

// CMD SRC_SIZE=FIXED: a source window without a place opens at its kind's
// default size (60 by 15 characters), also where the host arranged a
// source tile; AUTO as large as above.
TEST_F(PlacementTest, AFixedSourceSizeOpensASourceWindowAtItsDefaultSize) {
  DebSetArrangement(DebTiledArrangement(1600, 1000));
  ASSERT_EQ(core_->interpreter().Execute("CMD SRC_SIZE=FIXED"), 0);
  EXPECT_FALSE(core_->setup().IsSourceSizeAuto());
  // At the cascade's first corner no arranged window has.
  const FramePlacement fixed = DebPlaceFrame(0x2000, 1600, 1000, kMetrics, "a.c");
  EXPECT_EQ(fixed.rect, (FrameRect{32, 32, 32 + 60 * kCharW, 32 + 15 * kCharH}));
  place(0x2000).rect = {};
  ASSERT_EQ(core_->interpreter().Execute("CMD SRC_SIZE=AUTO"), 0);
  DebSetArrangement({});
  EXPECT_EQ(DebPlaceFrame(0x2000, 1600, 1000, kMetrics, "b.c").rect, (FrameRect{0, 0, 880, 600}));
  place(0x2000).rect = {};
}

// The first start's windows cover the area without overlapping, none
// at another's place.
TEST(TiledArrangement, TilesTheAreaWithoutOverlap) {
  for (auto [w, h] : {std::pair{1150, 660}, std::pair{1800, 940}, std::pair{640, 400}}) {
    const std::vector<ArrangedPlace> tiles = DebTiledArrangement(w, h);
    ASSERT_EQ(tiles.size(), 6u);
    int64_t covered = 0;
    for (size_t i = 0; i < tiles.size(); ++i) {
      const FrameRect& a = tiles[i].rect;
      EXPECT_GE(a.left, 0);
      EXPECT_GE(a.top, 0);
      EXPECT_LE(a.right, w);
      EXPECT_LE(a.bottom, h);
      covered += int64_t(a.width()) * a.height();
      for (size_t j = i + 1; j < tiles.size(); ++j) {
        const FrameRect& b = tiles[j].rect;
        EXPECT_TRUE(a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top)
            << tiles[i].kind << " and " << tiles[j].kind;
      }
    }
    EXPECT_EQ(covered, int64_t(w) * h);
  }
  EXPECT_TRUE(DebTiledArrangement(0, 600).empty());
}

TEST_F(PlacementTest, AMinimisedOrMaximisedWindowOpensSoWithItsNormalRectangle) {
  for (int32_t state : {1, 2}) {
    place(kKindCommand).rect = {30, 40, 330, 240};
    place(kKindCommand).state = state;
    const FramePlacement p = DebPlaceFrame(kKindCommand, 1000, 800, kMetrics);
    EXPECT_EQ(p.state, state);
    EXPECT_EQ(p.rect.left, 30);
    EXPECT_EQ(p.rect.bottom, 240);
  }
}

TEST_F(PlacementTest, SourceWindowsShareOnePlace) {
  DebSaveFrameRect(0x2000, {5, 6, 405, 306});
  const FramePlacement a = DebPlaceFrame(0x2000, 1000, 800, kMetrics);
  const FramePlacement b = DebPlaceFrame(0x2003, 1000, 800, kMetrics);
  EXPECT_EQ(a.rect.left, 5);
  EXPECT_EQ(b.rect.left, 5);
  EXPECT_EQ(b.rect.bottom, 306);
}

TEST_F(PlacementTest, AnUnknownKindGetsNoDefaultSize) {
  const FramePlacement p = DebPlaceFrame(0x3000, 1000, 800, kMetrics);
  EXPECT_TRUE(p.rect.empty());
}

TEST_F(PlacementTest, PlacesGoThroughTheSetupFileAndAreIgnoredWhenTheSectionIsDisabled) {
  DebPlaceFrame(kKindCommand, 1000, 800, kMetrics);  // marks the kind used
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
