/*
 * Checks that a file time is formatted month first or year first according to a switch text whose
 * letter case is ignored, and that file kinds map to their icons and texts.
 */
#include "common/srcgui/model/file_properties.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(FileProperties, DateInBothOrdersAndKinds) {
  // The expected hour holds only in UTC.
  setenv("TZ", "UTC", 1);
  tzset();
  const std::time_t when = 1700000000;  // 2023-11-14 22:13:20 UTC
  const char* format = "%d/%02d/%02d %02d:%02d:%02d";
  EXPECT_EQ(srcgui::format_file_time(when, "_ON_", format), "11/14/2023 22:13:20");
  EXPECT_EQ(srcgui::format_file_time(when, "_on_", format), "11/14/2023 22:13:20");
  EXPECT_EQ(srcgui::format_file_time(when, "_OFF_", format), "2023/11/14 22:13:20");
  EXPECT_EQ(srcgui::presentation_of(1).icon, 500);
  EXPECT_EQ(srcgui::presentation_of(4).text, 3656);
  EXPECT_EQ(srcgui::presentation_of(9).icon, 505);
  EXPECT_TRUE(srcgui::IsCSourceFile(1));
  EXPECT_FALSE(srcgui::IsCSourceFile(2));
}

}  // namespace
