// The source window offscreen: clicks in both margin columns, PageDown at
// the end, Shift with the arrows, and a split frame's second pane.
#include <gtest/gtest.h>

#include "debugger/windows/main/tests/view_fixture.h"

#include "common/ui/model/answers.h"
#include "debugger/core/dialogs/jump_dialog.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/core/state/var_table.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/main/source/qt/source_widget.h"
#include "debugger/windows/main/source/source_holder.h"
#include "debugger/windows/main/tests/source_fake.h"

#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QTest>

#include "debugger/windows/bases/kinds/qt/split_frame.h"

namespace {

// Drives a source window with synthetic Qt mouse, key, menu and tool-tip events, while a fake
// supplies the file text, the code addresses and the program counter. Set-up opens one sixty-line
// file and keeps its document, frame and first pane for the tests. An input goes in through the
// pane's viewport, the frame or the window's holder. Its effect is then read from the fake's
// action log, the pane's caret, rows and selection, the last menu, or the tip. Lines and rows
// count from zero, so with the pane at the top "line5" is row 4.
class SourceViewTest : public fixture::ViewFixture {
 protected:
  // The fake has to be installed and filled before OpenWindow, which finds the file through it. A
  // failed ASSERT here also keeps the test body from running, so the tests use the pointers
  // without checking them again.
  void SetUp() override {
    ViewFixture::SetUp();
    DebSetSourceServices(&fake_);
    fake_.known_file = "m.asm";
    fake_.modules["m.asm"] = 1;
    fake_.found["m.asm"] = "/s/m.asm";
    std::string text;
    for (int i = 1; i <= 60; ++i) text += "line" + std::to_string(i) + "\n";
    fake_.files["/s/m.asm"] = text;
    for (uint32_t l = 2; l <= 4; ++l) fake_.code_line(l, 0x200 + 4 * (l - 2), 0x204 + 4 * (l - 2));
    fake_.pc = 0x204;
    ASSERT_EQ(DebSourceHolder()->OpenWindow("m.asm", nullptr), 1);
    doc_ = DebSourceHolder()->FindSource("m.asm");
    ASSERT_NE(doc_, nullptr);
    frame_ = host_frames_->FrameOf(*doc_);
    ASSERT_NE(frame_, nullptr);
    // The size decides how many rows fit, so the pending resize and layout events are run before
    // the pane is used.
    frame_->resize(500, 300);
    QApplication::processEvents();
    pane_ = frame_->widget()->findChild<SourceWidget*>("source_pane");
    ASSERT_NE(pane_, nullptr);
    CSrcView& v = pane_->pane();
    v.SetTop({0, 0});
    v.Refill();
  }
  // The base closes down while the fake is still installed. The pointer is dropped afterwards,
  // because fake_ is a member and dies with the fixture.
  void TearDown() override {
    ViewFixture::TearDown();
    DebSetSourceServices(nullptr);
  }
  // Press and release land on the same cell. The column counts from the left edge of the margin,
  // so text cells need kMarginColumns added.
  void click(int column, int row) {
    QTest::mouseClick(pane_->viewport(), Qt::LeftButton, {}, pane_->cell_point(column, row));
  }
  fixture::FakeSourceServices fake_;
  CSrcDoc* doc_ = nullptr;
  CCmnFrame* frame_ = nullptr;
  SourceWidget* pane_ = nullptr;
};

TEST_F(SourceViewTest, ClicksInTheMarginStepRunAndToggleBreaks) {
  click(0, 2);  // the program counter's row, execution column
  click(1, 1);  // another code row
  click(3, 1);  // break column
  click(2, 8);  // no code there
  EXPECT_EQ(fake_.actions, (std::vector<std::string>{"step", "run 512", "set 512"}));
  EXPECT_EQ(pane_->pane().rows()[1].flags & kRowBreakOn, kRowBreakOn);
  // Pressed on one row, released on another: nothing.
  QTest::mousePress(pane_->viewport(), Qt::LeftButton, {}, pane_->cell_point(2, 1));
  QTest::mouseRelease(pane_->viewport(), Qt::LeftButton, {}, pane_->cell_point(2, 3));
  EXPECT_EQ(fake_.actions.size(), 3u);
}

TEST_F(SourceViewTest, PageDownAtTheEndStopsAtTheLastLine) {
  pane_->setFocus();
  // Twenty presses reach the end as long as a page moves at least three lines, and the presses
  // left over test that the caret stays there.
  for (int i = 0; i < 20; ++i) QTest::keyClick(pane_, Qt::Key_PageDown);
  EXPECT_EQ(pane_->pane().caret().line, 59);
  // The last line is in sight, however many rows the font leaves room for.
  EXPECT_LE(pane_->pane().top().line, 59);
  // With ten visible rows the top must be above 49. At 50 the last line is in row 9, the bottom
  // one.
  EXPECT_GT(pane_->pane().top().line, 59 - pane_->pane().visible_rows());
  // The index is the caret's row, 59 less the top line, which the two checks before it bound to
  // the visible rows.
  EXPECT_EQ(pane_->pane().caret(), pane_->pane().rows()[static_cast<size_t>(59 - pane_->pane().top().line)].pos);
}

TEST_F(SourceViewTest, ShiftArrowsSelectAndTheSelectionIsTheQueriedText) {
  click(kTextColumn + kMarginColumns, 0);  // on "line1"'s first letter
  pane_->setFocus();
  // Four steps from before the "l" cover "line" and leave the digit out, so the selection is told
  // apart from the whole word.
  for (int i = 0; i < 4; ++i) QTest::keyClick(pane_, Qt::Key_Right, Qt::ShiftModifier);
  DebWindowQuery q;
  q.code = kQuerySelectionText;
  // The query goes to the holder and not to the pane, so it also covers the way from the window's
  // kind to the pane with the selection.
  ASSERT_EQ(DebSourceHolder()->Query(q), 1);
  EXPECT_EQ(q.text, "line");
  QTest::keyClick(pane_, Qt::Key_Right);
  EXPECT_FALSE(pane_->pane().has_selection());
}

// The pop-up menu: every command of the window in its place, go to
// definition named after the caret's word and greyed without one, the
// display switches checked as they are, and a command the window leaves
// to the module run there.
TEST_F(SourceViewTest, ThePopUpMenuNamesTheCaretsWordAndRunsItsCommands) {
  // Sets the caret and asks for the menu as the keyboard would. The point (5, 5) is only a place
  // to send the event to; the caret decides the word. SetCaret's column leaves out the margin,
  // unlike the one cell_point takes. sendEvent returns after the event is handled, so the menu can
  // be read at once.
  auto menu_at_caret = [this](SrcPos at, int column) {
    pane_->pane().SetCaret(at, column);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), pane_->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(pane_->viewport(), &request);
    return frame_->last_menu();
  };
  QMenu* menu = menu_at_caret({2, 0}, kTextColumn + 2);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(shown_items_, (std::vector<int>{34013, 0, 35307, 35309, 35317, 35403, 35543, 0, 35567, 35581, 0, 35561,
                                            35437, 35610, 35471, 34001, 0, 35405, 35404, 35409, 35780, 0, 34003}));
  // Holds menu by reference, so after each reassignment it searches the newer menu. An id that is
  // not there gives null.
  auto action = [&menu](int id) -> QAction* {
    for (QAction* a : menu->actions())
      if (a->data().toInt() == id) return a;
    return nullptr;
  };
  ASSERT_NE(action(35543), nullptr);
  // The two spaces end the word in the item's text, so the prefix would not match a longer word.
  // The case without a word is told by their absence.
  EXPECT_TRUE(action(35543)->text().startsWith("line3  ")) << action(35543)->text().toStdString();
  EXPECT_TRUE(action(35543)->isEnabled());
  EXPECT_FALSE(action(35405)->isChecked());

  // The caret in the line number: no word, so nothing to look up.
  menu = menu_at_caret({2, 0}, 2);
  EXPECT_FALSE(action(35543)->isEnabled());
  EXPECT_FALSE(action(35543)->text().contains("  "));

  // A right click on a word moves the caret there: the menu names it.
  QTest::mousePress(pane_->viewport(), Qt::RightButton, {}, pane_->cell_point(kMarginColumns + kTextColumn + 1, 4));
  // QTest's press does not produce a context menu event, so one is sent by hand for the same cell.
  // Row 4 shows "line5".
  QContextMenuEvent click(QContextMenuEvent::Mouse, pane_->cell_point(kMarginColumns + kTextColumn + 1, 4),
                          pane_->viewport()->mapToGlobal(pane_->cell_point(kMarginColumns + kTextColumn + 1, 4)));
  QApplication::sendEvent(pane_->viewport(), &click);
  menu = frame_->last_menu();
  EXPECT_TRUE(action(35543)->text().startsWith("line5  ")) << action(35543)->text().toStdString();

  frame_->RunCommand(kCmdMixedDisplay);
  EXPECT_EQ(pane_->pane().mode(), kModeMixed);
  menu = menu_at_caret({0, 0}, 0);
  EXPECT_TRUE(action(35405)->isChecked());

  // The jump dialog is the window's own; activate on stop the module's.
  {
    ui::TestAnswers answers;
    // Queues a cancel for the dialog. The count of pending answers drops to zero only if the
    // dialog was really asked for.
    answers.modal(CJumpDlg::kTemplate, ui::kCancel);
    frame_->RunCommand(kCmdSourceJump);
    EXPECT_EQ(answers.pending(), 0u) << "the jump dialog was shown";
  }
  // The value before the command is kept, so the check is for a flip from whatever the set-up
  // held.
  const int32_t active = core_->setup().display().source_active;
  frame_->RunCommand(kCmdSourceActivate);
  EXPECT_EQ(core_->setup().display().source_active, active ? 0 : 1);
}

// The IDE's find dialog hands its text to the debugger, which searches it
// in the source window the way the dialog set.
TEST_F(SourceViewTest, TheFindDialogsTextIsSearchedInTheSourceWindow) {
  CSrcView& v = pane_->pane();
  v.SetCaret({0, 0}, kTextColumn);
  SetFindDirect(1);
  EXPECT_EQ(FindStringCmd("line7"), 0);
  EXPECT_EQ(v.caret().line, 6);
  EXPECT_EQ(v.SelectedText(), "line7");
  // Zero searches backward. From index 6 a forward search for "line2" would stop at "line20",
  // index 19, so a caret at index 1 proves the direction.
  SetFindDirect(0);
  FindStringCmd("line2");
  EXPECT_EQ(v.caret().line, 1);
}

TEST_F(SourceViewTest, ASplitAddsASecondPaneAtTheFirstOnesPlace) {
  auto* split = qobject_cast<CSplitFrame*>(frame_->widget());
  ASSERT_NE(split, nullptr);
  pane_->pane().VScroll(SrcScroll::LineDown);
  split->ToggleSplit();
  QApplication::processEvents();
  const auto panes = frame_->widget()->findChildren<SourceWidget*>("source_pane");
  ASSERT_EQ(panes.size(), 2);
  EXPECT_EQ(doc_->panes().size(), 2u);
  EXPECT_EQ(panes[1]->pane().top(), pane_->pane().top());
  split->ToggleSplit();
  QApplication::processEvents();
  EXPECT_EQ(doc_->panes().size(), 1u);
}

TEST_F(SourceViewTest, DraggingTheSplitBoxMakesASecondPaneWhereItIsLetGo) {
  auto* split = qobject_cast<CSplitFrame*>(frame_->widget());
  ASSERT_NE(split, nullptr);
  pane_->pane().VScroll(SrcScroll::LineDown);
  QWidget* box = pane_->findChild<QWidget*>("split_box");
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->isVisible());
  // Both positions are mapped into the splitter's coordinates, since each widget measures from its
  // own corner.
  EXPECT_LE(box->mapTo(split, QPoint(0, box->height())).y(),
            pane_->verticalScrollBar()->mapTo(split, QPoint(0, 0)).y())
      << "the box sits above the vertical scroll bar";
  // A click is not a split.
  QTest::mousePress(box, Qt::LeftButton, {}, QPoint(3, 3));
  QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(3, 4));
  EXPECT_EQ(split->rows(), 1);
  const int drop = 100;
  QTest::mousePress(box, Qt::LeftButton, {}, QPoint(3, 3));
  // The release point is given in the box's coordinates, so the height of 100 in the splitter is
  // mapped back. The handle takes some pixels of its own, hence the tolerance on the first pane's
  // size.
  QTest::mouseRelease(box, Qt::LeftButton, {}, box->mapFrom(split, QPoint(3, drop)));
  QApplication::processEvents();
  ASSERT_EQ(split->rows(), 2);
  EXPECT_NEAR(split->sizes()[0], drop, split->handleWidth() + 2);
  ASSERT_EQ(doc_->panes().size(), 2u);
  const auto panes = split->findChildren<SourceWidget*>("source_pane");
  ASSERT_EQ(panes.size(), 2);
  EXPECT_EQ(panes[1]->pane().top(), pane_->pane().top()) << "the new pane starts where the first one is";
  EXPECT_FALSE(box->isVisible()) << "no third pane";
  // Each pane carries its own split box, and both must be hidden while there are two panes.
  QWidget* second_box = panes[1]->findChild<QWidget*>("split_box");
  ASSERT_NE(second_box, nullptr);
  EXPECT_FALSE(second_box->isVisible());
  // Joined again, the box comes back.
  split->ToggleSplit();
  QApplication::processEvents();
  EXPECT_EQ(doc_->panes().size(), 1u);
  EXPECT_TRUE(box->isVisible());
}

TEST_F(SourceViewTest, ANewFontReachesThePanesAndTheSetUp) {
  const int rows = pane_->pane().visible_rows();
  DebWindowRequest r;
  r.kind = kRequestFont;
  // The size is in tenths of a point: 180 gives 18.0. The family stays the same, so only the size
  // changes.
  r.value = 180;
  r.text = pane_->pane_font().family().toStdString();
  EXPECT_EQ(DebSourceHolder()->Request(r), 1);
  QApplication::processEvents();
  EXPECT_EQ(pane_->pane_font().pointSizeF(), 18.0);
  EXPECT_EQ(core_->setup().kind_font(kSourceKindId).tenths, 180);
  EXPECT_LT(pane_->pane().visible_rows(), rows) << "bigger cells, fewer rows";
  // Only whole rows count, and at least one: a viewport 290 high with lines of 30 has 9.
  EXPECT_EQ(pane_->pane().visible_rows(), std::max(1, pane_->viewport()->height() / pane_->line_height()));
}

TEST_F(SourceViewTest, AToolTipEventOverAWordShowsItsValueAndANonVariableNothing) {
  // "count" fills text columns 0 to 4 and "nosuch_word" starts at 6, so offsets 2 and 8 fall
  // inside the two words. The fake's new text reaches the document only through Reload.
  fake_.files["/s/m.asm"] = "count nosuch_word\n";
  ASSERT_EQ(doc_->Reload(), 1);
  CDebVarTable& table = core_->var_table();
  ASSERT_EQ(table.LoadProgram((std::string(M513_MODULE_PROGRAMS) + "/values.abs").c_str(), 2), 0) << box_texts();
  err_clear();
  uint32_t flags = 0;
  const int count = table.Add("count", flags, nullptr);
  // Written as decimal 10, which the tip shows in hexadecimal as H'000A.
  ASSERT_EQ(table.WriteText(count, flags, "10", 10), 0);
  // The event is made by hand, so the test need not wait for the delay before a real tip.
  const auto hover = [this](int column) {
    const QPoint at = pane_->cell_point(column, 0);
    QHelpEvent e(QEvent::ToolTip, at, pane_->viewport()->mapToGlobal(at));
    QApplication::sendEvent(pane_->viewport(), &e);
  };
  hover(kMarginColumns + kTextColumn + 2);  // on "count"
  ASSERT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text().toStdString(), "count = H'000A");
  hover(kMarginColumns + kTextColumn + 8);  // on "nosuch_word"
  // Qt hides a tip after a short delay, so events are run until it is gone, for two seconds at
  // most.
  QElapsedTimer waited;
  waited.start();
  while (QToolTip::isVisible() && waited.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_FALSE(QToolTip::isVisible());
  // Looking up a word that is no variable must not leave an error behind either.
  EXPECT_EQ(err_count(), 0);
  // The second pane of a split finds its own words.
  auto* split = qobject_cast<CSplitFrame*>(frame_->widget());
  ASSERT_NE(split, nullptr);
  split->ToggleSplit();
  QApplication::processEvents();
  const auto panes = frame_->widget()->findChildren<SourceWidget*>("source_pane");
  ASSERT_EQ(panes.size(), 2);
  SourceWidget* lower = panes[1];
  // Brings the word's line to row 0 of the new pane, where the event is aimed.
  lower->pane().SetTop({0, 0});
  lower->pane().Refill();
  const QPoint at = lower->cell_point(kMarginColumns + kTextColumn + 1, 0);
  QHelpEvent e(QEvent::ToolTip, at, lower->viewport()->mapToGlobal(at));
  QApplication::sendEvent(lower->viewport(), &e);
  ASSERT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text().toStdString(), "count = H'000A");
}

}  // namespace
