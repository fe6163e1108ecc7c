// Coverage measurement over the fake target: the area list as areas are
// added and cancelled, the limits and refusals, the packed flags decoded
// into cells, counts, rates and the map lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

cov_area area(uint32_t start, uint32_t end) { return {{start, 0, 0}, end}; }

std::string areas_text() {
  int n = 0;
  cov_area a[kCovMaxAreas];
  cov_get_areas(&n, a);
  std::string s;
  char b[32];
  for (int i = 0; i < n; ++i) {
    std::snprintf(b, sizeof b, "%s%04X-%04X", i ? " " : "", a[i].start.address, a[i].end);
    s += b;
  }
  return s;
}

std::string target_areas_text() {
  std::string s;
  char b[32];
  for (const deb_addr_range& r : fake::target().cov_areas) {
    std::snprintf(b, sizeof b, "%s%04X-%04X", s.empty() ? "" : " ", r.start.address, r.end.address);
    s += b;
  }
  return s;
}

class Coverage : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    fake::bind();
  }
  void TearDown() override { fake::reset_engine(); }
};

struct ListCase {
  std::vector<cov_area> before;
  bool add;
  cov_area range;
  const char* after;
};

TEST_F(Coverage, AddingMergesAndCancellingSplits) {
  const ListCase cases[] = {
      {{area(0x1000, 0x10FF)}, true, area(0x1100, 0x11FF), "1000-11FF"},
      {{area(0x1000, 0x10FF), area(0x1200, 0x12FF), area(0x1400, 0x14FF)}, true, area(0x0F00, 0x1480), "0F00-14FF"},
      {{area(0x1000, 0x10FF), area(0x1400, 0x14FF)}, true, area(0x1200, 0x12FF), "1000-10FF 1200-12FF 1400-14FF"},
      {{area(0x1000, 0x11FF)}, false, area(0x1100, 0x117F), "1000-10FF 1180-11FF"},
      {{area(0x1000, 0x10FF), area(0x1200, 0x12FF)}, false, area(0x0F80, 0x137F), ""},
      {{area(0x1000, 0x10FF), area(0x1200, 0x12FF)}, false, area(0x1080, 0x127F), "1000-107F 1280-12FF"},
      // An area right after the range stays whole.
      {{area(0x1000, 0x10FF), area(0x1200, 0x12FF)}, false, area(0x1100, 0x11FF), "1000-10FF 1200-12FF"},
  };
  for (const ListCase& c : cases) {
    ASSERT_EQ(cov_cancel(1, nullptr), 0);
    for (const cov_area& a : c.before) ASSERT_EQ(cov_set_area(&a), 0);
    ASSERT_EQ(c.add ? cov_set_area(&c.range) : cov_cancel(0, &c.range), 0);
    EXPECT_EQ(areas_text(), c.after);
    EXPECT_EQ(target_areas_text(), c.after);
  }
}

TEST_F(Coverage, TheThirtyThirdAreaIsRefusedAndTheThirtyTwoStay) {
  for (uint32_t i = 0; i < 32; ++i) {
    const cov_area a = area(0x1000 + 0x100 * i, 0x1000 + 0x100 * i + 0x7F);
    ASSERT_EQ(cov_set_area(&a), 0);
  }
  const std::string before = areas_text();
  const cov_area extra = area(0x8000, 0x80FF);
  EXPECT_EQ(cov_set_area(&extra), -1);
  EXPECT_EQ(err_number_at(0), 279u);
  EXPECT_EQ(areas_text(), before);
  EXPECT_EQ(target_areas_text(), before);
}

// Cutting a hole in one of 32 areas would make a 33rd: every caller's copy
// of the list holds 32, so the cut is refused like an added area.
TEST_F(Coverage, ACancelThatWouldSplitAThirtyThirdAreaIsRefused) {
  for (uint32_t i = 0; i < 32; ++i) {
    const cov_area a = area(0x1000 + 0x100 * i, 0x1000 + 0x100 * i + 0x7F);
    ASSERT_EQ(cov_set_area(&a), 0);
  }
  const std::string before = areas_text();
  const cov_area hole = area(0x1010, 0x101F);
  EXPECT_EQ(cov_cancel(0, &hole), -1);
  EXPECT_EQ(err_number_at(0), 279u);
  EXPECT_EQ(areas_text(), before);
  EXPECT_EQ(target_areas_text(), before);
  // Cutting an end off one of them keeps the count and is taken.
  err_clear();
  const cov_area end = area(0x1070, 0x107F);
  EXPECT_EQ(cov_cancel(0, &end), 0);
  EXPECT_EQ(areas_text().substr(0, 19), "1000-106F 1100-117F");
}

TEST_F(Coverage, BadRangesAndRefusalsLeaveTargetAndEngineAlike) {
  const cov_area first = area(0x1000, 0x10FF), inverted = area(0x2000, 0x1FFF);
  ASSERT_EQ(cov_set_area(&first), 0);
  fake::target().log.clear();
  EXPECT_EQ(cov_set_area(&inverted), -1);
  EXPECT_EQ(err_number_at(0), 13u);
  EXPECT_EQ(fake::calls(), "");
  err_clear();
  fake::target().cov_measurable = false;
  const cov_area second = area(0x3000, 0x30FF);
  EXPECT_EQ(cov_set_area(&second), -1);
  EXPECT_EQ(err_number_at(0), 13u);
  EXPECT_EQ(areas_text(), "1000-10FF");
  err_clear();
  // The new list refused, the old one taken again.
  fake::target().cov_measurable = true;
  fake::target().cov_set_answers = {281};
  EXPECT_EQ(cov_set_area(&second), -1);
  EXPECT_EQ(areas_text(), "1000-10FF");
  EXPECT_EQ(target_areas_text(), "1000-10FF");
  err_clear();
  // Both refused: nothing is measured and nothing is shown.
  fake::target().cov_set_answers = {281, 281};
  const cov_area part = area(0x1000, 0x107F);
  EXPECT_EQ(cov_cancel(0, &part), -1);
  EXPECT_EQ(areas_text(), "");
  EXPECT_EQ(target_areas_text(), "");
}

TEST_F(Coverage, PackedFlagsDecodeIntoCells) {
  const cov_area a = area(0x1000, 0x1007);
  ASSERT_EQ(cov_set_area(&a), 0);
  // Odd address: bit 0; even address: any value above 4.
  fake::target().cov_packed = {{0x1000, 0x01}, {0x1002, 0x04}, {0x1004, 0x05}, {0x1006, 0x10}};
  uint8_t cells[10];
  const cov_area wider = area(0x0FFF, 0x1008);
  ASSERT_EQ(cov_read_map(&wider, cells), 0);
  const uint8_t expected[10] = {0xFF, 0, 1, 0, 0, 1, 1, 1, 0, 0xFF};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(cells[i], expected[i]) << i;
  // Cells once read are not read again until the next stop.
  fake::target().log.clear();
  ASSERT_EQ(cov_read_map(&a, cells), 0);
  EXPECT_EQ(fake::calls("CovReadData"), "");
  cov_invalidate();
  ASSERT_EQ(cov_read_map(&a, cells), 0);
  EXPECT_EQ(fake::calls("CovReadData"), "CovReadData(001000-001007)");
}

TEST_F(Coverage, MapLinesHeadingsAndRates) {
  const cov_area a = area(0x1000, 0x100F), b = area(0x1010, 0x1019), c = area(0x1020, 0x102F);
  for (const cov_area* x : {&a, &b, &c}) ASSERT_EQ(cov_set_area(x), 0);
  ASSERT_EQ(areas_text(), "1000-1019 1020-102F");
  // 1000-100F: 12 of 16; 1010-1019 (10 measured): all; 1020-102F: none.
  for (uint32_t x = 0x1000; x < 0x101A; x += 2) fake::target().cov_packed[x] = 0x11;
  fake::target().cov_packed[0x1000] = fake::target().cov_packed[0x1002] = 0;
  char line[2049];
  const cov_area whole = area(0x1000, 0x103F);
  ASSERT_EQ(cov_map_line_general(1024, &whole, line, sizeof line), 0);
  EXPECT_EQ(std::string(line), "001000  C*. " + std::string(60, ' ') + "  52.4");
  const cov_area first = area(0x1000, 0x100F);
  ASSERT_EQ(cov_map_line_detail(16, &first, line, sizeof line), 0);
  EXPECT_EQ(std::string(line), "001000   .  .  .  .  -  -  -  -  -  -  -  -  -  -  -  -   75.0");
  const cov_area short_line = area(0x1018, 0x101B);
  ASSERT_EQ(cov_map_line_detail(16, &short_line, line, sizeof line), 0);
  EXPECT_EQ(std::string(line), "001018   -  -       " + std::string(36, ' ') + " 100.0");
  EXPECT_EQ(cov_map_line_detail(16, &first, line, 11), -1);
  const cov_area too_long = area(0x0, 0x4001);
  EXPECT_EQ(cov_map_line_general(1024, &too_long, line, sizeof line), -1);

  char heads[3][kCovHeaderRoom];
  cov_map_header(0, heads);
  EXPECT_STREQ(heads[0], "address +00+01+02+03+04+05+06+07+08+09+0A+0B+0C+0D+0E+0F CO(%)");
  EXPECT_STREQ(heads[1], "");
  cov_map_header(1, heads);
  EXPECT_EQ(std::string(heads[0]), "  (HEX)0X0" + std::string(12, ' ') + "+1X0" + std::string(12, ' ') + "+2X0" +
                                       std::string(12, ' ') + "+3X0" + std::string(14, ' '));
  EXPECT_EQ(std::string(heads[1]).size(), 78u);
  EXPECT_EQ(std::string(heads[2]).substr(0, 24), "address 0123456789ABCDEF");

  double rate = 0;
  ASSERT_EQ(cov_rate_range(&a, &rate), 0);
  EXPECT_DOUBLE_EQ(rate, 75.0);
  // Half of the range outside every area: measured in part.
  const cov_area half = area(0x1010, 0x101F);
  ASSERT_EQ(cov_rate_range(&half, &rate), 0);
  EXPECT_DOUBLE_EQ(rate, -100.0);
  const cov_area outside = area(0x2000, 0x20FF);
  ASSERT_EQ(cov_rate_range(&outside, &rate), 0);
  EXPECT_TRUE(std::isinf(rate));
  char text[64];
  cov_rate_text(75.0, text, sizeof text, 1);
  EXPECT_STREQ(text, "total coverage:  75.0%");
  cov_rate_text(7.5, text, 5, 0);
  EXPECT_STREQ(text, "  7.");
}

TEST_F(Coverage, AnEmulatorOfTheBaseFamilyCountsItself) {
  fake::target().debug_type = 0;
  fake::target().monitor_id = 1;
  fake::bind();
  const cov_area a = area(0x1000, 0x10FF);
  ASSERT_EQ(cov_set_area(&a), 0);
  fake::target().cov_count = 0x40;
  uint32_t covered = 0, measured = 0;
  const cov_area r = area(0x1080, 0x11FF);
  ASSERT_EQ(cov_count_range(&r, 0, &covered, &measured), 0);
  EXPECT_EQ(covered, 0x40u);
  EXPECT_EQ(measured, 0x80u);
  EXPECT_EQ(fake::calls("CovReadCount"), "CovReadCount(001080-0010FF)");
  EXPECT_EQ(fake::calls("CovReadData"), "");
  // Model 328 is counted from the cells.
  fake::target().monitor_id = 328;
  ASSERT_EQ(cov_count_range(&r, 0, &covered, &measured), 0);
  EXPECT_EQ(measured, 0x80u);
  EXPECT_NE(fake::calls("CovReadData"), "");
  // The reset of the emulator empties the list in the target as well.
  ASSERT_EQ(cov_reset(), 0);
  EXPECT_EQ(areas_text(), "");
  EXPECT_EQ(target_areas_text(), "");
}

}  // namespace

TEST_F(Coverage, WindowRowsAndHeaderFitAnyNumberOfCells) {
  const cov_area a = area(0x1000, 0x100F), b = area(0x1010, 0x1019);
  for (const cov_area* x : {&a, &b}) ASSERT_EQ(cov_set_area(x), 0);
  for (uint32_t x = 0x1000; x < 0x101A; x += 2) fake::target().cov_packed[x] = 0x11;
  fake::target().cov_packed[0x1000] = fake::target().cov_packed[0x1002] = 0;
  char line[2049];
  // Three cells of 16: 12 of 16 executed, all 10 measured, none measured.
  const cov_area row = area(0x1000, 0x102F);
  ASSERT_EQ(cov_format_row16(48, &row, line, sizeof line), 0);
  EXPECT_STREQ(line, "001000  C*   84.6");
  // A row cut short by the end of the space keeps its width in blanks.
  const cov_area last = area(0xFFFFF8, 0xFFFFFF);
  ASSERT_EQ(cov_format_row16(48, &last, line, sizeof line), 0);
  EXPECT_STREQ(line, "FFFFF8        0.0");
  const cov_area ones = area(0x1018, 0x101B);
  ASSERT_EQ(cov_format_row1(6, &ones, line, sizeof line), 0);
  EXPECT_STREQ(line, "001018   -  -              100.0");
  const cov_area half = area(0x1003, 0x1004);
  ASSERT_EQ(cov_format_row1(2, &half, line, sizeof line), 0);
  EXPECT_STREQ(line, "001003   .  -   50.0");
  EXPECT_EQ(cov_format_row1(2, &ones, line, 11), -1);
  EXPECT_EQ(cov_format_row16(16, &row, line, 9), -1);
  const cov_area too_long = area(0, 0x4000);
  EXPECT_EQ(cov_format_row16(0x4001, &too_long, line, sizeof line), -1);

  char heads[3][kCovHeaderRoom];
  ASSERT_EQ(cov_format_header(1, heads, 19), 0);
  EXPECT_EQ(std::string(heads[0]), "  (HEX)0X0" + std::string(12, ' ') + "+1X0  ");
  EXPECT_EQ(std::string(heads[1]), std::string(8, ' ') + "+" + std::string(15, '-') + "+--- CO(%)");
  EXPECT_STREQ(heads[2], "address 0123456789ABCDEF0123");
  ASSERT_EQ(cov_format_header(0, heads, 2), 0);
  EXPECT_STREQ(heads[0], "address +00+01+02 CO(%)");
  EXPECT_STREQ(heads[1], "");
  // 300 cells: every label keeps three characters.
  ASSERT_EQ(cov_format_header(0, heads, 299), 0);
  EXPECT_EQ(std::string(heads[0]).size(), 8u + 300 * 3 + 6);
  EXPECT_EQ(std::string(heads[0]).substr(8 + 256 * 3, 6), "+00+01");
}
