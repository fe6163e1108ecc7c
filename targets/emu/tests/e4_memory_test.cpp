// The EQ7098 model's memory commands: their bytes, the cutting at the
// bus-width and inaccessible areas, the fill's pattern and the
// internal-ROM areas.
#include <gtest/gtest.h>

#include <vector>

#include "targets/emu/e4/memory_commands.h"
#include "targets/iface/memory_settings.h"

namespace {

using Bytes = std::vector<uint8_t>;
using namespace emu::e4;

class E4Memory : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    wvdi::MemorySettings& s = wvdi::memory_settings();
    s.width1_count = s.width2_count = s.inaccessible_count = s.access_area_count = 0;
    s.access_area_mode = false;
  }
  static void width_area(uint32_t start, uint32_t end, int32_t width) {
    wvdi::MemorySettings& s = wvdi::memory_settings();
    ASSERT_TRUE(wvdi::enter_range(s.width2, s.width2_count, wvdi::kWidthListSize, start, end, width));
  }
  static void blocked(uint32_t start, uint32_t end) {
    wvdi::MemorySettings& s = wvdi::memory_settings();
    ASSERT_TRUE(wvdi::enter_range(s.inaccessible, s.inaccessible_count, wvdi::kInaccessibleListSize, start, end,
                                  wvdi::kInaccessibleInForce));
  }
};

TEST_F(E4Memory, EibAndMonitorForms) {
  uint8_t out[32] = {};
  const uint8_t d = 0x5A;
  int n = write_command(out, kWidthEib, true, 0xC0, &d, 1);
  EXPECT_EQ(Bytes(out, out + n),
            (Bytes{0x30, 0, 0x40, 1, 0, 0, 0, 0xC0, 0, 0, 0, 1, 0x5A, 0, 0}));
  n = read_command(out, kWidthEib, 0xC0, 1);
  EXPECT_EQ(Bytes(out, out + n), (Bytes{0x31, 0, 0x40, 0, 0, 0, 0, 0xC0, 0, 0, 0, 1, 0}));
  // The monitor read's last byte: flag 0 and flag 1.
  n = read_command(out, 1, 0x1000, 4, kMonitorPlain);
  EXPECT_EQ(out[n - 1], 0x80);
  read_command(out, 1, 0x1000, 4, kMonitorFlagged);
  EXPECT_EQ(out[n - 1], 0x01);
}

TEST_F(E4Memory, TransfersAreCutAtBusWidthAreas) {
  width_area(0x1000, 0x1FFF, 1);  // word-wide
  width_area(0x3000, 0x3FFF, 2);  // long-wide
  // Wholly inside the word area: code 1 for a byte read.
  auto p = width_pieces(0x1100, 0x10, 0);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].code, 1);
  // Outside every area: the width asked for.
  p = width_pieces(0x5000, 0x10, 2);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].code, 2);
  EXPECT_EQ(p[0].bytes, 0x10u);
  // Across two areas and the gap between them.
  p = width_pieces(0x1F00, 0x1200, 0);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ((std::vector<uint32_t>{p[0].address, p[0].bytes, p[0].code}), (std::vector<uint32_t>{0x1F00, 0x100, 1}));
  EXPECT_EQ((std::vector<uint32_t>{p[1].address, p[1].bytes, p[1].code}), (std::vector<uint32_t>{0x2000, 0x1000, 0}));
  EXPECT_EQ((std::vector<uint32_t>{p[2].address, p[2].bytes, p[2].code}), (std::vector<uint32_t>{0x3000, 0x100, 2}));
  // An area edge inside a long still moves whole longs.
  width_area(0x6002, 0x6FFF, 0);
  p = width_pieces(0x6000, 8, 2);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].bytes, 4u);
  EXPECT_EQ(p[1].address, 0x6004u);
}

TEST_F(E4Memory, InaccessibleAreasCutAndNameTheFirstBlockedAddress) {
  blocked(0x2000, 0x2FFF);
  Accessible a = accessible({0x1FF0, 0, 0}, 0x40, 0);
  EXPECT_EQ(a.bytes, 0x10u);
  EXPECT_TRUE(a.cut);
  EXPECT_EQ(a.first_blocked, 0x2000u);
  a = accessible({0x1000, 0, 0}, 0x40, 0);
  EXPECT_FALSE(a.cut);
  EXPECT_EQ(a.bytes, 0x40u);
  // Past the top of the space is no inaccessible area.
  a = accessible({0xFFFFF0, 0, 0}, 0x20, 0);
  EXPECT_FALSE(a.cut);
  EXPECT_EQ(a.bytes, 0x20u);
  // Two ranges: the second start runs into the area first.
  a = accessible2({0x0F00, 0, 0}, 0x0F3F, {0x1FF8, 0, 0}, 0);
  EXPECT_TRUE(a.cut);
  EXPECT_EQ(a.bytes, 8u);
  EXPECT_EQ(a.first_blocked, 0x2000u);
}

TEST_F(E4Memory, MoveCountAndCompareLayout) {
  uint8_t out[kTwoRangeBytes] = {};
  // Five bytes into a long-wide destination: 5 + 5 mod 4.
  move_command(out, 2, 0x1000, 5, 2, false, 0x2000);
  EXPECT_EQ(Bytes(out, out + kTwoRangeBytes),
            (Bytes{0x32, 0, 2, 0, 0, 0, 0x10, 0, 0, 0, 0, 6, 2, 0, 0, 0, 0x20, 0, 0, 0}));
  compare_command(out, 1, 0x100, 0x20, 0x300);
  EXPECT_EQ(Bytes(out, out + kTwoRangeBytes),
            (Bytes{0x33, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0x20, 1, 0, 0, 0, 3, 0, 0, 0}));
}

TEST_F(E4Memory, FillAlignmentAndPattern) {
  struct Case {
    uint32_t address;
    int32_t width;
    bool aligned;
  };
  const Case cases[] = {{0x1001, 0, true}, {0x1001, 1, false}, {0x1002, 1, true},
                        {0x1002, 2, false}, {0x1004, 3, false}, {0x1008, 3, true}};
  for (const Case& c : cases) EXPECT_EQ(fill_aligned(c.address, c.width), c.aligned) << c.address << " " << c.width;

  // A word pattern in a long-wide area: repeated four times, cut to the
  // range's whole longs.
  const uint8_t word[2] = {0x12, 0x34};
  FillPlan plan = fill_plan(word, 2, 2, 7);
  EXPECT_EQ(plan.range_bytes, 4u);
  EXPECT_EQ(plan.pattern, (Bytes{0x12, 0x34, 0x12, 0x34}));
  plan = fill_plan(word, 2, 0, 0x100);
  EXPECT_EQ(plan.pattern, (Bytes{0x12, 0x34}));
  plan = fill_plan(word, 2, 2, 3);  // less than a long: nothing to send
  EXPECT_EQ(plan.range_bytes, 0u);
  EXPECT_TRUE(plan.pattern.empty());

  uint8_t out[kFillHead + 4] = {};
  const int n = fill_command(out, 2, true, 0x2000, 0x100, word, 2);
  EXPECT_EQ(Bytes(out, out + n),
            (Bytes{0x35, 0, 2, 1, 0, 0, 0x20, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0x12, 0x34, 0}));
}

TEST_F(E4Memory, RomAreasMergeIntoTheFirstSlot) {
  auto range = [](uint32_t s, uint32_t e) { return deb_addr_range{{s, 0, 0}, {e, 0, 0}}; };
  RomAreas areas;
  // The upper half first, then the lower half reaching it: one slot.
  deb_addr_range two[] = {range(0xFF8000, 0xFFFFFF), range(0xFF0000, 0xFF7FFF)};
  ASSERT_EQ(set_rom_areas(areas, 2, two), 0);
  EXPECT_TRUE(areas.slot[0].in_use);
  EXPECT_EQ(areas.slot[0].start, 0xFF0000u);
  EXPECT_EQ(areas.slot[0].end, 0xFFFFFFu);
  EXPECT_FALSE(areas.slot[1].in_use);

  // Apart: two slots. Inside the first: it stays whole.
  deb_addr_range apart[] = {range(0xFF8000, 0xFFFFFF), range(0xF00000, 0xF0FFFF)};
  ASSERT_EQ(set_rom_areas(areas, 2, apart), 0);
  EXPECT_TRUE(areas.slot[1].in_use);
  EXPECT_EQ(areas.slot[1].start, 0xF00000u);
  deb_addr_range inside[] = {range(0xFF0000, 0xFFFFFF), range(0xFF8000, 0xFF9000)};
  ASSERT_EQ(set_rom_areas(areas, 2, inside), 0);
  EXPECT_EQ(areas.slot[0].start, 0xFF0000u);
  EXPECT_FALSE(areas.slot[1].in_use);

  // A range running backwards, or past the first slot's end.
  deb_addr_range backwards[] = {range(0x2000, 0x1000)};
  EXPECT_EQ(set_rom_areas(areas, 1, backwards), 13);
  deb_addr_range past[] = {range(0xF00000, 0xF0FFFF), range(0xF08000, 0xF1FFFF)};
  EXPECT_EQ(set_rom_areas(areas, 2, past), 13);
  // None: both slots out of use.
  EXPECT_EQ(set_rom_areas(areas, 0, nullptr), 0);
  EXPECT_FALSE(areas.slot[0].in_use);
}

}  // namespace
