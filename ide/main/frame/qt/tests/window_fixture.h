// The IDE's main window made over the stand-in modules, for the view tests.
#pragma once

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "ide/main/frame/qt/main_window.h"
#include "ide/main/tests/ide_fixture.h"

namespace hq_test {

class Window : public Ide {
 protected:
  void SetUp() override {
    Ide::SetUp();
    make_window_ = [this](hq::MainFrame& frame) -> hq::FrameWindow* {
      qt_ = std::make_unique<hq::qt::MainWindow>(frame, *app_);
      return qt_.get();
    };
  }
  // The window goes after the modules' exit and before the frame model.
  void TearDown() override {
    if (app_ && !exited_) exit_app();
    qt_.reset();
    app_.reset();
    Ide::TearDown();
  }
  int boot() {
    add_standard_modules();
    const int r = start();
    QApplication::processEvents();
    pump();
    return r;
  }
  QStringList bar_titles() const {
    QStringList t;
    for (QAction* a : qt_->menuBar()->actions()) t << a->text();
    return t;
  }
  QMdiSubWindow* add_window(const QString& title, const QString& path = {}) {
    auto* w = qt_->area()->addSubWindow(new QWidget);
    w->setWindowTitle(title);
    if (!path.isEmpty()) w->setWindowFilePath(path);
    w->show();
    QApplication::processEvents();
    return w;
  }
  std::unique_ptr<hq::qt::MainWindow> qt_;
};

}  // namespace hq_test
