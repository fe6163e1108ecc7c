// The sequencer windows' views offscreen, driven by keys and the mouse
// over a sequencer held in memory.
#include <gtest/gtest.h>

#include "common/ui/model/resources.h"
#include "debugger/windows/analysis/sequencer/qt/seq_views.h"
#include "debugger/windows/analysis/sequencer/seq_doc.h"
#include "debugger/windows/analysis/sequencer/seq_graph_doc.h"
#include "debugger/windows/analysis/sequencer/seq_text.h"
#include "debugger/windows/analysis/tests/fake_sequencer.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include "debugger/windows/analysis/tests/follow_resize.h"
#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/frame_host.h"

namespace {

// The sequencer, the area and the host belong to the fixture, while the documents are locals of
// the tests and end before them.
class SequencerViews : public ::testing::Test {
 protected:
  void SetUp() override {
    DebRegisterSequencerTexts();
    DebRegisterSequencerViews();
    ui::set_language(ui::Language::kEnglish);
    area.resize(900, 600);
    area.show();
  }
  // Opens the document's window and finds the view in it by type and object name. The result is
  // null if the frame was not made or no such child exists, so callers assert it before use.
  template <class W>
  W* open(CCmnDoc& doc, const char* name) {
    doc.OnNewDocument(nullptr);
    EXPECT_TRUE(host.CreateFrame(doc));
    CCmnFrame* frame = host.FrameOf(doc);
    if (!frame) return nullptr;
    frame->show();
    QApplication::processEvents();
    return frame->findChild<W*>(name);
  }
  // Expanding, editing and deleting may post work that posts more, so several rounds run before
  // the result is read.
  void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  FakeSequencer seq;
  QMdiArea area;
  QtFrameHost host{area};
};

TEST_F(SequencerViews, TheTreeFillsAsItExpandsAndDeletesBySelectionAndKey) {
  seq.levels = 2;
  seq.level[1] = {{kSeqKindEvent, 1, 2}};
  seq.level[2] = {{kSeqKindTimer, 0, 0}};
  CSeqDoc doc(&seq);
  auto* tree = open<QTreeView>(doc, "sequence_tree");
  ASSERT_TRUE(tree);
  QAbstractItemModel* m = tree->model();
  ASSERT_EQ(m->rowCount(), 2);
  EXPECT_EQ(m->index(0, 0).data().toString(), "Level1");
  tree->expand(m->index(0, 0));
  settle();
  // This index is good only while the model stays as it is. After the delete key has changed the
  // tree, the test asks the model for fresh indexes.
  const QModelIndex to2 = m->index(0, 0, m->index(0, 0));
  EXPECT_EQ(to2.data().toString(), "Event1->Level2");
  EXPECT_EQ(m->rowCount(to2), 1) << "level 2's transitions under the one that leads there";
  tree->setCurrentIndex(to2);
  tree->setFocus();
  // Clears the reads made by opening and expanding, so that the first entry is what the delete key
  // caused: level 1, event 1.
  seq.log.clear();
  QTest::keyClick(tree, Qt::Key_Delete);
  settle();
  ASSERT_FALSE(seq.log.empty());
  EXPECT_EQ(seq.log[0], "cancel_level 1 1");
  EXPECT_EQ(m->rowCount(m->index(0, 0)), 0) << "the tree shows the emulator again";
  // The document is a local and the host lives longer, so the frame is taken down while its
  // document still exists.
  host.DestroyFrame(doc);
}

TEST_F(SequencerViews, TheGraphEditsALevelCellInPlaceAndColoursItsCells) {
  // Five levels give nine columns. Two events give four rows: code events 1 and 2, then data
  // events 1 and 2.
  seq.levels = 5;
  seq.events = 2;
  seq.code[1] = FakeSequencer::transition(0, 2, 0xF000);
  seq.code[2] = FakeSequencer::plain(0x100);
  seq.current = 2;
  CSeqGDoc doc(&seq);
  auto* table = open<QTableView>(doc, "sequence_graph");
  ASSERT_TRUE(table);
  QAbstractItemModel* m = table->model();
  EXPECT_EQ(m->columnCount(), 9);
  EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "START");
  // Qt's model takes the row first, whereas the graph's Cell takes the column first: row 0, column
  // 4 is code event 1 at level 2.
  EXPECT_EQ(m->index(0, 4).data().toString(), "f000");
  EXPECT_EQ(m->index(0, 4).data(Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0x00)) << "yellow";
  EXPECT_FALSE(m->flags(m->index(1, 4)).testFlag(Qt::ItemIsEditable)) << "the plain event's row";

  std::vector<CSeqGDoc::DialogAsk> asks;
  // The static runner stands in for the dialog and accepts at once. It captures a local, so it is
  // reset as soon as the edit is done.
  CSeqGDoc::SetDialogRunner([&asks](const CSeqGDoc::DialogAsk& a) {
    asks.push_back(a);
    return true;
  });
  table->setFocus();
  // An empty cell: row 2 is the first data row and column 6 is level 3, the values the dialog is
  // expected to receive.
  table->setCurrentIndex(m->index(2, 6));
  QTest::keyClicks(table, "H");
  settle();
  auto* editor = table->findChild<QLineEdit*>();
  ASSERT_TRUE(editor) << "typing starts the edit in place";
  // setText replaces the whole content, including the H that opened the editor. Return then
  // commits it.
  editor->setText("H'E010");
  QTest::keyClick(editor, Qt::Key_Return);
  settle();
  CSeqGDoc::SetDialogRunner(nullptr);
  ASSERT_EQ(asks.size(), 1u);
  EXPECT_TRUE(asks[0].from_level);
  EXPECT_TRUE(asks[0].data) << "row 2 is data event 1";
  EXPECT_EQ(asks[0].to_level, 3);
  EXPECT_EQ(asks[0].address, 0xE010u);
  EXPECT_EQ(seq.refreshed, 1);

  table->setCurrentIndex(m->index(1, 2));
  QTest::keyClicks(table, "1");
  settle();
  // This also needs the line edit of the first edit to be gone by now, as any remaining one would
  // be found.
  EXPECT_EQ(table->findChild<QLineEdit*>(), nullptr) << "no edit on a plain event";
  host.DestroyFrame(doc);
}

TEST_F(SequencerViews, TheGraphMenuGreysTheEventStateOfARowWithoutASequencerEvent) {
  seq.levels = 5;
  seq.events = 2;
  seq.code[1] = FakeSequencer::transition(0, 2, 0xF000);
  CSeqGDoc doc(&seq);
  auto* table = open<QTableView>(doc, "sequence_graph");
  ASSERT_TRUE(table);
  CCmnFrame* frame = host.FrameOf(doc);
  // Builds a fresh menu for each question, because the item states belong to the row that is
  // current at that moment. The states are copied into the pair before the menu is destroyed. A
  // text that is not found gives the same pair as a disabled, unchecked item.
  const auto state_of = [frame](const char* text) {
    std::unique_ptr<QMenu> menu(frame->BuildContextMenu());
    for (QAction* a : menu->actions())
      if (a->text() == text) return std::pair(a->isEnabled(), a->isChecked());
    return std::pair(false, false);
  };
  table->setCurrentIndex(table->model()->index(0, 4));
  EXPECT_EQ(state_of("Event State"), std::pair(true, false));
  EXPECT_EQ(state_of("Delete"), std::pair(true, false));
  // Row 1 has no event, so its state cannot be changed, but the transition in row 0 still keeps
  // Delete All enabled.
  table->setCurrentIndex(table->model()->index(1, 4));
  EXPECT_EQ(state_of("Event State"), std::pair(false, false));
  EXPECT_EQ(state_of("Delete All"), std::pair(true, false));
  host.DestroyFrame(doc);
}

TEST_F(SequencerViews, TheTreeAndTheGraphFollowTheWindowsSize) {
  seq.levels = 2;
  seq.level[1] = {{kSeqKindEvent, 1, 2}};
  CSeqDoc tree_doc(&seq);
  auto* tree = open<QTreeView>(tree_doc, "sequence_tree");
  ASSERT_TRUE(tree);
  // Each view is measured against its own frame. The tree's window stays open in the area while
  // the graph's is opened and resized.
  fixture::expect_follows_frame(*host.FrameOf(tree_doc), *tree);
  CSeqGDoc graph_doc(&seq);
  auto* graph = open<QTableView>(graph_doc, "sequence_graph");
  ASSERT_TRUE(graph);
  fixture::expect_follows_frame(*host.FrameOf(graph_doc), *graph);
}

}  // namespace
