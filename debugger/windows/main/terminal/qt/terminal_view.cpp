/*
 * Makes the terminal window's widget and registers its maker under kTerminalKind. Registration
 * also gives the document class its way to measure the screen.
 */
#include "debugger/windows/main/terminal/qt/terminal_view.h"

// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/windows/main/terminal/terminal_doc.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "debugger/windows/bases/grid/qt/grid_widget.h"
#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/frame_host.h"

namespace {

class TerminalView : public QWidget {
 public:
  TerminalView(std::shared_ptr<CCmnView> grid, CCmnFrame& frame) : QWidget(&frame), grid_(std::move(grid)) {
    widget_ = new GridWidget(*grid_, this);
    widget_->setObjectName("terminal_grid");
    // The frame is the view's parent widget, so the captured reference outlives the grid widget.
    widget_->on_context_menu = [this, &frame](const QPoint& at) {
      frame.ShowContextMenu(widget_->viewport()->mapToGlobal(at));
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget_);
    setFocusProxy(widget_);
  }
  // Qt would delete the child only in QWidget's destructor, after grid_ is released. Deleting it
  // here lets it go while its grid still exists.
  ~TerminalView() override { delete widget_; }

 private:
  std::shared_ptr<CCmnView> grid_;
  GridWidget* widget_;
};

}  // namespace

void DebRegisterTerminalView() {
  CTermDoc::SetScreenCells(DebScreenCells);
  DebRegisterViewMaker(kTerminalKind, [](CCmnDoc& doc, CCmnFrame& frame) -> QWidget* {
    auto* term = dynamic_cast<CTermDoc*>(&doc);
    // A document of another class gets no view.
    if (!term) return nullptr;
    return new TerminalView(term->shared_grid(), frame);
  });
}
