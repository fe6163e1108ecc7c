// The real-time memory window's panes and document over two areas held
// in memory.
#include <gtest/gtest.h>

#include "common/ui/model/resources.h"
#include "debugger/windows/analysis/rmem/rmem_doc.h"
#include "debugger/windows/analysis/tests/fake_realtime.h"
#include "debugger/windows/dialogs/base/dialog_text.h"

namespace {

class RealtimeMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    DebRegisterRealtimeMemoryTexts();
    DebRegisterDialogTexts();
    ui::set_language(ui::Language::kEnglish);
  }
  // A pane of the given size in cells, shown from the address.
  void show(CRMemView& v, int columns, int lines, uint32_t top, int unit = kRMemByte, bool ascii = true) {
    v.Create(200, 40);
    v.SetMetrics(1, 1);
    v.Initialise(top, unit, ascii);
    v.ReadAreaMap();
    static_cast<CCmnView&>(v).RecalcLayout(columns, lines);
    v.RedrawFrom();
  }
  std::string line(int n) const { return view.GetGridText(0, n, 200).substr(0, 200); }
  FakeRealtime rt;
  CRMemView view{rt};
};

TEST_F(RealtimeMemory, AWidePaneOfBytesHoldsTwentyEightUnitsLabelledInHexFromPlusZero) {
  show(view, 120, 6, 0x1000);
  EXPECT_EQ(view.units_per_line(), 28);
  const std::string head = line(0);
  EXPECT_EQ(head.substr(0, 8), "Area1   ");
  EXPECT_EQ(head.substr(8, 3 * 16), "+0 +1 +2 +3 +4 +5 +6 +7 +8 +9 +A +B +C +D +E +F ");
  EXPECT_EQ(head.substr(8 + 3 * 16, 3 * 12), "10 11 12 13 14 15 16 17 18 19 1A 1B ");
  EXPECT_EQ(head.substr(view.ascii_start(), 5), "ASCII");
  EXPECT_EQ(line(1).substr(0, 14), "001000  00 01 ");
  EXPECT_EQ(line(2).substr(0, 11), "00101C  1C ") << "the next line starts 28 bytes on";
}

TEST_F(RealtimeMemory, InvalidAndChangedBytesColourTheirUnitsAndAsciiCharacters) {
  rt.set_flag(rt.valid[0], 0, false);
  rt.set_flag(rt.valid[0], 1, false);
  rt.set_flag(rt.changed[0], 3, true);
  rt.bytes[0][2] = 'A';
  show(view, 8 + 4 * 7, 4, 0x1000, 2);  // two-byte units: 4 a line with their ASCII
  ASSERT_EQ(view.units_per_line(), 4);
  EXPECT_EQ(line(1).substr(0, 8 + 20), "001000  0100 0341 0504 0706 ") << "least significant byte last";
  EXPECT_EQ(view.CellSlot(8, 1), kRMemSlotInvalid) << "no byte of the unit is valid";
  EXPECT_EQ(view.CellSlot(13, 1), kRMemSlotChanged) << "one changed byte";
  EXPECT_EQ(view.CellSlot(18, 1), kRMemSlotPlain);
  const int a = view.ascii_start();
  EXPECT_EQ(line(1).substr(static_cast<size_t>(a), 8), "..A.....");
  EXPECT_EQ(view.CellSlot(a, 1), kRMemSlotInvalid);
  EXPECT_EQ(view.CellSlot(a + 2, 1), kRMemSlotPlain) << "ASCII is coloured byte by byte";
  EXPECT_EQ(view.CellSlot(a + 3, 1), kRMemSlotChanged);
}

TEST_F(RealtimeMemory, TheBitUnitNumbersItsLabelAndDigitsFromTheLeastSignificantBitWhenTheTargetDoes) {
  rt.low_first = true;
  rt.bytes[0][0] = 0x01;
  show(view, 60, 4, 0x1000, kRMemBit, false);
  EXPECT_EQ(line(0).substr(8, 20), ":0:1:2:3:4:5:6:7 +0 ");
  EXPECT_EQ(line(1).substr(8, 20), " 1 0 0 0 0 0 0 0 01 ");
}

TEST_F(RealtimeMemory, SixTypedDigitsJumpInsideAnAreaAndNowhereElse) {
  rt.start[1] = 0x8000;
  show(view, 8 + 4 * 16, 6, 0x1000);
  view.Click(0, 1);
  for (char c : std::string("00804a")) EXPECT_TRUE(view.Char(c));
  EXPECT_EQ(view.top(), 0x804Au);
  EXPECT_EQ(line(0).substr(0, 5), "Area2");
  EXPECT_EQ(rt.refreshed, 1);
  view.Click(0, 1);
  for (char c : std::string("0050")) view.Char(c);
  EXPECT_TRUE(view.editing());
  EXPECT_EQ(line(1).substr(0, 6), "00504A") << "the typed digits stand in the line";
  view.Char('0');
  view.Char('0');
  EXPECT_EQ(view.top(), 0x804Au) << "0x5000 lies in no area";
  EXPECT_FALSE(view.Char('g'));
}

TEST_F(RealtimeMemory, ScrollingStaysInsideTheArea) {
  show(view, 8 + 4 * 16, 10, 0x1000);
  ASSERT_EQ(view.line_bytes(), 16);
  view.VScroll(kScrollThumbPosition, 128);
  EXPECT_EQ(view.top(), 0x1080u);
  EXPECT_EQ(view.thumb(), 128);
  view.VScroll(kScrollThumbPosition, kRMemThumbEnd);
  EXPECT_EQ(view.top(), 0x1000u + 255 - 9 * 16 + 1) << "the area's last lines fill the pane";
  view.VScroll(kScrollBottom, 0);
  EXPECT_EQ(view.top(), 0x10E0u) << "the last top the area allows";
  view.VScroll(kScrollLineDown, 0);
  EXPECT_EQ(view.top(), 0x10E0u) << "no further";
  view.VScroll(kScrollTop, 0);
  EXPECT_EQ(view.top(), 0x1000u);
  view.VScroll(kScrollLineUp, 0);
  EXPECT_EQ(view.top(), 0x1000u) << "not above the area";
}

TEST_F(RealtimeMemory, NothingIsReadWhileTheBusCannotBeAndAFailedReadShowsItsMessage) {
  rt.bus = 1;
  show(view, 80, 4, 0x1000);
  EXPECT_EQ(rt.reads, 0);
  EXPECT_EQ(line(1).substr(0, 6), std::string(6, ' ')) << "no line is drawn";
  rt.bus = 0;
  rt.fail = true;
  view.Refresh();
  EXPECT_EQ(rt.shown, 1);
}

TEST_F(RealtimeMemory, ADroppedAddressInAnAreaMovesTheCaretThereOthersAreIgnored) {
  rt.start[1] = 0x8000;
  rt.names = {{"buffer", 0x8010}, {"far", 0x5000}};
  show(view, 80, 6, 0x1000);
  EXPECT_EQ(view.Drop(" buffer\n"), 1);
  EXPECT_EQ(view.caret().address, 0x8010u);
  EXPECT_EQ(view.top(), 0x8010u);
  EXPECT_EQ(view.Drop("far"), 0);
  EXPECT_EQ(view.top(), 0x8010u);
  EXPECT_EQ(view.Drop("nothing"), 0);
  EXPECT_EQ(rt.shown, 1) << "an unknown name's message";
}

TEST_F(RealtimeMemory, TheDocumentShowsAPaneAnAreaAndSwitchesAnUnsplitWindowToArea2) {
  rt.start[1] = 0x8000;
  {
    CRMemDoc both(&rt);
    DebWindowRequest open;
    open.kind = kOpenRealtimeAreas;
    open.value = 3;
    both.OnNewDocument(&open);
    ASSERT_EQ(both.pane_count(), 2u);
    EXPECT_EQ(both.GetViewAt(0)->top(), 0x1000u);
    EXPECT_EQ(both.GetViewAt(1)->top(), 0x8000u);
  }
  CRMemDoc doc(&rt);
  DebWindowRequest open;
  open.kind = kOpenRealtimeAreas;
  open.value = 1;
  doc.OnNewDocument(&open);
  ASSERT_EQ(doc.pane_count(), 1u);
  doc.OnCommand(kCmdRMemArea2);
  EXPECT_EQ(doc.GetViewAt(0)->top(), 0x8000u);
  EXPECT_EQ(doc.Update({kEventRealtimeMemory, 1}), 1);
  EXPECT_EQ(doc.GetViewAt(0)->top(), 0x1000u) << "update 33 shows area 1";
  CRMemView* second = doc.Split();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->top(), 0x1000u) << "a user's split starts on the first pane's area";
  EXPECT_EQ(doc.Update({kEventMonitor, 0}), 1);
  EXPECT_EQ(doc.Update({kEventRegisters, 0}), 0);
}

}  // namespace
