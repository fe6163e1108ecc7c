// The sequencer graph over event tables held in memory: its rows, cells,
// colours, arrows, the level-cell edits and the grid as text.
#include <gtest/gtest.h>

#include "common/ui/model/resources.h"
#include "debugger/windows/analysis/sequencer/seq_graph_doc.h"
#include "debugger/windows/analysis/sequencer/seq_text.h"
#include "debugger/windows/analysis/tests/fake_sequencer.h"

namespace {

// The graph keeps to the sequencer it is built on, so seq is declared first. Level n sits in
// column 2n with transition columns between. With N events, rows 0 to N-1 are code events 1 to N
// and rows N to 2N-1 are data events 1 to N.
class SequencerGraph : public ::testing::Test {
 protected:
  void SetUp() override {
    DebRegisterSequencerTexts();
    ui::set_language(ui::Language::kEnglish);
    seq.levels = 5;  // START, LEVEL 1-3, END
    seq.events = 4;
  }
  // Layout takes the columns and rows from the level and event counts, then Refresh reads the
  // events into them. Tests therefore fill seq first. A later change to an event needs another
  // Refresh, and a changed event count needs Layout.
  void build() {
    graph.Layout();
    graph.Refresh();
  }
  // Takes a level, not a column: level 2 is read from column 4.
  uint32_t colour(int level, int row) const { return graph.Cell(2 * level, row).colour; }
  FakeSequencer seq;
  SeqGraph graph{seq};
};

TEST_F(SequencerGraph, TheLayoutHasALevelColumnEachWithTransitionColumnsBetweenAndARowPerEvent) {
  build();
  // Five levels plus the four gaps between them make nine columns, and four code events plus four
  // data events make eight rows.
  EXPECT_EQ(graph.columns(), 9);
  EXPECT_EQ(graph.rows(), 8) << "the rows follow the target's event count";
  EXPECT_EQ(graph.ColumnHeading(0), "START");
  EXPECT_EQ(graph.ColumnHeading(4), "LEVEL 2");
  EXPECT_EQ(graph.ColumnHeading(8), "END");
  EXPECT_EQ(graph.ColumnHeading(3), "");
  EXPECT_FALSE(graph.IsDataRow(3));
  EXPECT_TRUE(graph.IsDataRow(4));
  // Row 5 is the second data row: 5 less the four code rows is index 1, and event numbers start at
  // 1.
  EXPECT_EQ(graph.EventOf(5), 2);
  std::vector<int> framed;
  for (int c = 0; c < graph.columns(); ++c)
    if (graph.BorderedColumn(c)) framed.push_back(c);
  EXPECT_EQ(framed, (std::vector<int>{1, 8})) << "the first transition column and END";
  seq.events = 6;
  graph.Layout();
  EXPECT_EQ(graph.rows(), 12) << "more events than the adapters have still get their rows";
}

TEST_F(SequencerGraph, NoSequencerEventLeavesNoCurrentLevelAndNothingToDeleteAll) {
  // The map is keyed by event number, so event 2 appears in row 1.
  seq.code[2] = FakeSequencer::plain(0x100);
  seq.current = 1;
  build();
  EXPECT_EQ(graph.RowState(0), kRowNone);
  // Level 1 is set as current, but a plain event does not count as a sequencer event, so no row
  // may carry the current level's yellow.
  for (int r = 0; r < graph.rows(); ++r) EXPECT_NE(colour(1, r), kGraphYellow) << r;
  EXPECT_FALSE(graph.DeleteAllEnabled(0));
  EXPECT_EQ(colour(2, 1), kGraphGrey) << "the plain event's row is grey";
  EXPECT_TRUE(graph.PlainRow(1));
  EXPECT_FALSE(graph.BeginEdit(1)) << "and cannot be edited";
  EXPECT_FALSE(graph.SettingsEnabled(1));
  EXPECT_TRUE(graph.SettingsEnabled(0)) << "an empty row takes a new transition";
}

TEST_F(SequencerGraph, ARowWhosePlainEventIsGoneTakesEditsAgain) {
  seq.code[2] = FakeSequencer::plain(0x100);
  build();
  ASSERT_TRUE(graph.PlainRow(1));
  // The event list dialog deleted it: the next refresh frees the row.
  seq.code.erase(2);
  graph.Refresh();
  EXPECT_FALSE(graph.PlainRow(1));
  EXPECT_TRUE(graph.BeginEdit(1));
  EXPECT_EQ(colour(2, 1), kGraphWhite);
}

TEST_F(SequencerGraph, ATransitionShowsItsTargetArrowsAndTraceColoursUnderTheCurrentLevel) {
  // The arguments are the from level, the to level and the address. The address text goes to the
  // to level's column, here 4, and the transition columns passed on the way, 1 and 3, get the
  // arrows.
  evt_record start = FakeSequencer::transition(0, 2, 0xF000);
  start.trig_valid = 1;
  seq.code[1] = start;
  // This transition runs backwards from level 3 to level 1, so its text is in column 2 and columns
  // 5 and 3 point left. Column 7 lies outside the span and stays empty.
  evt_record stop = FakeSequencer::transition(3, 1, 0xF010);
  stop.trig_valid = 1;
  stop.trig_stop = 1;
  seq.code[2] = stop;
  // The last argument makes the event disabled. Data event 1 is row 4, after the four code rows,
  // and its grey covers levels 1 to 3, including the level it leaves.
  seq.data[1] = FakeSequencer::transition(1, 3, 0xE000, false);
  seq.code[3] = FakeSequencer::plain(0x200);
  seq.symbols[0xF000] = "_main";
  // The current level does not replace a cell's own colour but combines with it: blue becomes
  // yellow-blue, grey becomes yellow-grey, and only an otherwise uncoloured cell turns plain
  // yellow.
  seq.current = 2;
  build();
  EXPECT_EQ(graph.Cell(4, 0).text, "_main");
  EXPECT_EQ(graph.Cell(1, 0).text, "->");
  EXPECT_EQ(graph.Cell(3, 0).text, "->");
  EXPECT_EQ(colour(2, 0), kGraphYellowBlue) << "current level on a trace start's target";
  EXPECT_EQ(graph.Cell(2, 1).text, "f010") << "no symbol: the address";
  EXPECT_EQ(graph.Cell(3, 1).text, "<-");
  EXPECT_EQ(graph.Cell(5, 1).text, "<-");
  EXPECT_EQ(graph.Cell(7, 1).text, "");
  EXPECT_EQ(colour(1, 1), kGraphRed);
  EXPECT_EQ(colour(2, 1), kGraphYellow);
  EXPECT_EQ(colour(1, 4), kGraphGrey) << "a disabled event's span";
  EXPECT_EQ(colour(2, 4), kGraphYellowGrey);
  EXPECT_EQ(colour(0, 4), kGraphWhite);
  EXPECT_EQ(colour(2, 2), kGraphYellowGrey) << "the plain row";
  EXPECT_EQ(colour(2, 7), kGraphYellow) << "an empty row while sequencer events exist";
  // Moving the current level changes colours but not the layout, so Refresh alone is enough. Level
  // 1 is the trace stop's target, hence red joined with yellow.
  seq.current = 1;
  graph.Refresh();
  EXPECT_EQ(colour(1, 1), kGraphYellowRed);
}

TEST_F(SequencerGraph, TheGridAsTextMarksColoursAndNamesItsSymbols) {
  seq.levels = 3;
  seq.events = 1;
  evt_record e = FakeSequencer::transition(0, 1, 0xF000);
  e.trig_valid = 1;
  seq.code[1] = e;
  seq.symbols[0xF000] = "_main";
  seq.current = 1;
  build();
  // Five lines come out: the headings, the code row, the symbol line belonging to it, the data row
  // and the legend. In the code row, S refers to the symbol named on the next line, and *+ is the
  // yellow-blue of a trace start's target on the current level.
  const std::vector<std::string> text = graph.Dump();
  ASSERT_EQ(text.size(), 5u);
  EXPECT_EQ(text[0], "|         | START         LEVEL 1       END    | ");
  // A cell is "| ", its two characters and its four colour marks.
  EXPECT_EQ(text[1], "|Code Event1|        | ->     | S *+   |        |        |");
  EXPECT_EQ(text[2], "     S:_main");
  EXPECT_EQ(text[3], "|Data Event1|        |        |   *    |        |        |");
  EXPECT_EQ(text[4], "\nS:Symbol, *:Yellow, +:Blue, -:Red, #:Black");
}

TEST_F(SequencerGraph, ALevelCellTakesAnAddressAndAsksForTheFromLevel) {
  seq.code[1] = FakeSequencer::transition(0, 2, 0xF000);
  build();
  uint32_t address = 0;
  // Empty text is refused with an error message. The error list is compared before the next
  // commit, so it holds this one entry alone.
  EXPECT_FALSE(graph.CommitEdit(6, 1, "", address));
  EXPECT_EQ(seq.errors, (std::vector<uint32_t>{kErrTooFewParameters}));
  EXPECT_FALSE(graph.CommitEdit(4, 0, "nonsense", address));
  EXPECT_EQ(graph.Cell(4, 0).text, "f000") << "a bad address leaves the transition shown";
  // Column 6 is level 3 and row 1 is code event 2. The H' prefix marks hexadecimal, and the parsed
  // value comes back through the last argument.
  ASSERT_TRUE(graph.CommitEdit(6, 1, "H'E010", address));
  EXPECT_EQ(address, 0xE010u);
  EXPECT_EQ(graph.Cell(6, 1).text, "e010");
  // Both steps test the running state, so an edit that was begun before the program started cannot
  // be committed either.
  seq.running = true;
  EXPECT_FALSE(graph.CanStartEdit(6, 1)) << "not while the program runs";
  EXPECT_FALSE(graph.CommitEdit(6, 1, "H'E010", address));
}

TEST_F(SequencerGraph, ASequenceOfTheThreeLevelDialogIsOnlyChangedAfterTheQuestion) {
  seq.code[1] = FakeSequencer::transition(0, 1, 0xF000);
  // With this origin, any change from the graph asks first. The refused edit and the refused
  // delete each ask once, and neither refreshes, which is why one refresh is counted at the end.
  seq.origin = 1;
  build();
  seq.answer = false;
  EXPECT_FALSE(graph.BeginEdit(2));
  graph.DeleteKey(0);
  EXPECT_EQ(seq.asked, (std::vector<uint32_t>{kAskOutsideThreeLevels, kAskOutsideThreeLevels}));
  EXPECT_EQ(seq.code.count(1), 1u) << "No keeps the event";
  // Now the same delete goes through: the event leaves the map, and the origin changes from 1 to
  // 2.
  seq.answer = true;
  graph.DeleteKey(0);
  EXPECT_EQ(seq.code.count(1), 0u);
  EXPECT_EQ(seq.origin, 2) << "the window made the sequence now";
  EXPECT_EQ(seq.refreshed, 1);
}

TEST_F(SequencerGraph, TheCommandsOfTheDocumentActOnTheCurrentRow) {
  seq.code[2] = FakeSequencer::transition(1, 2, 0xF000);
  seq.data[1] = FakeSequencer::transition(2, 4, 0xE000);
  CSeqGDoc doc(&seq);
  doc.OnNewDocument(nullptr);
  // The arguments are column, then row: level 2 in the row of code event 2. The disable and jump
  // commands below act on that event.
  doc.SetCurrent(4, 1);
  EXPECT_TRUE(doc.IsCommandEnabled(kCmdGraphDisable));
  EXPECT_TRUE(doc.IsCommandChecked(kCmdGraphEnable));
  EXPECT_FALSE(doc.IsCommandChecked(kCmdGraphDisable));
  doc.OnCommand(kCmdGraphDisable);
  EXPECT_TRUE(doc.IsCommandChecked(kCmdGraphDisable));
  doc.OnCommand(kCmdGraphJump);
  // Row 0 belongs to code event 1, which is not set. Delete looks at the current row alone, while
  // Delete All is enabled by sequencer events in other rows.
  doc.SetCurrent(4, 0);
  EXPECT_FALSE(doc.IsCommandEnabled(kCmdGraphDelete)) << "no sequencer event in the row";
  EXPECT_TRUE(doc.IsCommandEnabled(kCmdGraphDeleteAll));
  std::vector<CSeqGDoc::DialogAsk> asks;
  // The runner is static and this one captures a local by reference, so it must be reset before
  // asks goes out of scope.
  CSeqGDoc::SetDialogRunner([&asks](const CSeqGDoc::DialogAsk& a) {
    asks.push_back(a);
    return true;
  });
  // Settings on the current cell asks without a from level, for code event 1 with level 2 as its
  // target. The finished edit at column 6, row 4 asks for the from level, for data event 1 with
  // target level 3.
  doc.OnCommand(kCmdGraphSettings);
  doc.FinishEdit(6, 4, "H'E100");
  CSeqGDoc::SetDialogRunner(nullptr);
  ASSERT_EQ(asks.size(), 2u);
  EXPECT_FALSE(asks[0].from_level);
  EXPECT_EQ(std::tuple(asks[0].data, asks[0].number, asks[0].to_level), std::tuple(false, 1, 2));
  EXPECT_TRUE(asks[1].from_level);
  EXPECT_EQ(std::tuple(asks[1].data, asks[1].number, asks[1].to_level, asks[1].address),
            std::tuple(true, 1, 3, 0xE100u));
  doc.OnCommand(kCmdGraphDeleteAll);
  // The jump's 61440 is 0xF000 in decimal. Delete All cancels the code events before the data
  // events, and afterwards the origin is back to 0.
  EXPECT_EQ(seq.log, (std::vector<std::string>{"disable code 2", "jump code 61440", "cancel code 2", "cancel data 1"}));
  EXPECT_EQ(seq.origin, 0);
  seq.running = true;
  EXPECT_FALSE(doc.IsCommandEnabled(kCmdGraphRestart));
  EXPECT_FALSE(doc.IsCommandEnabled(kCmdGraphSettings));
}

}  // namespace
