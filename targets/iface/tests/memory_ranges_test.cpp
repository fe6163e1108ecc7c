// The range questions the emulator layers ask of the memory settings:
// the bus width of a transfer, how far a transfer may go before an area
// that cannot be accessed, and an area put into a map that covers the
// address space.
#include <gtest/gtest.h>

#include <vector>

#include "targets/iface/layer_state.h"
#include "targets/iface/map_insert.h"
#include "targets/iface/memory_settings.h"

namespace wvdi {
namespace {

class MemoryRanges : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    MemorySettings& s = memory_settings();
    s.width1_count = s.width2_count = s.inaccessible_count = s.access_area_count = 0;
    s.access_area_mode = false;
  }
};

TEST_F(MemoryRanges, BusWidthComesFromTheAreaHoldingTheStartAndCutsTheCount) {
  MemorySettings& s = memory_settings();
  ASSERT_TRUE(enter_range(s.width2, s.width2_count, kWidthListSize, 0x1000, 0x1FFF, 1));
  ASSERT_TRUE(enter_range(s.width2, s.width2_count, kWidthListSize, 0x3000, 0x3FFF, 2));
  struct Case {
    uint32_t start;
    uint32_t units;
    int32_t width;
    int32_t answer;
    uint32_t bytes;
  };
  const Case cases[] = {
      {0x1800, 0x1000, 0, 0x81, 0x800},  // held: its width, cut at its end
      {0x1800, 0x10, 1, 1, 0x20},        // the width asked for: no bit 7
      {0x0800, 0x1000, 0, 0, 0x800},     // an area begins inside: cut before it
      {0x2F00, 0x80, 1, 1, 0x100},       // units of two bytes reach the next area
      {0x5000, 4, 2, 2, 16},             // no area met: the count in bytes
      {0x3FFE, 2, 4, 0x82, 2},           // 16-byte units cut at the area's end
  };
  for (const Case& c : cases) {
    const deb_addr start{c.start, 0, 0};
    uint32_t count = c.units;
    EXPECT_EQ(mem_bus_width_at(&start, &count, c.width), c.answer) << std::hex << c.start;
    EXPECT_EQ(count, c.bytes) << std::hex << c.start;
  }
}

TEST_F(MemoryRanges, TheFirstListIsAskedBeforeTheSecond) {
  MemorySettings& s = memory_settings();
  s.width1[s.width1_count++] = {0x1000, 0x17FF, 0};
  ASSERT_TRUE(enter_range(s.width2, s.width2_count, kWidthListSize, 0x1000, 0x1FFF, 1));
  const deb_addr start{0x1000, 0, 0};
  uint32_t count = 0x1000;
  EXPECT_EQ(mem_bus_width_at(&start, &count, 1), 0x80);
  EXPECT_EQ(count, 0x800u);
}

TEST_F(MemoryRanges, AccessibleCountStopsBeforeAnInaccessibleAreaInForce) {
  MemorySettings& s = memory_settings();
  s.inaccessible[s.inaccessible_count++] = {0x2000, 0x20FF, kInaccessibleInForce};
  s.inaccessible[s.inaccessible_count++] = {0x1000, 0x10FF, kInaccessibleDisabled};
  struct Case {
    uint32_t start;
    uint32_t count;
    int32_t width;
    uint32_t answer;
    uint32_t first_out;
  };
  const Case cases[] = {
      {0x1FF0, 0x40, 1, 0x10, 0x2000},
      {0x1FF1, 0x40, 1, 0x0E, 0x2000},       // the cut end aligned to the width
      {0x2010, 0x10, 0, 0, 0x2010},          // the start itself cannot be reached
      {0x1000, 0x200, 0, 0x200, 0x1000},     // a disabled area does not count
      {0x1FF0, 0, 0, 0, 0x1FF0},
      {0xFFFFF0, 0x100, 0, 0x10, 0xFFFFF0},  // the end cut at the top
  };
  for (const Case& c : cases) {
    const deb_addr start{c.start, 0, 0};
    uint32_t first = 0xDEAD;
    EXPECT_EQ(mem_accessible_count(&start, c.count, &first, c.width), c.answer) << std::hex << c.start;
    EXPECT_EQ(first, c.first_out) << std::hex << c.start;
  }
}

TEST_F(MemoryRanges, AccessAreasInForceBoundTheCount) {
  MemorySettings& s = memory_settings();
  s.access_area_mode = true;
  s.access_area[s.access_area_count++] = {0x0000, 0x0FFF, 0};
  uint32_t first = 0;
  const deb_addr inside{0x0F00, 0, 0};
  EXPECT_EQ(mem_accessible_count(&inside, 0x200, &first, 0), 0x100u);
  EXPECT_EQ(first, 0x1000u);
  const deb_addr outside{0x1100, 0, 0};
  EXPECT_EQ(mem_accessible_count(&outside, 0x10, &first, 0), 0u);
}

TEST_F(MemoryRanges, TwoRangesTakeTheShorterAndItsFirstBlockedAddress) {
  MemorySettings& s = memory_settings();
  s.inaccessible[s.inaccessible_count++] = {0x2000, 0x20FF, kInaccessibleInForce};
  const AccessRange first{{0x1F00, 0, 0}, 0x1F3F};
  const deb_addr second{0x1FF0, 0, 0};
  uint32_t out = 0;
  EXPECT_EQ(mem_accessible_count2(&first, &second, &out, 0), 0x10u);
  EXPECT_EQ(out, 0x2000u);
}

// Areas as (start, end, attribute, other word).
struct Area {
  uint32_t start, end;
  int32_t attribute, other;
};

std::vector<Area> insert(const std::vector<Area>& old, Area add) {
  std::vector<WvdiMapRecord> in, out(old.size() + 2);
  for (const Area& a : old) in.push_back({{a.start, 0, 0}, a.end, a.attribute, {static_cast<uint32_t>(a.other), 0}});
  const WvdiMapRecord n{{add.start, 0, 0}, add.end, add.attribute, {static_cast<uint32_t>(add.other), 0}};
  int count = static_cast<int>(in.size());
  map_insert_area(&n, in.data(), out.data(), &count);
  std::vector<Area> r;
  for (int i = 0; i < count; ++i)
    r.push_back({out[i].start.address, out[i].end, out[i].kind, static_cast<int32_t>(out[i].unused[0])});
  return r;
}

bool operator==(const Area& a, const Area& b) {
  return a.start == b.start && a.end == b.end && a.attribute == b.attribute && a.other == b.other;
}
void PrintTo(const Area& a, std::ostream* os) {
  *os << std::hex << "[" << a.start << "-" << a.end << " a" << a.attribute << " o" << a.other << "]";
}

TEST(MapInsertArea, SplitsCutsDropsAndJoins) {
  const std::vector<Area> whole{{0, 0xFFFFFF, 8, 1}};
  // An area inside one of another attribute splits it in two.
  EXPECT_EQ(insert(whole, {0x10000, 0x1FFFF, 0, 2}),
            (std::vector<Area>{{0, 0xFFFF, 8, 1}, {0x10000, 0x1FFFF, 0, 2}, {0x20000, 0xFFFFFF, 8, 1}}));
  // Inside one of the same attribute: the old area, its words kept.
  EXPECT_EQ(insert(whole, {0x10000, 0x1FFFF, 8, 2}), (std::vector<Area>{{0, 0xFFFFFF, 8, 1}}));
  const std::vector<Area> three{{0, 0xFFFF, 8, 1}, {0x10000, 0x1FFFF, 0, 2}, {0x20000, 0xFFFFFF, 8, 3}};
  // Covering the middle and cutting both neighbours.
  EXPECT_EQ(insert(three, {0x8000, 0x27FFF, 1, 4}),
            (std::vector<Area>{{0, 0x7FFF, 8, 1}, {0x8000, 0x27FFF, 1, 4}, {0x28000, 0xFFFFFF, 8, 3}}));
  // Touching the area above of the same attribute: joined, its words.
  EXPECT_EQ(insert(three, {0x20000, 0x2FFFF, 8, 5}),
            (std::vector<Area>{{0, 0xFFFF, 8, 1}, {0x10000, 0x1FFFF, 0, 2}, {0x20000, 0xFFFFFF, 8, 3}}));
  EXPECT_EQ(insert(three, {0x18000, 0x1FFFF, 8, 5}),
            (std::vector<Area>{{0, 0xFFFF, 8, 1}, {0x10000, 0x17FFF, 0, 2}, {0x18000, 0xFFFFFF, 8, 3}}));
  // Dropping the middle joins all three; the lowest gives its words.
  EXPECT_EQ(insert(three, {0x10000, 0x1FFFF, 8, 5}), (std::vector<Area>{{0, 0xFFFFFF, 8, 1}}));
  // At the very bottom and top.
  EXPECT_EQ(insert(whole, {0, 0xFF, 0, 6}), (std::vector<Area>{{0, 0xFF, 0, 6}, {0x100, 0xFFFFFF, 8, 1}}));
  EXPECT_EQ(insert(whole, {0xFFFF00, 0xFFFFFF, 0, 6}),
            (std::vector<Area>{{0, 0xFFFEFF, 8, 1}, {0xFFFF00, 0xFFFFFF, 0, 6}}));
}

}  // namespace
}  // namespace wvdi
