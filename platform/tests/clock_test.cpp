/*
 * Checks the clock functions against fixed times: ctime text under several time zones, the output
 * time with good and bad SOURCE_DATE_EPOCH values, the monotonic clock and a file's modification
 * time. Tests that change TZ use the fixture, which puts it back, because the environment is
 * shared by the whole process.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <optional>

#include "test_dir.h"

namespace {

class TzEnv : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* v = getenv("TZ")) saved_ = v;
  }
  void TearDown() override {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
  }
  // Empty when TZ was not set, which differs from TZ set to an empty text: the first is unset
  // again, the second restored.
  std::optional<std::string> saved_;
};

TEST_F(TzEnv, CtimeTextHonoursTz) {
  struct Case {
    const char* tz;
    std::time_t t;
    const char* text;
  };
  // In a POSIX TZ the number is what is added to local time to reach UTC, so JST-9 is nine hours
  // ahead. The last case takes midnight UTC of 29 February 2000, less 9 hours, plus 86399 seconds:
  // the last second of that leap day in JST.
  const Case cases[] = {
      {"JST-9", 0, "Thu Jan  1 09:00:00 1970"},
      {"UTC0", 0, "Thu Jan  1 00:00:00 1970"},
      {"UTC0", 1700000000, "Tue Nov 14 22:13:20 2023"},
      {"EST5", 1700000000, "Tue Nov 14 17:13:20 2023"},
      {"JST-9", 951782400 - 9 * 3600 + 86399, "Tue Feb 29 23:59:59 2000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tz);
    setenv("TZ", c.tz, 1);
    EXPECT_EQ(plat::ctime_text(c.t), c.text);
  }
}

// A reproducible build's SOURCE_DATE_EPOCH stands for now, in UTC whatever
// TZ says; a value that is not a plain count of seconds within the outputs'
// four-digit years leaves the local time now.
TEST_F(TzEnv, OutputTimeIsSourceDateEpochInUtc) {
  std::optional<std::string> saved_epoch;
  if (const char* v = getenv("SOURCE_DATE_EPOCH")) saved_epoch = v;
  setenv("TZ", "JST-9", 1);
  // 253402300799 is the last second of the year 9999; one more needs a five-digit year and falls
  // back to now.
  const struct {
    const char* epoch;
    const char* text;  // null: now, in local time
  } cases[] = {
      {"0", "Thu Jan  1 00:00:00 1970"},
      {"1700000000", "Tue Nov 14 22:13:20 2023"},
      {"253402300799", "Fri Dec 31 23:59:59 9999"},
      {"253402300800", nullptr},
      {"99999999999999999999999999", nullptr},
      {"", nullptr},
      {"-5", nullptr},
      {"17e8", nullptr},
      {" 1700000000", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.epoch);
    setenv("SOURCE_DATE_EPOCH", c.epoch, 1);
    const std::time_t before = std::time(nullptr);
    std::tm tm = plat::output_time();
    const std::time_t after = std::time(nullptr);
    if (c.text) {
      EXPECT_EQ(plat::ctime_text(tm), c.text);
    } else {
      // mktime reads tm in the zone set above, so a UTC time returned by mistake would come out
      // nine hours early and fail the lower bound.
      const std::time_t shown = mktime(&tm);
      EXPECT_GE(shown, before);
      EXPECT_LE(shown, after);
    }
  }
  if (saved_epoch) {
    setenv("SOURCE_DATE_EPOCH", saved_epoch->c_str(), 1);
  } else {
    unsetenv("SOURCE_DATE_EPOCH");
  }
}

TEST(Clock, MonotonicMsAdvances) {
  int64_t a = plat::monotonic_ms();
  struct timespec ts = {0, 20 * 1000 * 1000};
  nanosleep(&ts, nullptr);
  int64_t b = plat::monotonic_ms();
  EXPECT_GE(b - a, 20);
  EXPECT_LT(b - a, 5000);
}

TEST(Clock, FileMtime) {
  plat_test::TestDir t;
  t.write("f", "x");
  // Access time comes first, modification time second; they differ so that returning the wrong one
  // fails.
  struct utimbuf times = {1000000000, 1234567890};
  ASSERT_EQ(utime(t.file("f").c_str(), &times), 0);
  std::time_t m = 0;
  ASSERT_TRUE(plat::file_mtime(t.file("f"), m));
  EXPECT_EQ(m, 1234567890);
  EXPECT_FALSE(plat::file_mtime(t.file("missing"), m));
}

}  // namespace
