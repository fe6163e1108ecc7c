/*
 * Checks the time texts and their rewriting against exact strings, so a change of padding, field
 * position or fallback shows up at once.
 */
#include "toolchain/asm/time_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace qasm {
namespace {

TEST(TimeText, OneDigitDayIsZeroPadded) {
  // The expected texts are in UTC; tzset makes the C library take up the zone just set.
  setenv("TZ", "UTC", 1);
  tzset();
  EXPECT_EQ(time_text(0), "Thu Jan 01 00:00:00 1970");
  EXPECT_EQ(time_text(1700000000), "Tue Nov 14 22:13:20 2023");
}

TEST(TimeText, FixedTimeIgnoresTheClock) { EXPECT_EQ(current_time_text(true), kFixedTime); }

// A reproducible build dates every object alike.
TEST(TimeText, NowIsTheSourceDateEpochWhenOneIsGiven) {
  setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  const std::string now = current_time_text(false);
  unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_EQ(now, "Tue Nov 14 22:13:20 2023");
  EXPECT_EQ(current_time_text(true), kFixedTime);
}

TEST(DateForm, RewritesTheTimeText) {
  EXPECT_EQ(date_form(kFixedTime), "1970-01-01 09:00:00");
  EXPECT_EQ(date_form("Tue Nov 14 22:13:20 2023"), "2023-11-14 22:13:20");
  // An unknown month spoils only its own field; year, day and time still come through.
  EXPECT_EQ(date_form("Tue Xyz 14 22:13:20 2023"), "2023-**-14 22:13:20");
}

TEST(FileTime, MissingFileHasNone) {
  EXPECT_FALSE(file_time_text("/nonexistent/file", false).has_value());
}

}  // namespace
}  // namespace qasm
