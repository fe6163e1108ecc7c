// Painting areas into the map: the list stays ordered, equal neighbours
// join, and a list that would pass 32 boundaries is refused.
#include <gtest/gtest.h>

#include <string>

#include "targets/memmap/area_list.h"

namespace {

using namespace memmap;

std::string areas(const MapAreaList& l) {
  std::string s;
  for (int i = 0; i < area_count(l); ++i) {
    MapArea a = area_at(l, i);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s%06X-%06X:%d", s.empty() ? "" : " ", a.start, a.end, a.kind);
    s += buf;
  }
  return s;
}

MapAreaList painted(std::initializer_list<MapArea> steps) {
  MapAreaList l;
  reset_areas(l);
  for (const MapArea& a : steps) {
    MapAreaList next;
    EXPECT_TRUE(paint_areas(l, a.start, a.end, a.kind, next));
    l = next;
  }
  return l;
}

TEST(AreaList, PaintsJoinsAndSplits) {
  struct Case {
    std::initializer_list<MapArea> steps;
    const char* want;
  };
  const Case cases[] = {
      {{}, "000000-FFFFFF:0"},
      {{{0, 0xFFFF, 7}}, "000000-00FFFF:7 010000-FFFFFF:0"},
      {{{0x1000, 0x1FFF, 3}, {0x2000, 0x2FFF, 3}}, "000000-000FFF:0 001000-002FFF:3 003000-FFFFFF:0"},
      {{{0x1000, 0x1FFF, 3}, {0x3000, 0x3FFF, 3}, {0x2000, 0x2FFF, 3}}, "000000-000FFF:0 001000-003FFF:3 004000-FFFFFF:0"},
      {{{0x1000, 0x3FFF, 3}, {0x2000, 0x2FFF, 1}}, "000000-000FFF:0 001000-001FFF:3 002000-002FFF:1 003000-003FFF:3 004000-FFFFFF:0"},
      {{{0x1000, 0x3FFF, 3}, {0x2000, 0x2FFF, 0}}, "000000-000FFF:0 001000-001FFF:3 002000-002FFF:0 003000-003FFF:3 004000-FFFFFF:0"},
      {{{0, 0xFFFFFF, 5}}, "000000-FFFFFF:5"},
      {{{0xFF0000, 0xFFFFFF, 5}, {0x10, 0xFF0010, 0}}, "000000-FF0010:0 FF0011-FFFFFF:5"},
  };
  for (const Case& c : cases) EXPECT_EQ(areas(painted(c.steps)), c.want);
}

TEST(AreaList, AnswersTheKindOfAnAddress) {
  MapAreaList l = painted({{0x100, 0x1FF, 5}});
  EXPECT_EQ(kind_at(l, 0xFF), 0);
  EXPECT_EQ(kind_at(l, 0x100), 5);
  EXPECT_EQ(kind_at(l, 0x1FF), 5);
  EXPECT_EQ(kind_at(l, 0x200), 0);
  EXPECT_EQ(kind_at(l, 0x1000000), 0);
}

TEST(AreaList, RefusesTheThirtyThirdBoundary) {
  MapAreaList l;
  reset_areas(l);
  // Every other 16 bytes mapped: 15 areas and their gaps make 31
  // boundaries, one more at the top 32.
  for (uint32_t i = 0; i < 15; ++i) {
    MapAreaList next;
    ASSERT_TRUE(paint_areas(l, 0x20 * i + 0x10, 0x20 * i + 0x1F, 3, next));
    l = next;
  }
  MapAreaList top;
  ASSERT_TRUE(paint_areas(l, 0xFFFFF0, 0xFFFFFF, 3, top));
  l = top;
  ASSERT_EQ(area_count(l), 32);
  MapAreaList next;
  const MapAreaList before = l;
  EXPECT_FALSE(paint_areas(l, 0x1000, 0x1000, 3, next));
  EXPECT_EQ(areas(l), areas(before));
  // Painting over a boundary that already exists needs no new one.
  EXPECT_TRUE(paint_areas(l, 0x1E0, 0x1EF, 3, next));
  EXPECT_EQ(area_count(next), 32);
}

}  // namespace
