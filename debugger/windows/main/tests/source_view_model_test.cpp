// The source pane's model: rows and their marks in both displays, the
// instruction cache and memory window, find, margin clicks and scrolling.
#include <gtest/gtest.h>

#include <cstdlib>

#include "debugger/core/menu/edit_menu.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/core/state/var_table.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/bases/kinds/tip_text.h"
#include "debugger/windows/main/command/command_doc.h"
#include "debugger/windows/main/source/source_doc.h"
#include "debugger/windows/main/source/source_holder.h"
#include "debugger/windows/main/source/source_view.h"
#include "debugger/windows/main/tests/source_fake.h"
#include "debugger/windows/main/tests/windows_fixture.h"

namespace {

using fixture::FakeSourceServices;
using fixture::WindowsFixture;

class SourceViewModelTest : public WindowsFixture {
 protected:
  void SetUp() override {
    WindowsFixture::SetUp();
    DebSetSourceServices(&fake_);
    fake_.known_file = "m.asm";
    fake_.modules["m.asm"] = 1;
    fake_.found["m.asm"] = "/s/m.asm";
    std::string text;
    for (int i = 1; i <= 20; ++i) text += "line" + std::to_string(i) + "\n";
    fake_.files["/s/m.asm"] = text;
    // Code on lines 2, 3 and 4 (two instructions each).
    for (uint32_t l = 2; l <= 4; ++l) fake_.code_line(l, 0x200 + 4 * (l - 2), 0x204 + 4 * (l - 2));
    fake_.pc = 0x204;  // line 3
  }
  void TearDown() override {
    if (CSrcWindowKind* h = DebSourceHolder())
      while (!h->documents().empty()) h->CloseDocument(*h->documents().back());
    DebSetSourceServices(nullptr);
    WindowsFixture::TearDown();
  }
  CSrcView& open(int rows = 8) {
    EXPECT_EQ(DebSourceHolder()->OpenWindow("m.asm", nullptr), 1);
    doc_ = DebSourceHolder()->FindSource("m.asm");
    CSrcView& v = doc_->first_view();
    v.SetVisible(rows, 60);
    v.SetTop({0, 0});
    v.Refill();
    return v;
  }
  static std::string text(const SrcRow& r) { return r.text.substr(0, r.text.size() - 1); }
  FakeSourceServices fake_;
  CSrcDoc* doc_ = nullptr;
};

TEST_F(SourceViewModelTest, SourceRowsCarryNumbersMarksAndSlots) {
  fake_.breaks[0x200] = kBreakOn;
  fake_.breaks[0x208] = kBreakOff;
  fake_.bookmarks = {1, 3};
  CSrcView& v = open();
  const auto& rows = v.rows();
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(text(rows[0]), "     1: line1");
  struct Expect {
    int row;
    uint32_t flags;
    int slot;
  };
  for (const Expect& e : {Expect{0, kRowBookmark, kSlotSource}, Expect{1, kRowCode | kRowBreakOn, kSlotSource},
                          Expect{2, kRowCode | kRowPc | kRowBookmark, kSlotPc},
                          Expect{3, kRowCode | kRowBreakOff, kSlotSource}, Expect{4, 0, kSlotSource}}) {
    EXPECT_EQ(rows[static_cast<size_t>(e.row)].flags, e.flags) << "row " << e.row;
    EXPECT_EQ(rows[static_cast<size_t>(e.row)].slot, e.slot) << "row " << e.row;
  }
  EXPECT_TRUE(v.pc_row_shown());
  EXPECT_EQ(v.DumpLines()[1], " E:     2: line2");
  EXPECT_EQ(v.DumpLines()[2], "* :B     3: line3");
  EXPECT_EQ(v.DumpLines()[0], "   B     1: line1");
}

TEST_F(SourceViewModelTest, FlaggedEntriesCountAndTheirCountMovesTheProgramCounter) {
  // A flagged entry with count 2: a program counter 8 bytes before its
  // address marks it.
  fake_.code_line(6, 0x300, 0x304, true, 2);
  fake_.memory.emplace(0x2F8, 0);
  fake_.breaks[0x300] = kBreakOn;
  fake_.pc = 0x2F8;
  CSrcView& v = open();
  // 0x2F8 has no place of its own in the fake, so the line is not the
  // program counter's; the break carries the flag.
  EXPECT_EQ(v.rows()[5].flags & (kRowBreakOn | kRowFlagged | kRowCode), kRowBreakOn | kRowFlagged | kRowCode);
  // An entry with a count that is not flagged does not count as code.
  fake_.code_line(7, 0x310, 0x314, false, 3);
  v.Refill();
  EXPECT_EQ(v.rows()[6].flags & kRowCode, 0u);
}

TEST_F(SourceViewModelTest, AFlaggedEntryShowsTheProgramCounterOnlyWhenTheConditionHolds) {
  fake_.code_line(6, 0x300, 0x304, true, 0);
  fake_.pc = 0x300;
  for (const bool holds : {true, false}) {
    fake_.condition = holds;
    fake_.judged.clear();
    CSrcView& v = open();
    EXPECT_EQ((v.rows()[5].flags & kRowPc) != 0, holds);
    EXPECT_EQ(v.rows()[5].flags & kRowCode, kRowCode);
    EXPECT_FALSE(fake_.judged.empty());
    EXPECT_EQ(fake_.judged.front(), 0x300u);
    DebSourceHolder()->CloseDocument(*doc_);
  }
  // A plain entry is never judged.
  fake_.pc = 0x204;
  fake_.judged.clear();
  CSrcView& v = open();
  EXPECT_EQ(v.rows()[2].flags & kRowPc, kRowPc);
  EXPECT_TRUE(fake_.judged.empty());
}

TEST_F(SourceViewModelTest, TheBackTraceFrameMarksItsLineAndInstruction) {
  fake_.back_trace = 0x20A;  // line 4's second instruction
  CSrcView& v = open(12);
  EXPECT_EQ(v.rows()[3].flags & kRowBackTrace, kRowBackTrace);
  EXPECT_EQ(v.rows()[2].flags & kRowBackTrace, 0u);
  v.SetMode(kModeMixed);
  v.SetTop({0, 0});
  v.Refill();
  // Rows: 1, 2, 200, 202, 3, 204, 206, 4, 208, 20A.
  EXPECT_EQ(v.rows()[9].flags & kRowBackTrace, kRowBackTrace);
  EXPECT_EQ(v.rows()[8].flags & kRowBackTrace, 0u);
}

TEST_F(SourceViewModelTest, TheMixedDisplayInterleavesInstructionRows) {
  CSrcView& v = open(10);
  v.SetMode(kModeMixed);
  v.SetTop({0, 0});
  v.Refill();
  const auto& rows = v.rows();
  EXPECT_EQ(text(rows[0]), "     1: line1");
  EXPECT_EQ(text(rows[1]), "     2: line2");
  EXPECT_EQ(text(rows[2]).substr(0, 24), "000200: 0001            ");
  EXPECT_EQ(rows[2].slot, kSlotInstruction);
  EXPECT_EQ(rows[2].flags, kRowCode);
  EXPECT_EQ(rows[1].flags, 0u);  // a source row has no marks in the mixed display
  EXPECT_EQ(text(rows[3]).substr(0, 6), "000202");
  EXPECT_EQ(text(rows[4]), "     3: line3");
  EXPECT_EQ(rows[5].flags, kRowCode | kRowPc);
  EXPECT_EQ(rows[5].slot, kSlotPc);
  EXPECT_TRUE(v.IsAddressVisible(0x206));
  EXPECT_FALSE(v.IsAddressVisible(0x205));
  EXPECT_EQ(DebSourceHolder()->IsAddressShown(0x206), 1);
  EXPECT_EQ(DebSourceHolder()->IsAddressShown(0x205), 0);  // mid-instruction: no row of its own
  // The disassembly window asks the kind the same, to stay behind a
  // source window that shows the stop.
  DebWindowQuery shown;
  shown.code = kQueryAddressShown;
  shown.address = 0x206;
  EXPECT_EQ(DebSourceHolder()->Query(shown), 1);
  shown.address = 0x205;
  EXPECT_EQ(DebSourceHolder()->Query(shown), 0);
  DebSourceHolder()->ForgetModules();
  EXPECT_EQ(DebSourceHolder()->IsAddressShown(0x206), 0);
}

TEST_F(SourceViewModelTest, CoverageCellsMarkLinesAndRowsAndAreReadOncePerEvent) {
  fake_.coverage = true;
  fake_.settings.coverage_mode = true;
  fake_.code = {{0x200, 0x20B, 0}};
  fake_.cells = {{0x200, 0x01}, {0x202, 0x00}, {0x204, 0x80}, {0x208, 0x00}};
  CSrcView& v = open(12);
  EXPECT_EQ(fake_.coverage_reads, 1);
  auto marks = [&](int row) { return v.rows()[row].flags & (kRowExecuted | kRowNotExecuted); };
  EXPECT_EQ(marks(1), kRowExecuted);     // line 2 at 0x200
  EXPECT_EQ(marks(2), 0u);               // line 3 at 0x204: not measured
  EXPECT_EQ(marks(3), kRowNotExecuted);  // line 4 at 0x208
  EXPECT_EQ(marks(4), 0u);               // no code
  v.SetMode(kModeMixed);
  v.SetTop({0, 0});
  v.Refill();
  EXPECT_EQ(marks(2), kRowExecuted);     // 0x200
  EXPECT_EQ(marks(3), kRowNotExecuted);  // 0x202
  EXPECT_EQ(fake_.coverage_reads, 1);    // drawing rows reads no cells

  fake_.cells[0x208] = 0x01;
  DebSourceHolder()->Update({kEventCoverage, 0});
  EXPECT_EQ(fake_.coverage_reads, 2);
  v.SetMode(kModeSource);
  v.SetTop({0, 0});
  v.Refill();
  EXPECT_EQ(marks(3), kRowExecuted);
}

TEST_F(SourceViewModelTest, ATargetWithoutCoverageOrTheModeOffShowsNone) {
  fake_.code = {{0x200, 0x20B, 0}};
  fake_.cells = {{0x200, 0x01}, {0x208, 0x00}};
  for (const bool available : {false, true}) {
    fake_.coverage = available;
    fake_.settings.coverage_mode = !available;
    fake_.coverage_reads = 0;
    CSrcView& v = open();
    DebSourceHolder()->Update({kEventCoverage, 0});
    for (const SrcRow& r : v.rows()) EXPECT_EQ(r.flags & (kRowExecuted | kRowNotExecuted), 0u) << available;
    EXPECT_EQ(fake_.coverage_reads, 0);
    EXPECT_TRUE(fake_.messages.empty());
    DebSourceHolder()->CloseDocument(*doc_);
  }
}

TEST_F(SourceViewModelTest, UnreadableBytesShowBlankCellsAndQuestionMarks) {
  fake_.memory.erase(0x200);
  fake_.memory.erase(0x201);
  CSrcView& v = open(10);
  v.SetMode(kModeMixed);
  v.SetTop({1, 0});
  v.Refill();
  ASSERT_GE(v.rows().size(), 2u);
  EXPECT_EQ(text(v.rows()[1]), "000200:                  ???");
}

TEST_F(SourceViewModelTest, ALineShowsAtMost129InstructionRows) {
  fake_.code_line(8, 0x400, 0x400 + 2 * 200);
  CSrcView& v = open(4);
  v.SetMode(kModeMixed);
  doc_->LoadDisasmCache(7, 4);
  EXPECT_EQ(doc_->GetInstructionCount(7), kMaxLineRows);
  uint32_t a = 0;
  EXPECT_TRUE(doc_->GetRowAddress(7, 129, a));
  EXPECT_EQ(a, 0x400u + 2 * 128);
  EXPECT_FALSE(doc_->GetRowAddress(7, 130, a));
}

TEST_F(SourceViewModelTest, AnAddressInMidInstructionIsFoundInThatInstructionsRow) {
  CSrcView& v = open();
  v.SetMode(kModeMixed);
  doc_->LoadDisasmCache(0, 8);
  int line = -1, row = -1;
  ASSERT_TRUE(doc_->FindAddressRow(0x207, line, row));
  EXPECT_EQ(line, 2);
  EXPECT_EQ(row, 2);
  ASSERT_TRUE(doc_->FindAddressRow(0x204, line, row));
  EXPECT_EQ(row, 1);
  EXPECT_FALSE(doc_->FindAddressRow(0x900, line, row));
}

TEST_F(SourceViewModelTest, ReadsStopAtTheEndOfTheMappedArea) {
  fake_.guarded = true;
  fake_.areas = {{0x000, 0x20F, 1}, {0x210, 0x2FF, 0}};
  for (uint32_t a = 0x1F0; a < 0x240; ++a) fake_.memory.emplace(a, static_cast<uint8_t>(a));
  CSrcView& v = open();
  (void)v;
  doc_->ReloadMemoryMap();
  uint8_t bytes[32];
  fake_.reads.clear();
  EXPECT_EQ(doc_->ReadMemory(bytes, 0x200, 32), 16);  // 16 bytes before the area's end
  EXPECT_EQ(doc_->ReadMemory(bytes, 0x210, 8), 8);    // a separate read
  EXPECT_EQ(fake_.reads, (std::vector<uint32_t>{0x200, 0x210}));
  EXPECT_EQ(doc_->ReadMemory(bytes, 0x212, 4), 4);  // from the window
  EXPECT_EQ(fake_.reads.size(), 2u);
  EXPECT_EQ(doc_->ReadMemory(bytes, 0x5000, 4), 0);  // outside every area
}

TEST_F(SourceViewModelTest, FindLooksOnlyTheWayItIsAsked) {
  CSrcView& v = open();
  v.SetCaret({5, 0}, kTextColumn);  // line 6; "line3" occurs only above
  EXPECT_EQ(v.Find("line3", 1, true), 0);
  EXPECT_EQ(fake_.statuses.back(), kStringNotFound);
  EXPECT_EQ(fake_.beeps, 1);
  EXPECT_EQ(v.Find("line3", 0, true), 1);
  EXPECT_EQ(fake_.statuses.back(), kStringFound);
  EXPECT_EQ(v.caret().line, 2);
  EXPECT_EQ(v.SelectedText(), "line3");
  EXPECT_EQ(v.Find("line1", 0, true), 1);
  EXPECT_EQ(v.caret().line, 0);
  // With the selection equal to the text a forward find goes on to the
  // next one ("line10"), not the same.
  EXPECT_EQ(v.Find("line1", 1, true), 1);
  EXPECT_EQ(v.caret().line, 9);
  EXPECT_EQ(v.Find("LINE1", 1, false), 1);
  EXPECT_EQ(v.caret().line, 10);
  EXPECT_EQ(v.Find("LINE1", 1, true), 0);
  // Backward from the very start finds nothing.
  v.SetCaret({0, 0}, kTextColumn);
  EXPECT_EQ(v.Find("line1", 0, true), 0);
  EXPECT_EQ(fake_.beeps, 3);
}

// A source in Shift-JIS in the English interface: its pairs stay whole, a
// search does not start on a pair's second byte, and a word typed in the
// interface's UTF-8 finds its Shift-JIS bytes.
TEST_F(SourceViewModelTest, AShiftJisSourceKeepsItsPairsWholeInTheEnglishInterface) {
  unsetenv("LUMLANG");
  fake_.files["/s/m.asm"] = "x\x83\x41" "A\n";  // "x", katakana A (0x83 0x41), "A"
  CSrcView& v = open();
  v.SetCaret({0, 0}, kTextColumn);
  ASSERT_EQ(v.Find("A", 1, true), 1);
  EXPECT_EQ(v.caret_column(), kTextColumn + 3) << "after x and the pair's two cells";
  EXPECT_EQ(v.SelectedText(), "A");
  v.SetCaret({0, 0}, kTextColumn);
  ASSERT_EQ(v.Find("\xE3\x82\xA2", 1, true), 1);
  EXPECT_EQ(v.SelectedText(), "\x83\x41");
  EXPECT_EQ(v.caret_column(), kTextColumn + 1);
}

TEST_F(SourceViewModelTest, ANumberPastSixDigitsWidensItsRowAndTheFindCountsFromItsText) {
  // 1000001 lines: the last two carry seven-digit numbers; line 1000000
  // has a bookmark.
  std::string lines(999998, '\n');
  lines += "tail6\nxtail7\nytail8\n";
  fake_.files["/s/m.asm"] = lines;
  fake_.bookmarks = {1000000};
  CSrcView& v = open(4);
  ASSERT_EQ(doc_->line_count(), 1000001);
  v.SetTop({999997, 0});
  v.Refill();
  EXPECT_EQ(text(v.rows()[1]), "999999: tail6");
  EXPECT_EQ(text(v.rows()[3]), "1000001: ytail8");
  EXPECT_EQ(SrcTextColumn(999998), kTextColumn);
  EXPECT_EQ(SrcTextColumn(999999), kTextColumn + 1);
  EXPECT_EQ(v.rows()[2].flags & kRowBookmark, kRowBookmark);
  v.SetCaret({999997, 0}, kTextColumn);
  ASSERT_EQ(v.Find("tail8", 1, true), 1);
  EXPECT_EQ(v.caret(), (SrcPos{1000000, 0}));
  EXPECT_EQ(v.caret_column(), kTextColumn + 2) << "after \"1000001: y\"";
  EXPECT_EQ(v.SelectedText(), "tail8");
  // Found again from there: the search starts at the caret's real offset.
  EXPECT_EQ(v.Find("ytail8", 0, true), 1);
  EXPECT_EQ(v.caret_column(), kTextColumn + 1);
  EXPECT_EQ(doc_->GotoLine(1000001, false), 1);
  EXPECT_EQ(v.caret_column(), kTextColumn + 1) << "the caret starts on the line's text";
}

TEST_F(SourceViewModelTest, ColoursAndTabWidthComeFromTheSetUpAndNewColoursReachEveryWindow) {
  CDebSetup& setup = core_->setup();
  setup.SetWindowColor(kKindSource, 0, 0x000001);
  setup.SetWindowColor(kKindSource, 1, 0x000002);
  setup.SetWindowColor(kKindAssembly, 0, 0x000003);
  setup.SetWindowColor(kKindAssembly, 1, 0x000004);
  SetupColours& c = setup.colours();
  c.source_pc = 0x0000A0;
  c.source_scope = 0x0000B0;
  c.source_back_trace = 0x0000C0;
  c.source_executed = 0x0000D0;
  c.source_unexecuted = 0x0000E0;
  setup.environment().tab_size = 4;
  fake_.files["/s/m.asm"] = "a\tb\n";
  CSrcView& v = open();
  const SrcColours expected[kSlotCount] = {{1, 2}, {3, 4}, {1, 0xA0}, {1, 0xB0}, {1, 0xC0}, {0xD0, 2}, {0xE0, 2}};
  for (int slot = 0; slot < kSlotCount; ++slot) EXPECT_EQ(v.colours(slot), expected[slot]) << "slot " << slot;
  EXPECT_EQ(v.colours(kSlotNone), expected[kSlotSource]);
  // New colours: every source window reloads, not only the first one.
  fake_.files["/work/other.txt"] = "x\n";
  ASSERT_EQ(DebSourceHolder()->OpenWindow("other.txt", nullptr), 1);
  CSrcView& other = DebSourceHolder()->FindSource("/work/other.txt")->first_view();
  c.source_pc = 0x0000F0;
  EXPECT_EQ(v.colours(kSlotPc).back, 0xA0u) << "read at creation, not per paint";
  EXPECT_EQ(DebSourceHolder()->Command(kCommandColours, 0, nullptr), 1);
  EXPECT_EQ(v.colours(kSlotPc).back, 0xF0u);
  EXPECT_EQ(other.colours(kSlotPc).back, 0xF0u);
  // Tabs: 'b' after "a" and a tab of 4 from the text's column 8.
  DebWindowQuery q;
  q.code = 9;
  q.name = "m.asm";
  ASSERT_EQ(DebSourceHolder()->Query(q), 1);
  EXPECT_EQ(q.value, 4);
  v.SetCaret({0, 0}, kTextColumn);
  ASSERT_EQ(v.Find("b", 1, true), 1);
  EXPECT_EQ(v.caret_column(), kTextColumn + 4);
  DebWindowRequest r;
  r.kind = 23;
  r.value = 0;  // not positive: 8
  doc_->Control(r);
  EXPECT_EQ(v.tab_width(), 8);
  v.SetCaret({0, 0}, kTextColumn);
  ASSERT_EQ(v.Find("b", 1, true), 1);
  EXPECT_EQ(v.caret_column(), kTextColumn + 8);
}

TEST_F(SourceViewModelTest, AValueTipShowsTheWordUnderThePointWithItsValue) {
  fake_.files["/s/m.asm"] = "\tmov count, r0\n  nosuch_word\n";
  CSrcView& v = open(4);
  // Cells of 8 x 16 pixels from (100, 50) of the frame.
  v.SetPlacement(100, 50, 400, 64, 8, 16);
  const auto at = [](int column, int row) { return std::pair{100 + column * 8 + 3, 50 + row * 16 + 5}; };
  // Row 0: "     1: " then the tab to column 16: "mov" from window column
  // 20, "count" from 24.
  struct TipCase {
    int column, row;
    const char* text;
  };
  const TipCase cases[] = {{24, 0, "count"}, {28, 0, "count"}, {29, 0, ""}, {20, 0, "mov"},
                           {14, 0, ""},      {1, 0, ""},       {15, 1, "nosuch_word"}};
  for (const TipCase& c : cases) {
    const auto [x, y] = at(c.column, c.row);
    EXPECT_EQ(doc_->GetTipText(x, y), c.text) << c.column << "," << c.row;
  }
  EXPECT_EQ(doc_->GetTipText(99, 55), "") << "left of the pane";
  // A one-line selection under the point is the tip as it stands.
  v.SetCaret({0, 0}, 16);
  v.KeyDown(SrcKey::Right, true);
  for (int i = 0; i < 8; ++i) v.KeyDown(SrcKey::Right, true);
  EXPECT_EQ(doc_->GetTipText(at(26, 0).first, at(26, 0).second), "mov count");

  // Shown while the target stands, as "word = value".
  CDebVarTable& table = core_->var_table();
  ASSERT_EQ(table.LoadProgram((std::string(M513_MODULE_PROGRAMS) + "/values.abs").c_str(), 2), 0) << box_texts();
  err_clear();
  uint32_t flags = 0;
  const int count = table.Add("count", flags, nullptr);
  ASSERT_EQ(table.WriteText(count, flags, "10", 10), 0);
  const size_t registered = table.live_count();
  std::string tip = "count";
  ASSERT_TRUE(DebTipTextToShow(tip, 1));
  EXPECT_EQ(tip, "count = H'000A");
  EXPECT_EQ(table.live_count(), registered) << "the tip's registration is gone again";
  tip = "nosuch_word";
  EXPECT_FALSE(DebTipTextToShow(tip, 1));
  EXPECT_EQ(err_count(), 0) << "a word without a value leaves no message pending";
  // Tips off in the user's switches: none in either mode.
  core_->setup().options().tool_hint = 0;
  tip = "count";
  EXPECT_FALSE(DebTipTextToShow(tip, 1));
  EXPECT_FALSE(DebTipTextToShow(tip, 0));
  core_->setup().options().tool_hint = 1;
  // None while the target runs.
  ASSERT_EQ(core_->StartExecution(kExecGo, 0, 0), 0);
  ASSERT_TRUE(core_->IsTargetRunning());
  tip = "count";
  EXPECT_FALSE(DebTipTextToShow(tip, 1));
  EXPECT_EQ(tip, "count");
  core_->exec_control().RequestReset();
  while (core_->IsTargetRunning()) core_->exec_control().WaitForRunEnd(100);
  window_->pump();
}

TEST_F(SourceViewModelTest, TheCaretWordIsTheWordTheCaretStandsInOrJustAfter) {
  // Columns count the row as shown: its number fills 0-7, the text
  // follows, a tab reaching the next multiple of eight.
  fake_.files["/s/m.asm"] = "  ld r0, count\n\tx.y\n";
  CSrcView& v = open();
  v.SetTabWidth(8);
  struct Case {
    int line, row, column;
    const char* word;
  };
  const Case cases[] = {
      {0, 0, 18, "count"}, {0, 0, 17, "count"}, {0, 0, 22, "count"},  // inside, first letter, past the end
      {0, 0, 15, "r0"},    {0, 0, 16, ""},      {0, 0, 3, ""},        // just after, between words, the number
      {0, 0, 8, ""},       {1, 0, 12, ""},      {1, 0, 16, "x"},      // the text's first blank, a tab's run
      {1, 0, 18, "y"},     {1, 1, 16, ""},                            // after a dot; an instruction row
  };
  for (const Case& c : cases) {
    v.SetCaret({c.line, c.row}, c.column);
    EXPECT_EQ(v.CaretWord(), c.word) << c.line << ":" << c.row << ":" << c.column;
  }
  DebWindowQuery q;
  q.code = kQueryViewCaretWord;
  v.SetCaret({0, 0}, 11);
  EXPECT_EQ(doc_->Query(q), 1);
  EXPECT_EQ(q.text, "ld");
  v.SetCaret({0, 0}, 16);
  EXPECT_EQ(doc_->Query(q), 0) << "no word, no answer";
}

TEST_F(SourceViewModelTest, FindAllEndsOnTheLastMatch) {
  CSrcView& v = open();
  v.SetCaret({0, 0}, kTextColumn);
  EXPECT_EQ(v.FindAll("line1", "", true), 11);  // line1 and line10..19
  EXPECT_EQ(v.caret().line, 18);
  EXPECT_EQ(v.FindAll("zzz", "", true), 0);
}

TEST_F(SourceViewModelTest, MarginClicksStepRunToOrToggleABreak) {
  CSrcView& v = open();
  struct Click {
    int down_column, down_row, up_column, up_row;
    std::vector<std::string> actions;
  };
  const Click cases[] = {
      {0, 2, 1, 2, {"step"}},                  // the program counter's row
      {1, 1, 0, 1, {"run 512"}},               // another code row
      {0, 5, 0, 5, {}},                        // no code
      {0, 1, 0, 2, {}},                        // released on another row
      {0, 1, 3, 1, {}},                        // released in the other column
      {2, 1, 3, 1, {"set 512"}},               // break column: set
      {3, 1, 2, 1, {"clear 512"}},             // and clear
      {2, 4, 2, 4, {}},                        // break column without code
  };
  for (const Click& c : cases) {
    fake_.actions.clear();
    v.ButtonDown(c.down_column, c.down_row, false);
    v.ButtonUp(c.up_column, c.up_row);
    EXPECT_EQ(fake_.actions, c.actions) << c.down_column << "," << c.down_row << " -> " << c.up_column << ","
                                        << c.up_row;
  }
  fake_.running = true;
  fake_.actions.clear();
  v.ButtonDown(0, 1, false);
  v.ButtonUp(0, 1);
  EXPECT_TRUE(fake_.actions.empty());
  EXPECT_EQ(fake_.messages, (std::vector<std::string>{"8707"}));
}

TEST_F(SourceViewModelTest, PageDownAtTheEndKeepsTheLastLineAtTheTopAtMost) {
  CSrcView& v = open(8);
  for (int i = 0; i < 5; ++i) v.VScroll(SrcScroll::PageDown);
  EXPECT_EQ(v.top().line, 19);
  EXPECT_EQ(v.scroll_position(), kScrollRange);
  v.VScroll(SrcScroll::ThumbTrack, 0);
  EXPECT_EQ(v.top().line, 19);
  v.VScroll(SrcScroll::Thumb, kScrollRange / 2);
  EXPECT_EQ(v.top().line, 9);
  v.VScroll(SrcScroll::Top);
  EXPECT_EQ(v.top(), (SrcPos{0, 0}));
  EXPECT_EQ(v.scroll_position(), 0);
}

TEST_F(SourceViewModelTest, ShiftArrowsSelectAndPlainArrowsDropTheSelection) {
  CSrcView& v = open(8);
  v.SetCaret({1, 0}, kTextColumn);
  v.KeyDown(SrcKey::Right, true);
  v.KeyDown(SrcKey::Right, true);
  EXPECT_TRUE(v.has_selection());
  EXPECT_EQ(v.SelectedText(), "li");
  v.KeyDown(SrcKey::Down, true);
  EXPECT_EQ(v.SelectedText(), "line2\n     3: li");
  // Without Shift the end in the direction of the move moves.
  v.KeyDown(SrcKey::Up, false);
  EXPECT_FALSE(v.has_selection());
  EXPECT_EQ(v.caret().line, 0);
  // Down past the last visible row scrolls.
  for (int i = 0; i < 10; ++i) v.KeyDown(SrcKey::Down, false);
  EXPECT_EQ(v.caret().line, 10);
  EXPECT_EQ(v.top().line, 3);
}

TEST_F(SourceViewModelTest, TheDumpShowsTheMarksOfEveryVisibleRowButTheLast) {
  fake_.breaks[0x200] = kBreakOff;
  CSrcView& v = open(4);
  v.SetVisible(4, 12);
  v.Refill();
  DebWindowQuery q;
  q.code = kQueryDump;
  EXPECT_EQ(DebSourceHolder()->Query(q), 0);
  CCmnDoc* cmd = DebKindHolder(kKindCommand)->FindDocument(nullptr);
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(static_cast<CCmdDoc*>(cmd)->output_text(),
            "Width:12,Column:4\n"
            "Caret(8:2)\n"  // the caret's line carries no end; an empty selection follows
            "        1: line\n"
            " D:     2: line\n"
            "* :     3: line\n");
}

}  // namespace
