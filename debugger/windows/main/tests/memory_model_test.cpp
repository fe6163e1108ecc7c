// The memory pane's dump: layout, scrolling over the 24-bit space, the
// cache with the target's access check, change marks and bookmark colours.
#include <gtest/gtest.h>

#include "debugger/windows/main/tests/memory_fake.h"

namespace {

using fixture::FakeMemory;
using fixture::Pane;

TEST(MemoryLayout, UnitsPerLineFollowTheWidthOrTheFixedBytes) {
  struct Case {
    int kind;
    bool ascii;
    int fixed, units, line_bytes;
  } cases[] = {
      {kMemByte, true, 0, 18, 18},  // (80 - 8) / (3 + 1)
      {kMemByte, false, 0, 24, 24},  // 72 / 3
      {kMemLong, true, 4, 1, 4},    {kMemQuad, true, 16, 2, 16},
      {kMemWord, true, 5, 3, 6},  // a width that is no whole number of units rounds up
      {kMemBits, true, 0, 3, 3},  // 72 / 21
  };
  FakeMemory m;
  for (const Case& c : cases) {
    Pane p(m);
    p.open(0x1000, c.kind, c.ascii, c.fixed);
    EXPECT_EQ(p.view.units_per_line(), c.units) << c.kind << " " << c.fixed;
    EXPECT_EQ(p.view.line_bytes(), c.line_bytes) << c.kind << " " << c.fixed;
    EXPECT_EQ(p.view.ascii_start(), 8 + c.units * DebMemUnit(c.kind).text_width);
  }
}

TEST(MemoryLayout, LinesShowAddressUnitsAndAscii) {
  FakeMemory m;
  const char text[] = "Hi!\x01";
  std::copy(text, text + 4, m.bytes.begin() + 0x2000);
  Pane p(m);
  p.open(0x2000, kMemWord, true, 4);
  EXPECT_EQ(p.line(0), "Address +0   +2   ASCII");
  EXPECT_EQ(p.line(1), "002000  6948 0121 Hi!.");
  m.big_endian = true;
  p.view.Refresh();
  EXPECT_EQ(p.line(1), "002000  4869 2101 Hi!.");
  p.view.SetUnitKind(kMemBits);
  EXPECT_EQ(p.line(0), "Address :7:6:5:4:3:2:1:0 +0 :7:6:5:4:3:2:1:0 +1 :7:6:5:4:3:2:1:0 +2 "
                       ":7:6:5:4:3:2:1:0 +3 ASCII");
  EXPECT_EQ(p.line(1).substr(0, 28), "002000   0 1 0 0 1 0 0 0 48 ");
}

TEST(MemoryScroll, TheEndOfTheAddressSpace) {
  FakeMemory m;
  Pane p(m);
  p.open(0xFFFFF0, kMemByte, true, 16);
  EXPECT_EQ(p.line(1).substr(0, 6), "FFFFF0");
  EXPECT_EQ(p.line(2), "");
  EXPECT_EQ(p.view.line_cursor(), 0u);
  EXPECT_EQ(p.view.thumb(), 0xFFFFF0 / 1024);
  p.view.VScroll(kScrollLineDown, 0);
  EXPECT_EQ(p.view.top(), 0xFFFFF0u);
  p.view.VScroll(kScrollTop, 0);
  EXPECT_EQ(p.view.top(), 0u);
  p.view.VScroll(kScrollBottom, 0);
  EXPECT_EQ(p.view.top(), 0xFFFFF0u);
  p.view.Redraw(0xFFFFF8);
  EXPECT_EQ(p.view.thumb(), kMemThumbMax);
  // The second half of the line lies past the address space.
  EXPECT_EQ(p.line(1).substr(0, 6 + 2 + 9 * 3), "FFFFF8  00 00 00 00 00 00 00 00 ?? ");
}

TEST(MemoryScroll, CodesMoveTheTopAddress) {
  struct Case {
    uint32_t top;
    int code, thumb;
    uint32_t expected;
  } cases[] = {
      {0x100, kScrollLineUp, 0, 0xEC},          {0x10, kScrollLineUp, 0, 0},
      // A page is the 11 lines the pane's height holds.
      {0x100, kScrollLineDown, 0, 0x114},       {0x1000, kScrollPageUp, 0, 0x1000 - 220},
      {0x40, kScrollPageUp, 0, 0},              {0x1000, kScrollPageDown, 0, 0x1000 + 220},
      {0xFFFF50, kScrollPageDown, 0, 0xFFFF50},
      {0, kScrollThumbPosition, 110, 0x19000},  // (110 / 20) x 20 x 1024
      {0, kScrollThumbPosition, kMemThumbMax, 0x1000000 - 20 * 10},
  };
  FakeMemory m;
  for (const Case& c : cases) {
    Pane p(m);
    p.open(c.top, kMemByte, true, 20);
    p.view.VScroll(c.code, c.thumb);
    EXPECT_EQ(p.view.top(), c.expected) << c.code << " " << std::hex << c.top;
  }
}

TEST(MemoryScroll, TheThumbAndTheHorizontalExtent) {
  FakeMemory m;
  Pane p(m, 40);
  p.open(0x19000, kMemByte, true, 16);
  EXPECT_EQ(p.view.thumb(), 100);
  // 8 + 16 x 3 + 16 + 2 columns are needed of 40.
  EXPECT_EQ(p.view.h_maximum(), 74 - 40);
  EXPECT_TRUE(p.view.wants_h_scroll());
  Pane other(m, 40);
  other.open(0, kMemLong, true, 32);
  p.view.set_partner(&other.view);
  p.view.UpdateHScrollBar();
  EXPECT_EQ(p.view.h_maximum(), 8 + 8 * 9 + 32 + 2 - 40);
}

TEST(MemoryCacheReads, BlocksAreReadOnceAndScrollingByALineReadsNothing) {
  FakeMemory m;
  Pane p(m);
  p.open(0x4000, kMemByte, true, 16);
  const int after_open = m.reads;
  for (int i = 0; i < 4; ++i) p.view.VScroll(kScrollLineDown, 0);
  EXPECT_EQ(m.reads, after_open);
  EXPECT_EQ(p.view.cache().base() % 16, 0u);
  p.view.VScroll(kScrollLineUp, 0);
  p.view.Redraw(0x3FF0);
  EXPECT_EQ(p.line(1).substr(0, 6), "003FF0");
  EXPECT_LE(p.view.cache().count(), MemoryCache::kSize);
}

TEST(MemoryCacheReads, UnreadableUnitsShowQuestionMarksAndReadingGoesOn) {
  FakeMemory m;
  m.closed = {{0x1004, 0x1007}};
  m.bytes[0x1008] = 0x41;
  m.marks = {{0x1004, 0x1005, 2, "stack guard"}};
  Pane p(m);
  p.open(0x1000, kMemByte, true, 16);
  EXPECT_EQ(p.line(1), "001000  00 00 00 00 ?? ?? ?? ?? 41 00 00 00 00 00 00 00 ....????A.......");
  // The name of the bookmark still comes over the unreadable bytes.
  EXPECT_EQ(p.view.GetTipText(8 + 4 * 3, 1), "stack guard");
  EXPECT_EQ(p.view.GetTipText(8 + 6 * 3, 1), "");
  EXPECT_EQ(p.view.GetTipText(2, 1), "");
  p.view.SetUnitKind(kMemWord);
  EXPECT_EQ(p.line(1).substr(0, 28), "001000  0000 0000 ???? ???? ");
}

TEST(MemoryCacheReads, WithoutTheAccessCheckTheBlockIsReadDirectly) {
  FakeMemory m;
  m.offers_check = false;
  m.bytes[0x200] = 0xAB;
  Pane p(m);
  p.open(0x200, kMemByte, true, 8);
  EXPECT_EQ(p.line(1), "000200  AB 00 00 00 00 00 00 00 ........");
  // A read that comes short shows what came; the rest cannot be read and
  // no message stays.
  m.closed = {{0x2C0, 0x2FF}};
  p.open(0x2B8, kMemByte, true, 8);
  EXPECT_EQ(p.line(1), "0002B8  00 00 00 00 00 00 00 00 ........");
  EXPECT_EQ(p.line(2), "0002C0  ?? ?? ?? ?? ?? ?? ?? ?? ????????");
  EXPECT_TRUE(m.errors.empty());
  EXPECT_TRUE(m.shown.empty());
}

TEST(MemoryCacheReads, ABusProblemOrAFailedReadLeavesTheLinesBlank) {
  for (bool bus : {true, false}) {
    FakeMemory m;
    if (bus)
      m.bus = 1;
    else
      m.fail_reads = true;
    Pane p(m);
    p.open(0x100, kMemByte, true, 16);
    EXPECT_EQ(p.line(0).substr(0, 7), "Address");
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(p.line(k), "") << k;
    if (!bus) {
      EXPECT_EQ(m.shown, std::vector<uint32_t>{0x201});
    }
    // The next refresh tries again.
    m.bus = 0;
    m.fail_reads = false;
    p.view.Refresh();
    EXPECT_EQ(p.line(1).substr(0, 6), "000100");
  }
}

TEST(MemoryMarks, AChangedByteColoursItsWholeUnitUntilTheNextStop) {
  FakeMemory m;
  Pane p(m);
  p.open(0x1000, kMemWord, true, 8);
  p.view.TakeSnapshot();
  m.bytes[0x1003] = 0x7F;  // the second unit's high byte
  p.view.Refresh();
  const int unit2 = 8 + 5;
  // The runs of other colours keep the line's columns.
  EXPECT_EQ(p.line(1), "001000  0000 7F00 0000 0000 ........");
  for (int c = unit2; c < unit2 + 5; ++c) EXPECT_EQ(p.view.CellSlot(c, 1), 1) << c;
  EXPECT_EQ(p.view.CellSlot(8, 1), 0);
  EXPECT_EQ(p.view.CellSlot(p.view.ascii_start() + 3, 1), 1);
  EXPECT_EQ(p.view.CellSlot(p.view.ascii_start() + 2, 1), 0);
  // Memory first read after the stop counts as unchanged; memory seen
  // before it keeps its marks while the cache holds it.
  m.bytes[0x10F0] = 5;
  p.view.Redraw(0x10F0);
  EXPECT_EQ(p.view.CellSlot(8, 1), 0);
  p.view.Redraw(0x1000);
  EXPECT_EQ(p.view.CellSlot(unit2, 1), 1);
  p.view.TakeSnapshot();
  p.view.Refresh();
  EXPECT_EQ(p.view.CellSlot(unit2, 1), 0);
}

TEST(MemoryMarks, BookmarkColoursTakeTheirSlotsButNotTheLastBlank) {
  FakeMemory m;
  m.marks = {{0x1002, 0x1007, 3, "buffer"}};
  Pane p(m);
  p.open(0x1000, kMemByte, true, 8);
  const std::string slots = [&] {
    std::string s;
    for (int c = 0; c < p.view.ascii_start() + 8; ++c) s += static_cast<char>('0' + p.view.CellSlot(c, 1));
    return s;
  }();
  // Address and two plain bytes, six bytes on slot 4 but the blank after
  // the last unit, then the ASCII column the same way.
  EXPECT_EQ(slots, std::string(8 + 6, '0') + std::string(6 * 3 - 1, '4') + "0" + "00" + "444444");
  p.view.TakeSnapshot();
  m.bytes[0x1003] = 1;
  p.view.Refresh();
  EXPECT_EQ(p.view.CellSlot(8 + 3 * 3, 1), 11);  // changed in a bookmark of colour 3
}

TEST(MemoryDrops, AVariableIsSelectedAnAddressOnlyShown) {
  FakeMemory m;
  m.names["counter"] = {0x2468, 4};
  m.names["0x3000"] = {0x3000, 0};
  Pane p(m);
  p.open(0, kMemByte, true, 16);
  EXPECT_EQ(p.view.Drop("  counter\n"), 1);
  EXPECT_TRUE(p.view.selected());
  EXPECT_EQ(p.view.GetSelectedRange(), (MemRange{0x2468, 0x246B}));
  EXPECT_LE(p.view.top(), 0x2468u);
  EXPECT_GT(p.view.top() + 16 * 10, 0x246Bu);
  EXPECT_EQ(p.view.Drop("0x3000"), 1);
  EXPECT_FALSE(p.view.selected());
  EXPECT_EQ(p.view.caret(), (MemPos{kMemAreaData, 0x3000, 0}));
  const uint32_t top = p.view.top();
  EXPECT_EQ(p.view.Drop("no such thing"), 0);
  EXPECT_EQ(m.shown, std::vector<uint32_t>{kErrNotMemoryText});
  EXPECT_EQ(p.view.top(), top);
  EXPECT_EQ(p.view.Drop("   "), 0);
  m.busy = true;
  EXPECT_FALSE(p.view.CanDrop());
}

}  // namespace
