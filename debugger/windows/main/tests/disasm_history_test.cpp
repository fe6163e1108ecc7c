// The line-address history: a line that disagrees cuts the rest off,
// the oldest line goes past 512, and a wrap entry is found only on
// request.
#include <gtest/gtest.h>

#include "debugger/windows/main/disasm/disasm_history.h"

namespace {

TEST(DisasmHistoryTest, ADifferentLineCutsTheLinesAfterIt) {
  DisasmHistory h;
  for (uint32_t a : {0x100u, 0x102u, 0x104u, 0x106u}) h.Record(h.size(), a);
  EXPECT_EQ(h.Record(1, 0x102), 1);
  EXPECT_EQ(h.size(), 4);
  EXPECT_EQ(h.Record(2, 0x105), 2);
  EXPECT_EQ(h.size(), 3);
  EXPECT_EQ(h.at(2), 0x105u);
  EXPECT_EQ(h.Find(0x106), -1);
}

TEST(DisasmHistoryTest, TheOldestLineGoesOnceFiveHundredTwelveAreHeld) {
  DisasmHistory h;
  for (uint32_t a = 0; a < 600; ++a) h.Record(h.size(), 0x1000 + a);
  EXPECT_EQ(h.size(), DisasmHistory::kLimit);
  EXPECT_EQ(h.at(0), 0x1000u + 600 - 512);
  EXPECT_EQ(h.at(511), 0x1000u + 599);
}

TEST(DisasmHistoryTest, AWrapEntryIsFoundOnlyWhenAsked) {
  DisasmHistory h;
  for (uint32_t a : {0xFFFFFCu, 0xFFFFFEu, 0u}) h.Record(h.size(), a);
  EXPECT_EQ(h.Find(0), -1);
  EXPECT_EQ(h.Find(0, true), 2);
  EXPECT_TRUE(h.IsWrap(2));
  uint32_t last = 0;
  ASSERT_TRUE(h.LastValid(&last));
  EXPECT_EQ(last, 0xFFFFFEu);
  // Address 0 as the first line is an ordinary line.
  DisasmHistory from_zero;
  from_zero.Record(0, 0);
  EXPECT_EQ(from_zero.Find(0), 0);
  EXPECT_FALSE(from_zero.IsWrap(0));
}

}  // namespace
