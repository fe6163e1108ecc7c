// The one table of window kinds, pinned row by row: a changed default
// size, icon, menu, title, command or font rule shows here.
#include <gtest/gtest.h>

#include <cstring>

#include "debugger/core/state/window_kinds.h"

namespace {

// Rows are filled by position, so a field added inside WindowKindRow or moved there shifts the
// values here too. The four watch kinds share icon 2306 and menu 2360 and differ in command and
// title.
const WindowKindRow kExpected[] = {
    {0x1001, "Symbol", 35400, 60, 8, 2302, 2350, 8104, false},
    {0x1002, "Assembly", 35401, 60, 15, 2303, 2352, 8106, true},
    {0x1003, "Register", 35410, 42, 13, 2304, 2354, 8108, true},
    {0x1004, "Memory", 35421, 60, 10, 2301, 2356, 8110, true},
    {0x1005, "Local", 35435, 60, 7, 2305, 2358, 8112, false},
    {0x1006, "Watch", 35436, 60, 7, 2306, 2360, 8114, false},
    {0x1007, "Command", 35476, 60, 20, 2308, 2362, 8116, true},
    {0x1008, "Object", 35490, 60, 20, 2309, 2364, 8118, false},
    {0x1009, "Trace", 35440, 60, 10, 2310, 2366, 8120, true},
    {0x100A, "MultiTrace", 35462, 60, 10, 2311, 2368, 8122, true},
    {0x100B, "Coverage", 35466, 80, 10, 2312, 2370, 8124, true},
    {0x100C, "Performance", 35472, 60, 15, 2313, 2372, 8126, true},
    {0x100D, "Terminal", 35703, 60, 10, 2315, 2376, 8130, true},
    {0x100E, "Sequence", 35601, 60, 20, 2307, 2384, 8132, true},
    {0x100F, "RMemory", 35492, 60, 10, 2316, 2386, 8162, true},
    {0x1010, "IO", 35509, 60, 7, 2317, 2387, 9322, false},
    {0x1011, "Watch2", 35506, 60, 7, 2306, 2360, 9319, false},
    {0x1012, "Watch3", 35507, 60, 7, 2306, 2360, 9320, false},
    {0x1013, "Watch4", 35508, 60, 7, 2306, 2360, 9321, false},
    {0x1014, "RCheck", 35516, 60, 7, 2318, 2388, 8173, false},
    {0x1015, "SequenceG", 35546, 97, 13, 2307, 2393, 8132, true},
};

TEST(WindowKindsTable, EveryRowHoldsItsKindsSettings) {
  // A kind added to the table without a row here stops the test at once, instead of going
  // unchecked.
  ASSERT_EQ(std::size(kExpected), kWindowKindCount);
  for (const WindowKindRow& want : kExpected) {
    // Rows are looked up by id, so their order in the table is not pinned.
    const WindowKindRow* got = window_settings(want.id);
    ASSERT_NE(got, nullptr) << std::hex << want.id;
    // Compares the characters, not the pointers; the name after each check below tells which row
    // failed.
    EXPECT_STREQ(got->name, want.name);
    EXPECT_EQ(got->show_command, want.show_command) << want.name;
    EXPECT_EQ(got->width, want.width) << want.name;
    EXPECT_EQ(got->height, want.height) << want.name;
    EXPECT_EQ(got->icon, want.icon) << want.name;
    EXPECT_EQ(got->menu, want.menu) << want.name;
    EXPECT_EQ(got->title, want.title) << want.name;
    EXPECT_EQ(got->fixed_font, want.fixed_font) << want.name;
  }
}

TEST(WindowKindsTable, SourceIdsShareOneRecordAndOtherIdsHaveNone) {
  // The first two ids and the last one, 0x2FFF, get the same settings, so the record does not
  // depend on which source window asks.
  for (int32_t id : {0x2000, 0x2001, 0x2FFF}) {
    const WindowKindRow* row = window_settings(id);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->name, "Source");
    EXPECT_EQ(row->width, 60);
    EXPECT_EQ(row->height, 15);
    EXPECT_EQ(row->icon, 2314u);
    EXPECT_EQ(row->menu, 2374u);
    EXPECT_EQ(row->title, 8128u);
  }
  // 0x1000 and 0x1016 lie just outside the kinds 0x1001 to 0x1015, and 0x0FFF and 0x3000 just
  // outside the wider ranges. An unknown id gives null, so callers must test the result.
  for (int32_t id : {0x1000, 0x1016, 0x0FFF, 0x3000, -1}) EXPECT_EQ(window_settings(id), nullptr) << std::hex << id;
}

}  // namespace
