/*
 * Checks that a new series sheet has a page for every code, each at the tab index equal to its
 * code.
 */
#include "ide/manager/settings/sheet/tool_sheet.h"

#include <gtest/gtest.h>

namespace {

TEST(ToolSheet, SeriesSheetHasEightSlotsInOrder) {
  CManGuiTolOptSeries sheet;
  ASSERT_EQ(sheet.GetPageCount(), kManPageCount);
  for (int code = 0; code < kManPageCount; ++code) {
    ASSERT_NE(sheet.GetPageOfCode(code), nullptr);
    EXPECT_EQ(&sheet.GetPage(code), sheet.GetPageOfCode(code));
    EXPECT_EQ(sheet.GetPage(code).page_code(), code);
  }
}

}  // namespace
