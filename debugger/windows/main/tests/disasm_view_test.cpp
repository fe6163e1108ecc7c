// The disassembly window offscreen: margin clicks in both columns,
// PageDown at the end of memory, Shift+arrows selecting and a drop of
// text onto the grid.
#include <gtest/gtest.h>

#include "debugger/windows/main/tests/view_fixture.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>

#include "common/ui/model/answers.h"
#include "debugger/core/dialogs/jump_dialog.h"
#include "debugger/core/windows/change_flags.h"
#include "debugger/windows/bases/grid/qt/grid_widget.h"
#include "debugger/windows/main/disasm/disasm_doc.h"
#include "debugger/windows/main/tests/disasm_fake_target.h"

namespace {

class DisasmViewTest : public fixture::ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    target_ = std::make_unique<fixture::FakeDisasmTarget>();
    target_->pc = 0x1000;
  }
  // The base class tears down first, so whatever it closes can still reach the fake target, which
  // is released last.
  void TearDown() override {
    ViewFixture::TearDown();
    target_.reset();
  }
  // Opens the window through the same request the program uses and returns its grid, or null when
  // the request does not answer 1 or no frame exists. Events are processed once after the request
  // and again after the resize, so the view has its final number of rows before a test clicks.
  GridWidget* open_at(uint32_t address) {
    DebWindowRequest r;
    r.kind = kDisasmFollowAddress;
    r.value = static_cast<int32_t>(address);
    if (DebKindHolder(kDisasmKind)->Request(r) != 1) return nullptr;
    QApplication::processEvents();
    CCmnFrame* frame = host_frames_->FrameOf(doc());
    if (!frame) return nullptr;
    frame->resize(500, 300);
    QApplication::processEvents();
    return frame->widget()->findChild<GridWidget*>("disasm_grid");
  }
  // Dereferences the found document without a check, so it may be called only after open_at has
  // returned a grid.
  CDAsmDoc& doc() { return *static_cast<CDAsmDoc*>(DebKindHolder(kDisasmKind)->FindDocument(nullptr)); }
  CDAsmView& view() { return doc().view(); }
  // Gives a point in the middle of the column and two pixels below the top of the row. It uses the
  // view's own cell size, so the clicks do not depend on the font.
  QPoint cell(int column, int row) {
    return {column * view().char_width() + view().char_width() / 2, row * view().line_height() + 2};
  }
  std::unique_ptr<fixture::FakeDisasmTarget> target_;
};

TEST_F(DisasmViewTest, ClicksInTheTwoMarginColumnsRunAndSetBreaks) {
  GridWidget* grid = open_at(0x1000);
  ASSERT_NE(grid, nullptr);
  ASSERT_GT(view().visible_lines(), 4);
  // Row 0 is the program counter's line, so the click steps. Row 3 runs to its address: zeroed
  // memory decodes as one-byte lines, so it is 0x1000 + 3 = 0x1003, which is 4099 in decimal.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell(0, 0));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell(1, 3));
  EXPECT_EQ(target_->runs, (std::vector<std::string>{"step", "run 4099"}));
  // The fake runs leave the scope flagged as changed with no program behind
  // it, so the break click's refresh would send the window to the engine's
  // scope address 0; a real stop refreshes these at once.
  DebClearChangeFlags();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell(3, 2));
  EXPECT_EQ(target_->breaks.count(0x1002), 1u);
  EXPECT_EQ(view().row_flags(2) & kLineBreak, kLineBreak);
  // A click in the text moves the anchor, runs nothing.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell(10, 4));
  EXPECT_EQ(view().anchor_address(), 0x1004u);
  EXPECT_EQ(target_->runs.size(), 2u);
}

// From 0xFFFFF8 to the last address 0xFFFFFF there are eight one-byte lines. The first PageDown
// may still move the top, but the next two have nowhere to go, and no more than eight rows can be
// formatted.
TEST_F(DisasmViewTest, PageDownAtTheEndOfMemoryStopsAtTheLastLine) {
  GridWidget* grid = open_at(0xFFFFF8);
  ASSERT_NE(grid, nullptr);
  QTest::keyClick(grid, Qt::Key_PageDown);
  const uint32_t top = view().top_address();
  QTest::keyClick(grid, Qt::Key_PageDown);
  QTest::keyClick(grid, Qt::Key_PageDown);
  EXPECT_EQ(view().top_address(), top);
  EXPECT_LE(view().formatted_rows(), 8);
  // The bar's range is a fixed constant and not a line count, so it stays the same however few
  // lines are left.
  EXPECT_EQ(grid->verticalScrollBar()->maximum(), CDAsmView::kThumbRange);
  QTest::keyClick(grid, Qt::Key_PageUp);
  EXPECT_EQ(view().top_address(), 0xFFFFF8u);
}

TEST_F(DisasmViewTest, TheScrollBarWalksTheLinesShown) {
  GridWidget* grid = open_at(0x1000);
  ASSERT_NE(grid, nullptr);
  // The five pages fill the line history that the bar moves over. Without them the minimum and the
  // page step would have no earlier lines to return to.
  for (int k = 0; k < 5; ++k) QTest::keyClick(grid, Qt::Key_PageDown);
  const uint32_t bottom = view().top_address();
  grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
  QApplication::processEvents();
  EXPECT_EQ(view().top_address(), 0x1000u);
  EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
  // One page down from the top has to land between the first line and the place five pages down.
  // The bar must then agree with the view's thumb.
  grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  QApplication::processEvents();
  EXPECT_GT(view().top_address(), 0x1000u);
  EXPECT_LT(view().top_address(), bottom);
  EXPECT_EQ(grid->verticalScrollBar()->value(), view().thumb());
}

TEST_F(DisasmViewTest, ShiftArrowsSelectLinesByTheirAddresses) {
  GridWidget* grid = open_at(0x1000);
  ASSERT_NE(grid, nullptr);
  QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_TRUE(view().selection_shown());
  // The anchor stays on row 0 while the two key presses move the other end to row 2. Row 1 is
  // therefore inside the selection and row 3 outside it.
  EXPECT_EQ(view().anchor_address(), 0x1000u);
  EXPECT_TRUE(view().IsInSelection(5, 1));
  EXPECT_FALSE(view().IsInSelection(5, 3));
  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_FALSE(view().selection_shown());
}

TEST_F(DisasmViewTest, DroppedTextShowsItsAddress) {
  GridWidget* grid = open_at(0x1000);
  ASSERT_NE(grid, nullptr);
  QMimeData mime;
  mime.setText(" 0x2345 ");
  // A drop reaches only the widget that took the drag's entry.
  QDragEnterEvent enter(cell(10, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(cell(10, 1)), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &drop);
  // The address becomes the top line although the drop was made on row 1. The blanks around the
  // text do not matter.
  EXPECT_EQ(view().top_address(), 0x2345u);
  EXPECT_TRUE(drop.isAccepted());
}

TEST_F(DisasmViewTest, ASplitWindowHasASecondPaneOfItsOwn) {
  GridWidget* grid = open_at(0x1000);
  ASSERT_NE(grid, nullptr);
  // Scrolling before the split makes the top differ from the address the window was opened at. The
  // check below then shows that the new pane copies the first pane's present top.
  QTest::keyClick(grid, Qt::Key_PageDown);
  ASSERT_TRUE(doc().OnCommand(kCommandSplitWindow));
  QApplication::processEvents();
  ASSERT_EQ(doc().pane_count(), 2);
  // The reference is valid until the panes are joined again. The checks after that use the first
  // pane.
  CDAsmView& second = *doc().GetView(1);
  EXPECT_EQ(second.top_address(), doc().GetView(0)->top_address());
  auto* lower = host_frames_->FrameOf(doc())->widget()->findChild<GridWidget*>("disasm_grid_2");
  ASSERT_NE(lower, nullptr);
  // Each pane scrolls by itself; a change of the target reaches both.
  lower->setFocus();
  QTest::keyClick(lower, Qt::Key_PageDown);
  EXPECT_NE(second.top_address(), doc().GetView(0)->top_address());
  // The document's current view follows the focus, so it is now the lower pane. After the join it
  // is the first pane again.
  EXPECT_EQ(&doc().view(), &second);
  // The breaks go straight into the fake's map, so neither pane knows of them until the document's
  // Update refreshes both.
  target_->breaks[second.top_address()] = 1;
  target_->breaks[doc().GetView(0)->top_address()] = 1;
  doc().Update({kEventBreaks, 0});
  EXPECT_EQ(second.row_flags(0) & kLineBreak, kLineBreak);
  EXPECT_EQ(doc().GetView(0)->row_flags(0) & kLineBreak, kLineBreak);
  // Joining takes the second pane away.
  ASSERT_TRUE(doc().OnCommand(kCommandSplitWindow));
  QApplication::processEvents();
  EXPECT_EQ(doc().pane_count(), 1);
  EXPECT_EQ(&doc().view(), doc().GetView(0));
}

TEST_F(DisasmViewTest, ThePopUpMenuOffersTheWindowsCommandsAndRunsTheChosenOne) {
  GridWidget* grid = open_at(0x1000);
  ASSERT_NE(grid, nullptr);
  const QPoint at = cell(10, 1);
  QContextMenuEvent click(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
  QApplication::sendEvent(grid->viewport(), &click);
  EXPECT_EQ(shown_items_, (std::vector<int>{35307, 35318, 35402, 0, 35567, 35581, 0, 35561, 35437, 35610, 35471, 0,
                                            35404, 35409, 0, 34003}));
  CCmnFrame* frame = host_frames_->FrameOf(doc());
  ASSERT_NE(frame->last_menu(), nullptr);
  // The jump dialog, shown by the module itself.
  ui::TestAnswers answers;
  // The answer must be waiting before the action is triggered, because the dialog is modal and
  // trigger() does not return until it closes. That no answer is left pending proves the dialog
  // was shown, and the empty host list proves the host was not asked for it.
  answers.modal(CJumpDlg::kTemplate, ui::kCancel);
  frame->last_menu()->actions()[1]->trigger();
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_TRUE(host_.dialogs.empty());
}

}  // namespace
