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
  std::optional<std::string> saved_;
};

TEST_F(TzEnv, CtimeTextHonoursTz) {
  struct Case {
    const char* tz;
    std::time_t t;
    const char* text;
  };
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
  struct utimbuf times = {1000000000, 1234567890};
  ASSERT_EQ(utime(t.file("f").c_str(), &times), 0);
  std::time_t m = 0;
  ASSERT_TRUE(plat::file_mtime(t.file("f"), m));
  EXPECT_EQ(m, 1234567890);
  EXPECT_FALSE(plat::file_mtime(t.file("missing"), m));
}

}  // namespace
