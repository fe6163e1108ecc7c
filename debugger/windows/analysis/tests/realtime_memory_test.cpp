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
    // Metrics of 1 by 1 make the layout's sizes count cells, so columns and lines can be given
    // directly. The area map is read before the layout and the drawing.
    v.Create(200, 40);
    v.SetMetrics(1, 1);
    v.Initialise(top, unit, ascii);
    v.ReadAreaMap();
    static_cast<CCmnView&>(v).RecalcLayout(columns, lines);
    v.RedrawFrom();
  }
  std::string line(int n) const { return view.GetGridText(0, n, 200).substr(0, 200); }
  FakeRealtime rt;
  // Declared after rt, which it is built over: members are constructed in declaration order.
  CRMemView view{rt};
};

TEST_F(RealtimeMemory, AWidePaneOfBytesHoldsTwentyEightUnitsLabelledInHexFromPlusZero) {
  // The address column takes 8 cells, and a byte takes 3 for its digits and 1 for its ASCII
  // character: 8 + 28 * 4 = 120. With 28 bytes a line, the second data line starts at 0x1000 +
  // 0x1C.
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

TEST_F(RealtimeMemory, TheJapaneseHeaderNamesTheAreaAndTheAsciiPart) {
  ui::set_language(ui::Language::kJapanese);
  show(view, 120, 6, 0x1000);
  // The header is taken while Japanese is set; English is put back before the checks so that the
  // setting does not reach later tests.
  const std::string head = line(0);
  ui::set_language(ui::Language::kEnglish);
  EXPECT_EQ(head.substr(0, 8), "領域1   ");
  EXPECT_EQ(head.substr(static_cast<size_t>(view.ascii_start()), 4), "ｱｽｷｰ");
}

TEST_F(RealtimeMemory, InvalidAndChangedBytesColourTheirUnitsAndAsciiCharacters) {
  rt.set_flag(rt.valid[0], 0, false);
  rt.set_flag(rt.valid[0], 1, false);
  rt.set_flag(rt.changed[0], 3, true);
  rt.bytes[0][2] = 'A';
  // A unit costs 5 cells of digits and 2 of ASCII, so units start at cells 8, 13, 18 and 23. Bytes
  // 0 and 1, both invalid, form the first unit; bytes 2 and 3, one of them changed, form the
  // second. Bytes 41 03 read as 0341.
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
  // Only bit 0 is set, so the single 1 shows which end the digits start from: it stands under
  // label 0, at the left.
  rt.bytes[0][0] = 0x01;
  show(view, 60, 4, 0x1000, kRMemBit, false);
  EXPECT_EQ(line(0).substr(8, 20), ":0:1:2:3:4:5:6:7 +0 ");
  EXPECT_EQ(line(1).substr(8, 20), " 1 0 0 0 0 0 0 0 01 ");
}

TEST_F(RealtimeMemory, SixTypedDigitsJumpInsideAnAreaAndNowhereElse) {
  // Area 2 has to exist before show reads the map, or the jump to 0x804A would find no area.
  rt.start[1] = 0x8000;
  show(view, 8 + 4 * 16, 6, 0x1000);
  // Cell 0 is in the address column, where typed hex digits build an address. The sixth digit
  // completes it and triggers the jump.
  view.Click(0, 1);
  for (char c : std::string("00804a")) EXPECT_TRUE(view.Char(c));
  EXPECT_EQ(view.top(), 0x804Au);
  EXPECT_EQ(line(0).substr(0, 5), "Area2");
  EXPECT_EQ(rt.refreshed, 1);
  view.Click(0, 1);
  // Four digits overwrite the first four of 00804A, giving 00504A. The two zeros that follow
  // complete 005000, which is refused.
  for (char c : std::string("0050")) view.Char(c);
  EXPECT_TRUE(view.editing());
  EXPECT_EQ(line(1).substr(0, 6), "00504A") << "the typed digits stand in the line";
  view.Char('0');
  view.Char('0');
  EXPECT_EQ(view.top(), 0x804Au) << "0x5000 lies in no area";
  EXPECT_FALSE(view.Char('g'));
}

TEST_F(RealtimeMemory, ScrollingStaysInsideTheArea) {
  // One header and nine data lines of 16 bytes, so the pane shows 144 bytes at a time.
  show(view, 8 + 4 * 16, 10, 0x1000);
  ASSERT_EQ(view.line_bytes(), 16);
  view.VScroll(kScrollThumbPosition, 128);
  EXPECT_EQ(view.top(), 0x1080u);
  EXPECT_EQ(view.thumb(), 128);
  view.VScroll(kScrollThumbPosition, kRMemThumbEnd);
  // This is 0x1070, where 144 bytes end exactly at the area's last byte. The bottom command goes
  // further, to 0x10E0, which leaves only two lines of the area in view.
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
  // A nonzero bus status must stop the pane before ReadArea, which would have raised the count
  // even on failure.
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
  // The fake looks names up by exact match, so the view has to strip the blank and the line break
  // first.
  EXPECT_EQ(view.Drop(" buffer\n"), 1);
  EXPECT_EQ(view.caret().address, 0x8010u);
  EXPECT_EQ(view.top(), 0x8010u);
  EXPECT_EQ(view.Drop("far"), 0);
  EXPECT_EQ(view.top(), 0x8010u);
  EXPECT_EQ(view.Drop("nothing"), 0);
  // Counted over all three drops: the name that resolves to an address outside the areas was
  // ignored without a message.
  EXPECT_EQ(rt.shown, 1) << "an unknown name's message";
}

TEST_F(RealtimeMemory, TheDocumentShowsAPaneAnAreaAndSwitchesAnUnsplitWindowToArea2) {
  rt.start[1] = 0x8000;
  {
    CRMemDoc both(&rt);
    DebWindowRequest open;
    open.kind = kOpenRealtimeAreas;
    // A value of 3 opens a pane for each area, while 1, further down, opens area 1 alone.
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
  // Update gives 1 for an event the window acts on and 0 for one that does not concern it, such as
  // the registers event below.
  EXPECT_EQ(doc.Update({kEventRealtimeMemory, 1}), 1);
  EXPECT_EQ(doc.GetViewAt(0)->top(), 0x1000u) << "update 33 shows area 1";
  CRMemView* second = doc.Split();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->top(), 0x1000u) << "a user's split starts on the first pane's area";
  EXPECT_EQ(doc.Update({kEventMonitor, 0}), 1);
  EXPECT_EQ(doc.Update({kEventRegisters, 0}), 0);
}


// The window's side of a go it follows, the calls made as the execution
// thread makes them: the panes show what the thread read, and a change
// stays marked until a pane has shown it.
class FollowedRun : public RealtimeMemory {
 protected:
  void SetUp() override {
    RealtimeMemory::SetUp();
    // Area 2 is not set here, so each read of the areas adds just one to rt.reads; the counts in
    // the tests rely on it.
    doc.OnNewDocument(nullptr);
    pane().SetMetrics(1, 1);
    pane().RecalcLayout(8 + 4 * 4, 4);  // four bytes a line with their ASCII
    doc.RefreshPanes();
  }
  CRMemView& pane() { return *doc.GetViewAt(0); }
  std::string first_bytes() { return pane().GetGridText(8, 1, 11); }
  void tick() { doc.Update({kEventMonitor, 0}); }
  // What the emulator delivers next: the first byte, whether it changed.
  void next(uint8_t first, bool changed) {
    rt.bytes[0][0] = first;
    rt.changed[0].fill(0);
    rt.set_flag(rt.changed[0], 0, changed);
  }
  CRMemDoc doc{&rt};
  // Refers into doc, so it has to stay declared after it.
  CRMemRunFollower& run = doc.follower();
};

TEST_F(FollowedRun, ThePanesShowWhatTheThreadReadAndItsChangesUntilShown) {
  ASSERT_EQ(first_bytes(), "00 01 02 03");
  const int read_before = rt.reads;
  run.PrepareRun();
  EXPECT_EQ(rt.reads, read_before + 1) << "the go's own read of the one area set";
  // Two reads without a tick between them: the first flags a change, the second does not. The pane
  // must show the newest value, BB, and still the older mark.
  next(0xAA, true);
  run.UpdateDuringRun();
  next(0xBB, false);
  run.UpdateDuringRun();
  tick();
  EXPECT_EQ(rt.reads, read_before + 3) << "the tick reads nothing of the emulator";
  EXPECT_EQ(first_bytes(), "BB 01 02 03");
  EXPECT_EQ(pane().CellSlot(8, 1), kRMemSlotChanged) << "the change of the first read, not shown yet";
  tick();
  EXPECT_EQ(pane().CellSlot(8, 1), kRMemSlotChanged) << "the same read shown again";
  next(0xBB, false);
  run.UpdateDuringRun();
  tick();
  EXPECT_EQ(pane().CellSlot(8, 1), kRMemSlotPlain) << "a change once shown goes with the next read";
  EXPECT_TRUE(run.following());
  run.RunEnded();
  EXPECT_FALSE(run.following());
  next(0xCC, false);
  tick();
  // One read by PrepareRun, three by UpdateDuringRun and one by this last tick make five; the
  // ticks during the run add none.
  EXPECT_EQ(rt.reads, read_before + 5) << "after the run the panes read the emulator";
  EXPECT_EQ(first_bytes(), "CC 01 02 03");
}

TEST_F(FollowedRun, TheFirstReadAfterTheRunMarksWhatTheRunChangedUnshownAndAFailedReadKeepsTheLast) {
  run.PrepareRun();
  next(0x11, true);
  rt.set_flag(rt.changed[0], 2, true);
  // This read picks up 0x11 and the changes of bytes 0 and 2. The tick below shows them, so
  // neither mark is still owed once the run has ended.
  run.AfterRun();
  rt.fail = true;
  run.UpdateDuringRun();
  EXPECT_EQ(rt.shown, 0) << "the thread shows no messages";
  rt.fail = false;
  tick();
  EXPECT_EQ(first_bytes(), "11 01 02 03") << "the failed read kept the last one";
  run.RunEnded();
  next(0x12, false);
  rt.changed[0].fill(0);
  doc.Update({kEventMemory, 0});
  EXPECT_EQ(first_bytes(), "12 01 02 03");
  EXPECT_EQ(pane().CellSlot(8, 1), kRMemSlotPlain) << "shown during the run";
  run.PrepareRun();
  // No tick follows this read before RunEnded, so the mark of byte 2 has not been shown. It must
  // survive into the next refresh although the emulator's own flags are cleared by then, and go
  // with the one after. Byte 2 stands at cell 8 + 2 * 3 = 14.
  rt.set_flag(rt.changed[0], 2, true);
  run.UpdateDuringRun();
  run.RunEnded();
  rt.changed[0].fill(0);
  doc.Update({kEventMemory, 0});
  EXPECT_EQ(pane().CellSlot(14, 1), kRMemSlotChanged) << "changed in the run, never shown";
  doc.Update({kEventMemory, 0});
  EXPECT_EQ(pane().CellSlot(14, 1), kRMemSlotPlain);
}

TEST_F(FollowedRun, TheWindowIsReadyWhenItsAreaMapCanBeRead) {
  EXPECT_EQ(run.ReadyToFollow(), 1);
  rt.map_fails = true;
  EXPECT_EQ(run.ReadyToFollow(), 0);
  EXPECT_EQ(rt.shown, 1) << "the reason is shown";
}

}  // namespace

namespace {

TEST_F(RealtimeMemory, ShiftWithTheArrowsSelectsFromTheCaretAndAPlainKeyEndsIt) {
  show(view, 40, 6, 0x1000);
  ASSERT_EQ(view.units_per_line(), 8);
  // Two steps right advance one unit, to 0x1001, and the step down adds a line of 8 bytes, to
  // 0x1009. Only the end moves.
  view.KeyDown(RMemKey::kRight, true);
  view.KeyDown(RMemKey::kRight, true);
  view.KeyDown(RMemKey::kDown, true);
  EXPECT_TRUE(view.selecting());
  EXPECT_EQ(view.caret().address, 0x1000u) << "the caret stays the anchor";
  EXPECT_EQ(view.selection_end_at().address, 0x1009u);
  // From the first unit's first digit to the second digit of 0x1009.
  EXPECT_EQ(view.selected_text(), "00 01 02 03 04 05 06 07 ........\r\n001008  08 0");
  view.KeyDown(RMemKey::kLeft, false);
  EXPECT_FALSE(view.selecting());
  EXPECT_TRUE(view.selected_text().empty());
}

TEST_F(RealtimeMemory, ADragFromAClickSelectsUpToTheCellUnderTheMouse) {
  show(view, 40, 6, 0x1000);
  view.Click(11, 1);
  EXPECT_EQ(view.caret().address, 0x1001u);
  view.Click(12, 1, true);
  EXPECT_FALSE(view.selecting()) << "still on the caret's unit";
  // The ASCII part starts at cell 8 + 8 * 3 = 32, so cell 33 on the second data line is the
  // character of 0x1008 + 1.
  view.Click(33, 2, true);
  ASSERT_TRUE(view.selecting());
  EXPECT_EQ(view.selection_end_at().part, kRMemAscii);
  EXPECT_EQ(view.selection_end_at().address, 0x1009u);
  EXPECT_EQ(view.caret().address, 0x1001u);
  view.Click(8, 3);
  EXPECT_FALSE(view.selecting()) << "a plain click ends it";
}

TEST_F(RealtimeMemory, AnEndBeforeTheCaretSelectsBackwardsAndStaysInsideTheAddressSpace) {
  show(view, 40, 6, 0x1000);
  view.KeyDown(RMemKey::kDown, false);
  // From the first digit of 0x1008 the end steps into the address column, then up a line, so it
  // lies before the caret and the text starts with 001000.
  view.KeyDown(RMemKey::kLeft, true);
  EXPECT_EQ(view.selection_end_at().part, kRMemAddress) << "left of the first unit is the address column";
  view.KeyDown(RMemKey::kUp, true);
  EXPECT_EQ(view.selection_end_at().address, 0x1000u);
  EXPECT_EQ(view.caret().address, 0x1008u);
  EXPECT_EQ(view.selected_text().substr(0, 6), "001000");
}

TEST_F(RealtimeMemory, TheDocumentAnswersTheSelectionTheCaretsLineAndAddress) {
  rt.lines[0x1000] = {"main.c", 12};
  CRMemDoc doc(&rt);
  doc.OnNewDocument(nullptr);
  CRMemView& v = *doc.GetViewAt(0);
  v.SetMetrics(1, 1);
  static_cast<CCmnView&>(v).RecalcLayout(40, 6);
  v.RedrawFrom();
  DebWindowQuery q;
  q.code = kQuerySelectionText;
  EXPECT_EQ(doc.Query(q), 0) << "no selection, no text";
  v.KeyDown(RMemKey::kRight, true);
  EXPECT_EQ(doc.Query(q), 1);
  EXPECT_EQ(q.text, "00");
  // The query is cleared before each use so that an answer left from the one before cannot satisfy
  // the checks.
  q = {};
  q.code = kQuerySelection;
  ASSERT_EQ(doc.Query(q), 1);
  EXPECT_EQ(q.name, "main.c");
  EXPECT_EQ(q.value, 12);
  for (int32_t code : {4, 33}) {
    q = {};
    q.code = code;
    EXPECT_EQ(doc.Query(q), 1) << code;
    EXPECT_EQ(q.address, 0x1000u) << code;
  }
  // Moves the caret 8 bytes on, to 0x1008, which has no entry in rt.lines.
  v.KeyDown(RMemKey::kDown, false);
  q = {};
  q.code = kQuerySelection;
  EXPECT_EQ(doc.Query(q), 0) << "no source line at 0x1008";
}

TEST_F(RealtimeMemory, ThePanesTakeTheWindowsColoursAndANewSetOfThem) {
  CRMemDoc doc(&rt);
  doc.OnNewDocument(nullptr);
  CRMemView& v = *doc.GetViewAt(0);
  // The fake's four colours all differ, so a value tells which index a slot took: 2 for changed
  // text, 3 for invalid text, 1 for its background.
  EXPECT_EQ(v.GetColor(kRMemSlotChanged).text, 0x0000FEu);
  EXPECT_EQ(v.GetColor(kRMemSlotInvalid).text, 0x808081u);
  EXPECT_EQ(v.GetColor(kRMemSlotInvalid).back, 0xFFFFFEu);
  rt.colours[2] = 0x00FF00;
  // The pane picks up the altered colour on this command.
  doc.Command(kCommandColours, 0, nullptr);
  EXPECT_EQ(v.GetColor(kRMemSlotChanged).text, 0x00FF00u);
}

TEST_F(RealtimeMemory, RequestsGoToAnAddressOrASourceLinesAddressInAnArea) {
  rt.line_addresses[40] = 0x1020;
  CRMemDoc doc(&rt);
  doc.OnNewDocument(nullptr);
  DebWindowRequest r;
  r.kind = kRMemShowAddress;
  r.value = 0x1010;
  EXPECT_EQ(doc.Control(r), 1);
  EXPECT_EQ(doc.GetViewAt(0)->caret().address, 0x1010u);
  r.kind = kRMemShowLine;
  r.value = 40;
  EXPECT_EQ(doc.Control(r), 1);
  EXPECT_EQ(doc.GetViewAt(0)->caret().address, 0x1020u);
  r.value = 41;
  EXPECT_EQ(doc.Control(r), 0) << "a line without an address";
}

}  // namespace
