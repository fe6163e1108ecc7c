// The terminal window offscreen: what the exports send shows in its grid
// widget, and its pop-up menu offers closing at the pointer.
#include <gtest/gtest.h>

#include "debugger/windows/main/tests/view_fixture.h"

#include <QContextMenuEvent>

#include "debugger/core/module/module_exports.h"
#include "debugger/windows/bases/grid/qt/grid_widget.h"
#include "debugger/windows/bases/kinds/popup_menus.h"
#include "debugger/windows/main/terminal/terminal_doc.h"

namespace {

class TerminalViewTest : public fixture::ViewFixture {};

TEST_F(TerminalViewTest, TheExportsOpenTheWindowAndItsGridShowsWhatTheySend) {
  for (char c : std::string("Hi\r\n")) UxDebPutTerminalAscii(c);
  UxDebPutTerminalBinary(1, 0x1234);
  QApplication::processEvents();
  CTermDoc* doc = static_cast<CTermDoc*>(DebKindHolder(kTerminalKind)->FindDocument(nullptr));
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->grid().GetGridText(0, 0, 2), "Hi");
  EXPECT_EQ(doc->grid().GetGridText(0, 1, 6), "H'1234");
  CCmnFrame* frame = host_frames_->FrameOf(*doc);
  ASSERT_NE(frame, nullptr);
  auto* grid = frame->widget()->findChild<GridWidget*>("terminal_grid");
  ASSERT_NE(grid, nullptr);
  // The grid is one screen plus a line and a column, whatever the window.
  EXPECT_GT(doc->grid().columns(), grid->viewport()->width() / std::max(1, doc->grid().char_width()));

  const QPoint at(30, 20);
  QContextMenuEvent click(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
  QApplication::sendEvent(grid->viewport(), &click);
  ASSERT_EQ(shown_at_.size(), 1u);
  EXPECT_EQ(shown_at_[0], grid->viewport()->mapToGlobal(at));
  EXPECT_EQ(shown_items_, std::vector<int>{kCmdCloseWindow});
  frame->RunCommand(kCmdCloseWindow);
  QApplication::processEvents();
  EXPECT_EQ(core_->window_list().HasWindowKind(kTerminalKind), 0);
}

}  // namespace
