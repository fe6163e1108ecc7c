// The trace window offscreen over generated frames: keys and the scroll
// bar move its places, a right click gives the measurement its frame and
// the pop-up menu its checks, and the measurement's tip.
#include <gtest/gtest.h>

#include "debugger/windows/analysis/trace/tests/fake_trace.h"
#include "debugger/windows/analysis/trace/trace_doc.h"
#include "debugger/windows/main/tests/view_fixture.h"

#include <QHelpEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include "debugger/windows/analysis/tests/follow_resize.h"
#include "debugger/windows/bases/grid/qt/grid_widget.h"

namespace {

// Puts a fake engine behind a real trace window. The time mark is global, so it is cleared before
// and after each test; otherwise a mark left by one test would show up in the next.
class TraceViewTest : public fixture::ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    DebSetTraceEngine(&fake_);
    trace_time_mark() = {};
    fake_.last[0] = 1000;
  }
  void TearDown() override {
    // The base teardown goes first, while the fake is still installed, so that whatever it does
    // with an open trace window still finds an engine.
    ViewFixture::TearDown();
    DebSetTraceEngine(nullptr);
    trace_time_mark() = {};
  }
  GridWidget* open_trace() {
    CCmnFrame* frame = open(kTraceKind);
    if (!frame) return nullptr;
    // A small fixed frame holds few lines, and the events are run so that the new size has reached
    // the grid before a test reads places from it.
    frame->resize(500, 12 * 20);
    QApplication::processEvents();
    return frame->widget()->findChild<GridWidget*>("trace_grid");
  }
  // Good only once open_trace has worked, as the found document is used without a null check.
  CTrcDoc& doc() { return *static_cast<CTrcDoc*>(DebKindHolder(kTraceKind)->FindDocument(nullptr)); }
  CTrcView& view() { return *doc().GetViewAt(0); }
  QPoint line_point(int line) { return {4, line * view().line_height() + view().line_height() / 2}; }
  FakeTrace fake_;
};

TEST_F(TraceViewTest, KeysWalkTheFramesAndScrollAtTheEdges) {
  GridWidget* grid = open_trace();
  ASSERT_NE(grid, nullptr);
  // The end of the trace shows; the caret starts on the top line.
  EXPECT_EQ(view().bottom().frame, 1000);
  // The top frame is read, not fixed, since it hangs on how many lines fit.
  const int32_t top = view().top().frame;
  EXPECT_EQ(view().current().frame, top);
  QTest::keyClick(grid, Qt::Key_Up);
  EXPECT_EQ(view().current().frame, top - 1);
  EXPECT_EQ(view().top().frame, top - 1) << "the caret left the screen: the list follows";
  QTest::keyClick(grid, Qt::Key_PageUp);
  EXPECT_LT(view().top().frame, top - 1);
  QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(view().top().frame, 1);
  EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
  QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(view().bottom().frame, 1000);
}

TEST_F(TraceViewTest, TheScrollBarMapsOntoTheFrames) {
  GridWidget* grid = open_trace();
  ASSERT_NE(grid, nullptr);
  QScrollBar* bar = grid->verticalScrollBar();
  EXPECT_EQ(bar->maximum(), kTraceThumbRange);
  // A drag of the thumb to the middle, released there.
  bar->setSliderDown(true);
  bar->setSliderPosition(kTraceThumbRange / 2);
  bar->setSliderDown(false);
  QApplication::processEvents();
  // Frames 1 to 1000 leave 999 steps; half of them, by integer division, is 499, so the top
  // becomes frame 500 and the single step after it 501.
  EXPECT_EQ(view().top().frame, 1 + 999 / 2);
  EXPECT_EQ(bar->value(), view().thumb());
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(view().top().frame, 2 + 999 / 2);
  QApplication::processEvents();
  EXPECT_EQ(bar->value(), view().thumb());
}

TEST_F(TraceViewTest, ARightClickGivesTheMeasurementItsFrameAndTheMenuItsChecks) {
  // Set before the window opens, because the document copies the kinds on offer when it reads the
  // trace state.
  fake_.avail[2] = 0;
  GridWidget* grid = open_trace();
  ASSERT_NE(grid, nullptr);
  const int32_t third = view().top().frame + 2;
  QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, line_point(3));
  EXPECT_EQ(view().right_click_frame(), third);
  // The click alone sets the frame; the menu needs its own event, sent here by hand.
  QContextMenuEvent menu(QContextMenuEvent::Mouse, line_point(3), grid->viewport()->mapToGlobal(line_point(3)));
  QApplication::sendEvent(grid->viewport(), &menu);
  ASSERT_FALSE(shown_items_.empty());
  CCmnFrame* frame = host_frames_->FrameOf(doc());
  QMenu* m = frame->last_menu();
  ASSERT_NE(m, nullptr);
  std::map<int, QAction*> actions;
  for (QAction* a : m->actions())
    if (!a->isSeparator()) actions[a->data().toInt()] = a;
  ASSERT_TRUE(actions.count(35441) && actions.count(35443) && actions.count(35498));
  EXPECT_TRUE(actions[35441]->isChecked());
  EXPECT_FALSE(actions[35443]->isEnabled()) << "the source kind is not offered";
  EXPECT_TRUE(actions[35498]->isEnabled());
  // The measurement from the right-clicked frame: its line in slot 3.
  frame->RunCommand(35534);
  EXPECT_TRUE(trace_time_mark().on);
  EXPECT_EQ(trace_time_mark().reference, third);
  EXPECT_EQ(view().GetCellAttr(0, 3) & kCellSlotMask, kTraceSlotReference);
}

TEST_F(TraceViewTest, TheTipMeasuresToTheFrameUnderTheMouse) {
  GridWidget* grid = open_trace();
  ASSERT_NE(grid, nullptr);
  const int32_t first_shown = view().top().frame;
  trace_time_mark() = {true, first_shown};
  QHelpEvent help(QEvent::ToolTip, line_point(3), grid->viewport()->mapToGlobal(line_point(3)));
  QApplication::sendEvent(grid->viewport(), &help);
  // Both ends count, so the sum runs over three frames, not two, and comes to 9 cycles.
  EXPECT_EQ(QToolTip::text().toStdString(),
            std::to_string(first_shown) + " to " + std::to_string(first_shown + 2) + " : 9cy");
  QToolTip::hideText();
}

TEST_F(TraceViewTest, TheGridFollowsTheWindowsSize) {
  GridWidget* grid = open_trace();
  ASSERT_NE(grid, nullptr);
  fixture::expect_grid_follows_frame(*host_frames_->FrameOf(doc()), *grid);
}

}  // namespace
