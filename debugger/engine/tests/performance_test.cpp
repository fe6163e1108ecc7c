/*
 * Checks how pass time measurements become interval lists, averages, search bounds and printed
 * text, using a fake emulator target instead of hardware. The fixture resets the engine, describes
 * the target and binds it. A test then plants raw measurement words in the target and calls the
 * engine, which reads them back through the binding. Results are judged by returned values, by the
 * engine's error list and, for searches, by the logged target call. The fake target and the error
 * list are shared state, so tests that provoke an error clear it before the next check.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "debugger/core/bindings/binding.h"
#include "debugger/engine/emulator/performance.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

class Performance : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    fake::target().debug_type = kDebugEmulator;
    fake::target().monitor_id = 328;
    fake::target().event_mode = 2;
    fake::bind();
  }
  void TearDown() override { fake::reset_engine(); }
  // A measurement whose total over the passes gives the average.
  static void passes(uint32_t count, uint32_t total) {
    // Word 5 is the low half of the total and word 4, left alone here, the high half. Count 4 and
    // total 100 give an average of 25.
    uint32_t* r = fake::target().pfm_time;
    r[1] = 9;  // longest
    r[3] = 1;  // shortest
    r[5] = total;
    r[6] = count;
  }
  // Prints bounds without decimals, so a whole list compares as one string and a failure shows all
  // its intervals.
  static std::string listed(const std::vector<PfmInterval>& list) {
    std::string s;
    for (const PfmInterval& i : list) {
      char b[64];
      std::snprintf(b, sizeof b, "%s[%.0f,%.0f]", s.empty() ? "" : " ", i.low, i.high);
      s += b;
    }
    return s;
  }
};

TEST_F(Performance, AutomaticIntervalsFromTheAverage) {
  std::vector<PfmInterval> list;
  passes(1, 4321);
  // An average of 4321 gives ten intervals of width 100 from 3800 to 4799, with one open interval
  // on each side. The last one ends at 2^48 - 1, the largest time.
  ASSERT_EQ(pfm_intervals(1, 0, 0, 0, 0, &list), 0);
  EXPECT_EQ(listed(list),
            "[0,3799] [3800,3899] [3900,3999] [4000,4099] [4100,4199] [4200,4299] [4300,4399] [4400,4499] "
            "[4500,4599] [4600,4699] [4700,4799] [4800,281474976710655]");
  passes(4, 100);  // average 25: width 10, e 20
  ASSERT_EQ(pfm_intervals(1, 0, 0, 0, 0, &list), 0);
  EXPECT_EQ(list.size(), 12u);
  // Five widths below 20 would be negative, so the equal intervals start at 10 and the first one
  // still holds [0,9].
  EXPECT_EQ(listed({list[0], list[1], list[11]}), "[0,9] [10,19] [110,281474976710655]");
  // With no passes there is no average to divide by, and one interval covers the whole range.
  passes(0, 0);
  ASSERT_EQ(pfm_intervals(1, 0, 0, 0, 0, &list), 0);
  EXPECT_EQ(listed(list), "[0,281474976710655]");
}

TEST_F(Performance, GivenIntervals) {
  std::vector<PfmInterval> list;
  // The last given interval is cut at the upper limit: 200 to 250, not 299. A lower limit of 0, as
  // in the next call, leaves no interval in front.
  ASSERT_EQ(pfm_intervals(0, 0, 100, 250, 100, &list), 0);
  EXPECT_EQ(listed(list), "[0,99] [100,199] [200,250] [251,281474976710655]");
  ASSERT_EQ(pfm_intervals(0, 0, 0, 20, 10, &list), 0);
  EXPECT_EQ(listed(list), "[0,9] [10,19] [20,20] [21,281474976710655]");
  // A width that would make millions of intervals is refused.
  err_clear();
  EXPECT_NE(pfm_intervals(0, 0, 1, 1e12, 1, &list), 0);
  EXPECT_EQ(err_number_at(0), 6u);
}

TEST_F(Performance, ReadTimeAndSearchBounds) {
  // The starting values are wrong on purpose, so the zeros below prove that each output is written
  // even when nothing was measured.
  double shortest = -1, longest = -1, average = -1;
  uint32_t count = 9;
  int32_t overflow = 9;
  ASSERT_EQ(pfm_read_time(0, &shortest, &longest, &average, &count, &overflow), 0);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(shortest + longest + average, 0);
  passes(3, 10);
  fake::target().pfm_time[4] = 1;  // total 2^32 + 10
  ASSERT_EQ(pfm_read_time(0, &shortest, &longest, &average, &count, &overflow), 0);
  EXPECT_EQ(average, 1431655769);  // (2^32 + 10) / 3, rounded
  uint32_t found = 0;
  // Bounds travel as high and low 32-bit words: 5000000000 is 1 * 2^32 + 705032704. The upper
  // bound 1e20 does not fit and is limited to 65535:4294967295, which is 2^48 - 1.
  ASSERT_EQ(pfm_search_time(0, 5000000000.0, 1e20, &found), 0);
  EXPECT_EQ(found, 3u);
  EXPECT_EQ(fake::calls("PfmSearchTime"), "PfmSearchTime(1:705032704,65535:4294967295)");
}

TEST_F(Performance, RefusedOutsideEventMode2ButOnModel336) {
  fake::target().event_mode = 0;
  uint32_t count = 0;
  EXPECT_EQ(pfm_read_count(0, &count), -1);
  EXPECT_EQ(err_number_at(0), 1034u);
  err_clear();
  // The event mode is still 0 here, so the model alone lifts the refusal.
  fake::target().monitor_id = 336;
  EXPECT_EQ(pfm_read_count(0, &count), 0);
  EXPECT_EQ(err_count(), 0);
}

TEST_F(Performance, TimeTextsByScale) {
  struct Case {
    int32_t scale;
    double time;
    const char* text;
  } cases[] = {{1, 1234, "123.4"}, {1, 7, "0.7"},       {2, 12345, "12.345"}, {2, 5, "0.005"},
               {2, 123, "0.123"},  {2, 0, "0.000"},     {1, 0, "0.0"},        {0, 42, "42.0"},
               {2, 1e13, "1e+10"}, {1, 4294967296.0, "4.295e+08"}};
  for (const Case& c : cases) {
    fake::target().timer_scale = c.scale;
    char b[32];
    // Scale 1 divides by 10 and scale 2 by 1000, with one and three decimals. Large results change
    // to four significant digits: 4294967296 at scale 1 gives 4.295e+08. The returned pointer
    // stands at the terminator, so a caller can append there.
    char* end = time_to_text(b, sizeof b, c.time);
    EXPECT_STREQ(b, c.text) << c.scale << " " << c.time;
    EXPECT_EQ(end, b + std::strlen(b));
  }
}

}  // namespace
