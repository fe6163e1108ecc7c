// Typing over a memory pane and moving its caret: what reaches the
// target, where the caret goes, and what is refused.
#include <gtest/gtest.h>

#include "debugger/windows/main/tests/memory_fake.h"

namespace {

using fixture::FakeMemory;
using fixture::Pane;
using Bytes = std::vector<uint8_t>;

void type(CMemView& v, const std::string& s) {
  for (char c : s) v.Char(c);
}

TEST(MemoryTyping, TwoDigitsWriteAByteAndTheAsciiShowsItAtOnce) {
  FakeMemory m;
  Pane p(m);
  p.open(0x1000, kMemByte, true, 16);
  type(p.view, "4");
  EXPECT_TRUE(m.writes.empty());
  // The digit replaces the high nibble of the 00 in memory and the low nibble keeps its old value,
  // giving 40.
  EXPECT_EQ(p.line(1).substr(8, 3), "40 ");  // shown before it is written
  type(p.view, "1");
  ASSERT_EQ(m.writes.size(), 1u);
  EXPECT_EQ(m.writes[0], (std::pair<uint32_t, Bytes>{0x1000, {0x41}}));
  EXPECT_EQ(p.view.caret(), (MemPos{kMemAreaData, 0x1001, 0}));
  EXPECT_EQ(p.line(1).substr(p.view.ascii_start(), 1), "A");
  // Only the completed write asks for a refresh of all panes; the pending first digit must not.
  EXPECT_EQ(m.refreshes, 1);
}

TEST(MemoryTyping, AWordIsWrittenInTheTargetsByteOrder) {
  for (bool big : {false, true}) {
    FakeMemory m;
    m.big_endian = big;
    Pane p(m);
    p.open(0x1000, kMemWord, true, 16);
    type(p.view, "1234");
    ASSERT_EQ(m.writes.size(), 1u);
    // Bytes are recorded in address order, so the typed value 0x1234 arrives as 12 34 on a
    // big-endian target and as 34 12 otherwise.
    EXPECT_EQ(m.writes[0].second, big ? (Bytes{0x12, 0x34}) : (Bytes{0x34, 0x12}));
    EXPECT_EQ(p.view.caret().address, 0x1002u);
  }
}

TEST(MemoryTyping, BitDigitsSetAndClearBitsAndColumn17IsTheHighNibble) {
  FakeMemory m;
  m.bytes[0x10] = 0x00;
  Pane p(m);
  p.open(0x10, kMemBits, true, 4);
  // Column 1 is bit 7: "3" sets it, then column 3 (bit 6) takes "2" and stays clear.
  type(p.view, "3");
  EXPECT_EQ(p.view.caret().digit, 3);
  type(p.view, "2");
  EXPECT_EQ(p.line(1).substr(8, 20), " 1 0 0 0 0 0 0 0 80 ");
  // The click lands in the same unit, yet it still ends the edit: the whole byte 0x80 goes out
  // although only two of its bits were typed.
  p.view.Click(8 + 17, 1, false);  // committing the bits typed so far
  ASSERT_EQ(m.writes.size(), 1u);
  EXPECT_EQ(m.writes[0].second, Bytes{0x80});
  EXPECT_EQ(p.view.caret().digit, 17);
  // C replaces the high nibble of 0x80, and the bit columns follow the pending value before
  // anything is written. The 3 then fills column 18, the last one, which completes the byte as
  // 0xC3.
  type(p.view, "C");
  EXPECT_EQ(p.line(1).substr(8, 20), " 1 1 0 0 0 0 0 0 C0 ");
  type(p.view, "3");
  ASSERT_EQ(m.writes.size(), 2u);
  EXPECT_EQ(m.writes[1].second, Bytes{0xC3});
}

TEST(MemoryTyping, AnAddressTypedInTheAddressColumnMovesThePane) {
  FakeMemory m;
  Pane p(m);
  p.open(0x123450, kMemByte, true, 16);
  p.view.Click(0, 1, false);
  type(p.view, "00F0");
  // Four of six digits are typed, so the last two still come from the old address: 123450 becomes
  // 00F050.
  EXPECT_EQ(p.line(1).substr(0, 6), "00F050");  // the typed address shows while typing
  p.view.KeyDown(MemKey::kEscape, false);
  EXPECT_EQ(p.view.top(), 0x123450u);
  EXPECT_FALSE(p.view.edit_pending());
  p.view.Click(0, 1, false);
  // The sixth digit completes the address without Enter; top and caret both move to 0xF000, and
  // the caret returns to the first digit.
  type(p.view, "00F000");
  EXPECT_EQ(p.view.top(), 0xF000u);
  EXPECT_EQ(p.view.caret(), (MemPos{kMemAreaAddress, 0xF000, 0}));
  EXPECT_TRUE(m.writes.empty());
}

TEST(MemoryTyping, CharactersInTheAsciiColumn) {
  FakeMemory m;
  Pane p(m);
  p.open(0x500, kMemByte, true, 16);
  p.view.Click(p.view.ascii_start() + 2, 1, false);
  type(p.view, "a");
  ASSERT_EQ(m.writes.size(), 1u);
  EXPECT_EQ(m.writes[0], (std::pair<uint32_t, Bytes>{0x502, {0x61}}));
  EXPECT_EQ(p.view.caret(), (MemPos{kMemAreaAscii, 0x503, 0}));
  // A control character is no text: it must neither write nor move the caret.
  p.view.Char(0x07);
  EXPECT_EQ(m.writes.size(), 1u);
  EXPECT_EQ(p.view.caret(), (MemPos{kMemAreaAscii, 0x503, 0}));
}

TEST(MemoryTyping, RefusedAndFailedEdits) {
  FakeMemory m;
  Pane p(m);
  p.open(0x1000, kMemByte, true, 16);
  // Editing is refused at the first digit, so no pending edit is left that could be written once
  // the target stops.
  m.editing = false;  // the target runs
  EXPECT_FALSE(p.view.Char('4'));
  EXPECT_EQ(m.shown, std::vector<uint32_t>{kErrMemoryRunning});
  EXPECT_FALSE(p.view.edit_pending());
  m.editing = true;
  m.shown.clear();
  // Changed behind the pane's back after it read 00. Seeing 11 after the failed write proves that
  // the pane reads memory again instead of restoring its old text.
  m.bytes[0x1000] = 0x11;
  m.fail_writes = true;
  type(p.view, "99");
  EXPECT_EQ(m.shown, std::vector<uint32_t>{0x202});
  // The typed value is gone: the pane shows what memory holds.
  EXPECT_EQ(p.line(1).substr(8, 3), "11 ");
  EXPECT_FALSE(p.view.edit_pending());
  // Digits over a 16-byte unit are not taken.
  m.fail_writes = false;
  p.view.SetUnitKind(kMemOcta);
  type(p.view, "12");
  EXPECT_FALSE(p.view.edit_pending());
  EXPECT_TRUE(m.writes.empty());
}

TEST(MemoryTyping, AUnitChangeDropsThePendingEdit) {
  FakeMemory m;
  Pane p(m);
  p.open(0x1000, kMemByte, true, 16);
  type(p.view, "7");
  p.view.SetUnitKind(kMemWord);
  EXPECT_FALSE(p.view.edit_pending());
  // The 7 typed as a byte's high nibble must not survive into the word: the cell shows 0000 from
  // memory.
  EXPECT_EQ(p.line(1).substr(8, 5), "0000 ");
  EXPECT_TRUE(m.writes.empty());
}

TEST(MemoryCaret, KeysAtTheEndsOfALineAndOfTheAddressSpace) {
  FakeMemory m;
  Pane p(m);
  p.open(0x1000, kMemByte, true, 4);
  // With four bytes a line, column 8 + 3 * 3 is the first digit of the last byte, 0x1003. Right
  // steps to its second digit, then to the ASCII column of the same line, which starts at 0x1000.
  p.view.Click(8 + 3 * 3, 1, false);
  p.view.KeyDown(MemKey::kRight, false);
  EXPECT_EQ(p.view.caret(), (MemPos{kMemAreaData, 0x1003, 1}));
  p.view.KeyDown(MemKey::kRight, false);
  EXPECT_EQ(p.view.caret(), (MemPos{kMemAreaAscii, 0x1000, 0}));
  // Without an ASCII column the data's right neighbour is the address column of the next line,
  // 0x1004, and Left must return the same way.
  p.view.SetAscii(false);
  p.view.Click(8 + 3 * 3 + 1, 1, false);
  EXPECT_EQ(p.view.caret(), (MemPos{kMemAreaData, 0x1003, 1}));
  p.view.KeyDown(MemKey::kRight, false);
  EXPECT_EQ(p.view.caret(), (MemPos{kMemAreaAddress, 0x1004, 0}));
  p.view.KeyDown(MemKey::kLeft, false);
  EXPECT_EQ(p.view.caret(), (MemPos{kMemAreaData, 0x1003, 1}));

  Pane end(m);
  end.open(0xFFFFF0, kMemByte, true, 16);
  end.view.Click(end.view.ascii_start() + 15, 1, false);
  EXPECT_EQ(end.view.caret(), (MemPos{kMemAreaAscii, 0xFFFFFF, 0}));
  // At the last address Tab, Right and End have nowhere to go and must not wrap to 0.
  end.view.KeyDown(MemKey::kTab, false);
  EXPECT_EQ(end.view.caret().address, 0xFFFFFFu);
  end.view.KeyDown(MemKey::kRight, false);
  EXPECT_EQ(end.view.caret().address, 0xFFFFFFu);
  end.view.KeyDown(MemKey::kEnd, false);
  EXPECT_EQ(end.view.caret().address, 0xFFFFFFu);
  end.view.KeyDown(MemKey::kHome, false);
  EXPECT_EQ(end.view.caret(), (MemPos{kMemAreaAscii, 0xFFFFF0, 0}));
  // Tab with the flag set goes backwards, from the line's first byte to the last byte of the line
  // above.
  end.view.KeyDown(MemKey::kTab, true);
  EXPECT_EQ(end.view.caret().address, 0xFFFFEFu);
}

TEST(MemoryCaret, DigitsSkipSeparatorsAndUpDownMoveALine) {
  FakeMemory m;
  Pane p(m);
  p.open(0x2000, kMemBits, true, 4);
  EXPECT_EQ(p.view.caret().digit, 1);
  // Bits sit in the odd columns 1 to 15 with a blank before each, hence steps of two; the hex
  // digits at 17 and 18 are adjacent.
  for (int expected : {3, 5, 7, 9, 11, 13, 15, 17, 18}) {
    p.view.KeyDown(MemKey::kRight, false);
    EXPECT_EQ(p.view.caret().digit, expected);
  }
  p.view.KeyDown(MemKey::kRight, false);
  EXPECT_EQ(p.view.caret(), (MemPos{kMemAreaData, 0x2001, 1}));
  p.view.KeyDown(MemKey::kDown, false);
  EXPECT_EQ(p.view.caret(), (MemPos{kMemAreaData, 0x2005, 1}));
  p.view.KeyDown(MemKey::kUp, false);
  // From 0x2005 two lines of four bytes lead to 0x1FFD, above the old top 0x2000, so the pane
  // scrolls by one line to 0x1FFC.
  p.view.KeyDown(MemKey::kUp, false);
  EXPECT_EQ(p.view.caret().address, 0x1FFDu);
  EXPECT_EQ(p.view.top(), 0x1FFCu);  // scrolled up by whole lines
}

TEST(MemorySelection, RangesOfUnitsAndShiftArrows) {
  FakeMemory m;
  Pane p(m);
  p.open(0x1000, kMemWord, true, 16);
  // The range cuts through two words, so it widens to whole units: 0x1000 to 0x1003.
  p.view.SelectRange({0x1001, 0x1002}, true);
  EXPECT_EQ(p.view.caret(), (MemPos{kMemAreaData, 0x1000, 0}));
  EXPECT_EQ(p.view.sel_end().address, 0x1003u);
  EXPECT_EQ(p.view.GetSelectedRange(), (MemRange{0x1000, 0x1003}));
  EXPECT_FALSE(p.view.selected_text().empty());

  p.view.Click(8, 1, false);
  EXPECT_FALSE(p.view.selected());
  // With no selection the range is the unit under the caret.
  EXPECT_EQ(p.view.GetSelectedRange(), (MemRange{0x1000, 0x1001}));
  p.view.KeyDown(MemKey::kRight, true);
  p.view.KeyDown(MemKey::kRight, true);
  EXPECT_TRUE(p.view.selected());
  EXPECT_EQ(p.view.caret().address, 0x1000u);
  // Two steps only reach the word's third digit, so a selection exists but still covers the same
  // unit.
  EXPECT_EQ(p.view.GetSelectedRange(), (MemRange{0x1000, 0x1001}));
  // A plain Left takes the earlier end and ends the selection.
  p.view.KeyDown(MemKey::kLeft, false);
  EXPECT_FALSE(p.view.selected());
}

}  // namespace
