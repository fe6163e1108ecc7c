// The debug windows offscreen: a work area whose frames the Qt frame host
// makes through the kinds' holders, with the pop-up menus recorded where
// they would open instead of shown.
#pragma once

// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/windows/main/tests/windows_fixture.h"

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <memory>
#include <vector>

#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/frame_host.h"

namespace fixture {

class ViewFixture : public WindowsFixture {
 protected:
  void SetUp() override {
    WindowsFixture::SetUp();
    DebRegisterWindowViews();
    area_ = std::make_unique<QMdiArea>();
    area_->resize(900, 700);
    area_->show();
    host_frames_ = std::make_unique<QtFrameHost>(*area_);
    DebSetWindowFrameHost(host_frames_.get());
    CCmnFrame::set_menu_runner([this](QMenu& m, const QPoint& at) {
      shown_at_.push_back(at);
      shown_items_.clear();
      for (QAction* a : m.actions()) shown_items_.push_back(a->isSeparator() ? 0 : a->data().toInt());
    });
  }
  void TearDown() override {
    CCmnFrame::set_menu_runner(nullptr);
    core_->window_list().CloseAll(0);
    DebSetWindowFrameHost(nullptr);
    host_frames_.reset();
    area_.reset();
    WindowsFixture::TearDown();
  }
  // Opens the kind's window; its frame.
  CCmnFrame* open(int32_t kind) {
    if (DebKindHolder(kind)->OpenWindow({}, nullptr) != 1) return nullptr;
    CCmnDoc* doc = DebKindHolder(kind)->FindDocument(nullptr);
    QApplication::processEvents();
    return doc ? host_frames_->FrameOf(*doc) : nullptr;
  }
  std::unique_ptr<QMdiArea> area_;
  std::unique_ptr<QtFrameHost> host_frames_;
  std::vector<QPoint> shown_at_;
  std::vector<int> shown_items_;
};

}  // namespace fixture
