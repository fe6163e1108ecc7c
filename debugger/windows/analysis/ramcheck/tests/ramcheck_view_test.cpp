// The RAM-checker window offscreen over a fake RAM checker: its grid, the
// drop of a symbol onto it, its pop-up menu's marks and a close refused
// while a log runs.
#include <gtest/gtest.h>

#include "debugger/windows/main/tests/view_fixture.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <cstdlib>
#include <filesystem>

#include "debugger/windows/analysis/ramcheck/ramcheck_doc.h"
#include "debugger/windows/analysis/ramcheck/tests/ramcheck_fake.h"
#include "debugger/windows/analysis/tests/follow_resize.h"
#include "debugger/windows/bases/grid/qt/grid_widget.h"
#include "debugger/windows/bases/kinds/popup_menus.h"
#include "tests/scratch.h"

namespace {

// Each test gets a frame and grid built over a fresh CRChkDoc, whose port is the fake RAM checker.
// Channel 0 is set before the document exists, so the grid shows one word channel from the start.
class RamCheckView : public fixture::ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    dir_ = m513_test::short_dir("ramcheck_view.");
    port_ = std::make_shared<FakeRamCheck>(dir_);
    port_->areas[0] = {0x001234, 1, "_count"};
    doc_ = std::make_unique<CRChkDoc>(port_);
    ASSERT_TRUE(doc_->OnCreateViews());
    ASSERT_TRUE(host_frames_->CreateFrame(*doc_));
    frame_ = host_frames_->FrameOf(*doc_);
    ASSERT_NE(frame_, nullptr);
    grid_ = frame_->widget()->findChild<GridWidget*>("ramcheck_grid");
    ASSERT_NE(grid_, nullptr);
    QApplication::processEvents();
  }
  // A running log is stopped first, because the window refuses to close during one. The frame is
  // destroyed while the document it was made for is still alive, and the scratch directory goes
  // after both.
  void TearDown() override {
    if (doc_->logging()) doc_->StopLog();
    QApplication::processEvents();
    host_frames_->DestroyFrame(*doc_);
    doc_.reset();
    std::filesystem::remove_all(dir_);
    ViewFixture::TearDown();
  }
  // Sends a right click to the viewport as Qt would and returns the entry ids the fixture noted
  // for the pop-up.
  std::vector<int> menu() {
    const QPoint at(20, 20);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, grid_->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid_->viewport(), &click);
    return shown_items_;
  }
  std::string dir_;
  std::shared_ptr<FakeRamCheck> port_;
  std::unique_ptr<CRChkDoc> doc_;
  CCmnFrame* frame_ = nullptr;
  GridWidget* grid_ = nullptr;
};

TEST_F(RamCheckView, TheGridShowsTheChannelsAndADropAddsOne) {
  EXPECT_EQ(doc_->grid().GetGridText(0, 0, 20), "RAM Logging : enable");
  EXPECT_EQ(doc_->grid().GetGridText(0, 2, 6), "001234");
  port_->symbols["_flag"] = {0x2000, 1};
  QMimeData data;
  data.setText("_flag");
  const QPointF at(30, 30);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid_->viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted()) << "text while the debugger is free";
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid_->viewport(), &drop);
  ASSERT_EQ(port_->areas.count(1), 1u);
  // The symbol's size of 1 is in bytes, while size code 0 means a byte channel.
  EXPECT_EQ(port_->areas[1].size_code, 0);
  EXPECT_EQ(doc_->grid().GetGridText(0, 3, 6), "002000");
}

TEST_F(RamCheckView, TheMenuMarksTheSwitchAndCloseWaitsForTheLogsEnd) {
  EXPECT_EQ(menu(), (std::vector<int>{35517, 0, 35518, 35519, 34046, 0, kCmdCloseWindow}));
  QMenu* m = frame_->last_menu();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->actions()[4]->isChecked()) << "the RAM checker is on";
  ASSERT_EQ(doc_->StartLog(), 1);
  doc_->WriteLogHeader();
  // The pop-up is opened again so that last_menu() is one built during the log. Index 6 is the
  // Close entry of the list checked above.
  menu();
  EXPECT_FALSE(frame_->last_menu()->actions()[6]->isEnabled()) << "Close while logging";
  // The command is run directly, past the greyed entry, so the refusal itself is tested. Handling
  // the pending events gives a deferred close its chance to happen before the check.
  frame_->RunCommand(kCmdCloseWindow);
  QApplication::processEvents();
  EXPECT_NE(host_frames_->FrameOf(*doc_), nullptr) << "the window stays while the log runs";
  doc_->StopLog();
  menu();
  EXPECT_TRUE(frame_->last_menu()->actions()[6]->isEnabled());
}

TEST_F(RamCheckView, TheGridFollowsTheWindowsSize) { fixture::expect_grid_follows_frame(*frame_, *grid_); }

}  // namespace
